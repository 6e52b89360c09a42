/*
 * Runs two popups: one stops the game while there is no internet, the other announces a new game
 * mode. The first checks on a timer while enabled and leaves the asking to the message box, whose
 * buttons come back to OnRetry and OnExit. The second waits its turn in PopupController: Queue()
 * pushes it, the controller shows it, and Close() pops it once it has shrunk away. The chosen mode
 * opens only after that pop.
 */
#include "game/shell/screens/SmallPopups.h"

#include <nlohmann/json.hpp>

#include "engine/assets/TemplateProperties.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Messages.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/net/Reachability.h"
#include "engine/tween/PropertyTween.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/config/util/HUtilText.h"
#include "game/shell/HSystem.h"
#include "game/shell/ShellSeams.h"
#include "game/shell/loading/LoadingManager.h"
#include "game/shell/screens/HMessageBox.h"
#include "game/shell/screens/KeptScreens.h"
#include "game/shell/screens/PopupController.h"
#include "game/shell/screens/ShellServices.h"
#include "game/shell/screens/WidgetRefs.h"

namespace VIrizuzu {

// ---- no internet ----

bool NoInternetPopup::Online() { return hm::Reachability::Status() != hm::NetworkReachability::NotReachable; }

namespace {
// Asks for the camera's state in the hierarchy, so a switched-off parent counts as not loading. A
// missing world, manager or camera counts the same.
bool LoadingOnScreen() {
  hm::World* world = hm::World::Current();
  const LoadingManager* loading = world ? world->FindObjectOfType<LoadingManager>() : nullptr;
  const hm::SceneObject* camera = loading ? loading->loadingCamera.Get() : nullptr;
  return camera && camera->activeInHierarchy();
}
}  // namespace

void NoInternetPopup::OnEnable() {
  // The zero delay makes the first check come at once and not one period later.
  InvokeRepeating([this] { NoInternet(); }, 0.0f, kPeriod);
}

void NoInternetPopup::OnDisable() { CancelInvoke(); }

void NoInternetPopup::NoInternet() {
  const ShellServices& services = ShellServices::Current();
  // Any one of these keeps the box away: a loading screen, a working connection or either
  // tutorial.
  if (LoadingOnScreen() || Online() || services.IsTutorialPlay() || services.IsActiveTutorial2()) return;
  HMessageBox* box = HMessageBox::instance();
  if (!box) {
    // Frozen with nothing to retry from, the game would never run again.
    hm::LogError("No internet, and no message box to ask with: the game goes on");
    return;
  }
  // From here the game stands still until OnRetry() finds a connection or OnExit() runs without a
  // battle; both set the scale back to 1.
  hm::Time::SetTimeScale(0.0f);
  // The box can still hold these callbacks when this popup is gone; the reference is then empty
  // and a click does nothing.
  hm::Ref<NoInternetPopup> self(this);
  box->ShowCustom(HMessageType::Question, "NO Internet!",
                  "We Cannot open Missions Please Check Your Internet Connection Or Try Again Later.......",
                  [self] { if (self) self->OnRetry(); }, [self] { if (self) self->OnExit(); }, "Retry", "Exit");
}

void NoInternetPopup::OnRetry() {
  // Still offline: the time scale stays at 0 and the box is not told to hide.
  if (!Online()) return;
  hm::Time::SetTimeScale(1.0f);
  if (HMessageBox* box = HMessageBox::instance()) box->Hide();
}

void NoInternetPopup::OnExit() {
  const HSystem* sys = HSystem::instance();
  // No root object reads as GAME_STATE_NONE, which takes the branch for no running battle.
  const GameState state = sys ? sys->gameCurState() : GameState::GAME_STATE_NONE;
  if (state != GameState::GAME_STATE_ACTION_PHRASE && state != GameState::GAME_STATE_IGM) {
    // The exits end a battle; with none running there is nothing to leave, so the game goes on.
    hm::LogWarning("no internet: exit without a battle; the game goes on");
    hm::Time::SetTimeScale(1.0f);
    if (HMessageBox* box = HMessageBox::instance()) box->Hide();
    return;
  }
  // Endless and AR runs end on a result screen; every other mission type is cancelled back to the
  // map.
  if (sys && (sys->missiontype == MissionType::Endless || sys->missiontype == MissionType::AR)) {
    ShellBattleServices::Current().ExitToEndlessResult();
  } else {
    ShellBattleServices::Current().CancelBattleToMap();
  }
}

// ---- new feature ----

hm::ScaleTween* NewFeaturePopup::Tween() {
  // Looked up once and then kept. A content object without a tween gets one, so the template need
  // not carry it; null is left only when there is no content.
  if (!tweenScale) {
    hm::SceneObject* content = goContent.Get();
    if (!content) return nullptr;
    tweenScale = content->GetComponent<hm::ScaleTween>();
    if (!tweenScale) tweenScale = content->AddComponent<hm::ScaleTween>();
  }
  return tweenScale.Get();
}

namespace {
void RunScale(hm::ScaleTween* tween, hm::Vector3 from, hm::Vector3 to) {
  if (!tween) return;
  tween->from = from;
  tween->to = to;
  tween->duration = NewFeaturePopup::kTweenTime;
  // Both ends and the duration are set first, so the restart begins at the new `from` and not
  // where the last run stopped.
  tween->ResetToBeginning();
  tween->PlayForward();
}
}  // namespace

void NewFeaturePopup::Show(NewFeature feature) {
  // The popup can be shown again, so the choice of the last showing is cleared; otherwise a plain
  // Hide() would still open that mode.
  isHide = willopenendless = willopenguntrial = false;
  transform()->SetLocalPosition({});
  if (hm::SceneObject* content = goContent.Get()) content->SetActive(true);
  RunScale(Tween(), hm::Vector3::Zero(), hm::Vector3::One());
  newfeature = feature;
  const auto paragraphs = [](int a, int b, int c) {
    return HUtil::GetString(a) + "\n\n" + HUtil::GetString(b) + "\n\n" + HUtil::GetString(c);
  };
  const char* banner = nullptr;
  if (feature == NewFeature::GunTrial) {
    const HSystem* sys = HSystem::instance();
    if (sys && sys->userData.MissionTrialId != 0) SetText(lbGo, "Go");
    SetText(Tittle, HUtil::GetString(5429));
    SetText(Des, paragraphs(5423, 5424, 5425));
    banner = "GunTrial";
  } else if (feature == NewFeature::Endless) {
    SetText(lbGo, "Go");
    SetText(Tittle, HUtil::GetString(5430));
    SetText(Des, paragraphs(5426, 5427, 5428));
    banner = "Endless";
  }
  // A value that is neither mode, such as the controller's -1, leaves the texts and the banner as
  // they were.
  if (banner) {
    if (hm::UISprite* b = Banner.Get()) b->SetSpriteName(banner);
  }
}

void NewFeaturePopup::Go() {
  // Only notes the choice. Close() acts on it after the shrinking has ended.
  if (newfeature == NewFeature::GunTrial) willopenguntrial = true;
  if (newfeature == NewFeature::Endless) willopenendless = true;
  Hide();
}

void NewFeaturePopup::Hide() {
  RunScale(Tween(), hm::Vector3::One(), hm::Vector3::Zero());
  StartRoutine(Close());
}

hm::Routine NewFeaturePopup::Close() {
  // The same time RunScale() gives the tween, so the content is switched off when it has shrunk to
  // nothing and not in mid-move.
  co_await hm::WaitSeconds{kTweenTime};
  if (hm::SceneObject* content = goContent.Get()) content->SetActive(false);
  // Frees the queue before a mode is opened, so this popup no longer holds the queue when the
  // screen changes.
  if (PopupController* queue = PopupController::Instance()) queue->Pop();
  const HSystem* sys = HSystem::instance();
  if (willopenendless) ShellServices::Current().GotoEndlessMission();
  // The trial needs an id other than 0 as well as the click; with 0 the popup simply closes.
  if (willopenguntrial && sys && sys->userData.MissionTrialId != 0) ShellServices::Current().GotoGunTrialMission();
}

void NewFeaturePopup::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  Component::ReadProperties(props, ctx);
  hm::ReadRef(props, "goContent", ctx, goContent);
  hm::ReadRef(props, "Tittle", ctx, Tittle);
  hm::ReadRef(props, "Des", ctx, Des);
  hm::ReadRef(props, "Banner", ctx, Banner);
  hm::ReadRef(props, "lbGo", ctx, lbGo);
}

hm::SceneObject* NewFeaturePopupController::Init() {
  hm::SceneObject* screen = InstantiateTemplate();
  if (!screen) return nullptr;
  // The search includes inactive children, since the popup may be switched off in its template.
  popup = screen->GetComponentInChildren<NewFeaturePopup>(true);
  return GuiController::Init();
}

void NewFeaturePopupController::Show(const ScreenParams& params) {
  std::int32_t feature = -1;
  if (!params.empty()) {
    // any_cast matches the exact type only: an std::int32_t is read, while an enum value put in
    // directly would leave -1. Queue() converts the feature for this reason.
    if (const auto* value = std::any_cast<std::int32_t>(&params[0])) feature = *value;
  }
  // Filled in before the base class shows the screen.
  if (NewFeaturePopup* p = popup.Get()) p->Show(static_cast<NewFeaturePopup::NewFeature>(feature));
  GuiController::Show(params);
}

// False means there is no queue and nothing was pushed.
bool NewFeaturePopupController::Queue(NewFeaturePopup::NewFeature feature) {
  PopupController* queue = PopupController::Instance();
  if (!queue) return false;
  queue->Push(
      [](const PopupController::Params& params) {
        // Runs when the queue reaches this entry, perhaps long after Queue() returned, so the
        // manager is looked up here and not captured.
        GuiManager* gui = GuiManager::instance();
        if (!gui) {
          hm::LogError("NewFeaturePopup: no screen manager; the queue moves on");
          // No popup will open, so no Close() will pop this entry; without this the queue would
          // stay stuck on it.
          if (PopupController* q = PopupController::Instance()) q->Pop();
          return;
        }
        gui->Show(*KeptController<NewFeaturePopupController>(*gui, "NewFeaturePopupController"), params);
      },
      PopupController::POPUP_NAME::NEWFEATURE, PopupController::POPUP_TYPE::CONTROLLER,
      PopupController::DISPLAY_TYPE::WORLDMAP, {static_cast<std::int32_t>(feature)});
  return true;
}

// Has to run before a template that uses these component names is instantiated. The message names
// let Go and Hide be called by text.
void RegisterSmallPopups() {
  hm::ComponentRegistry::Register<NoInternetPopup>("NoInternetPopup");
  hm::ComponentRegistry::Register<NewFeaturePopup>("NewFeaturePopup");
  hm::ComponentRegistry::Register<NewFeaturePopupController>("NewFeaturePopupController");
  hm::Messages<NewFeaturePopup>::On("Go", &NewFeaturePopup::Go);
  hm::Messages<NewFeaturePopup>::On("Hide", &NewFeaturePopup::Hide);
}

}  // namespace VIrizuzu
