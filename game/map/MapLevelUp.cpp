#include "game/map/MapLevelUp.h"

#include <string>

#include "engine/core/Log.h"
#include "game/config/LevelTables.h"
#include "game/config/registry/ConfigManager.h"
#include "game/quests/HAchievementManager.h"
#include "game/shell/HSystem.h"

namespace VIrizuzu {

namespace {

// The experience the level needs; 0 when it has no row or its row needs nothing, which would
// level up for nothing (row after row) or divide by zero.
std::int32_t Requirement(std::int32_t level) {
  ConfigManager& registry = ConfigManager::instance();
  const auto table = registry.configLevelUp();
  if (!table || table->isEmpty()) return 0;
  // The player's own level comes from the registry's cache, which follows the level as it changes.
  const auto row = level == registry.PlayerLevel() ? registry.configLevelUpCache() : table->GetConfigByLevel(level);
  return row && row->exp > 0 ? row->exp : 0;
}

void LogStopped(std::int32_t level) {
  hm::LogWarning("level " + std::to_string(level) +
                 " has no row needing experience in the level table; level-up stopped there");
}

}  // namespace

float MapLevelUp::LevelProgress(const HSystem& sys) {
  const std::int32_t need = Requirement(sys.level());
  return need > 0 ? static_cast<float>(sys.XP()) / static_cast<float>(need) : 0.0f;
}

float MapLevelUp::OnXPChange(HSystem& sys) {
  if (levelling_) return LevelProgress(sys);
  std::int32_t need = Requirement(sys.level());
  if (need == 0) {
    if (sys.XP() > 0) LogStopped(sys.level());
    return 0.0f;
  }
  if (sys.XP() < need) return LevelProgress(sys);
  levelling_ = true;
  std::int32_t xp = sys.XP();
  while (need > 0 && xp >= need) {
    xp -= need;  // xp >= need > 0: cannot wrap
    sys.XP(xp);
    sys.level(sys.level() + 1);
    need = Requirement(sys.level());
  }
  levelling_ = false;
  if (need == 0) LogStopped(sys.level());
  sys.IncreaseFullAP(ActionPointType::MAIN);
  sys.isGameResourceChanged = true;
  sys.SaveGame();
  sys.achievementManager().LevelUpMonitor();
  return LevelProgress(sys);
}

}  // namespace VIrizuzu
