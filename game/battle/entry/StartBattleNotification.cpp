/*
 * ShowMe() works out isBonusMission from the selected mission's battle row before it asks for the
 * loading state, because LoadingSceneEnd() reads the flag once a scene other than the map is up.
 */
#include "game/battle/entry/StartBattleNotification.h"

#include <memory>

#include "game/config/ConfigBattle.h"
#include "game/shell/HSystem.h"

namespace VIrizuzu {

void StartBattleNotification::ShowMe() {
  isBonusMission = false;
  const std::shared_ptr<BattleConfig> row = system_.GetConfigByID(system_.GetCurMissionSelect().battleInfoID);
  if (row && row->biasReward != 1) isBonusMission = true;
  system_.SwitchState(GameState::GAME_STATE_LOADING_SENCE);
}

void StartBattleNotification::LoadingSceneEnd() {
  if (system_.curSceneID == SceneID::Map || !isBonusMission) return;
  system_.RemoveAfterEndMission(system_.curMissionSelect);
}

}  // namespace VIrizuzu
