#pragma once
// Mission tables: the zombie waves of every mission (one ConfigMission per file) and the zombie
// health bias of the endless and AR missions.
//
// The endless and AR modes draw a random mission of a wave band and renumber copies of its rows so
// that play goes on past the table's last wave; the table's own rows never change.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/framework/tables/GConfigDataTable.h"

namespace VIrizuzu {

struct ConfigMissionRecord {
  uint16_t ID = 0;
  int32_t Mission = 0;
  uint8_t Wave = 0;
  uint8_t Alert = 0;
  uint16_t IDZombie = 0;
  uint8_t Number = 0;
  uint8_t Position = 0;           // spawn point index
  float Speed = 0;
  float timeWaitingSpawn = 0;
  uint8_t maxZombies = 0;         // most alive at once
  float timeDelay = 0;            // between the spawns of the row
  std::string strAction;          // behaviour ids separated by ';'; "0" or empty: none
  uint8_t spawnImmediately = 0;
  std::string highlightColor;
  int32_t baseScore = 0;          // AR score of a kill
  uint8_t bonusForAR = 0;         // 1: a bonus wave of the AR mode

  std::shared_ptr<ConfigMissionRecord> CloneConfig() const {
    return std::make_shared<ConfigMissionRecord>(*this);
  }

  HM_TABLE_RECORD(ConfigMissionRecord, HM_COL(ID), HM_COL(Mission).Null(0), HM_COL(Wave).Null(0),
                  HM_COL(Alert).Null(0), HM_COL(IDZombie).Null(0), HM_COL(Number).Null(0),
                  HM_COL(Position).Null(0), HM_COL(Speed).Null(0), HM_COL(timeWaitingSpawn).Null(0),
                  HM_COL(maxZombies).Null(0), HM_COL(timeDelay).Null(0), HM_COL(strAction),
                  HM_COL(spawnImmediately).Null(0), HM_COL(highlightColor), HM_COL(baseScore).Null(0),
                  HM_COL(bonusForAR).Null(0))
};

class ConfigMission : public GFramework::GConfigDataTable<ConfigMissionRecord> {
 public:
  ConfigMission() : GConfigDataTable("ConfigMission") {}

  // The rows of the mission in file order, as a new list; none when it has no row.
  std::shared_ptr<RecordList> GetConfigByMission(int32_t missionID) const;
  // The Wave of the mission's last row; 0 when it has none.
  int32_t GetNumberWaveByMission(int32_t missionID) const;
  // The distinct missions with a row whose Wave lies in [fromwave, towave], by first appearance.
  std::vector<int32_t> GetMissionId(int32_t fromwave, int32_t towave) const;
  // Copies of the rows, in order (an absent list gives an empty one).
  static RecordList CloneMission(const std::shared_ptr<RecordList>& listconfig);

  // A random mission of the band as copies, its id in `mission`. From wave 46 on (AR: 21), or when
  // the band holds no mission, a fall-back band is drawn and the copies renumbered to start at
  // `fromwave`. A table without a mission in any fall-back band answers an empty list, mission 0
  // and an error line.
  RecordList GetConfigEndlessMission(int32_t fromwave, int32_t towave, int32_t& mission) const;
  RecordList GetConfigARMission(int32_t fromwave, int32_t towave, int32_t& mission) const;

  bool IsBonusWave(int32_t wave) const;

 protected:
  void OnDataLoaded() override { RebuildIndexField<uint16_t>("ID"); }

 private:
  struct FallbackBands {
    int32_t threshold;  // a band from this wave on is always replaced
    int32_t firstK;     // bands 5k-4 .. 5k for k in [firstK, lastK]
    int32_t lastK;
    const char* mode;
  };
  RecordList DrawMission(int32_t fromwave, int32_t towave, int32_t& mission, const FallbackBands& bands) const;
};

struct ConfigMissionBiasHealthRecord {
  uint16_t ID = 0;
  int32_t Mission = 0;
  uint8_t FromWave = 0;
  uint8_t ToWave = 0;
  float BiasHealth = 0;
};

struct ConfigMissionEndlessBiasHealthRecord : ConfigMissionBiasHealthRecord {
  HM_TABLE_RECORD(ConfigMissionEndlessBiasHealthRecord, HM_COL(ID), HM_COL(Mission).Null(0),
                  HM_COL(FromWave).Null(0), HM_COL(ToWave).Null(0), HM_COL(BiasHealth).Null(0))
};

struct ConfigMissionARBiasHealthRecord : ConfigMissionBiasHealthRecord {
  HM_TABLE_RECORD(ConfigMissionARBiasHealthRecord, HM_COL(ID), HM_COL(Mission).Null(0),
                  HM_COL(FromWave).Null(0), HM_COL(ToWave).Null(0), HM_COL(BiasHealth).Null(0))
};

template <class R>
class MissionBiasHealthTable : public GFramework::GConfigDataTable<R> {
 public:
  using GFramework::GConfigDataTable<R>::GConfigDataTable;
  // The BiasHealth of the mission's first row; 1 when it has none.
  float GetBiasHealhByMissionId(int32_t missionid) const;

 protected:
  void OnDataLoaded() override { this->template RebuildIndexField<uint16_t>("ID"); }
};

class ConfigMissionEndlessBiasHealth : public MissionBiasHealthTable<ConfigMissionEndlessBiasHealthRecord> {
 public:
  ConfigMissionEndlessBiasHealth() : MissionBiasHealthTable("ConfigMissionEndlessBiasHealth") {}
};

class ConfigMissionARBiasHealth : public MissionBiasHealthTable<ConfigMissionARBiasHealthRecord> {
 public:
  ConfigMissionARBiasHealth() : MissionBiasHealthTable("ConfigMissionARBiasHealth") {}
};

}  // namespace VIrizuzu
