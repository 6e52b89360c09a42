#pragma once
// Crossbow trial tables: target placements per mission design, target kinds, zombie kill scores
// and the rewards of the bullseye's rings.
#include <cstdint>
#include <string>
#include <vector>

#include "game/framework/tables/GConfigDataTable.h"

namespace VIrizuzu {

struct ConfigCrossbowMissionRecord {
  int32_t DesignId = 0;
  int32_t ObjectId = 0;  // kind of target object
  float PosX = 0, PosY = 0, PosZ = 0;
  float TargetX = 0, TargetY = 0, TargetZ = 0;  // where the object travels to
  float RotX = 0, RotY = 0, RotZ = 0;           // degrees
  float Scale = 0;
  int32_t HP = 0;
  float StartFrom = 0;
  float Duration = 0;  // below 0 in the file: for ever (the largest float after loading)
  float Speed = 0;
  bool MiniCamera = false;
  float CPosX = 0, CPosY = 0, CPosZ = 0;
  float CRotX = 0, CRotY = 0, CRotZ = 0;

  HM_TABLE_RECORD(ConfigCrossbowMissionRecord, HM_COL(DesignId), HM_COL(ObjectId), HM_COL(PosX),
                  HM_COL(PosY), HM_COL(PosZ), HM_COL(TargetX), HM_COL(TargetY), HM_COL(TargetZ),
                  HM_COL(RotX), HM_COL(RotY), HM_COL(RotZ), HM_COL(Scale), HM_COL(HP),
                  HM_COL(StartFrom), HM_COL(Duration), HM_COL(Speed), HM_COL(MiniCamera),
                  HM_COL(CPosX), HM_COL(CPosY), HM_COL(CPosZ), HM_COL(CRotX), HM_COL(CRotY),
                  HM_COL(CRotZ))
};

class ConfigCrossbowMission : public GFramework::GConfigDataTable<ConfigCrossbowMissionRecord> {
 public:
  ConfigCrossbowMission() : GConfigDataTable("ConfigTargetObjectOnMap") {}
  // The placements of the design in file order (empty when none).
  RecordList GetRecordsByMission(int32_t designid) const;

 protected:
  void OnDataLoaded() override;
};

struct ConfigCrossbowObjectRecord {
  int32_t ObjectId = 0;
  std::string ObjectName;
  int32_t Score = 0;
  std::string spritename;
  HM_TABLE_RECORD(ConfigCrossbowObjectRecord, HM_COL(ObjectId), HM_COL(ObjectName), HM_COL(Score),
                  HM_COL(spritename))
};

class ConfigCrossbowObject : public GFramework::GConfigDataTable<ConfigCrossbowObjectRecord> {
 public:
  ConfigCrossbowObject() : GConfigDataTable("ConfigCrossbowObject") {}
  RecordPtr GetRecordsById(int32_t id) const;
};

struct ConfigCrossbowZombieScoreRecord {
  int32_t ZombieType = 0;
  int32_t Score = 0;
  HM_TABLE_RECORD(ConfigCrossbowZombieScoreRecord, HM_COL(ZombieType), HM_COL(Score))
};

class ConfigCrossbowZombieScore : public GFramework::GConfigDataTable<ConfigCrossbowZombieScoreRecord> {
 public:
  ConfigCrossbowZombieScore() : GConfigDataTable("ConfigCrossbowZombieScore") {}
  RecordPtr GetRecordsById(int32_t id) const;
  // The kill score of the kind; 1 for a kind without a row.
  int32_t GetScoreByZombieId(int32_t zombieid) const;
};

// One drawn bullseye reward.
struct CrossbowBullseyeRewardInfoRecordLite {
  CrossbowBullseyeRewardInfoRecordLite(std::string type, int32_t amount) : Type(std::move(type)), Amount(amount) {}
  std::string Type;  // MONEY, GOLD, GRENADE, AIDKID, PIECE or ARROW
  int32_t Amount = 0;
  std::string PrintInfo() const;
};

struct CrossbowBullseyeRewardInfoRecord {
  int32_t ColorId = 0;  // Yellow 0, Red 1, Blue 2, Green 3, White 4
  std::string Color;
  std::string Type;    // entries separated by '&', alternatives within one by '|'
  std::string Rate;    // per-cent chances of the alternatives, the same shape
  std::string Amount;  // the same shape
  std::string PrintInfo() const;
  HM_TABLE_RECORD(CrossbowBullseyeRewardInfoRecord, HM_COL(ColorId), HM_COL(Color), HM_COL(Type),
                  HM_COL(Rate), HM_COL(Amount))
};

class CrossbowBullseyeRewardInfo : public GFramework::GConfigDataTable<CrossbowBullseyeRewardInfoRecord> {
 public:
  CrossbowBullseyeRewardInfo() : GConfigDataTable("CrossbowBullseyeRewardInfo") {}
  RecordPtr GetRecordsById(int32_t id) const;
  // What a hit on the ring drops: one reward per entry (alternatives drawn by rate with the
  // engine's generator), sorted by word with equal words added up. Empty for an unknown ring or
  // entries of different shapes. Throws std::invalid_argument for an amount or rate that is not
  // an integer, which the load's own pass over every ring turns into a failed load.
  std::vector<CrossbowBullseyeRewardInfoRecordLite> GetItemsById(int32_t id) const;

 protected:
  void OnDataLoaded() override;
};

}  // namespace VIrizuzu
