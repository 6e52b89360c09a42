/*
 * Loads the worn armour from the profile and the config tables, then spends its durability hit by
 * hit. Init must run before ReduceDame, which relies on the totals and the upgrade row found there
 * and writes each new durability into the profile's entry.
 */
#include "game/battle/player/ArmorController.h"

#include "engine/core/Log.h"
#include "game/config/ConfigArmor.h"
#include "game/config/registry/ConfigManager.h"
#include "game/shell/HSystem.h"

namespace VIrizuzu {

void ArmorController::Init() {
  HSystem* sys = HSystem::instance();
  IDArmor = sys ? sys->userData.curArmor : 0;
  baseArmor = totalArmor = currentArmor = 0;
  upgradeArmorInfo = nullptr;
  if (IDArmor == 0) return;
  const auto table = ConfigManager::instance().configPlayerArmor();
  configPlayerArmorRecord = table ? table->GetConfigPlayerRecordByID(IDArmor) : nullptr;
  if (!configPlayerArmorRecord) {
    hm::LogWarning("armour " + std::to_string(IDArmor) + " has no row; worn as none");
    IDArmor = 0;
    return;
  }
  baseArmor = configPlayerArmorRecord->armor;
  InfoArmor* entry = sys->userData.armor.find(IDArmor);
  // An armour without a profile entry is looked up as level 1.
  upgradeArmorInfo = configPlayerArmorRecord->GetInfoUpgradeArmor(entry ? entry->level : 1);
  totalArmor = baseArmor + (upgradeArmorInfo ? upgradeArmorInfo->valueArmor : 0);
  // An armour the profile does not know yet starts whole.
  currentArmor = entry ? entry->durability : totalArmor;
}

int32_t ArmorController::ReduceDame(int32_t dame) {
  if (totalArmor < 1 || !upgradeArmorInfo) return 0;
  // The product is 64-bit so a large hit cannot overflow it; the division drops the fraction, so
  // 25 damage at 30 percent gives 7.
  const int32_t r = static_cast<int32_t>(static_cast<int64_t>(dame) * upgradeArmorInfo->percentReduce / 100);
  HSystem* sys = HSystem::instance();
  InfoArmor* entry = sys ? sys->userData.armor.find(IDArmor) : nullptr;
  // Strictly less: with 10 left, a share of 9 leaves 1, while a share of 10 breaks the armour.
  if (r < currentArmor) {
    currentArmor -= r;
    if (entry) entry->durability = currentArmor;
    return r;
  }
  currentArmor = 0;
  if (entry) entry->durability = 0;
  return 0;
}

}  // namespace VIrizuzu
