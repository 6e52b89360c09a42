#pragma once
// Battle and wave tables: the battles of the map and of every battle kind (one ConfigBattle per
// file), the gun-trial battles, and the small wave and gun-training tables.
//
// A battle id beyond a battle table is answered with a battle generated from one of the table's
// template rows (negative ids), so the map can offer battles without end. The random picks draw
// with the game's own generator (ProfileView::GameRandom).
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/framework/tables/GConfigDataTable.h"
#include "game/framework/util/OrderedMap.h"

namespace VIrizuzu {

struct BattleConfig {
  int32_t battleInfoID = 0;       // negative: a template row of generated battles
  uint8_t difficultInfo = 0;      // 1 easy, 2 medium, 3 hard
  uint8_t difficultByLevel = 0;   // level band
  uint8_t suggestGun = 0;
  uint8_t suggestGunLevel = 3;
  uint8_t idPosition = 0;         // map position of the battle's icon
  int32_t gamemoney = 0;          // cash reward
  int32_t paymoney = 0;           // gold reward
  std::string type;
  int32_t desID = 0;
  uint8_t id_NameIconMap = 0;
  uint16_t bossID = 0;            // 0: no boss
  std::string strSetZombie;       // zombie ids separated by '|'
  int32_t missionID = 0;          // 0: a random daily-bonus mission
  float timeRelaxPerWave = 0;
  std::string giftInWave;         // waves that drop gifts, separated by ';'
  std::string numberGiftInWave;   // gifts of each of those waves, separated by ';'
  OrderedMap<int32_t, int32_t> dicNumberGiftInWave;  // wave to gifts, built by ParseData
  int32_t powDamageReceived = 0;
  std::string numberEnvironment;  // environment object ids separated by '|'
  uint16_t biasReward = 0;        // 1: a regular battle; anything else a bonus battle
  float biasHealthZombie = 0;
  int32_t lightmap = 0;
  int32_t minbattleonmap = 0;
  int32_t HealthStone = 0;
  uint16_t FuelDamage = 0;
  uint16_t PlayerMoveId = 0;
  uint16_t PlayerPos = 0;
  uint16_t SpawnV2 = 0;
  uint16_t PhysicObjects = 0;
  uint16_t ChallengeId = 1;

  // Builds dicNumberGiftInWave; throws std::invalid_argument when a wave or gift part is not an
  // integer (which fails the table's load).
  void ParseData();
  std::shared_ptr<BattleConfig> Clone() const { return std::make_shared<BattleConfig>(*this); }
  // "BattleConfigRecord:" and "--- field:value" lines, for the silent diagnostics facade.
  std::string PrintDebug() const;

  HM_TABLE_RECORD(BattleConfig, HM_COL(battleInfoID), HM_COL(difficultInfo).Null(0),
                  HM_COL(difficultByLevel).Null(0), HM_COL(suggestGun).Null(0),
                  HM_COL(suggestGunLevel).Null(3), HM_COL(idPosition).Null(0), HM_COL(gamemoney).Null(0),
                  HM_COL(paymoney).Null(0), HM_COL(type), HM_COL(desID).Null(0),
                  HM_COL(id_NameIconMap).Null(0), HM_COL(bossID).Null(0), HM_COL(strSetZombie),
                  HM_COL(missionID).Null(0), HM_COL(timeRelaxPerWave).Null(0), HM_COL(giftInWave),
                  HM_COL(numberGiftInWave), HM_COL(powDamageReceived).Null(0),
                  HM_COL(numberEnvironment), HM_COL(biasReward).Null(0),
                  HM_COL(biasHealthZombie).Null(0), HM_COL(lightmap).Null(0),
                  HM_COL(minbattleonmap).Null(0), HM_COL(HealthStone).Null(0),
                  HM_COL(FuelDamage).Null(0), HM_COL(PlayerMoveId).Null(0), HM_COL(PlayerPos).Null(0),
                  HM_COL(SpawnV2).Null(0), HM_COL(PhysicObjects).Null(0), HM_COL(ChallengeId).Null(1))
};

// What ConfigBattle and ConfigGunTrainBattle share; they differ in name and missing-battle line.
class BattleTable : public GFramework::GConfigDataTable<BattleConfig> {
 public:
  // The row of that id; beyond the table a battle generated from a random template row (kept for
  // the table's life, so the same id answers the same object); none without template rows.
  RecordPtr GetConfigByID(int32_t battleInfoID);

  // A random regular battle of class `difficult` in the player's level band whose position is not
  // in `listCurPos`: its id, with its position in `idPos`; 0 (and idPos 0, an error line) if none.
  int32_t GetRandomID(int32_t level, int32_t difficult, int32_t& idPos, const std::vector<int32_t>& listCurPos);
  int32_t GetRandomIDEasy(int32_t level, int32_t& idPos, const std::vector<int32_t>& listCurPos) {
    return GetRandomID(level, 1, idPos, listCurPos);
  }
  int32_t GetRandomIDMedium(int32_t level, int32_t& idPos, const std::vector<int32_t>& listCurPos) {
    return GetRandomID(level, 2, idPos, listCurPos);
  }
  int32_t GetRandomIDHard(int32_t level, int32_t& idPos, const std::vector<int32_t>& listCurPos) {
    return GetRandomID(level, 3, idPos, listCurPos);
  }
  // The same over bonus battles (any class); `difficult` only names the error line.
  int32_t GetRandomIDBonus(int32_t level, int32_t& idPos, const std::vector<int32_t>& listCurPos) {
    return GetRandomIDBonus(level, 0, idPos, listCurPos);
  }
  int32_t GetRandomIDBonus(int32_t level, int32_t difficult, int32_t& idPos,
                           const std::vector<int32_t>& listCurPos);

  // Candidates of the picks, in file order: the band is the level capped at the highest band.
  RecordList GetListDifficultByLevel(int32_t difficultByLevel, int32_t difficultInfo,
                                     const std::vector<int32_t>& listCurPos) const;
  RecordList GetListDifficultByLevelBonus(int32_t difficultByLevel, int32_t difficultInfo,
                                          const std::vector<int32_t>& listCurPos) const;
  int32_t GetMaxDifficultByLevel() const { return maxDifficuleByLevel; }
  // A random template row, or none.
  RecordPtr GetAutoInitBattle();

  int32_t maxDifficuleByLevel = 0;
  std::map<int32_t, RecordPtr> dicBattleInfoIDConfigEx;  // generated battles by id
  int32_t tempCountMap = 0;                              // rows with an id of 0 or more
  RecordList listRanBattleInfinity;                      // template rows

 protected:
  BattleTable(std::string name, std::string_view missingLine)
      : GConfigDataTable(std::move(name)), missingLine_(missingLine) {}
  void OnDataLoaded() override;

 private:
  int32_t PickRandom(const RecordList& candidates, int32_t level, int32_t difficult, int32_t& idPos);
  std::string_view missingLine_;
};

class ConfigBattle : public BattleTable {
 public:
  ConfigBattle() : BattleTable("ConfigBattle", "Thieu config : level ") {}
  // The id of a row drawn uniformly with the engine's generator; 0 on an empty table.
  int32_t GetRandBattle() const;
};

class ConfigGunTrainBattle : public BattleTable {
 public:
  ConfigGunTrainBattle() : BattleTable("ConfigGunTrainBattle", "Missing config : level ") {}
};

struct WaveBattle {
  int32_t level = 0;
  int32_t wave = 0;
  float competency = 0;
  HM_TABLE_RECORD(WaveBattle, HM_COL(level), HM_COL(wave), HM_COL(competency))
};

// Waves per level; no accessor serves it.
class ConfigWaveBattle : public GFramework::GConfigDataTable<WaveBattle> {
 public:
  ConfigWaveBattle() : GConfigDataTable("ConfigWaveBattle") {}
  // Every row of that level; none when there is none.
  std::shared_ptr<RecordList> GetWaveBattle(int32_t level) const;

 protected:
  void OnDataLoaded() override { RebuildIndexField<int32_t>("level"); }
};

struct GunTrainMissionConfig {
  int32_t id = 0;
  int32_t missionMin = 0;
  int32_t missionMax = 0;
  int32_t gunId = 0;
  std::string PrintDebug() const;
  HM_TABLE_RECORD(GunTrainMissionConfig, HM_COL(id).Null(0), HM_COL(missionMin).Null(0),
                  HM_COL(missionMax).Null(0), HM_COL(gunId).Null(0))
};

class ConfigGunTrainMission : public GFramework::GConfigDataTable<GunTrainMissionConfig> {
 public:
  ConfigGunTrainMission() : GConfigDataTable("ConfigGunTrainMission") {}

 protected:
  void OnDataLoaded() override { RebuildIndexField<int32_t>("id"); }
};

struct GunTrainMissionDetailConfig {
  int32_t gunId = 0;
  std::string gunName;
  int32_t battleMin = 0;
  int32_t battleMax = 0;
  std::string PrintDebug() const;
  HM_TABLE_RECORD(GunTrainMissionDetailConfig, HM_COL(gunId).Null(0), HM_COL(gunName),
                  HM_COL(battleMin).Null(0), HM_COL(battleMax).Null(0))
};

class ConfigGunTrainMissionDetail : public GFramework::GConfigDataTable<GunTrainMissionDetailConfig> {
 public:
  ConfigGunTrainMissionDetail() : GConfigDataTable("ConfigGunTrainMissionDetail") {}
  // For the first row of the gun, a battle id drawn with the engine's generator from battleMin to
  // battleMax inclusive; 0 when the gun has no row.
  int32_t GetTrainMissionByGun(int32_t gunid) const;

 protected:
  void OnDataLoaded() override { RebuildIndexField<int32_t>("gunId"); }
};

}  // namespace VIrizuzu
