// The campaign and PvP levels with their experience.
#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "game/config/LevelTables.h"
#include "game/config/registry/ConfigManager.h"
#include "game/shell/HSystem.h"

namespace VIrizuzu {

void HSystem::level(std::int32_t value) {
  userData.level = value;
  if (isReadyToHandleChallengeMode) ChallengeModeActiveHandler();
  // The first armour comes with the level that opens armour.
  AddArmor();
  LevelChange.Invoke();
}

void HSystem::XP(std::int32_t value) {
  isGameResourceChanged = true;
  userData.XP = value;
  XPChange.Invoke();
}

void HSystem::level_pvp(std::int32_t value) {
  const std::shared_ptr<ConfigLevelPvP> table = ConfigManager::instance().configLevelPvP();
  if (table->isEmpty()) {
    hm::LogError("PvP level table has no rows; PvP level " + std::to_string(value) + " stored without a cap");
  } else {
    value = std::min(value, table->GetMaxLevel());
  }
  userData.level_pvp = value;
  LevelPvPChange.Invoke();
}

void HSystem::XP_pvp(std::int32_t value) {
  const std::shared_ptr<ConfigLevelPvP> table = ConfigManager::instance().configLevelPvP();
  const std::int32_t maxLevel = table->GetMaxLevel();
  while (true) {
    const ConfigLevelPvP::RecordPtr row = table->GetConfigByLevel(level_pvp());
    if (!row || value < row->exp || level_pvp() >= maxLevel) break;
    if (row->exp <= 0) {
      // A row that needs no experience would level up for nothing, row after row.
      hm::LogWarning("PvP level " + std::to_string(level_pvp()) +
                     " needs no experience in the PvP level table; level-up stopped there");
      break;
    }
    value -= row->exp;  // value >= exp > 0: cannot wrap
    level_pvp(level_pvp() + 1);
  }
  userData.XP_pvp = (!table->isEmpty() && level_pvp() >= maxLevel) ? 0 : value;
  XPPvPChange.Invoke();
}

}  // namespace VIrizuzu
