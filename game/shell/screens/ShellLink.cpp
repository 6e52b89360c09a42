#include "game/shell/screens/ShellLink.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "game/shell/HSystem.h"
#include "game/shell/screens/BackKey.h"
#include "game/shell/screens/HMessageBox.h"

namespace VIrizuzu::ShellLink {

namespace {
// Stand-ins until the root object carries its shell fields.
std::vector<hm::Ref<BackHWMine>> g_backStack;
bool g_clickPlay = false;
std::int32_t g_subMapState = kMapStateNone;

// The profile's hooks for the modal box, answered by the real box.
class MessageBoxServices final : public InventoryServices {
 public:
  void ShowMessageBox(HMessageType type, const std::string& title, const std::string& caption,
                      std::function<void()> yes, std::function<void()> no) override {
    if (HMessageBox* box = HMessageBox::instance()) box->Show(type, title, caption, std::move(yes), std::move(no));
  }
  void HideMessageBox() override {
    if (HMessageBox* box = HMessageBox::instance()) box->Hide();
  }
};
}  // namespace

std::vector<hm::Ref<BackHWMine>>* BackStack() { return HSystem::instance() ? &g_backStack : nullptr; }
bool IsClickPlay() { return g_clickPlay; }
void SetClickPlay(bool on) { g_clickPlay = on; }
std::int32_t SubMapState() { return g_subMapState; }
void SetSubMapState(std::int32_t state) { g_subMapState = state; }
void SetActiveCameraGun3D(bool on) { (void)on; }
void ShowNotify(std::string_view englishText) { hm::LogInfo("notice: " + std::string(englishText)); }

hm::SceneObject* LanguageChooser() { return nullptr; }
std::vector<hm::SceneObject*> LoadingTips() { return {}; }

bool SubscribeLoads(const void* owner, std::function<void()> start, std::function<void()> end) {
  (void)owner;
  (void)start;
  (void)end;
  return false;
}
void UnsubscribeLoads(const void* owner) { (void)owner; }

void InstallMessageBoxServices() {
  HSystem* sys = HSystem::instance();
  if (!sys || sys->inventoryServices) return;
  static MessageBoxServices services;
  sys->inventoryServices = &services;
}

}  // namespace VIrizuzu::ShellLink
