/*
 * Hands out the player-progress tables: levels, ranks, daily bonus, notifications, ads, triggers
 * and ranking rewards. A plain reader passes a key and an asset path to Cached, which keeps the
 * table in gameConfigs under that key. The ranking rewards take two steps: a row of the event or
 * PvP table is found by id, and that row names the reward table to read. Tables of other families
 * are reached through Self(). Unloading the rank system empties its tables first and then copies
 * fresh limits into HDefine, so code reading those constants depends on that order.
 */
#include "game/config/registry/ConfigManagerProgress.h"

#include <string_view>
#include <vector>

#include "game/config/ConfigWorldOps.h"
#include "game/config/KeyTables.h"
#include "game/config/LevelTables.h"
#include "game/config/MetaTables.h"
#include "game/framework/HDefine.h"
#include "game/config/registry/ConfigManager.h"

namespace VIrizuzu {
namespace {

// The reward tables a configWorldOps row may name (files of "Config/WorldOps/").
constexpr std::string_view kWorldOpsTierTables[] = {"ConfigTierRankingReward"};
constexpr std::string_view kWorldOpsGlobalTables[] = {"ConfigGlobalRankingReward"};
// The reward tables a configPvP row may name (files of "Config/PvP/").
constexpr std::string_view kPvPTierTables[] = {"ConfigTierRankingReward_S1"};
constexpr std::string_view kPvPGlobalTables[] = {"ConfigGlobalRankingReward_S1"};

}  // namespace

// The list is built on the first call and lives until the program ends, so the returned span stays
// valid. The global ranking readers, which need an id, and configLevelUpCache, which yields one
// row and not a table, are not in it.
std::span<const RegistryAccessor> ConfigManagerProgress::Accessors() {
  static const std::vector<RegistryAccessor> accessors = {
      HM_REGISTRY_ACCESSOR(configLevelUp),
      HM_REGISTRY_ACCESSOR(configLevelPvP),
      HM_REGISTRY_ACCESSOR(configRankIcon),
      HM_REGISTRY_ACCESSOR(configABTestRankSystem),
      HM_REGISTRY_ACCESSOR(configABTestVersion),
      HM_REGISTRY_ACCESSOR(configDailyBonus),
      HM_REGISTRY_ACCESSOR(configDailyBonusLoop),
      HM_REGISTRY_ACCESSOR(configAP),
      HM_REGISTRY_ACCESSOR(configLimitAds),
      HM_REGISTRY_ACCESSOR(configDailyNotification),
      HM_REGISTRY_ACCESSOR(configRecallNotification),
      HM_REGISTRY_ACCESSOR(configOfferWallKeys),
      HM_REGISTRY_ACCESSOR(configTriggerRank),
      HM_REGISTRY_ACCESSOR(configTriggerMission),
      HM_REGISTRY_ACCESSOR(configDefaultIcon),
      HM_REGISTRY_ACCESSOR(configPvP),
      HM_REGISTRY_ACCESSOR(configPvPRankReward),
      HM_REGISTRY_ACCESSOR(configTierRankingReward),
      HM_REGISTRY_ACCESSOR(configTierRankingReward_PvP),
      HM_REGISTRY_ACCESSOR(configRateGroupZombie),
      HM_REGISTRY_ACCESSOR(configRateCompetency),
      HM_REGISTRY_ACCESSOR(configZombieBuff),
      HM_REGISTRY_ACCESSOR(configZombieBoss1),
      HM_REGISTRY_ACCESSOR(configVelocity),
  };
  return accessors;
}

// The key is the asset's file name in lower case, here "configlevelup" for Config/ConfigLevelUp;
// the other Cached calls in this file follow the same pattern.
std::shared_ptr<ConfigLevelUp> ConfigManagerProgress::configLevelUp() {
  return Cached<ConfigLevelUp>("configlevelup", "Config/ConfigLevelUp");
}

// Keeps the row of the player's current level to spare repeated lookups. With level 7 on two calls
// and then 8, the first and third search the table and the second returns the kept row.
std::shared_ptr<LevelUpConfig> ConfigManagerProgress::configLevelUpCache() {
  const int32_t level = PlayerLevel();
  // The level alone decides whether the kept row is still good. A null row never counts as kept,
  // so a level without a row is searched for again on each call.
  if (_configLevelUpCache && _levelCache == level) return _configLevelUpCache;
  _configLevelUpCache = configLevelUp()->GetConfigByLevel(level);
  _levelCache = level;
  return _configLevelUpCache;
}

std::shared_ptr<ConfigLevelPvP> ConfigManagerProgress::configLevelPvP() {
  return Cached<ConfigLevelPvP>("configlevelpvp", "Config/ConfigLevelPvP");
}

std::shared_ptr<ConfigRankIcon> ConfigManagerProgress::configRankIcon() {
  return Cached<ConfigRankIcon>("configrankicon", "Config/Rank/ConfigRankIcon");
}

std::shared_ptr<ConfigABTestRankSystem> ConfigManagerProgress::configABTestRankSystem() {
  return Cached<ConfigABTestRankSystem>("configabtestranksystem", "Config/ConfigABTestRankSystem");
}
// Must use the same key as the reader above, or passing null would leave the table that the reader
// returns in place.
void ConfigManagerProgress::configABTestRankSystem(std::shared_ptr<ConfigABTestRankSystem> table) {
  Store("configabtestranksystem", std::move(table));
}

std::shared_ptr<ConfigABTestVersion> ConfigManagerProgress::configABTestVersion() {
  return Cached<ConfigABTestVersion>("configabtestversion", "Config/ConfigABTestVersion");
}

std::shared_ptr<ConfigDailyBonus> ConfigManagerProgress::configDailyBonus() {
  return Cached<ConfigDailyBonus>("configdailybonus", "Config/DailyBonus/ConfigDailyBonus");
}
// Same table type as configDailyBonus, but with its own key and file, so both can be held at once.
std::shared_ptr<ConfigDailyBonus> ConfigManagerProgress::configDailyBonusLoop() {
  return Cached<ConfigDailyBonus>("configdailybonusloop", "Config/DailyBonus/ConfigDailyBonusLoop");
}

std::shared_ptr<ConfigAP> ConfigManagerProgress::configAP() {
  return Cached<ConfigAP>("configap", "Config/ConfigAP");
}

std::shared_ptr<ConfigLimitAds> ConfigManagerProgress::configLimitAds() {
  return Cached<ConfigLimitAds>("configlimitads", "Config/Ads/ConfigLimitAds");
}

std::shared_ptr<ConfigNotification> ConfigManagerProgress::configDailyNotification() {
  return Cached<ConfigNotification>("dailynotification", "Config/Notification/DailyNotification");
}
std::shared_ptr<ConfigNotification> ConfigManagerProgress::configRecallNotification() {
  return Cached<ConfigNotification>("recallnotification", "Config/Notification/RecallNotification");
}

// Runs LoadOfferWallKeys only when the table is newly read, not on every access.
std::shared_ptr<ConfigKey> ConfigManagerProgress::configOfferWallKeys() {
  const auto it = gameConfigs.find("tapjoykey");
  // Has to be worked out before Cached fills the entry; afterwards the table would always look
  // present. An entry emptied to null counts as fresh too, so the keys are loaded again after a
  // reset.
  const bool fresh = it == gameConfigs.end() || !it->second;
  auto table = Cached<ConfigKey>("tapjoykey", "Config/TapjoyKey");
  if (fresh) LoadOfferWallKeys(*table);
  return table;
}

std::shared_ptr<ConfigTriggerRank> ConfigManagerProgress::configTriggerRank() {
  return Cached<ConfigTriggerRank>("configtriggerrank", "Config/Recommend/TriggerPack/ConfigTriggerRank");
}
std::shared_ptr<ConfigTriggerMission> ConfigManagerProgress::configTriggerMission() {
  return Cached<ConfigTriggerMission>("configtriggermission",
                                      "Config/Recommend/TriggerPack/ConfigTriggerMission");
}

std::shared_ptr<ConfigDefaultIcon> ConfigManagerProgress::configDefaultIcon() {
  return Cached<ConfigDefaultIcon>("configdefaulticon", "Config/Map/ConfigDefaultIcon");
}

std::shared_ptr<ConfigPvP> ConfigManagerProgress::configPvP() {
  return Cached<ConfigPvP>("configpvp", "Config/PvP/configPvP");
}

std::shared_ptr<ConfigPvPRankReward> ConfigManagerProgress::configPvPRankReward() {
  return Cached<ConfigPvPRankReward>("configpvprankreward", "Config/PvP/ConfigPvPRankReward");
}

// The result follows the current event id, so two calls may give different tables. Null means that
// the id has no row, and callers must check for it.
std::shared_ptr<ConfigTierRankingReward> ConfigManagerProgress::configTierRankingReward() {
  const auto row = Self().configWorldOps()->GetConfigById(CurWorldOpsId());
  if (!row) return nullptr;
  return NamedByRow<ConfigTierRankingReward>("Config/WorldOps/", row->TierRewardConfig,
                                             kWorldOpsTierTables);
}

// The caller chooses the event here, so rewards of one other than the current can be read.
std::shared_ptr<ConfigGlobalRankingReward> ConfigManagerProgress::configGlobalRankingReward(
    int32_t worldOpsId) {
  const auto row = Self().configWorldOps()->GetConfigById(worldOpsId);
  if (!row) return nullptr;
  return NamedByRow<ConfigGlobalRankingReward>("Config/WorldOps/", row->GlobalRankingConfig,
                                               kWorldOpsGlobalTables);
}

// Works like configTierRankingReward, with the row taken from configPvP and the file from the PvP
// folder: a row naming "ConfigTierRankingReward_S1" leads to
// Config/PvP/ConfigTierRankingReward_S1.
std::shared_ptr<ConfigTierRankingReward> ConfigManagerProgress::configTierRankingReward_PvP() {
  const auto row = configPvP()->GetConfigById(CurPvPId());
  if (!row) return nullptr;
  return NamedByRow<ConfigTierRankingReward>("Config/PvP/", row->TierRewardConfig, kPvPTierTables);
}

std::shared_ptr<ConfigGlobalRankingReward> ConfigManagerProgress::configGlobalRankingReward_PvP(
    int32_t pvpId) {
  const auto row = configPvP()->GetConfigById(pvpId);
  if (!row) return nullptr;
  return NamedByRow<ConfigGlobalRankingReward>("Config/PvP/", row->GlobalRankingConfig,
                                               kPvPGlobalTables);
}

// Empties the tables tied to the rank system, several of them owned by other families, so that
// their next readers load them again.
void ConfigManagerProgress::UnloadRankSystemConfig() {
  ConfigManager& all = Self();
  all.configABTestRankSystem(nullptr);
  all.configQuest(nullptr);
  all.configUpgradeItem(nullptr);
  all.configItem(nullptr);
  all.configBattle(nullptr);
  all.configEndlessMissionBiasHealth(nullptr);
  all.configEndlessReward(nullptr);
  all.configZombie(nullptr);
  // Comes after the emptying, so the limits are taken from a newly read rank table and not the old
  // one. This also fills that entry again.
  ResetRankingSystemConst();
}

// Only the first record counts; further rows have no effect on the limits.
void ConfigManagerProgress::ResetRankingSystemConst() {
  const auto first = configABTestRankSystem()->FirstRecord();
  // With an empty table the four constants keep their previous values.
  if (!first) return;
  HDefine::MIN_LEVEL_UNLOCK_ENLESS_MISSION = first->EndlessRank;
  HDefine::LEVEL_UNLOCK_CHALLENGE_MODE = first->ChallengeRank;
  HDefine::MAX_GUN_LEVEL = first->MaxGunLevel;
  HDefine::MAX_DAILY_MISSION_SHOW = first->DailyQuestRank;
}

}  // namespace VIrizuzu
