/*
 * Holds compile-time integers only: there is no state and no code to run, and each value is read
 * through the struct's name without making an object. Because the values are built into the code
 * that uses them, changing one needs a rebuild of its users and leaves numbers already stored
 * elsewhere as they are.
 */
#pragma once
// What a new player profile starts with, and a few economy constants.
#include <cstdint>

namespace VIrizuzu {

struct DataPlayerDefault {
  static constexpr int32_t Default_Level = 1;
  static constexpr int32_t Default_XP = 0;
  static constexpr int32_t Default_Level_PvP = 1;
  static constexpr int32_t Default_XP_PvP = 0;
  static constexpr int32_t Default_GameMoney = 2500;
  static constexpr int32_t Default_PayMoney = 15;
  static constexpr int32_t Default_PvPMedal = 0;
  static constexpr int32_t Default_Grenades_Count = 3;
  static constexpr int32_t Default_AidKit_Count = 3;
  static constexpr int32_t Default_LevelBossMission = 1;
  static constexpr int32_t Default_CountBattleInit = 1;
  // Guns count from 0 here, while the player's level, PvP level and boss-mission level start at 1.
  static constexpr int32_t Default_LevelGun = 0;
  static constexpr int32_t Default_AldreadyEqui1 = 2;  // unused
  static constexpr int32_t Default_AldreadyEqui2 = 3;  // unused
  static constexpr int32_t Default_SlotEqui1 = 0;
  static constexpr int32_t Default_SlotEqui2 = 1;
  static constexpr int32_t Default_LevelArmor = 1;  // unused
  static constexpr int32_t Default_Ammo = 90;
  static constexpr int32_t Default_LevelGetArmor = 5;
  static constexpr int32_t Default_PercentGetMoneyLose = 0;
  static constexpr int32_t Default_PercentDameBossByCurHP = 80;  // unused
  // In seconds, so 3600 is one hour.
  static constexpr int32_t Default_SaleInSeconds = 3600;
  // Restoring 20 points at this price costs 20 * 50 = 1000 gold.
  static constexpr int32_t GOLD_REPAIR_ARMOR = 50;  // gold per durability point
  static constexpr int32_t MAX_GOLD_REWARD_IN_BATTLE = 300000;
  static constexpr int32_t GOLD_BATTLE_LOOP = 1000;
  static constexpr int32_t CHALLENGEMODE_FREEPLAY_TOTAL = 3;
  static constexpr int32_t CHALLENGEMODE_UNLOCK_NUMOFDAY = 3;
  static constexpr int32_t CUR_NEW_USER_VERSION = 10;
};

}  // namespace VIrizuzu
