/*
 * Drives a load as a small state machine shared with the transition overlay. LoadToScene records
 * the target and starts the overlay, which calls Begin to create the loading kind, asks
 * IsFinished, and calls End to clean up. Between those calls Update advances `step` once a frame;
 * -1 means nothing is being stepped. A load counts as finished when endLoading is set or loadScene
 * is SceneID::End, while busy_ stays set until End has told its listeners. Battle loadings also
 * wait for isReady and then isReady2.
 */
#include "game/shell/loading/LoadingManager.h"

#include <nlohmann/json.hpp>

#include "BuildOptions.h"
#include "engine/assets/TemplateProperties.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/core/math/Quaternion.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/config/ConfigRegion.h"
#include "game/config/TextsTables.h"
#include "game/config/registry/ConfigManager.h"
#include "game/shell/HSystem.h"
#include "game/shell/ShellSeams.h"
#include "game/shell/screens/GuiManager.h"

namespace VIrizuzu {

namespace {

constexpr const char* kTipSprite = "11-19-UI";
constexpr const char* kPlainSprite = "00Splash";
constexpr float kQuarterTurnDegrees = 90.0f;  // turned away from the camera: present but unseen

// The names stand in the order of the GameState values. A value beyond the table, or a negative
// one wrapped by the cast, gives "?".
const char* StateName(GameState s) {
  static constexpr const char* kNames[] = {
      "GAME_STATE_NONE",         "GAME_STATE_SPLASH",     "GAME_STATE_CHECK_REQUIREMENT", "GAME_STATE_CHECK_SAVEGAME",
      "GAME_STATE_LOADING_MAP",  "GAME_STATE_MAP",        "GAME_STATE_LOADING_SENCE",     "GAME_STATE_FASTLOGIN",
      "GAME_STATE_ACTION_PHRASE", "GAME_STATE_IGM",       "GAME_STATE_DOWNLOAD_CDN"};
  const auto i = static_cast<std::size_t>(s);
  return i < std::size(kNames) ? kNames[i] : "?";
}

void SetActive(const hm::Ref<hm::SceneObject>& object, bool active) {
  if (object) object->SetActive(active);
}

}  // namespace

// Indexed directly by the enum without a range test, so a new LoadingKind needs its name at the
// same position.
const char* LoadingKindName(LoadingKind kind) {
  static constexpr const char* kNames[] = {
      "FirstLoading",   "MapLoading",      "FastLoginLoading", "HospitalLoading", "BridgeLoading",
      "PrisonLoading",  "TrainStationLoading", "CityCornerLoading", "SlumLoading", "ARLoading",
      "RailRoadLoading", "ChinaTownLoading", "BiolabLoading"};
  return kNames[static_cast<std::size_t>(kind)];
}

std::optional<LoadingKind> LoadingManager::ChooseKind(SceneID scene, bool inSystemScene, bool fastLogin) {
  const int id = static_cast<int>(scene);
  // Map comes before the range test and the fast login test, so neither affects it.
  if (scene == SceneID::Map) return inSystemScene ? LoadingKind::FirstLoading : LoadingKind::MapLoading;
  if (id < 2 || id > 13) return std::nullopt;
  // Fast login outranks the scene's own kind, but only for ids 2 to 13: id 14 gives none either
  // way.
  if (fastLogin) return LoadingKind::FastLoginLoading;
  switch (scene) {
    case SceneID::Hospital: return LoadingKind::HospitalLoading;
    case SceneID::Bridge: return LoadingKind::BridgeLoading;
    case SceneID::Prison: return LoadingKind::PrisonLoading;
    case SceneID::Subway_Station: return LoadingKind::TrainStationLoading;
    case SceneID::City_Corner: return LoadingKind::CityCornerLoading;
    case SceneID::Slum: return LoadingKind::SlumLoading;
    case SceneID::ARMap01: return LoadingKind::ARLoading;
    // Scenes that share a kind can still be told apart by its maker, which receives the scene in
    // the LoadingRequest.
    case SceneID::RailRoad: case SceneID::Harbour: return LoadingKind::RailRoadLoading;
    case SceneID::ChinaTown: case SceneID::ChinaTownView_2: return LoadingKind::ChinaTownLoading;
    case SceneID::Biolab: return LoadingKind::BiolabLoading;
    default: return std::nullopt;
  }
}

void LoadingManager::Awake() {
  if (HSystem* sys = HSystem::instance()) {
    hm::LogInfo(std::string("game state ") + StateName(sys->gameNextState));
    hm::LogInfo(std::string("gameCur state ") + StateName(sys->gameCurState()));
  }
}

void LoadingManager::Start() {
  if (progressPanel && progressPanel->curLoadText) lbcaption = progressPanel->curLoadText;
#ifdef HM_DEV_TOOLS
  if (kindMakers.empty()) hm::LogInfo("seam at its default: LoadingManager.kindMakers (no loading kinds)");
#endif
}

// ---- request ----

void LoadingManager::LoadToScene(SceneID scene, const std::string& inputSceneName) {
  // Refused before any field is written, so the load under way keeps its target and name.
  if (busy_) {
    hm::LogWarning("LoadingManager: scene " + std::to_string(static_cast<int>(scene)) +
                   " requested while scene " + std::to_string(static_cast<int>(loadScene)) +
                   " is still loading; refused");
    return;
  }
  if (scene == SceneID::Splash) {
    hm::LogError("LoadingManager: the system scene cannot be loaded through a loading; refused");
    return;
  }
  loadScene = scene;
  std::optional<std::string> cdnName;
  if (const auto regions = ConfigManager::instance().configCDNRegion()) {
    cdnName = regions->GetSceneNameFromSceneID(static_cast<int32_t>(scene));
  }
  // A name from the CDN regions wins over the caller's; with neither, the name is empty.
  sceneName = cdnName ? *cdnName : inputSceneName;
  if (HSystem* sys = HSystem::instance()) sys->curSceneID = scene;
  // Left true by the previous load; it must be cleared before the overlay starts, or IsFinished
  // would answer true at once.
  endLoading = false;

  if (TransitionManager* overlay = TransitionManager::instance()) {
    // Set only when there is an overlay, because End, which clears it, is called by the overlay.
    busy_ = true;
    PrepareOverlay(*overlay);
    SetActive(loadingCamera, true);
    overlay->DoAction(this, true);
  } else {
    hm::LogWarning("LoadingManager: no transition overlay; scene " + std::to_string(static_cast<int>(scene)) +
                   " is not loaded");
  }
  LoadingSceneStart.Invoke();
}

// Chooses the look before the fade starts: with a tip, the tip sprite and no logo; without one,
// the plain sprite and the logo. Map never gets a tip.
void LoadingManager::PrepareOverlay(TransitionManager& overlay) {
  ConfigLoadingTip::RecordPtr tip;
  if (loadScene != SceneID::Map) {
    if (const auto tips = ConfigManager::instance().configLoadingTip()) tip = tips->GetRecord();
  }
  if (overlay.fadingTexture) overlay.fadingTexture->SetSpriteName(tip ? kTipSprite : kPlainSprite);
  overlay.ShowGameLogo(!tip);
  LoadingTipCotroller* tips = goTip ? goTip->GetComponent<LoadingTipCotroller>() : nullptr;
  if (tips && tip) tips->MyEnable(*tip);
  else if (tips) tips->MyDisable();
}

// ---- the transition protocol ----

void LoadingManager::Begin() {
  SetActive(goTip, true);
  showcaseOpened_ = false;
  if (loadScene == SceneID::End) return;
  if (progressPanel) {
    progressPanel->sceneObject()->SetActive(true);
    progressPanel->SetObject(this);
    SetActive(touchToPlay, false);
    // A touch left over from an earlier load must not release this one.
    isReady = isReady2 = false;
  } else {
    hm::LogWarning("LoadingManager: no progress panel; the load runs without one");
  }
  currentLoading = MakeKind();
  if (!currentLoading) {
    loadScene = SceneID::End;  // nothing to step: the overlay fades back in
    return;
  }
  // Set last, so Update has nothing to step until the kind exists.
  step = 0;
}

std::unique_ptr<Loading> LoadingManager::MakeKind() {
  const HSystem* sys = HSystem::instance();
  // Begin runs while the old scene is still active, so this tells where the player comes from.
  const bool inSystemScene = world() && world()->activeScene().buildIndex() == static_cast<int>(SceneID::Splash);
  const bool fastLogin = sys && sys->gameNextState == GameState::GAME_STATE_FASTLOGIN;
  const auto kind = ChooseKind(loadScene, inSystemScene, fastLogin);
  if (!kind) {
    hm::LogError("LoadingManager: no loading kind for scene " + std::to_string(static_cast<int>(loadScene)));
    return nullptr;
  }
  // Saves when going to the map from a game scene. Coming from the system scene gives
  // FirstLoading, which does not save.
  if (*kind == LoadingKind::MapLoading) {
    if (HSystem* writable = HSystem::instance()) writable->SaveGame();
  }
  const auto maker = kindMakers.find(*kind);
  // An entry holding an empty function counts as missing, since calling it would throw.
  if (maker == kindMakers.end() || !maker->second) {
    hm::LogError(std::string("LoadingManager: loading kind ") + LoadingKindName(*kind) + " is not in the build");
    return nullptr;
  }
  return maker->second(*this, LoadingRequest{loadScene, sceneName});
}

void LoadingManager::End() {
  if (progressPanel) {
    progressPanel->SetObject(nullptr);
    progressPanel->sceneObject()->SetActive(false);
    SetActive(touchToPlay, false);
    isReady = isReady2 = false;
  }
  // Found out before the handlers run and before currentLoading is released below.
  const bool wasBattle = dynamic_cast<const BattleLoading*>(currentLoading.get()) != nullptr;
  LoadingSceneEnd.Invoke();
  if (wasBattle) {
    OnLoadedBattle.Invoke();
    OnLoadedBattle.Clear();  // each battle loading subscribes anew
  }
  currentLoading.reset();
  SetActive(goTip, false);
  SetActive(loadingCamera, false);
  busy_ = false;  // only now may the next load start: the handlers above still belong to this one
  CheckBotAction();
}

// ---- stepping ----

void LoadingManager::Update() {
  if (!currentLoading || step < 0) return;
  // Reached one frame after the last step: with 100 steps, `step` runs from 0 to 99 and this
  // branch is taken at 100. currentLoading stays alive because End still has to see whether it was
  // a battle.
  if (step >= currentLoading->numberLoadingSteps) {
    endLoading = true;
    step = -1;
    loadScene = SceneID::End;
    if (TransitionManager* overlay = TransitionManager::instance()) overlay->ShowGameLogo(false);
    return;
  }
  // Runs each step once. The base Update stores the number in currentStep, so a kind that did not
  // call it would repeat its last step on every frame the battle is held. As currentStep starts at
  // 0, the first number passed is 1.
  if (currentLoading->currentStep < step) currentLoading->Update(step);
  if (!currentLoading) return;  // a step may end the run (restart)
  const bool battle = dynamic_cast<const BattleLoading*>(currentLoading.get()) != nullptr;
  // Tested after the step has run, so the last step's work is done before the wait begins; with
  // 100 steps the hold is at 99.
  if (battle && step == currentLoading->numberLoadingSteps - 1 && !(isReady && isReady2)) {
    UpdateBattleGate();
    RefreshPanel();
    return;
  }
  ++step;
  RefreshPanel();
}

UiZombie3DController* LoadingManager::Showcase() {
  GuiManager* gui = GuiManager::IsInstanceValid() ? GuiManager::instance() : nullptr;
  return gui ? gui->uiZombie3DController() : nullptr;
}

// Called every frame of the hold, and passes its two stages in order: first isReady, from a touch
// or a showcase preview, then isReady2, from the showcase or from having none to show.
void LoadingManager::UpdateBattleGate() {
  UiZombie3DController* showcase = Showcase();
  ShellTutorialServices& tutorial = ShellTutorialServices::Current();
  if (!isReady) {
    if (showcase && tutorial.ShowcaseHasPreview(*showcase)) {
      // Edge-on: the showcase opens at once, so the prompt must not be seen.
      if (touchToPlay) {
        touchToPlay->SetActive(true);
        touchToPlay->transform()->SetLocalRotation(hm::Quaternion::Euler(0, kQuarterTurnDegrees, 0));
      }
      isReady = true;
      return;
    }
    if (touchToPlay) {
      // This branch repeats until the touch, so auto play is told only on the frame the prompt
      // appears.
      const bool wasActive = touchToPlay->activeSelf();
      touchToPlay->SetActive(true);
      // Turns the prompt back to face the camera, as the preview path may have left it edge-on.
      touchToPlay->transform()->SetLocalRotation(hm::Quaternion{});
      if (!wasActive) CheckBotAction();
    } else {
      hm::LogWarning("LoadingManager: no touch-to-play prompt; the battle starts without a touch");
      isReady = true;
    }
    return;
  }
  if (!isReviewZombies || !showcase) {
    isReady2 = true;
    return;
  }
  // Already open: wait for IsReadyPlay2 and do not open it again each frame.
  if (showcaseOpened_) return;
  // The showcase releases the loading (IsReadyPlay2) when the player continues, or at once when it
  // has nothing to show.
  showcaseOpened_ = true;
  if (touchToPlay) touchToPlay->SetActive(false);
  if (progressPanel) progressPanel->sceneObject()->SetActive(false);
  SetActive(goTip, false);
  // A showcase that cannot open would hold the battle for ever.
  if (!tutorial.OpenShowcase(*showcase)) isReady2 = true;
}

void LoadingManager::RefreshPanel() {
  if (progressPanel) progressPanel->UpdateAll();
}

void LoadingManager::CheckBotAction() {
  if (HSystem* sys = HSystem::instance()) sys->autoPlay().CheckNewAction();
}

// ---- progress ----

float LoadingManager::GetProgress() {
  if (step < 0 || !currentLoading) return 0;
  const int n = currentLoading->numberLoadingSteps;
  // Counts the current step as done: step 0 of 100 gives 0.01 and step 99 gives 1, so a held
  // battle shows a full bar.
  return step < n ? static_cast<float>(step + 1) / static_cast<float>(n) : 1.0f;
}

ProgressableStatus LoadingManager::GetProgressStatus() {
  if (step < 0 || !currentLoading) return ProgressableStatus::Pending;
  // Finished shows only between the last increment and the next Update, which puts `step` back to
  // -1 and the status to Pending; the RefreshPanel after that increment is what lets the panel see
  // it.
  return step < currentLoading->numberLoadingSteps ? ProgressableStatus::Running : ProgressableStatus::Finished;
}

void LoadingManager::ComputeIphoneX(bool isIphoneX) {
  if (!isIphoneX) return;
  // The overlay linked in the scene data is preferred, and the running instance is used when none
  // is linked.
  TransitionManager* overlay = transitionManage ? transitionManage.Get() : TransitionManager::instance();
  if (overlay && overlay->GameLogo) {
    hm::Transform* t = overlay->GameLogo->transform();
    hm::Vector3 p = t->localPosition();
    // A fixed height, not an offset, so calling this again moves nothing further.
    p.y = -120;
    t->SetLocalPosition(p);
  }
  if (progressPanel && progressPanel->_baseDialog) {
    hm::Transform* t = progressPanel->_baseDialog->transform();
    hm::Vector3 p = t->localPosition();
    p.y = 26;
    t->SetLocalPosition(p);
  }
}

void LoadingManager::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  Component::ReadProperties(props, ctx);
  hm::ReadRef(props, "progressPanel", ctx, progressPanel);
  hm::ReadRef(props, "touchToPlay", ctx, touchToPlay);
  hm::ReadRef(props, "goTip", ctx, goTip);
  hm::ReadRef(props, "loadingCamera", ctx, loadingCamera);
  hm::ReadRef(props, "transitionManage", ctx, transitionManage);
  isReviewZombies = props.value("isReviewZombies", isReviewZombies);
}

}  // namespace VIrizuzu
