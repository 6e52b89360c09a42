/*
 * Carries the screens' reads and writes to HSystem and LoadingManager, which are looked up on each
 * call and not kept. When the object is absent, queries give a neutral value (null, false,
 * kMapStateNone or an empty list) and setters do nothing. The Install functions work in the other
 * direction: they give HSystem adapters through which the profile reaches the message box and the
 * notice line.
 */
#include "game/shell/screens/ShellLink.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "game/config/util/HUtilText.h"
#include "game/shell/HSystem.h"
#include "game/shell/loading/LoadingManager.h"
#include "game/shell/loading/LoadingScreen.h"
#include "game/shell/screens/BackKey.h"
#include "game/shell/screens/HMessageBox.h"

namespace VIrizuzu::ShellLink {

namespace {
// Relative to the HSystem object's transform. It has to match the object names in the scene, or
// LoadingTips() comes back empty.
constexpr const char* kTipControllerPath = "SceneManager/LoadingManager/Camera/LoadingTipController";

// The profile's hooks for the modal box, answered by the real box.
class MessageBoxServices final : public InventoryServices {
 public:
  void ShowMessageBox(HMessageType type, const std::string& title, const std::string& caption,
                      std::function<void()> yes, std::function<void()> no) override {
    // Without a box the question is dropped and neither `yes` nor `no` runs.
    if (HMessageBox* box = HMessageBox::instance()) box->Show(type, title, caption, std::move(yes), std::move(no));
  }
  void HideMessageBox() override {
    if (HMessageBox* box = HMessageBox::instance()) box->Hide();
  }
};
}  // namespace

std::vector<hm::Ref<BackHWMine>>* BackStack() {
  HSystem* sys = HSystem::instance();
  // Points at HSystem's own list, so changes by the caller are changes to the real stack. Don't
  // keep it longer than HSystem lives.
  return sys ? &sys->listBtnBack : nullptr;
}

std::int64_t* BackKeyHandledFrame() {
  HSystem* sys = HSystem::instance();
  return sys ? &sys->backKeyHandledFrame : nullptr;
}

bool IsClickPlay() {
  const HSystem* sys = HSystem::instance();
  return sys && sys->isClickPlay;
}

void SetClickPlay(bool on) {
  if (HSystem* sys = HSystem::instance()) sys->isClickPlay = on;
}

std::int32_t SubMapState() {
  const HSystem* sys = HSystem::instance();
  // 0 has two readings for the caller: no panel state set, or no root object.
  return sys ? static_cast<std::int32_t>(sys->subMapState()) : kMapStateNone;
}

void SetSubMapState(std::int32_t state) {
  // The number is cast without a range check, so it has to be a value of the enum.
  if (HSystem* sys = HSystem::instance()) sys->SetSubMapState(static_cast<VIrizuzu::SubMapState>(state));
}

void SetActiveCameraGun3D(bool on) {
  if (HSystem* sys = HSystem::instance()) sys->SetActiveCameraGun3D(on);
}

void ShowNotify(std::string_view englishText) {
  if (HSystem* sys = HSystem::instance()) sys->ShowNotify(std::string(englishText));
  else hm::LogInfo("notice: " + HUtil::GetString(englishText, false));
}

hm::SceneObject* LanguageChooser() {
  const HSystem* sys = HSystem::instance();
  return sys ? sys->goLangChoose.Get() : nullptr;
}

std::vector<hm::SceneObject*> LoadingTips() {
  std::vector<hm::SceneObject*> tips;
  const HSystem* sys = HSystem::instance();
  hm::Transform* holder = sys ? sys->transform()->Find(kTipControllerPath) : nullptr;
  const LoadingTipCotroller* controller = holder ? holder->sceneObject()->GetComponent<LoadingTipCotroller>() : nullptr;
  if (!controller) return tips;
  // An empty reference is kept as a null entry, so positions still match the tip indices; callers
  // have to check for null.
  for (const auto& tip : controller->tip) tips.push_back(tip.Get());
  return tips;
}

bool SubscribeLoads(const void* owner, std::function<void()> start, std::function<void()> end) {
  LoadingManager* driver = LoadingManager::instance();
  if (!driver) return false;
  // An empty callback is skipped, so a caller may listen to one event only. The result tells
  // whether a driver exists, not whether anything was subscribed.
  if (start) driver->LoadingSceneStart.Subscribe(owner, std::move(start));
  if (end) driver->LoadingSceneEnd.Subscribe(owner, std::move(end));
  return true;
}

void UnsubscribeLoads(const void* owner) {
  if (!LoadingManager::IsInstanceValid()) return;
  LoadingManager* driver = LoadingManager::instance();
  // Drops everything under this owner on both events, so two independent listeners must not share
  // one owner pointer.
  driver->LoadingSceneStart.UnsubscribeAll(owner);
  driver->LoadingSceneEnd.UnsubscribeAll(owner);
}

namespace {

// The profile's notices, shown on the fading notice line.
class NoticeSaveServices final : public SaveServices {
 public:
  void ShowProfileRepaired(const std::vector<std::string>& keys) override {
    std::string names;
    // The separator goes before every key but the first: "a" and "b" become "a, b".
    for (const std::string& key : keys) names += (names.empty() ? "" : ", ") + key;
    hm::LogWarning("profile: repaired unreadable entries: " + names);
    ShowNotify("Some saved progress could not be read and was reset.");
  }
  void ShowProgressNotSaved() override { ShowNotify("Progress cannot be saved right now."); }
};

}  // namespace

void InstallSaveNotices() {
  HSystem* sys = HSystem::instance();
  // A service already in place is left alone, which also keeps a second call from telling of the
  // repairs again.
  if (!sys || sys->saveServices) return;
  // Static, because HSystem keeps the address after this function has returned.
  static NoticeSaveServices services;
  sys->saveServices = &services;
  // Has to follow the assignment, so that the notice hook is in place when the repairs are told.
  sys->TellProfileRepaired();
}

void InstallMessageBoxServices() {
  HSystem* sys = HSystem::instance();
  if (!sys || sys->inventoryServices) return;
  static MessageBoxServices services;
  sys->inventoryServices = &services;
}

}  // namespace VIrizuzu::ShellLink
