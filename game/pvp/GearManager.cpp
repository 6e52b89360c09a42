#include "game/pvp/GearManager.h"

#include <algorithm>

#include "game/config/ConfigGear.h"
#include "game/framework/registry/ConfigManager.h"

namespace VIrizuzu {

int32_t GearManager::GetGearPoint(int32_t id, int32_t level) {
  const auto upgrades = ConfigManager::instance().configGearUpgrade();
  return upgrades ? GetGearPoint(*upgrades, id, level) : 0;
}

int32_t GearManager::GetGearPoint(const ConfigGearUpgrade& upgrades, int32_t id, int32_t level) {
  const auto row = upgrades.GetConfigByIdAndLevel(id, std::min(level, upgrades.GetMaxLevel(id)));
  return row ? row->gearPoint : 0;
}

}  // namespace VIrizuzu
