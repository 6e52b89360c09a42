#pragma once
// World ops, the timed mode of ranked score battles: its editions with their difficulties and
// reward tables, the difficulties with gun limits, health bias and scores, and the missions of
// each difficulty.
#include <cstdint>
#include <memory>
#include <string>

#include "game/framework/tables/GConfigDataTable.h"

namespace VIrizuzu {

struct WorldOpsRecord {
  int32_t Id = 0;
  std::string Diff;                 // difficulty ids separated by '|'
  std::string TierRewardConfig;     // file name of the edition's tier-reward table
  std::string GlobalRankingConfig;  // file name of its global-ranking table

  HM_TABLE_RECORD(WorldOpsRecord, HM_COL(Id), HM_COL(Diff), HM_COL(TierRewardConfig), HM_COL(GlobalRankingConfig))
};

class ConfigWordlOps : public GFramework::GConfigDataTable<WorldOpsRecord> {
 public:
  ConfigWordlOps() : GConfigDataTable("ConfigWordlOps") {}
  RecordPtr GetConfigById(int32_t worldopsid) const;

 protected:
  void OnDataLoaded() override { RebuildIndexField<int32_t>("Id"); }
};

struct WorldOpsDifficultyRecord {
  int32_t Id = 0;
  std::string Name;
  std::string GunType;  // kind of gun allowed
  std::string GunName;  // guns allowed, separated by '|'
  int32_t DamageRequired = 0;
  float BiasHealthUpper = 0;  // zombie health bias when the gun's damage reaches DamageRequired
  float BiasHealthLower = 0;  // ... and when it stays below
  int32_t MaxScore = 0;
  int32_t KillZombieScore = 0;
  int32_t HeadKillScore = 0;
  int32_t MultiKillScore = 0;

  HM_TABLE_RECORD(WorldOpsDifficultyRecord, HM_COL(Id), HM_COL(Name), HM_COL(GunType), HM_COL(GunName),
                  HM_COL(DamageRequired), HM_COL(BiasHealthUpper), HM_COL(BiasHealthLower), HM_COL(MaxScore),
                  HM_COL(KillZombieScore), HM_COL(HeadKillScore), HM_COL(MultiKillScore))
};

class ConfigWordlOpsDifficulty : public GFramework::GConfigDataTable<WorldOpsDifficultyRecord> {
 public:
  ConfigWordlOpsDifficulty() : GConfigDataTable("ConfigWordlOpsDifficulty") {}
  RecordPtr GetConfigById(int32_t diffid) const;

 protected:
  void OnDataLoaded() override { RebuildIndexField<int32_t>("Id"); }
};

struct WorldOpsMissionRecord {
  int32_t DiffId = 0;
  int32_t MissionId = 0;
  int32_t MinInBattle = 0;  // battle time in minutes

  HM_TABLE_RECORD(WorldOpsMissionRecord, HM_COL(DiffId), HM_COL(MissionId), HM_COL(MinInBattle))
};

class ConfigWordlOpsMission : public GFramework::GConfigDataTable<WorldOpsMissionRecord> {
 public:
  ConfigWordlOpsMission() : GConfigDataTable("ConfigWordlOpsMission") {}
  // The difficulty's missions in file order, which is the order they are played in.
  RecordList GetConfigById(int32_t diffid) const;
};

}  // namespace VIrizuzu
