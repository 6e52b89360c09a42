#pragma once
// Progression and competitive tables: player and PvP levels (both continued beyond their last
// row), PvP modes and rank rewards, global ranking and tier rewards, rank badges, offer triggers by
// mission and by rank, and two rate tables of game modes.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "game/framework/tables/GConfigDataTable.h"

namespace VIrizuzu {

// One player level. The row of level 0 is the growth row: what each level beyond the table adds.
struct LevelUpConfig {
  int32_t level = 0;
  int32_t idNameRank = 0;  // text id of the rank name
  int32_t exp = 0;
  int32_t maxAPReward = 0;
  int32_t gameMoney = 0;  // cash
  int32_t payMoney = 0;   // gold
  int32_t boostID = 0;    // shop pack type of the item reward
  std::string iconName;
  int32_t boostNum = 0;

  std::shared_ptr<LevelUpConfig> CloneMe() const { return std::make_shared<LevelUpConfig>(*this); }
  std::string DebugText() const;
  void PrintDebug() const;

  HM_TABLE_RECORD(LevelUpConfig, HM_COL(level), HM_COL(idNameRank), HM_COL(exp), HM_COL(maxAPReward),
                  HM_COL(gameMoney), HM_COL(payMoney), HM_COL(boostID), HM_COL(iconName),
                  HM_COL(boostNum))
};

class ConfigLevelUp : public GFramework::GConfigDataTable<LevelUpConfig> {
 public:
  ConfigLevelUp() : GConfigDataTable("ConfigLevelUp") {}

  // The level's row; beyond the table a made-up row (kept, so asking again gives the same one):
  // the last row with the growth row added once per level past it, its cash never below 0. None,
  // with an error logged, when the table has no row of level maxLevelConfig to grow from.
  RecordPtr GetConfigByLevel(int32_t level);

  RecordPtr configLoop;             // the growth row, or none
  int32_t maxLevelConfig = 0;       // rows after the growth row was taken out
  std::unordered_map<int32_t, RecordPtr> dicConfigLoop;  // made-up rows by level

 protected:
  void OnDataLoaded() override;
};

struct ConfigLevelPvPRecord {
  int32_t level = 0;
  int32_t exp = 0;
  int32_t levelReward = 0;  // battle reward

  std::shared_ptr<ConfigLevelPvPRecord> Clone() const {
    return std::make_shared<ConfigLevelPvPRecord>(*this);
  }
  std::string DebugText() const;
  void PrintDebug() const;

  HM_TABLE_RECORD(ConfigLevelPvPRecord, HM_COL(level), HM_COL(exp), HM_COL(levelReward))
};

class ConfigLevelPvP : public GFramework::GConfigDataTable<ConfigLevelPvPRecord> {
 public:
  ConfigLevelPvP() : GConfigDataTable("ConfigLevelPvP") {}

  // The PvP level's row; beyond the table a copy of the last row with the asked level. Every row
  // handed out is kept in dicConfig. None, with an error logged, when the table is empty.
  RecordPtr GetConfigByLevel(int32_t level);
  // The level of the last row; 0 when the table is empty.
  int32_t GetMaxLevel() const { return isEmpty() ? 0 : records().back()->level; }

  std::unordered_map<int32_t, RecordPtr> dicConfig;

 protected:
  void OnDataLoaded() override;
};

// One PvP mode and the names of its reward tables.
struct PvPRecord {
  int32_t Id = 0;
  std::string Diff;
  std::string TierRewardConfig;
  std::string GlobalRankingConfig;

  HM_TABLE_RECORD(PvPRecord, HM_COL(Id), HM_COL(Diff), HM_COL(TierRewardConfig),
                  HM_COL(GlobalRankingConfig))
};

class ConfigPvP : public GFramework::GConfigDataTable<PvPRecord> {
 public:
  ConfigPvP() : GConfigDataTable("ConfigPvP") {}
  RecordPtr GetConfigById(int32_t pvpid) const;

 protected:
  void OnDataLoaded() override { RebuildIndexField<int32_t>("Id"); }
};

struct ConfigPvPRankRewardRecord {
  int32_t rank = 0;
  int32_t exp = 0;
  int32_t reward = 0;

  HM_TABLE_RECORD(ConfigPvPRankRewardRecord, HM_COL(rank), HM_COL(exp), HM_COL(reward))
};

class ConfigPvPRankReward : public GFramework::GConfigDataTable<ConfigPvPRankRewardRecord> {
 public:
  ConfigPvPRankReward() : GConfigDataTable("ConfigPvPRankReward") {}
  RecordPtr GetConfigByRank(int32_t rank) const;

 protected:
  void OnDataLoaded() override { RebuildIndexField<int32_t>("rank"); }
};

// A reward of the global ranking. `Rank` is one place ("5"), a range of places ("4|10") or, when
// its first number is below 1, a range of fractions of the field ("0.1|0.2").
struct ConfigGlobalRankingRewardRecord {
  std::string Rank;
  std::string ItemType1;
  int32_t ItemQty1 = 0;
  std::string ItemType2;
  int32_t ItemQty2 = 0;
  std::string gunPicName;

  // "5", "#4 - #10" or "10% - 20%"; empty for a cell of any other shape.
  std::string RankToDisplay() const;

  HM_TABLE_RECORD(ConfigGlobalRankingRewardRecord, HM_COL(Rank), HM_COL(ItemType1), HM_COL(ItemQty1),
                  HM_COL(ItemType2), HM_COL(ItemQty2), HM_COL(gunPicName))
};

class ConfigGlobalRankingReward : public GFramework::GConfigDataTable<ConfigGlobalRankingRewardRecord> {
 public:
  ConfigGlobalRankingReward() : GConfigDataTable("ConfigGolbalRankingReward") {}

  // The first row, in table order, that holds the place `rank` in a field of `total` players.
  // Fraction rows count the players behind the place ranges passed before them, so place ranges
  // come first. A range cell that does not read as two numbers never matches (logged).
  RecordPtr GetConfigByRank(int64_t rank, int64_t total) const;
  // A new list of the range rows (those whose Rank holds a "|"), in table order.
  RecordList GetAllGroupRankConfigs() const;
};

// A personal tier: the score that reaches it and its rewards as "name:amount|...".
struct TierRankingRewardRecord {
  int32_t Tier = 0;
  int32_t DNA = 0;
  std::string Reward;

  HM_TABLE_RECORD(TierRankingRewardRecord, HM_COL(Tier), HM_COL(DNA), HM_COL(Reward))
};

class ConfigTierRankingReward : public GFramework::GConfigDataTable<TierRankingRewardRecord> {
 public:
  ConfigTierRankingReward() : GConfigDataTable("ConfigTierRankingReward") {}
  RecordPtr GetConfigById(int32_t tier) const;

 protected:
  void OnDataLoaded() override { RebuildIndexField<int32_t>("Tier"); }
};

// The badge of a rank.
struct RankIconConfig {
  uint8_t ID = 0;
  std::string back1;
  std::string back2;
  std::string icon1;
  std::string icon2;
  std::string icon3;
  std::string icon4;
  std::string icon5;
  uint8_t obIndexNeo = 0;  // decoration object shown
  float adjustY = 0;

  HM_TABLE_RECORD(RankIconConfig, HM_COL(ID), HM_COL(back1).Null(""), HM_COL(back2).Null(""),
                  HM_COL(icon1).Null(""), HM_COL(icon2).Null(""), HM_COL(icon3).Null(""),
                  HM_COL(icon4).Null(""), HM_COL(icon5).Null(""), HM_COL(obIndexNeo).Null(0),
                  HM_COL(adjustY).Null(0))
};

class ConfigRankIcon : public GFramework::GConfigDataTable<RankIconConfig> {
 public:
  ConfigRankIcon() : GConfigDataTable("ConfigRankIcon") {}
  // The rank's badge; a rank above the table gets the badge whose ID is the number of rows.
  RecordPtr GetConfigByLevel(int32_t id) const;

 protected:
  void OnDataLoaded() override { RebuildIndexField<uint8_t>("ID"); }
};

// An offer pack, with a fall-back pack, for a range of missions.
struct TriggerMissionRecord {
  uint8_t index = 0;
  std::string namePack;
  int32_t missionMin = 0;
  int32_t missionMax = 0;
  int32_t packID = 0;
  int32_t packIDBackup = 0;

  HM_TABLE_RECORD(TriggerMissionRecord, HM_COL(index), HM_COL(namePack), HM_COL(missionMin),
                  HM_COL(missionMax), HM_COL(packID), HM_COL(packIDBackup))
};

class ConfigTriggerMission : public GFramework::GConfigDataTable<TriggerMissionRecord> {
 public:
  ConfigTriggerMission() : GConfigDataTable("ConfigTriggerMission") {}
  RecordPtr GetConfigByIndex(uint8_t index) const;
  RecordList& GetListItem() { return records(); }

 protected:
  void OnDataLoaded() override { RebuildIndexField<uint8_t>("index"); }
};

// An offer pack, with a fall-back pack, for a rank.
struct TriggerRankRecord {
  uint8_t index = 0;
  std::string namePack;
  int32_t rank = 0;
  int32_t packID = 0;
  int32_t packIDBackup = 0;

  HM_TABLE_RECORD(TriggerRankRecord, HM_COL(index), HM_COL(namePack), HM_COL(rank), HM_COL(packID),
                  HM_COL(packIDBackup))
};

class ConfigTriggerRank : public GFramework::GConfigDataTable<TriggerRankRecord> {
 public:
  ConfigTriggerRank() : GConfigDataTable("ConfigTriggerRank") {}
  RecordPtr GetConfigByIndex(uint8_t index) const;
  RecordList& GetListItem() { return records(); }

 protected:
  void OnDataLoaded() override { RebuildIndexField<uint8_t>("index"); }
};

struct RateCompetency {
  int32_t modeId = 0;
  std::string modeName;
  float X = 0;
  float Y = 0;
  float Z = 0;
  float T = 0;

  HM_TABLE_RECORD(RateCompetency, HM_COL(modeId), HM_COL(modeName), HM_COL(X), HM_COL(Y), HM_COL(Z),
                  HM_COL(T))
};

class ConfigRateCompetency : public GFramework::GConfigDataTable<RateCompetency> {
 public:
  ConfigRateCompetency() : GConfigDataTable("ConfigRateCompetency") {}
  RecordPtr GetRateCompetency(int32_t modeId) const;

 protected:
  void OnDataLoaded() override { RebuildIndexField<int32_t>("modeId"); }
};

struct RateGroupZombie {
  int32_t modeId = 0;
  std::string modeName;
  int32_t weakZombie = 0;
  int32_t normalZombie = 0;
  int32_t strongZombie = 0;

  HM_TABLE_RECORD(RateGroupZombie, HM_COL(modeId), HM_COL(modeName), HM_COL(weakZombie),
                  HM_COL(normalZombie), HM_COL(strongZombie))
};

class ConfigRateGroupZombie : public GFramework::GConfigDataTable<RateGroupZombie> {
 public:
  ConfigRateGroupZombie() : GConfigDataTable("ConfigRateGroupZombie") {}
  RecordPtr GetRateGroupZombie(int32_t modeId) const;

 protected:
  void OnDataLoaded() override { RebuildIndexField<int32_t>("modeId"); }
};

}  // namespace VIrizuzu
