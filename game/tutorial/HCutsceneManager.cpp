/*
 * Waits for a scene load to end and then, for a first-time profile on the map, selects the
 * tutorial battle and switches the game to loading. Start subscribes to the load event, the
 * handler tests the profile, and Unsubscribe runs either after the battle is launched or on
 * destruction.
 */
#include "game/tutorial/HCutsceneManager.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "game/shell/HSystem.h"
#include "game/shell/loading/LoadingManager.h"
#include "game/tutorial/HTutorialManager.h"

namespace VIrizuzu {

void HCutsceneManager::Start() {
  const HSystem* sys = HSystem::Existing();
  LoadingManager* loading = LoadingManager::Existing();
  if (sys && sys->userData.tutorialStep <= 1 && loading) {
    loading->LoadingSceneEnd.Subscribe(this, [this] { OnLoadingSceneEnd(); });
    subscribed_ = true;
  }
  sceneObject()->SetActive(false);
}

void HCutsceneManager::OnDestroy() { Unsubscribe(); }

void HCutsceneManager::Unsubscribe() {
  if (!subscribed_) return;
  subscribed_ = false;
  if (LoadingManager* loading = LoadingManager::Existing()) loading->LoadingSceneEnd.UnsubscribeAll(this);
}

void HCutsceneManager::OnLoadingSceneEnd() {
  HSystem* sys = HSystem::Existing();
  if (!sys) return;
  // This runs before the scene test, so a level 2 profile has its step moved to the end whichever
  // scene was loaded.
  if (sys->level() > 1) sys->userData.tutorialStep = HTutorialManager::EndStep();
  if (sys->curSceneID != SceneID::Map || !sys->isShowFirstPlay || sys->userData.tutorialStep != 1) return;
  hm::LogInfo("tutorial: the first load of a new profile goes straight into the tutorial battle");
  sys->curMissionSelect = sys->GetIDBattleTutorial();
  sys->SwitchState(GameState::GAME_STATE_LOADING_SENCE);
  Unsubscribe();
  if (!sys->userData.abTestingManager.isInit) sys->userData.abTestingManager.Init(false);
  hm::Destroy(sceneObject());
}

}  // namespace VIrizuzu
