/*
 * Works on two maps of the profile: gearInventory holds the level of each owned gear id, and
 * gearEquiped holds the worn id of each gear type. Points and prices are looked up in the config
 * tables on every call, and a table that is not there gives 0. The methods that change the profile
 * neither take a price nor save it.
 */
#include "game/pvp/GearManager.h"

#include <algorithm>

#include "game/config/ConfigGear.h"
#include "game/config/registry/ConfigManager.h"
#include "game/online/UserData.h"

namespace VIrizuzu {

int32_t GearManager::GetGearPoint(int32_t id, int32_t level) {
  const auto upgrades = ConfigManager::instance().configGearUpgrade();
  return upgrades ? GetGearPoint(*upgrades, id, level) : 0;
}

int32_t GearManager::GetGearPoint(const ConfigGearUpgrade& upgrades, int32_t id, int32_t level) {
  // With a highest level of 10, level 12 reads row 10. Only the top is clamped, so a level below
  // the first row finds nothing and counts 0.
  const auto row = upgrades.GetConfigByIdAndLevel(id, std::min(level, upgrades.GetMaxLevel(id)));
  return row ? row->gearPoint : 0;
}

void GearManager::InitFirstGearForUser(DataNetworkTransfer::UserData& user) {
  if (!user.gearInventory.empty()) return;
  const auto gears = ConfigManager::instance().configGear();
  if (!gears || gears->isEmpty()) return;
  const auto& rows = gears->records();
  for (std::size_t i = 0; i < rows.size() && i < 6; ++i) {
    user.gearInventory[rows[i]->gearId] = 1;
    // If two of these rows share a type, both are owned but the later one is worn.
    user.gearEquiped[rows[i]->gearTypeId] = rows[i]->gearId;
  }
}

int32_t GearManager::GetTotalGearPoint(const DataNetworkTransfer::UserData& user) {
  int32_t total = 0;
  for (const auto& [type, id] : user.gearEquiped) {
    const int32_t* level = user.gearInventory.find(id);
    // A worn id missing from the inventory adds nothing to the sum.
    if (level) total += GetGearPoint(id, *level);
  }
  return total;
}

bool GearManager::UserBuyGear(DataNetworkTransfer::UserData& user, int32_t gearid) {
  if (user.gearInventory.contains(gearid)) return false;
  user.gearInventory[gearid] = 1;
  return true;
}

bool GearManager::UpgradeGear(DataNetworkTransfer::UserData& user, int32_t gearid) {
  int32_t* level = user.gearInventory.find(gearid);
  if (!level) return false;
  ++*level;
  return true;
}

void GearManager::EquipGear(DataNetworkTransfer::UserData& user, int32_t type, int32_t id) {
  user.gearEquiped[type] = id;
}

int32_t GearManager::GetPriceUpgrade(int32_t gearid, int32_t level) {
  const auto upgrades = ConfigManager::instance().configGearUpgrade();
  // Unlike GetGearPoint, the level is not clamped here, so one past the last row costs 0.
  const auto row = upgrades ? upgrades->GetConfigByIdAndLevel(gearid, level) : nullptr;
  return row ? row->priceMedal : 0;
}

int32_t GearManager::GetMaxLevel(int32_t gearid) {
  const auto upgrades = ConfigManager::instance().configGearUpgrade();
  return upgrades ? upgrades->GetMaxLevel(gearid) : 0;
}

}  // namespace VIrizuzu
