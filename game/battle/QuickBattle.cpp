/*
 * Drives the shell from its start-up states into a battle by polling the game state each frame,
 * after offering its own services as the mission hooks. It acts once: when the map state has no
 * sub-state open it requests loading, and later updates return at once.
 */
#include "game/battle/QuickBattle.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "game/shell/HSystem.h"

namespace VIrizuzu {

void QuickBattle::Update() {
  HSystem* system = HSystem::instance();
  if (!system || started_) return;
  if (!installed_) {
    installed_ = true;
    services_.id = battleId;
    if (system->missionServices) {
      hm::LogWarning("quick battle: mission hooks already installed; battle " + std::to_string(battleId) +
                     " may not be the one played");
    } else {
      system->missionServices = &services_;
    }
  }
  switch (system->gameCurState()) {
    case GameState::GAME_STATE_CHECK_SAVEGAME:
      if (!system->isGameLogoShowing && system->goSuperMenu && system->goSuperMenu->activeInHierarchy()) {
        system->SuperMenuPlay();
      }
      break;
    case GameState::GAME_STATE_MAP:
      if (system->subMapState() != SubMapState::MAP_STATE_NONE) break;
      hm::LogInfo("quick battle: battle " + std::to_string(battleId));
      started_ = true;
      system->SwitchState(GameState::GAME_STATE_LOADING_SENCE);
      break;
    default:
      break;
  }
}

void QuickBattle::OnDestroy() {
  HSystem* system = HSystem::instance();
  // Only hooks that point at this object's own member are cleared; they would dangle after
  // destruction, while hooks installed by others stay.
  if (system && system->missionServices == &services_) system->missionServices = nullptr;
}

}  // namespace VIrizuzu
