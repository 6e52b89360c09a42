#pragma once
// Things placed in battle scenes and what they drop: the points of shootable environment objects
// and of gifts (each drawn without repetition per scene), the rewards of battle gifts and the
// live event's token drops, the people the player protects and where they stand, the map scenes'
// event decorations, fences, and the effect and sound resources by id.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math/Vector.h"
#include "game/framework/tables/GConfigDataTable.h"

namespace hm {
class SystemRandom;
}

namespace VIrizuzu {

enum class eEnvironment : int32_t { FuelTank = 0, LiquidNitrogen = 1, EventObject = 2 };

enum class eTypeGiftReward : uint8_t {
  GameMoney = 0, PayMoney = 1, Grenades = 2, AidKit = 3, Event = 4, InfinityBulletLimited = 5,
  NoReloadLimited = 6, BoostDamage = 7, BoostCritical = 8, BoostFireRate = 9, CrossbowPiece = 10,
  CrossbowArrow = 11, PvPMedal = 12
};

// Hands out a scene's points in random order, each once before any comes again. The last point of
// the remaining list is only handed out once it is the only one left.
template <class Table>
class SceneDraw {
 public:
  using RecordPtr = typename Table::RecordPtr;
  // Scene to the points of that scene not yet handed out; kept across battles in the scene.
  std::map<int32_t, typename Table::RecordList> temp;

  RecordPtr Next(const Table& table, int32_t scene);
};

struct ConfigEnvironmentPositionRecord {
  uint16_t ID = 0;
  uint16_t IDScene = 0;
  float pX = 0;
  float pY = 0;
  float pZ = 0;
  hm::Vector3 position;  // (pX, pY, pZ), set after loading
  int32_t iTypeEnviroment = 0;
  eEnvironment typeEnviroment = eEnvironment::FuelTank;  // from iTypeEnviroment when it names a kind

  void ParseData();

  HM_TABLE_RECORD(ConfigEnvironmentPositionRecord, HM_COL(ID), HM_COL(IDScene), HM_COL(pX), HM_COL(pY),
                  HM_COL(pZ), HM_COL(iTypeEnviroment))
};

class ConfigEnvironmentPosition : public GFramework::GConfigDataTable<ConfigEnvironmentPositionRecord> {
 public:
  ConfigEnvironmentPosition() : GConfigDataTable("ConfigEnvironmentPosition") {}
  RecordPtr GetConfigById(uint16_t id) const;
  // The scene's points in file order; none when the scene has none.
  std::optional<RecordList> GetConfigByIDScene(uint16_t iDScene) const;
  // The scene's next point of the draw without repetition (HSystem's generator); none without points.
  RecordPtr GetRadomPosition(uint16_t iDScene);
  int GetMaxNumberEnvironmentInScence(uint16_t IDScene) const;

  SceneDraw<ConfigEnvironmentPosition> draw;

 protected:
  void OnDataLoaded() override;
};

struct ConfigGiftPositionRecord {
  int32_t ID = 0;
  int32_t IDScene = 0;
  float pX = 0;
  float pY = 0;
  float pZ = 0;
  hm::Vector3 position;

  void ParseData() { position = {pX, pY, pZ}; }

  HM_TABLE_RECORD(ConfigGiftPositionRecord, HM_COL(ID), HM_COL(IDScene), HM_COL(pX), HM_COL(pY), HM_COL(pZ))
};

// Kept ready; nothing loads it.
class ConfigGiftPosition : public GFramework::GConfigDataTable<ConfigGiftPositionRecord> {
 public:
  ConfigGiftPosition() : GConfigDataTable("ConfigGiftPosition") {}
  std::optional<RecordList> GetConfigByIDScene(int32_t iDScene) const;
  RecordPtr GetRadomPosition(int32_t iDScene);

  SceneDraw<ConfigGiftPosition> draw;

 protected:
  void OnDataLoaded() override;
};

struct ConfigGiftRewardRecord {
  uint8_t ID = 0;
  uint8_t Type = 0;  // eTypeGiftReward
  eTypeGiftReward typeGiftReward = eTypeGiftReward::GameMoney;
  uint16_t value = 0;
  float percent = 0;  // weight in the draw
  hm::Vector3 position;

  // Sets typeGiftReward from Type; answers percent.
  float ParseData();

  HM_TABLE_RECORD(ConfigGiftRewardRecord, HM_COL(ID), HM_COL(Type), HM_COL(value), HM_COL(percent))
};

class ConfigGiftReward : public GFramework::GConfigDataTable<ConfigGiftRewardRecord> {
 public:
  ConfigGiftReward() : GConfigDataTable("ConfigGiftReward") {}

  // A row drawn by percent with HSystem's generator; none when the table is empty.
  RecordPtr GetRadomReward() const;
  // The same draw from a caller's own generator.
  RecordPtr GetRadomReward(hm::SystemRandom& random) const;
  // The row a draw r lands on: the first whose running range [sum, sum + percent) holds r.
  RecordPtr GetRewardAtDraw(int32_t r) const;
  // A zombie's own gift chance gives nothing.
  std::vector<RecordPtr> GetRadomZombieGiftReward(float percent) const;
  // One live-event token.
  static RecordPtr GetEventReward();
  // The live event's token drop of a zombie kill (the engine's generator).
  static RecordPtr GetEventRewardZombieClover();
  // The live event's token drop of a boss kill: the remainder below ten, then ten equal records.
  static std::vector<RecordPtr> GetEventRewardBossClover();

  // Tokens of a zombie kill for a draw of 0 to 99: through the event's (chance, amount) pairs when
  // it has them, else 3, 2, 1 or 0 for draws below 10, 30, 60 and the rest.
  static int32_t ZombieCloverTokens(int32_t draw, const std::vector<int32_t>* dropRate);
  // The boss-kill records for `tokens` in all.
  static std::vector<RecordPtr> BossCloverRecords(int32_t tokens);

  float sumPercent = 0;

 protected:
  void OnDataLoaded() override;
};

struct ConfigGiftRouteRecord {
  int32_t index = 0;
  float speed = 0;
  float alphaSpeed = 0;
  float timeSpawn = 0;
  float alphaTimeSpawn = 0;

  HM_TABLE_RECORD(ConfigGiftRouteRecord, HM_COL(index), HM_COL(speed), HM_COL(alphaSpeed), HM_COL(timeSpawn),
                  HM_COL(alphaTimeSpawn))
};

// Kept ready; the registry serves none.
class ConfigGiftRoute : public GFramework::GConfigDataTable<ConfigGiftRouteRecord> {
 public:
  ConfigGiftRoute() : GConfigDataTable("ConfigGiftRoute") {}
  // index to row (a later row replaces an earlier one); none when the table has no rows.
  std::optional<std::map<int32_t, RecordPtr>> GetDicRecord() const;

 protected:
  void OnDataLoaded() override { RebuildIndexField<int32_t>("index"); }
};

struct ConfigGiftRouteRewardRecord {
  int32_t ID = 0;
  int32_t Type = 0;
  eTypeGiftReward typeGiftReward = eTypeGiftReward::GameMoney;
  int32_t value = 0;
  float percent = 0;
  hm::Vector3 position;

  float ParseData();

  HM_TABLE_RECORD(ConfigGiftRouteRewardRecord, HM_COL(ID), HM_COL(Type), HM_COL(value), HM_COL(percent))
};

// Kept ready; the registry serves none.
class ConfigGiftRouteReward : public GFramework::GConfigDataTable<ConfigGiftRouteRewardRecord> {
 public:
  ConfigGiftRouteReward() : GConfigDataTable("ConfigGiftRouteReward") {}
  RecordPtr GetRadomReward() const;
  RecordPtr GetRewardAtDraw(int32_t r) const;
  // A draw of 0 to 99 (HSystem's generator) above `percent` gives none, else GetRadomReward.
  RecordPtr GetRadomZombieGiftReward(int32_t percent) const;

  float sumPercent = 0;

 protected:
  void OnDataLoaded() override;
};

// A person the player protects.
struct ConfigVictimRecord {
  int32_t Id = 0;
  std::string Name;
  int32_t HP = 0;
  float Radius = 0;  // attacking zombies head for this radius around it
  std::string Path;  // its template
  int32_t NameDisplayId = 0;

  HM_TABLE_RECORD(ConfigVictimRecord, HM_COL(Id), HM_COL(Name), HM_COL(HP), HM_COL(Radius), HM_COL(Path),
                  HM_COL(NameDisplayId))
};

class ConfigVictim : public GFramework::GConfigDataTable<ConfigVictimRecord> {
 public:
  ConfigVictim() : GConfigDataTable("ConfigVictim") {}
  RecordPtr GetRecordById(int32_t id) const;
  RecordPtr GetRecordByName(const std::string& name) const;

 protected:
  void OnDataLoaded() override { RebuildIndexField<int32_t>("Id"); }
};

// Where a victim stands; Id is the protect challenge's npcid.
struct ConfigVictimOnMapRecord {
  int32_t Id = 0;
  int32_t VictimId = 0;
  int32_t Rotate = 0;  // degrees
  float PosX = 0;
  float PosY = 0;
  float PosZ = 0;
  float HPBias = 0;  // factor on its health

  HM_TABLE_RECORD(ConfigVictimOnMapRecord, HM_COL(Id), HM_COL(VictimId), HM_COL(Rotate), HM_COL(PosX),
                  HM_COL(PosY), HM_COL(PosZ), HM_COL(HPBias))
};

class ConfigVictimOnMap : public GFramework::GConfigDataTable<ConfigVictimOnMapRecord> {
 public:
  ConfigVictimOnMap() : GConfigDataTable("ConfigVictimOnMap") {}
  RecordPtr GetRecordById(int32_t id) const;
  // Every placement with that id, in file order.
  RecordList GetRecordByMission(int32_t npc) const;

 protected:
  void OnDataLoaded() override { RebuildIndexField<int32_t>("Id"); }
};

struct DecorRecord {
  int32_t decorID = 0;
  std::string decorName;
  int32_t mapID = 0;
  std::string mapName;
  float posX = 0;
  float posY = 0;
  float posZ = 0;

  // "ConfigDecor:" and one "--- column:value" line per column.
  std::string PrintDebug() const;

  HM_TABLE_RECORD(DecorRecord, HM_COL(decorID), HM_COL(decorName), HM_COL(mapID), HM_COL(mapName),
                  HM_COL(posX), HM_COL(posY), HM_COL(posZ))
};

// The live event's map decoration; the bundle loader fills the registry's field.
class ConfigDecor : public GFramework::GConfigDataTable<DecorRecord> {
 public:
  ConfigDecor() : GConfigDataTable("ConfigDecor") {}
  RecordPtr GetIDDecor(int32_t decorID) const;
  RecordList GetDecorByMapID(int32_t mapID) const;

 protected:
  void OnDataLoaded() override;
};

struct FenceConfig {
  int32_t idFence = 0;
  int32_t HP = 0;

  HM_TABLE_RECORD(FenceConfig, HM_COL(idFence), HM_COL(HP))
};

// Kept ready; nothing loads it.
class ConfigFence : public GFramework::GConfigDataTable<FenceConfig> {
 public:
  ConfigFence() : GConfigDataTable("ConfigFence") {}
  RecordPtr GetFenceBygId(int32_t idFence) const;

 protected:
  void OnDataLoaded() override { RebuildIndexField<int32_t>("idFence"); }
};

// An effect ("eff": the effect pool preloads num instances) or a sound ("sound": the sound
// manager preloads the clip) by its EffectID.
struct EffConfig {
  uint16_t id = 0;
  std::string type;
  std::string path;
  std::string des;
  uint8_t num = 0;

  HM_TABLE_RECORD(EffConfig, HM_COL(id), HM_COL(type), HM_COL(path), HM_COL(des), HM_COL(num))
};

class ConfigEff : public GFramework::GConfigDataTable<EffConfig> {
 public:
  ConfigEff() : GConfigDataTable("ConfigEff") {}
  // The path of that id; empty when there is none.
  std::string GetPathByName(int32_t id) const;
  const RecordList& GetAllConfig() const { return records(); }

 protected:
  void OnDataLoaded() override { RebuildIndexField<uint16_t>("id"); }
};

}  // namespace VIrizuzu
