#pragma once
// Accessors of the progression and daily meta tables: player and PvP levels, ranks and rank
// rewards, A/B test tables, daily bonus, energy, ad limits, notifications, the offer-wall keys, the
// offer triggers and the map's default icons. Owned by the meta tables; see ConfigRegistryCore.h
// for how to add one.
#include <cstdint>
#include <memory>
#include <span>

#include "game/config/registry/ConfigRegistryCore.h"

namespace VIrizuzu {

class ConfigLevelUp;
struct LevelUpConfig;
class ConfigLevelPvP;
class ConfigRankIcon;
class ConfigABTestRankSystem;
class ConfigABTestVersion;
class ConfigDailyBonus;
class ConfigAP;
class ConfigLimitAds;
class ConfigNotification;
class ConfigKey;
class ConfigParam;
class ConfigTriggerRank;
class ConfigTriggerMission;
class ConfigDefaultIcon;
class ConfigPvP;
class ConfigPvPRankReward;
class ConfigTierRankingReward;
class ConfigGlobalRankingReward;
class ConfigRateGroupZombie;
class ConfigRateCompetency;

class ConfigManagerProgress : public virtual ConfigRegistryCore {
 public:
  // The read accessors of this family, for GetConfigByName.
  static std::span<const RegistryAccessor> Accessors();

  std::shared_ptr<ConfigLevelUp> configLevelUp();
  // The level-up row of the player's current level, looked up again when the level changes; null
  // when the level has no row (then it is looked up again on every read).
  std::shared_ptr<LevelUpConfig> configLevelUpCache();
  std::shared_ptr<ConfigLevelPvP> configLevelPvP();
  std::shared_ptr<ConfigRankIcon> configRankIcon();
  std::shared_ptr<ConfigABTestRankSystem> configABTestRankSystem();
  void configABTestRankSystem(std::shared_ptr<ConfigABTestRankSystem> table);
  std::shared_ptr<ConfigABTestVersion> configABTestVersion();

  // The first login series and the series repeated after it.
  std::shared_ptr<ConfigDailyBonus> configDailyBonus();
  std::shared_ptr<ConfigDailyBonus> configDailyBonusLoop();
  std::shared_ptr<ConfigAP> configAP();
  std::shared_ptr<ConfigLimitAds> configLimitAds();
  std::shared_ptr<ConfigNotification> configDailyNotification();
  std::shared_ptr<ConfigNotification> configRecallNotification();
  // After a fresh load (only then) the offer-wall keys are read from it into OfferWallKeys.
  std::shared_ptr<ConfigKey> configOfferWallKeys();
  std::shared_ptr<ConfigTriggerRank> configTriggerRank();
  std::shared_ptr<ConfigTriggerMission> configTriggerMission();

  std::shared_ptr<ConfigDefaultIcon> configDefaultIcon();
  std::shared_ptr<ConfigPvP> configPvP();
  std::shared_ptr<ConfigPvPRankReward> configPvPRankReward();
  // The reward tables named by the configWorldOps row of the current edition (tier) or of
  // `worldOpsId` (global ranking), read from "Config/WorldOps/"; null as for the PvP ones below. A
  // world-ops and a PvP row naming the same file share one cached table.
  std::shared_ptr<ConfigTierRankingReward> configTierRankingReward();
  std::shared_ptr<ConfigGlobalRankingReward> configGlobalRankingReward(int32_t worldOpsId);
  // The reward tables named by the configPvP row of the current season (tier) or of `pvpId`
  // (global ranking), read from "Config/PvP/"; null when the row is missing or names a table that
  // is not one of the PvP reward tables.
  std::shared_ptr<ConfigTierRankingReward> configTierRankingReward_PvP();
  std::shared_ptr<ConfigGlobalRankingReward> configGlobalRankingReward_PvP(int32_t pvpId);

  // Declared tables without data: always null, the cache untouched.
  std::shared_ptr<ConfigRateGroupZombie> configRateGroupZombie() { return nullptr; }
  std::shared_ptr<ConfigRateCompetency> configRateCompetency() { return nullptr; }
  std::shared_ptr<ConfigParam> configZombieBuff() { return nullptr; }
  std::shared_ptr<ConfigParam> configZombieBoss1() { return nullptr; }
  std::shared_ptr<ConfigParam> configVelocity() { return nullptr; }

  // Empties the A/B ranking table and the tables whose values depend on it (quests, weapons and
  // their levels, battles, endless bias and rewards, zombies), then ResetRankingSystemConst.
  void UnloadRankSystemConfig();
  // Copies the first row of the A/B ranking table into HDefine's four start-up values; nothing
  // when the table has no row.
  void ResetRankingSystemConst();

 private:
  std::shared_ptr<LevelUpConfig> _configLevelUpCache;
  int32_t _levelCache = -1;
};

}  // namespace VIrizuzu
