/*
 * Shows and hides the 2D screens, keeps the chain of dialogs lying over one another, and runs what
 * must happen around scene loads. Registered screens stay active while hidden and are merely
 * shrunk or turned, whereas dialogs are switched on and off through SetActive. Awake installs the
 * fonts and helper components, and Start records the root dialog and subscribes to loads. When a
 * map load ends, a pending request becomes a delayed one, which Update counts down before it opens
 * the follow-up screen. The input blocker stays on from the request until then.
 */
#include "game/shell/screens/GuiManager.h"

#include <nlohmann/json.hpp>

#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/assets/TemplateProperties.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/Font.h"
#include "engine/ui/Root.h"
#include "engine/ui/TextShaping.h"
#include "game/online/CustomerSupport.h"
#include "game/shell/HSystem.h"
#include "game/shell/ShellSeams.h"
#include "game/shell/screens/AutoEnableUIPanel.h"
#include "game/shell/screens/HMessageBox.h"
#include "game/shell/screens/LanguageShaping.h"
#include "game/shell/screens/ManualScale.h"
#include "game/shell/screens/BackKey.h"
#include "game/shell/screens/LazyScreen.h"
#include "game/shell/screens/ScreenNeighbours.h"
#include "game/shell/screens/ShellLink.h"

namespace VIrizuzu {

namespace {
// Nearly invisible, yet not zero: a transform scaled by 0 would have no inverse.
constexpr float kHiddenScale = 0.001f;
constexpr float kEdgeOnDegrees = 90.0f;  // 1.5707964 rad about y
constexpr std::int32_t kQuestDelayFrames = 4;
// Compared with >= while the quest delay is compared with >, so 5 here and 4 above both fire at a
// count of 5.
constexpr std::int32_t kGunTrialDelayFrames = 5;
constexpr std::int32_t kDailyRewardRegion = 1;
constexpr std::int32_t kDailyRewardMainMission = 4;
constexpr const char* kMessageBoxPath = "Prefab/UI/GuiManager/_UICamera/220HMessageBox";
constexpr const char* kCustomerSupportPath = "Prefab/UI/CustomerSupport";
constexpr const char* kNoticePath = "Prefab/UI/Notice";
constexpr const char* kThaiFontPath = "Fonts/Thai";

bool IsMapScene() {
  const HSystem* sys = HSystem::instance();
  return sys && sys->curSceneID == SceneID::Map;
}
}  // namespace

hm::Ref<NoticeControl> GuiManager::noticeControl;

// --- registered screens ---

void GuiManager::Show(GuiController& controller, const ScreenParams& params) {
  // The register is keyed by controller name. An entry whose Ref is empty counts as absent and
  // leads to Init again.
  auto it = _dicGui.find(controller.name());
  if (it != _dicGui.end() && it->second) {
    if (hm::SceneObject* screen = controller.guiObject.Get()) {
      if (controller.HidesEdgeOn()) {
        screen->transform()->SetLocalRotation(hm::Quaternion::Identity());
      } else {
        screen->transform()->SetLocalScale(hm::Vector3::One());
      }
      // Undoes the Withdraw made in Hide; a screen built just now has not been withdrawn and skips
      // this.
      BackHWMine::Restore(*screen);
    }
  } else {
    hm::SceneObject* screen = controller.Init();
    if (!screen) {
      hm::LogError("GuiManager: no screen for " + controller.name() + " (template " +
                   controller.templatePath() + ")");
      // Nothing was registered, so the next Show tries the template again.
      return;
    }
    screen->transform()->SetParent(screenParent(), false);
    screen->transform()->SetLocalScale(hm::Vector3::One());
    _dicGui[controller.name()] = &controller;
  }
  // Runs last in both branches, when a new screen is already parented, at full scale and
  // registered.
  controller.Show(params);
}

void GuiManager::Hide(GuiController& controller, const ScreenParams& params) {
  auto it = _dicGui.find(controller.name());
  // A controller that is not registered gets no Hide call at all, so its own Hide need not cope
  // with a screen that was not shown through here.
  if (it == _dicGui.end() || !it->second) return;
  if (hm::SceneObject* screen = controller.guiObject.Get()) {
    if (controller.HidesEdgeOn()) {
      screen->transform()->SetLocalRotation(hm::Quaternion::Euler({0, kEdgeOnDegrees, 0}));
    } else {
      screen->transform()->SetLocalScale({kHiddenScale, kHiddenScale, kHiddenScale});
    }
    BackHWMine::Withdraw(*screen);
  }
  controller.Hide(params);
}

// Forgetting the name is what makes the next Show call Init; an entry left behind would send it
// down the branch for existing screens.
void GuiManager::RemoveGuiObject(const GuiController& controller) { _dicGui.erase(controller.name()); }

bool GuiManager::IsRegistered(const GuiController& controller) const {
  auto it = _dicGui.find(controller.name());
  // Compares the controller itself too, because another one with the same name may hold the entry.
  return it != _dicGui.end() && it->second.Get() == &controller;
}

hm::Transform* GuiManager::screenParent() const {
  if (hm::SceneObject* camera = _UIcamera.Get()) return camera->transform();
  // A manager made on first use has no camera of its own: its screens go under the UI root that
  // draws the other screens, else they would never be drawn.
  if (hm::UIRoot* root = world() ? world()->FindObjectOfType<hm::UIRoot>() : nullptr) return root->transform();
  return transform();
}

// --- lazily created screens ---

hm::SceneObject* GuiManager::CreateScreen(std::string_view path, bool underCamera) const {
  auto source = hm::Template::Load(path);
  if (!source) {
    hm::LogError("GuiManager: screen template missing: " + std::string(path));
    return nullptr;
  }
  return source->Instantiate(*world(), underCamera ? screenParent() : nullptr);
}

void GuiManager::ApplyScreenShape(HMessageBox& box) const {
  const ManualScale* shape = manualScale.Get();
  if (!shape) return;
  // The notched layout is tested first, so a shape with both flags set gets AutoScaleIphoneX and
  // not AutoScale34.
  if (shape->isIphoneX) {
    box.AutoScaleIphoneX();
  } else if (shape->isScale) {
    box.AutoScale34();
  }
}

HMessageBox* GuiManager::dMessageBox() {
  return LazyScreen(_dMessageBox, kMessageBoxPath, [this](HMessageBox& box) {
    // Init puts the box into its closed state, unless a save is still loading, before its layout
    // is fitted to the screen.
    box.Init();
    ApplyScreenShape(box);
  });
}

CustomerSupport* GuiManager::customerSupport() {
  return LazyScreen(customerSupport_, kCustomerSupportPath, [](CustomerSupport&) {});
}

// --- dialog history ---

hm::SceneObject* GuiManager::CoveredBy(const hm::SceneObject* dialog) const {
  for (const auto& [shown, covered] : dicHistoryGOShow) {
    if (shown.Get() == dialog) return covered.Get();
  }
  return nullptr;
}

// Opens a dialog over the current one. With A current, ShowShow(B) stores the pair (B, A),
// switches A off and makes B current; HideHide(B) later finds that pair, switches A on again and
// makes it current. A dialog opened while nothing is current gets no pair.
void GuiManager::ShowShow(hm::SceneObject* goShow, bool /*showAllChild*/) {
  if (!goShow || goShow == curDialogShow.Get()) return;
  goShow->SetActive(true);
  if (hm::SceneObject* current = curDialogShow.Get()) {
    const bool known = std::any_of(dicHistoryGOShow.begin(), dicHistoryGOShow.end(),
                                   [goShow](const auto& entry) { return entry.first.Get() == goShow; });
    // A dialog has at most one pair and keeps the one it has. HideHide erases the first match, so
    // a second pair would outlive the dialog's closing.
    if (!known) dicHistoryGOShow.emplace_back(goShow, current);
    current->SetActive(false);
  }
  curDialogShow = goShow;
}

void GuiManager::HideHide(hm::SceneObject* goHide) {
  if (!goHide) return;
  auto it = std::find_if(dicHistoryGOShow.begin(), dicHistoryGOShow.end(),
                         [goHide](const auto& entry) { return entry.first.Get() == goHide; });
  if (it != dicHistoryGOShow.end()) {
    hm::SceneObject* covered = it->second.Get();
    dicHistoryGOShow.erase(it);
    if (covered) covered->SetActive(true);
    // If the covered dialog has been destroyed meanwhile, this is null and no dialog is current.
    curDialogShow = covered;
  } else if (goHide == curDialogShow.Get()) {
    // A dialog opened over nothing stays current once hidden, and its next ShowShow would do nothing.
    curDialogShow = curDialogRoot.Get() == goHide ? nullptr : curDialogRoot.Get();
  }
  goHide->SetActive(false);
}

// Works from the history alone: both sides of the pairs go off, then the root recorded in Start
// becomes current again.
void GuiManager::HideAll() {
  for (auto& [shown, covered] : dicHistoryGOShow) {
    if (shown) shown->SetActive(false);
    if (covered) covered->SetActive(false);
  }
  dicHistoryGOShow.clear();
  curDialogShow = curDialogRoot;
}

hm::Routine GuiManager::DelayedHideAll(float delay) {
  co_await hm::WaitSeconds(delay);
  // The history is read after the wait, so dialogs opened during the delay are closed as well.
  HideAll();
}

void GuiManager::HideAllWithDelay(float delay) { StartRoutine(DelayedHideAll(delay)); }

// Takes a Ref by value, which lives in the coroutine's frame: the object may be destroyed during
// the one-second wait, and the test afterwards notices it.
hm::Routine GuiManager::DelayedDeactivate(hm::Ref<hm::SceneObject> obj) {
  co_await hm::WaitSeconds(1.0);
  if (obj) obj->SetActive(false);
}

void GuiManager::DeactiveObject(hm::SceneObject* obj) { StartRoutine(DelayedDeactivate(obj)); }

// --- damage numbers and the notice ---

void GuiManager::ShowDamage(std::int32_t damage, bool crit, hm::Vector3 position, bool forceShow) {
  // A forced number ignores the player's setting. Without an HSystem the mode is IsCrit, so just
  // critical hits show. With IsCrit, a plain hit of 120 draws nothing and a critical one of 120
  // does; a stored value outside the enum matches neither test and draws nothing.
  eShowDamage mode = eShowDamage::Alway;
  if (!forceShow) {
    const HSystem* sys = HSystem::instance();
    mode = sys ? static_cast<eShowDamage>(sys->userData.showDamageType) : eShowDamage::IsCrit;
  }
  // Applies to forced numbers too: zero and negative damage are not drawn.
  if (damage < 1) return;
  const bool shows = mode == eShowDamage::Alway || (mode == eShowDamage::IsCrit && crit);
  if (!shows) return;
  ScreenNeighbours::Current().ShowDamageNumber(damage, crit, position);
}

void GuiManager::ShowNotice(const ScreenParams& /*params*/) {
  // The first successful call builds the notice and keeps it in the static Ref; later calls find
  // it there and use ShowMe, as long as it exists.
  if (NoticeControl* notice = noticeControl.Get()) {
    notice->ShowMe();
    return;
  }
  auto source = hm::Template::Load(kNoticePath);
  if (!source) {
    hm::LogError(std::string("GuiManager: notice template missing: ") + kNoticePath);
    return;
  }
  hm::SceneObject* object = source->Instantiate(*world());
  NoticeControl* notice = object ? object->GetComponentInChildren<NoticeControl>(true) : nullptr;
  if (!notice) {
    hm::LogError("GuiManager: the notice template has no NoticeControl");
    // An instance without its control would otherwise stay in the world with nothing referring to
    // it.
    if (object) world()->Destroy(object);
    return;
  }
  noticeControl = notice;
  // Without a UI root the notice is left at the top level where it was instantiated.
  if (hm::UIRoot* root = world()->FindObjectOfType<hm::UIRoot>()) {
    object->transform()->SetParent(root->transform(), false);
    object->transform()->SetLocalScale(hm::Vector3::One());
  }
}

// --- scene loads ---

void GuiManager::OnLoadingSceneStart() {
  // Blocks input for the length of the load; OnLoadingSceneEnd lifts the block.
  if (lockAllControl) lockAllControl->SetActive(true);
  if (IsMapScene() && autoEnableUIPanel) autoEnableUIPanel->Undo();
}

void GuiManager::OnLoadingSceneEnd() {
  if (lockAllControl) lockAllControl->SetActive(false);
  if (!IsMapScene()) {
    if (autoEnableUIPanel) {
      // The battle's own screens are already up when its load ends; they go with the scene.
      std::vector<const hm::SceneObject*> sceneScreens;
      for (const auto& [name, controller] : _dicGui) {
        if (controller && controller->autoDestroyOnLoad && controller->guiObject) {
          sceneScreens.push_back(controller->guiObject.Get());
        }
      }
      autoEnableUIPanel->DisableAllUIPanel(sceneScreens);
    }
    // Requests are left pending here, so one set before another scene loads waits for the next map
    // load.
    return;
  }
  // Turns the request into its delayed form, so that it is served once and not again at the next
  // load. The blocker released above goes back on until UpdateReturnFromBattle opens the screen.
  // If both requests are set, the quest goes first and the event's flag waits for a later map
  // load.
  if (autoShowQ) {
    if (lockAllControl) lockAllControl->SetActive(true);
    autoShowQ = false;
    delayShowQ = true;
    ScreenNeighbours::Current().MapWaitBackFromQuest();
    curCountFrame = 0;
  } else if (autoShowMonkeyEvent) {
    if (lockAllControl) lockAllControl->SetActive(true);
    autoShowMonkeyEvent = false;
    delayShowMonkeyEvent = true;
    ScreenNeighbours::Current().MapWaitBackFromQuest();
    curCountFrame = 0;
  }
}

// --- every frame ---

void GuiManager::OpenAfterQuest() {
  ScreenNeighbours& n = ScreenNeighbours::Current();
  // While the tutorial is at that step, neither the rewards nor the region opens.
  if (n.TutorialAtGoGunShop()) return;
  HSystem* sys = HSystem::instance();
  // The test of sys comes first and guards the uses of userData below. In region 1, main mission 3
  // leads to MapEnterRegion, while mission 4 can lead to the rewards if the map allows them and
  // they have not been shown.
  const bool dailyRewards = sys && n.CurRegionId() == kDailyRewardRegion &&
                            n.CurMainMission() >= kDailyRewardMainMission && n.MapCanShowDailyRewards() &&
                            !n.MapShowedDailyRewards() && !sys->userData.firstTimeDailyReward;
  if (dailyRewards) {
    // Marked before the rewards open, so the next return from a battle takes the other branch.
    sys->userData.firstTimeDailyReward = true;
    n.MapSetFirstTimeDailyRewardRegion();
    n.MapCheckShowingDailyRewardAuto();
  } else {
    n.MapEnterRegion();
  }
}

// Called once per Update. The count starts at 0 when the load ends and grows after the tests: the
// first five calls raise it to 5, and the sixth opens the screen. Input is released just before
// that.
void GuiManager::UpdateReturnFromBattle() {
  if (delayShowQ && curCountFrame > kQuestDelayFrames) {
    delayShowQ = false;
    if (lockAllControl) lockAllControl->SetActive(false);
    OpenAfterQuest();
  } else if (delayShowMonkeyEvent && curCountFrame >= kGunTrialDelayFrames) {
    delayShowMonkeyEvent = false;
    if (lockAllControl) lockAllControl->SetActive(false);
    ShellEventServices::Current().ReopenGunTrialWeek();
  }
  // Counts while a request is pending, and stands still once it has been served.
  if (delayShowQ || delayShowMonkeyEvent) ++curCountFrame;
}

void GuiManager::Update() {
  UpdateReturnFromBattle();
  // The frame's one reading, which the world map's pass has mostly taken already.
  if (HSystem* sys = HSystem::instance()) sys->UpdateDeliveryTime(hm::ClockPass::FrameUtcTicks());
}

// --- lifecycle ---

void GuiManager::Awake() {
  // The root of every screen lives for the whole run.
  if (!transform()->parent()) world()->MarkPersistent(sceneObject());
  ShellLink::InstallMessageBoxServices();
  ShellLink::InstallSaveNotices();
  InstallLanguageShaping();
  // A component already on the object is used as it is, which keeps a second one from being added.
  autoEnableUIPanel = sceneObject()->GetComponent<AutoEnableUIPanel>();
  if (!autoEnableUIPanel) autoEnableUIPanel = sceneObject()->AddComponent<AutoEnableUIPanel>();
  InstallScreenShape();
}

void GuiManager::InstallScreenShape() {
  // The manager is made on first use, not from a template, so nothing else gives it the screen's
  // shape; every notched and 4:3 layout of the screens asks it. It wakes at once and reads the screen.
  if (manualScale) return;
  manualScale = sceneObject()->GetComponent<ManualScale>();
  if (!manualScale) manualScale = sceneObject()->AddComponent<ManualScale>();
}

void GuiManager::Start() {
  // The dialog that the template names as current becomes the root, to which HideHide and HideAll
  // return. This has to run after ReadProperties and before a dialog is opened.
  curDialogRoot = curDialogShow;
  SubscribeLoads();
}

void GuiManager::OnDestroy() {
  UnsubscribeLoads();
  // TextShaping was given a raw pointer to the object that shaping_ owns, so it has to be cleared
  // before this manager's members are destroyed.
  if (shaping_) hm::TextShaping::SetCurrent(nullptr);
}

void GuiManager::InstallLanguageShaping() {
  trueTypFont = hm::Font::Default();
  trueTypFontThai = hm::Resources::Exists(kThaiFontPath) ? hm::Font::Load(kThaiFontPath) : trueTypFont;
  shaping_ = std::make_shared<LanguageShaping>(trueTypFont, trueTypFontThai);
  hm::TextShaping::SetCurrent(shaping_.get());
}

void GuiManager::SubscribeLoads() {
  // Stores what SubscribeLoads returned, so a subscription that did not succeed may be tried
  // again, while one in place is not doubled.
  if (loadsSubscribed_) return;
  loadsSubscribed_ = ShellLink::SubscribeLoads(this, [this] { OnLoadingSceneStart(); },
                                               [this] { OnLoadingSceneEnd(); });
}

void GuiManager::UnsubscribeLoads() {
  if (!loadsSubscribed_) return;
  ShellLink::UnsubscribeLoads(this);
  loadsSubscribed_ = false;
}

void GuiManager::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  Component::ReadProperties(props, ctx);
  hm::ReadRef(props, "_UIcamera", ctx, _UIcamera);
  hm::ReadRef(props, "lockAllControl", ctx, lockAllControl);
  hm::ReadRef(props, "goNpc", ctx, goNpc);
  hm::ReadRef(props, "manualScale", ctx, manualScale);
  hm::ReadRef(props, "curDialogShow", ctx, curDialogShow);
}

}  // namespace VIrizuzu
