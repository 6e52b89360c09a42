// HSystem's start-up (wake, first activation, system initialisation), the played-minutes count,
// the exit question, quitting and restarting.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "BuildOptions.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/device/AndroidBridge.h"
#include "engine/input/Screen.h"
#include "engine/prefs/Prefs.h"
#include "game/events/EventStatics.h"
#include "game/offers/RecommendPackMng.h"
#include "game/events/LazyEventController.h"
#include "game/battle/dialogs/ReviveUI.h"
#include "game/battle/hud/MainUIController.h"
#include "game/world/SoundManager.h"
#include "game/framework/DataPlayerDefault.h"
#include "game/daily/StartupRequests.h"
#include "game/framework/build/BuildInfo.h"
#include "game/config/registry/ConfigManager.h"
#include "game/config/util/HUtilText.h"
#include "game/online/BundleUtil.h"
#include "game/startup/FastLogin.h"
#include "game/map/ControlMap2D.h"
#include "game/map/RegionMap.h"
#include "game/shell/HSystem.h"
#include "game/online/AutoDetectCountry.h"
#include "game/startup/dev/FastPlay.h"
#include "game/pvp/PvPLobby.h"
#include "game/pvp/PvPManager.h"
#include "game/pvp/WorldOpsManager.h"
#include "game/pvp/WorldOpsUI.h"
#include "game/quests/QuestManager.h"
#include "game/shell/loading/LoadingManager.h"
#include "game/shell/screens/GuiManager.h"
#include "game/shell/screens/HMessageBox.h"
#include "game/shell/screens/OptionController.h"
#include "game/shell/screens/ShellServices.h"
#include "game/framework/DeviceInfo.h"
#include "game/startup/StartComponents.h"
#include "game/tutorial/CutSceneManager.h"

namespace VIrizuzu {

namespace {

constexpr std::int32_t kTextExitTitle = 3003;
constexpr std::int32_t kTextExitQuestion = 3004;
// Serves both as the divisor that turns seconds into minutes and as the wait before
// CheckUpdateTimePlayingGame counts.
constexpr float kMinuteSeconds = 60.0f;
constexpr std::int32_t kTextPausedTitle = 5178;

// The developer switch of the cheats: only developer builds honour it, from the environment
// (HM_DEV_CHEATS=1), and it is off unless set there.
bool DeveloperCheatsOn() {
#ifdef HM_DEV_TOOLS
  constexpr bool kDeveloperBuild = true;
#else
  constexpr bool kDeveloperBuild = false;
#endif
  // getenv returns null when the variable is not set, and that null goes straight to CheatSwitch,
  // which therefore has to accept it.
  const bool on = CheatSwitch(kDeveloperBuild, std::getenv("HM_DEV_CHEATS"));
  if (on) hm::LogInfo("developer cheats on (HM_DEV_CHEATS=1)");
  return on;
}

}  // namespace

// Brings the system object from nothing to the splash state with a profile in memory. The order
// matters: defaults, then the event keys, then the saved profile, then the stamps that depend on
// what was loaded.
void HSystem::WakeStartUp() {
  if (!runStartUp) return;
  isUseCheat = DeveloperCheatsOn();
  LogoController::start_time = hm::Time::realtimeSinceStartup();
  after_initscene = true;
  CheckInternetConnection();
  CheckSystemInfo();
  // Both state fields are written directly instead of through SwitchState, so the machine starts
  // out resting on the splash with no switch pending.
  _gamecurstate = GameState::GAME_STATE_SPLASH;
  gameNextState = GameState::GAME_STATE_SPLASH;
  // The defaults go in before the load, so that saved values replace them and not the other way
  // round.
  InitDataPlayerDefault();
  if (isLoadData) {
    // The event last seen keys its part of the profile.
    EventStatics::LoadDefaultConfigFromDB();
    LazyEventController::ComputeKeys();
    // Has to come after the two event calls above, because the keys decide which part of the
    // profile belongs to the event.
    isDataLoadOK = LoadGameLocal();
    // Session 0 together with version 0 marks a fresh player, who gets the current version. A
    // returning player whose version is 0 keeps it.
    if (userData.sessionId == 0 && userData.newUserVersion == 0) {
      userData.newUserVersion = DataPlayerDefault::CUR_NEW_USER_VERSION;
      hm::Prefs::Current().SetInt("NewUserVersion", userData.newUserVersion);
    }
    if (userData.firstStartTime == 0) {
      // A player from before the stamp existed counts as having started long enough ago for the
      // challenge mode.
      std::int64_t ticks = hm::Clock::LocalTicks();
      if (userData.sessionId != 0) ticks -= DataPlayerDefault::CHALLENGEMODE_UNLOCK_NUMOFDAY * hm::kTicksPerDay;
      userData.firstStartTime = ticks;
      // The 64-bit tick count is kept as decimal text. It is written here at once and does not
      // wait for the next profile save.
      hm::Prefs::Current().SetString("FirstStartTime", std::to_string(ticks));
    }
  } else {
    // With loading switched off there is nothing that could fail, so the data counts as good. The
    // version is set in memory only and no pref is written.
    isDataLoadOK = true;
    userData.newUserVersion = DataPlayerDefault::CUR_NEW_USER_VERSION;
  }
  AnimLoader();
#ifdef HM_DEV_TOOLS
  // The quick start straight into a battle scene is a developer feature.
  if (const FastLogin* quick = FastLogin::instance();
      quick && quick->sceneID != SceneID::Map && quick->sceneID != SceneID::Splash) {
    SwitchState(GameState::GAME_STATE_FASTLOGIN);
  }
#endif
  // Played time is measured from this moment, so the loading above is not part of it.
  // CountPlayingMinutes moves the mark forward later.
  realTimeStartPlayingGame = hm::Time::realtimeSinceStartup();
  ++playingSession;
  LoadStaticBuildConfigs();
  linkRateInStore = BuildInfo::Instance().StorePage;
  supportMailAddress = BuildInfo::Instance().SupportMail;
}

void HSystem::FirstActivation() {
  if (!runStartUp) return;
  had_init_system = false;
  playing_video = false;
  // A quick start chosen in WakeStartUp is already waiting in gameNextState. Switching without
  // this check would replace it and lead to the title instead.
  if (gameNextState != GameState::GAME_STATE_FASTLOGIN) SwitchState(GameState::GAME_STATE_CHECK_REQUIREMENT);
  const hm::PrefsStore& prefs = hm::Prefs::Current();
  // New means no stored session or a negative one. A stored 0 already counts as registered.
  IsNewRegisterUser = !prefs.HasKey("SessionId") || prefs.GetInt("SessionId") < 0;
  const float h = static_cast<float>(hm::Screen::height());
  // A height of 0 would divide by zero, so the aspect falls back to 1. A 1920 by 1080 screen gives
  // about 1.78.
  orginalAspect = h > 0 ? static_cast<float>(hm::Screen::width()) / h : 1.0f;
  AutoDetectCountry* detect = sceneObject()->GetComponent<AutoDetectCountry>();
  if (!detect) detect = sceneObject()->AddComponent<AutoDetectCountry>();
  detect->StartGetCountryCode();
}

// The flag is set before the runStartUp test, so an object that skips the start-up still counts as
// initialised.
void HSystem::InitSystem() {
  had_init_system = true;
  if (!runStartUp) return;
  ConfigManager::instance().Init();
  // The top rank is reached when the table has no row for the next level: at level 40 the lookup
  // is for 41, and a missing row 41 makes this true.
  isMaxRank = !QuestManager::MissionRow(levelQuestMission() + 1);
  StartupRequests::Of(*this)->IsUpdateVisible_OfflineChecking();
  recommendPackManager().Init();
  advertisingId.clear();  // the desktop has no advertising id
}

// Picks the model details and the physics step by device class. A step of 0.02 s means 50 steps a
// second, 0.03 s about 33. Medium and Low share the longer step and differ in the details they
// allow.
void HSystem::CheckSystemInfo() {
  switch (DeviceInfo::instance().performanceLevel) {
    case DeviceInfo::PerformanceLevel::High:
      supportedLODs = {ModelDetail::Hi, ModelDetail::Med};
      hm::Time::SetFixedDeltaTime(0.02f);
      break;
    case DeviceInfo::PerformanceLevel::Medium:
      supportedLODs = {ModelDetail::Med, ModelDetail::Lo};
      hm::Time::SetFixedDeltaTime(0.03f);
      break;
    case DeviceInfo::PerformanceLevel::Low:
      supportedLODs = {ModelDetail::Lo};
      hm::Time::SetFixedDeltaTime(0.03f);
      break;
  }
}

// ---- played minutes ----

std::int64_t HSystem::RoundedMinutes(float seconds) {
  // nearbyint in the default rounding mode takes halves to the even number: 89 s gives 1, 90 s
  // (1.5) gives 2, and 150 s (2.5) also gives 2.
  return static_cast<std::int64_t>(std::nearbyint(static_cast<double>(seconds) / kMinuteSeconds));
}

// Moves the mark to now whatever the rounding did, so the remainder is not carried over: 80 s adds
// 1 minute and drops 20 s, while 100 s adds 2.
void HSystem::CountPlayingMinutes() {
  const float now = hm::Time::realtimeSinceStartup();
  playingTimeInMin += RoundedMinutes(now - realTimeStartPlayingGame);
  realTimeStartPlayingGame = now;
}

void HSystem::CheckUpdateTimePlayingGame() {
  // Waiting for a full minute keeps this regular check from rounding short spans again and again;
  // at 59 s it leaves the mark alone, at 61 s it adds 1.
  if (hm::Time::realtimeSinceStartup() - realTimeStartPlayingGame >= kMinuteSeconds) CountPlayingMinutes();
}

void HSystem::OnApplicationPause(bool pauseStatus) {
  if (!pauseStatus) {
    isGamePaused = false;
    // The time up to the pause was counted when the pause began. Restarting the mark here keeps
    // the time spent away out of the total.
    realTimeStartPlayingGame = hm::Time::realtimeSinceStartup();
    // The pause menu keeps the game paused after the return. The next state is tested too, so that
    // a switch to the menu still pending is respected.
    if (gameCurState() != GameState::GAME_STATE_IGM && gameNextState != GameState::GAME_STATE_IGM) ResumeGame();
    return;
  }
  isGamePaused = true;
  if (ControlMap2D* map = ControlMap2D::Existing()) map->ResetScanner();
  // Only a battle in full run goes to the pause menu. One that has not started, has ended, waits
  // on a revive, or is in a tutorial or cut-scene is merely paused below.
  if (gameCurState() == GameState::GAME_STATE_ACTION_PHRASE && isGameStarted && !isGameEnded && !isGameAskRevive &&
      !ShellServices::Current().IsTutorialPlay() && !CutSceneManager::isPlayingCutScene) {
    // Back in the game, the battle waits in the pause menu.
    if (MainUIController* hud = MainUIController::Current()) {
      if (GuiManager* gui = GuiManager::instance()) gui->Hide(*hud);
    }
    if (!OptionControllerController::Open()) hm::LogError("pause: the options screen could not open");
    // The states are set by hand, without SwitchState, so this method does the menu's entry work
    // itself: isGamePaused is set above and PauseGame follows below.
    gameOldState = gameCurState();
    gameNextState = GameState::GAME_STATE_IGM;
    _gamecurstate = GameState::GAME_STATE_IGM;
  }
  CountPlayingMinutes();
  hm::Prefs::Current().SetString("playingTimeInMin", std::to_string(playingTimeInMin));
  PauseGame();
}

// ---- quitting and restarting ----

// ---- memory and screen ----

bool HSystem::isLowMemory() {
  // When the device gives no figure the answer is false. A figure equal to the limit already
  // counts as low.
  const auto available = hm::AndroidBridge::instance().AvailableMemoryBytes();
  return available && *available <= kLowRamConfig;
}

namespace {

// Does nothing when FixedResolution returns the size it was given, which spares the screen a
// needless change.
void ApplyResolutionFix(int width, int height, bool fullScreen) {
  const DeviceInfo::Size fixed = DeviceInfo::FixedResolution(width, height);
  if (fixed.width == width && fixed.height == height) return;
  hm::Screen::SetResolution(fixed.width, fixed.height, fullScreen);
}

}  // namespace

void HSystem::OKChangeRes() {
  ApplyResolutionFix(hm::Screen::width(), hm::Screen::height(), true);
  (void)scaleGO();
}

// The size is read before the switch, and the fix is worked out from it two frame ends later. The
// full-screen mode is read afresh at that point, so the fix uses the mode the screen reports then.
hm::Routine HSystem::WaitForScreenChange(bool fullScreen) {
  const int width = hm::Screen::width();
  const int height = hm::Screen::height();
  hm::Screen::SetResolution(width, height, fullScreen);
  co_await hm::EndOfFrame{};
  co_await hm::EndOfFrame{};
  ApplyResolutionFix(width, height, hm::Screen::fullScreen());
  (void)scaleGO();
}

// ---- pausing behind a box ----

namespace {
// Null when there is no world or no revive screen. A screen that is closed may also be returned,
// so callers must check its state before they start its countdown.
ReviveUI* ReviveScreen() {
  hm::World* world = hm::World::Current();
  return world ? world->FindObjectOfType<ReviveUI>(true) : nullptr;
}
}  // namespace

// A soft pause: it quiets the background sound, stops the revive countdown and raises
// isSoftPauseGame, without calling PauseGame. The box's button calls HideGamePausedBox, which ends
// it.
void HSystem::ShowGamePausedBox() {
  if (SoundManager::IsInstanceValid()) SoundManager::instance()->PauseSoundBack();
  if (ReviveUI* revive = ReviveScreen()) revive->SetAutoDie(false);
  isSoftPauseGame = true;
  if (HMessageBox* box = HMessageBox::instance()) {
    box->Show(HMessageType::Information, HUtil::GetString(kTextPausedTitle), "Game paused",
              [this] { HideGamePausedBox(false); }, nullptr);
  }
}

void HSystem::HideGamePausedBox(bool /*isShowFreeGold*/) {
  if (HMessageBox* box = HMessageBox::instance()) box->Hide();
  if (SoundManager::IsInstanceValid()) SoundManager::instance()->SetEnableSoundBG();
  isSoftPauseGame = false;
  // Only a revive still waiting on the player counts down again: a closed screen must not end the
  // battle by itself later.
  if (ReviveUI* revive = ReviveScreen(); revive && (revive->showing || ReviveUI::isNeedPauseZB)) revive->SetAutoDie(true);
}

hm::Routine HSystem::WaitForApplicationQuit(float delay) {
  co_await hm::WaitSeconds(delay);
  // The process ends with the frame; nothing is saved.
  if (hm::World* w = world()) w->RequestQuit(0);
}

void HSystem::AskToExitGame() {
  HMessageBox* box = HMessageBox::instance();
  if (!box) return;
  box->ShowCustom(
      HMessageType::ExitGame, HUtil::GetString(kTextExitTitle), HUtil::GetString(kTextExitQuestion),
      [this] { DoPreApplicationQuit(); },
      [] {
        // Looks the box up again when the button is pressed instead of holding on to the earlier
        // pointer, so a box that is gone by then does no harm.
        if (HMessageBox* b = HMessageBox::instance()) b->Hide();
      },
      "EXIT", "STAY");
}

void HSystem::DoPreApplicationQuit() {
  const GameState state = gameCurState();
  // In these states the profile may not be loaded yet, as WakeStartUp sets the splash state before
  // it loads. Saving then could write defaults over the player's progress.
  const bool forbidden = state == GameState::GAME_STATE_NONE || state == GameState::GAME_STATE_SPLASH;
  CountPlayingMinutes();
  // SaveGameLocal itself refuses while the first tutorial runs.
  if (forbidden) hm::LogInfo("quit: nothing saved during start-up");
  else if (SaveGameLocal(false)) hm::LogInfo("quit: profile saved");
  else hm::LogWarning("quit: the profile was not saved");
  // The world is fetched before the cleanup, which destroys root objects and may take this one
  // with them. The quit request then needs nothing but the local pointer.
  hm::World* w = world();
  CleanupOnQuit();
  if (w) w->RequestQuit(0);
}

// Unlike DoPreApplicationQuit, this neither counts the last minutes nor saves. The delay is
// ignored and the quit is requested at once.
void HSystem::ApplicationQuitWithoutSaveData(float /*delay*/) {
  hm::World* w = world();
  CleanupOnQuit();
  if (w) w->RequestQuit(0);
}

void HSystem::CleanupOnQuit() {
  // Routines stop first, so that none of this object's resumes among objects already destroyed.
  StopAllRoutines();
  hm::World* w = world();
  if (!w) return;
  for (hm::SceneObject* object : w->AllObjects()) {
    // Only roots are destroyed by hand, since children go with their parents. The engine's own
    // host objects are spared because the world still has to carry out the quit.
    if (object->transform()->parent() == nullptr && !w->IsEngineHost(object)) w->Destroy(object);
  }
  GlobalData::Clear();
}

void HSystem::RestartGame(float waitingTime) {
  // The object and the wait are passed as arguments because a coroutine copies its parameters into
  // its own frame. Captures would stay in the temporary lambda, which is gone once this statement
  // ends, before the wait is over.
  StartRoutine([](HSystem* self, float wait) -> hm::Routine {
    co_await hm::WaitSeconds{wait};
    hm::World* w = self->world();
    for (hm::SceneObject* object : w->AllObjects()) {
      if (object->transform()->parent() != nullptr || w->IsEngineHost(object)) continue;
      // Roots named in keepObjects survive the restart. The match is on the exact name, so
      // renaming such an object means changing the list as well.
      if (std::find(keepObjects.begin(), keepObjects.end(), object->name()) != keepObjects.end()) continue;
      w->Destroy(object);
    }
    // Static members outlive the destroyed objects and have to be reset by hand. A class that
    // gains static state tied to a player or session needs its reset added here.
    GlobalData::Clear();
    BundleUtil::UnloadAllCacheData();
    RegionMap::ResetAllStaticMembers();
    PvPManager::ResetAllStaticMembers();
    WorldOpsManager::ResetAllStaticMembers();
    PvPUI::ResetAllStaticMembers();
    WorldOpsUI::ResetAllStaticMembers();
    after_initscene = false;
    // Comes last, so that the objects of the new scene wake after the old state has been cleared.
    w->LoadScene(static_cast<int>(SceneID::Map));
  }(this, waitingTime));
}

}  // namespace VIrizuzu
