// The parts of HSystem's game-state machine that reach the rooms above the shell: the entry actions
// of the states (the world map's props, the battle's player), the end of a scene load (the result's
// bullet counts, the ads) and the starter offer's countdown on the world map. The machine itself is
// game/shell/HSystemShell.cpp.
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/net/NetSystem.h"
#include "game/ads/AdsManager.h"
#include "game/ads/WatchVideoOffers.h"
#include "game/battle/player/PlayerController.h"
#include "game/battle/result/ControlResult.h"
#include "game/battle/scene/SceneBattle.h"
#include "game/map/ControlMap2D.h"
#include "game/offers/OfferRotation.h"
#include "game/online/NetworkInfos.h"
#include "game/pvp/SeasonSource.h"
#include "game/startup/FastLogin.h"
#include "game/shell/HSystem.h"
#include "game/shell/loading/LoadingManager.h"
#include "game/shell/loading/SceneManager.h"

namespace VIrizuzu {

// The wait before the next starter offer also runs out in battles and other scenes; the switch
// itself happens on the world map.
void HSystem::CountOfferSwitchDown() {
  ControlMap2D* map = ControlMap2D::Existing();
  if (map && map->offerRotation() && !map->sceneObject()->activeInHierarchy()) {
    map->offerRotation()->CountDown(hm::Time::deltaTime());
  }
}


void HSystem::RunEntryAction(GameState state, GameState from) {
  switch (state) {
    case GameState::GAME_STATE_SPLASH:
      break;
    case GameState::GAME_STATE_CHECK_REQUIREMENT:
      // With a content server the title waits on its download view while the start-up downloads
      // run; the state's end shows the start buttons and moves on to the save check.
      if (!NetworkInfos::Instance().CdnServer().empty() && hm::NetSystem::Current()) {
        hm::LogInfo("content download: the title waits for the start-up downloads");
        SwitchState(GameState::GAME_STATE_DOWNLOAD_CDN);
        break;
      }
      SwitchStateEnterGameNormal(false);
      SwitchState(GameState::GAME_STATE_CHECK_SAVEGAME);
      break;
    case GameState::GAME_STATE_CHECK_SAVEGAME:
      // Online or not is settled by now; the seasons' answers arrive while the map loads.
      if (!SeasonSource::Ask()) hm::LogInfo("seasons: no game server is set; PvP and world ops stay inactive");
      EnterCheckSaveGame();
      break;
    case GameState::GAME_STATE_LOADING_MAP:
      if (from == GameState::GAME_STATE_IGM) {
        ResumeGame();
        isGamePaused = false;
      }
      if (from == GameState::GAME_STATE_SPLASH && sceneManager) sceneManager->HideSplash();
      endBattle = true;
      if (LoadingManager* loading = LoadingManager::instance()) loading->LoadToScene(SceneID::Map, "");
      break;
    case GameState::GAME_STATE_MAP:
      hm::LogInfo("world map entered");
      SetSubMapState(SubMapState::MAP_STATE_NONE);
      SceneBattle::DespawnProps();
      if (paymentObj && !paymentObj->activeSelf()) paymentObj->SetActive(true);
      CheckForShowingAd();
      break;
    case GameState::GAME_STATE_LOADING_SENCE: {
      const BattleScene scene = ChooseBattleScene();
      if (LoadingManager* loading = LoadingManager::instance()) loading->LoadToScene(scene.id, scene.name);
      break;
    }
    case GameState::GAME_STATE_FASTLOGIN: {
      if (sceneManager) sceneManager->HideSplash();
      curMissionSelect = 1;
      const SceneID id = FastLogin::instance() ? FastLogin::instance()->sceneID : SceneID::Hospital;
      if (LoadingManager* loading = LoadingManager::instance()) loading->LoadToScene(FastLogin::SceneToLoad(id), "");
      break;
    }
    case GameState::GAME_STATE_ACTION_PHRASE:
      endBattle = false;
      if (from == GameState::GAME_STATE_LOADING_SENCE || from == GameState::GAME_STATE_FASTLOGIN) {
        isGameStarted = false;
        if (PlayerController* p = player.Get()) p->Init();
        PauseGame();  // the battle loading's loaded-battle step resumes it
      } else if (from == GameState::GAME_STATE_IGM) {
        ResumeGame();
        isGamePaused = false;
      }
      break;
    case GameState::GAME_STATE_IGM:
      if (from == GameState::GAME_STATE_ACTION_PHRASE) {
        PauseGame();
        isGamePaused = true;
      }
      break;
    case GameState::GAME_STATE_NONE:
    case GameState::GAME_STATE_DOWNLOAD_CDN:
      if (state == GameState::GAME_STATE_DOWNLOAD_CDN) startEnterStateDownloadCDN = hm::Time::time();
      if (PlayerController* p = player.Get()) p->UnLoad();
      isInitStateDownload = false;
      isWaitingToInputAction = false;
      downloadDone_ = false;
      break;
  }
}


void HSystem::EndSceneLoading() {
  if (curSceneID == SceneID::Map) {
    useNeverRepair = false;
    ControlResult::dicBulShtCo.clear();
    if (AdsManager* ads = AdsManager::Instance()) ads->FetchAll();
    ShowAdAtLose::MapLoaded();
  }
  ShowIconFacebookAndGoogle();
}


}  // namespace VIrizuzu
