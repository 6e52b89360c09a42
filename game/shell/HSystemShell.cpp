// HSystem's game-state machine: the per-frame update, the application of requested states, the
// battle scene choice, the title screen's cloud sub-state, the download supervision and the small
// accessors of the shell. The states' entry actions are game/startup/HSystemShellStates.cpp.
#include <algorithm>
#include <string>

#include "BuildOptions.h"
#include "engine/assets/Template.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/prefs/Prefs.h"
#include "game/config/ConfigPlacement.h"
#include "game/config/registry/ConfigManager.h"
#include "game/config/util/HUtilText.h"
#include "game/online/HClient.h"
#include "game/shell/HSystem.h"
#include "game/shell/ShellSeams.h"
#include "game/shell/loading/LoadingManager.h"
#include "game/shell/loading/SceneManager.h"
#include "game/shell/screens/GuiManager.h"
#include "game/shell/screens/HMessageBox.h"
#include "game/shell/screens/ScreenNeighbours.h"
#include "game/shell/screens/ShellLink.h"

namespace VIrizuzu {

namespace {

#ifdef HM_DEV_TOOLS
constexpr bool kDevBuild = true;
#else
constexpr bool kDevBuild = false;
#endif

constexpr std::int32_t kTextCloudTitle = 5178;
constexpr std::int32_t kTextDownloadSlow = 5562;
constexpr float kDownloadExtraSeconds = 60.0f;
constexpr float kFirstPopupDelay = 0.1f;

// Battle scenes that load by build index alone.
bool LoadsByIndex(int scene) {
  switch (scene) {
    case 2: case 3: case 4: case 5: case 6: case 7: case 9: case 12: case 13: return true;
    default: return false;
  }
}

}  // namespace

void HSystem::SkipStep(std::string_view what) {
  if (std::find(skippedSteps_.begin(), skippedSteps_.end(), what) != skippedSteps_.end()) return;
  skippedSteps_.emplace_back(what);
  hm::LogInfo("HSystem: skipped (not in the build yet): " + std::string(what));
}

void HSystem::Start() {
  FirstActivation();
  // The loading driver wakes beside this object in the system scene; by now it exists.
  LoadingManager* loading = LoadingManager::instance();
  // Every area's own services, through the composition root (game/startup).
  if (composeStart) composeStart(*this, loading);
  if (loading) loading->LoadingSceneEnd.Subscribe(this, [this] { EndSceneLoading(); });
  // After every object of the system scene has woken, so seams installed at wake are not reported;
  // with the first-start loading, once it has laid the world and region maps' answers on.
  if (!runStartUp) LogSeamsAtDefault();
  // The developer panel, only where the cheats are on (it removes itself otherwise).
  if (kDevBuild && isUseCheat && runStartUp) {
    if (auto panel = hm::Template::Load("Prefab/UI/FastPlay")) {
      GuiManager* gui = GuiManager::instance();
      panel->Instantiate(*world(), gui ? gui->screenParent() : nullptr);
    }
  }
}

void HSystem::LogSeamsAtDefault() const {
  if (!kDevBuild) return;
  const auto report = [](bool atDefault, const char* what) {
    if (atDefault) hm::LogInfo(std::string("seam at its default: ") + what);
  };
  report(!shellOnline, "HSystem.shellOnline (no control bundle or content download)");
  report(!shellPopups, "HSystem.shellPopups (no picture download, social, free-gold or feedback screens)");
  report(!walletServices, "HSystem.walletServices (no energy bar or wallet listeners)");
  report(!offerServices, "HSystem.offerServices (no offer screens)");
  report(!inventoryServices, "HSystem.inventoryServices (no inventory screens)");
  report(!boostServices, "HSystem.boostServices (no boost screens)");
  // missionServices and zombieServices are each battle's own (Gameplay installs them for its run), so
  // between battles, as here, they are rightly at their defaults and not reported.
  report(!saveServices, "HSystem.saveServices (progress-not-saved notice only logged)");
  if (composeSeams) composeSeams(*this);
}

void HSystem::Awake() {
  // Every floor's services, through the composition root (game/startup): the start-up below and the
  // rest of the run already reach the rooms above through them.
  if (composeWake) composeWake(*this);
  // The tables read the profile through this view (levels, owned items, the region's scaling).
  InstallProfileView();
  WireRegistryToSystem(ConfigManager::instance().context);
  // The load below already reads tables for this player (the starter offers by user type).
  WakeStartUp();
}

void HSystem::WireRegistryToSystem(RegistryContext& context) {
  // One look at the stored system: the offer tables ask for the user type every frame.
  const auto current = [] { return HSystem::Stored(); };
  context.userType = [current] {
    const HSystem* sys = current();
    return sys ? sys->userData.userType : 0;
  };
  context.isAccountAllowCheat = [current] {
    const HSystem* sys = current();
    return sys && sys->isAccountAllowCheat;
  };
  context.playerLevel = [current] {
    const HSystem* sys = current();
    return sys ? sys->level() : 1;
  };
  context.hasSystem = [current] { return current() != nullptr; };
  // Texts stay in English until Play is pressed on the title screen.
  context.isClickPlay = [current] {
    const HSystem* sys = current();
    return sys && sys->isClickPlay;
  };
  context.curMissionType = [current] {
    // The region manager's kind, as the mission hooks answer it before a battle overrides them.
    static const MissionServices regionAnswer;
    return current() ? regionAnswer.CurRegionMissionType() : 0;
  };
  context.langUseByCountry = [current] {
    const HSystem* sys = current();
    return sys ? sys->langUseByCountry() : 1;
  };
}

void HSystem::OnDestroy() {
  if (LoadingManager::IsInstanceValid()) LoadingManager::instance()->LoadingSceneEnd.UnsubscribeAll(this);
}

void HSystem::SetGameCurState(GameState state) {
  _gamecurstate = state;
  autoPlay().CheckNewAction();
}

void HSystem::SetSubMapState(SubMapState state) {
  _submapstate = state;
  autoPlay().CheckNewAction();
}

AutoPlaySeam& HSystem::autoPlay() {
  // Without a road the bot waits with both switches off for the developer panel or the tutorial.
  if (!_autoplay) _autoplay = autoPlayFactory ? autoPlayFactory() : nullptr;
  if (!_autoplay && makeBot) _autoplay = makeBot();
  if (!_autoplay) _autoplay = std::make_unique<AutoPlaySeam>();
  return *_autoplay;
}

ShellOnlineSeam& HSystem::online() { return shellOnline ? *shellOnline : defaultOnline_; }

// ---- the per-frame update ----

void HSystem::Update() {
  autoPlay().Update();
  if (!had_init_system) {
    InitSystem();
    return;
  }
  if (playing_video) return;
  if (hm::Input::BackKeyDown() && HandleBackKey()) return;
  ApplyStateRequest();
  if (gameCurState() == GameState::GAME_STATE_CHECK_SAVEGAME) UpdateCheckLoadData();
  if (gameCurState() == GameState::GAME_STATE_DOWNLOAD_CDN) UpdateDownloadCDN();
  CountOfferSwitchDown();
  ReportPlayTime();
  CheckUpdateTimePlayingGame();
}

// True when the rest of the frame is skipped.
bool HSystem::HandleBackKey() {
  if (ScreenNeighbours::Current().TutorialBreaksBackKey()) {
    ShellLink::ShowNotify("In tutorial mode, can't exit.");
    return true;
  }
  if (!listBtnBack.empty()) return true;
  const GameState state = gameCurState();
  if (state == GameState::GAME_STATE_CHECK_SAVEGAME || state == GameState::GAME_STATE_MAP) {
    AskToExitGame();
  }
  return false;
}

void HSystem::ApplyStateRequest() {
  if (gameCurState() == gameNextState) return;
  gameOldState = gameCurState();
  SetGameCurState(gameNextState);
  RunEntryAction(gameCurState(), gameOldState);
}

HSystem::BattleScene HSystem::ChooseBattleScene() {
  if (missiontype == MissionType::AR) return {SceneID::ARMap01, "ARMap01"};
  if (missiontype == MissionType::Endless) return {SceneID::RailRoad, "Railroad"};
  // The PvP arena until the lobby picks among its maps.
  if (MissionHooks().CurRegionMissionType() == static_cast<int32_t>(RegionMissionType::PvP)) return {SceneID::Harbour, "Harbour"};
  const MisssionInfo mission = GetCurMissionSelect();
  if (mission.battleInfoID == 0) return {SceneID::Hospital, ""};
  const auto positions = ConfigManager::instance().configPosition();
  const auto row = positions ? positions->GetConfigByID(mission.idPosition) : nullptr;
  const int scene = row ? row->idScene : -1;
  if (LoadsByIndex(scene)) return {static_cast<SceneID>(scene), ""};
  if (scene == static_cast<int>(SceneID::ChinaTown)) return {SceneID::ChinaTown, "EVR_ChinaTown"};
  if (scene == static_cast<int>(SceneID::ChinaTownView_2)) return {SceneID::ChinaTownView_2, "EVR_ChinaTown_Cam02"};
  // The tables name only battle scenes; never stay in the loading state with nothing loading.
  hm::LogWarning("battle " + std::to_string(mission.battleInfoID) + " (position " +
                 std::to_string(mission.idPosition) + ") names no battle scene (" +
                 (row ? std::to_string(scene) : std::string("no position row")) + "); loading Hospital");
  return {SceneID::Hospital, ""};
}

// ---- title-screen operations ----

void HSystem::SuperMenuPlay() {
  // Play is a button inside the menu: its click is still being delivered, so the menu goes at the
  // end of the frame, out of sight and out of reach at once.
  for (hm::Ref<hm::SceneObject>* menu : {&goSuperMenu, &goLangChoose}) {
    if (!*menu) continue;
    (*menu)->SetActive(false);
    hm::Destroy(menu->Get());
    *menu = nullptr;
  }
  SwitchState(GameState::GAME_STATE_LOADING_MAP);
  isClickPlay = true;
  _callEnterGameTrigger = true;
}

void HSystem::SwitchStateEnterGameNormal(bool hideAll) {
  if (!goSuperMenu) return;
  auto show = [this](std::size_t i, bool on) {
    if (splashScreenControlButtons[i]) splashScreenControlButtons[i]->SetActive(on);
  };
  show(3, false);
  show(2, false);
  show(0, !hideAll);
  show(1, !hideAll);
}

void HSystem::EnterCheckSaveGame() {
  checkingLoadDataState = SubCheckLoadDataState::CHECKLOADDATA_STATE_NONE;
  ShellMapServices::Current().MapHide();
  if (GuiManager* gui = GuiManager::Existing(); gui && gui->lockAllControl) gui->lockAllControl->SetActive(false);
  if (sceneManager) sceneManager->HideSplash();
  LangClick(nullptr);
  const auto lang = static_cast<std::size_t>(userData.langUse);
  if (goOver && lang < arrLangOB.size() && arrLangOB[lang]) {
    goOver->transform()->SetPosition(arrLangOB[lang]->transform()->position());
  }
  hm::PrefsStore& prefs = hm::Prefs::Current();
  if (prefs.HasKey("isLoginGoogle")) userData.isLoginGoogle = prefs.GetInt("isLoginGoogle") == 1;
  if (prefs.HasKey("isSynchonized")) userData.isSynchonized = prefs.GetInt("isSynchonized") == 1;
  if (prefs.GetInt("playBatleTime") != 0) {
    isAskedLoadData = true;
  } else if (prefs.HasKey("isAskedLoadData")) {
    isAskedLoadData = prefs.GetInt("isAskedLoadData") == 1;
  }
  if (btnLoad) btnLoad->SetActive(false);
  if (btnSave) btnSave->SetActive(false);
  StartRoutine(AutoShowPopup(kFirstPopupDelay));
}

// ---- cloud-data sub-state of the title screen ----

void HSystem::UpdateCheckLoadData() {
  using S = SubCheckLoadDataState;
  switch (checkingLoadDataState) {
    case S::CHECKLOADDATA_STATE_LOGIN:
      if (HMessageBox* box = HMessageBox::instance()) {
        box->Show(HMessageType::Blank, HUtil::GetString(kTextCloudTitle), "Please wait", nullptr, nullptr);
      }
      checkingLoadDataState = S::CHECKLOADDATA_STATE_OPENCOMPAREDATA;
      break;
    case S::CHECKLOADDATA_STATE_LOADDATA: {
      checkingLoadDataState = S::CHECKLOADDATA_STATE_NONE;
      const bool load = isConfirmedLoadData;
      lastCloudWasLoad_ = load;
      auto done = [this, load](std::int32_t result) { OnCloudTransferDone(load, result); };
      if (!client) done(DataNetworkTransfer::SaveLoadResultCode::FAILED);
      else if (load) client->LoadUserData(done);
      else client->SaveUserData(done);
      break;
    }
    case S::CHECKLOADDATA_STATE_LOADSUCCESS:
      checkingLoadDataState = S::CHECKLOADDATA_STATE_NONE;
      if (lastCloudWasLoad_) hm::Prefs::Current().SetInt("isAskedLoadData", 1);
      ShowCloudResult(true);
      break;
    case S::CHECKLOADDATA_STATE_LOADFAILED:
      checkingLoadDataState = S::CHECKLOADDATA_STATE_NONE;
      ShowCloudResult(false);
      break;
    default:
      break;
  }
}

void HSystem::OnCloudTransferDone(bool load, int result) {
  using S = SubCheckLoadDataState;
  if (result == 1) {
    if (load) {
      SaveGameLocal(true);
      haveCloudData = false;
    }
    checkingLoadDataState = S::CHECKLOADDATA_STATE_LOADSUCCESS;
  } else if (result == -3) {
    checkingLoadDataState = S::CHECKLOADDATA_STATE_LOADFAILED;
  }
}

void HSystem::ShowCloudResult(bool success) {
  const char* text = success ? (lastCloudWasLoad_ ? "Load data from cloud successful." : "Save data to cloud successful.")
                             : (lastCloudWasLoad_ ? "Failed to load data or there is no data on cloud."
                                                  : "Failed to save data to cloud.");
  hm::LogInfo(std::string("cloud: ") + text);
  if (HMessageBox* box = HMessageBox::instance()) {
    box->Show(HMessageType::OKBtnOnly, HUtil::GetString(kTextCloudTitle), text, [this] { EnterGameFromCloudBox(); },
              nullptr);
  }
}

void HSystem::EnterGameFromCloudBox() {
  if (goSuperMenu) hm::DestroyImmediate(goSuperMenu.Get());
  if (goLangChoose) hm::DestroyImmediate(goLangChoose.Get());
  if (HMessageBox* box = HMessageBox::instance()) box->Hide();
  isClickPlay = true;
  SwitchState(GameState::GAME_STATE_LOADING_MAP);
  _callEnterGameTrigger = true;
}

// ---- download supervision ----

void HSystem::FinishDownload(bool stopBundles) {
  if (downloadDone_) return;
  downloadDone_ = true;
  online().DownloadCDNComplete(stopBundles);
}

void HSystem::UpdateDownloadCDN() {
  // The live event's tuning, read where it is used (starting the event download may change it).
  const auto times = [] { return ShellEventServices::Current().DownloadTimeouts(); };
  const float elapsed = hm::Time::time() - startEnterStateDownloadCDN;
  if (elapsed < times().preCheck) return;
  if (const ShellEventServices::DownloadTimes t = times(); elapsed >= t.status + t.statusExtra) return FinishDownload();
  if (isGameLogoShowing || waitForCheckingInternet) return;
  if (!isNetworkAvailable()) return FinishDownload();
  if (!isInitStateDownload) {
    online().StartEventDownload();
    if (loadingCDNController) {
      loadingCDNController->SetObject(nullptr);
      // A download that finished keeps what arrived in use; only a time-out, no network or a no
      // turn the bundles off.
      loadingCDNController->onManualDownloadFinish.Subscribe(this, [this] { FinishDownload(false); });
    }
    isInitStateDownload = true;
    startTimeDownload = hm::Time::time();
  }
  if (const ShellEventServices::DownloadTimes t = times(); hm::Time::time() - startTimeDownload < t.real + t.realExtra) {
    if (loadingCDNController) loadingCDNController->UpdateAll();
    return;
  }
  if (isWaitingToInputAction) return;
  isWaitingToInputAction = true;
  if (retryDownloadCounter++ > 0) return FinishDownload();
  HMessageBox* box = HMessageBox::instance();
  if (!box) return FinishDownload();  // no box to ask with: the answer is no, never a wait for ever
  box->Show(
      HMessageType::Question, HUtil::GetString(kTextCloudTitle), HUtil::GetString(kTextDownloadSlow),
      [this] {
        ShellEventServices::Current().SetDownloadExtraSeconds(kDownloadExtraSeconds);
        isWaitingToInputAction = false;
        if (HMessageBox* b = HMessageBox::instance()) b->Hide();
      },
      [this] {
        FinishDownload();
        if (HMessageBox* b = HMessageBox::instance()) b->Hide();
      });
}

// ---- pause ----

void HSystem::PauseGame() {
  if (gameCurState() == GameState::GAME_STATE_NONE || isInPvpBattle()) return;
  if (hm::Time::timeScale() > 0) curTimeScale = hm::Time::timeScale();
  hm::Time::SetTimeScale(0);
}

void HSystem::ResumeGame() {
  if (gameCurState() == GameState::GAME_STATE_NONE || isInPvpBattle()) return;
  hm::Time::SetTimeScale(curTimeScale);
}

// ---- screen and controls ----

float HSystem::scaleGO() {
  if (!isCalScale) {
    isCalScale = true;
    const float w = static_cast<float>(hm::Screen::width());
    const float h = static_cast<float>(hm::Screen::height());
    if (h > 0 && w / h < 1.6f) _scaleGO = w / 1.6f / h;
  }
  return _scaleGO;
}

void HSystem::SetSensitivity(float valueSlider) {
  userData.sensitivity = minSensitivity + (maxSensitivity - minSensitivity) * valueSlider;
}

float HSystem::GetValueSliderSen() const {
  return (userData.sensitivity - minSensitivity) / (maxSensitivity - minSensitivity);
}

void HSystem::SetDataSensitivity(float value) { userData.sensitivity = value; }
float HSystem::GetSensitivity() const { return userData.sensitivity; }

void HSystem::SetActiveCameraGun3D(bool isActive) {
  for (std::size_t i = 0; i < listCamera3D.size();) {
    if (!listCamera3D[i]) {
      listCamera3D.erase(listCamera3D.begin() + static_cast<std::ptrdiff_t>(i));
      continue;
    }
    listCamera3D[i]->SetActive(isActive);
    ++i;
  }
}

}  // namespace VIrizuzu
