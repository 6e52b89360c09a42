#pragma once
// Zombie tables: the zombies with their health per body part, damage, speed, armour and equipment;
// the scripted behaviours a mission gives them, the conditions that end a behaviour and the named
// points they move to; the cards of the zombie preview; and two tables kept ready for tools (the
// health of zombie kinds, the step length and time of walk animations).
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/math/Vector.h"
#include "game/framework/tables/GConfigDataTable.h"

namespace VIrizuzu {

// What a scripted behaviour makes the zombie do.
enum class ZombieBehavior : int32_t { None = 0, Stand = 1, Move = 2, Attack = 3, Teleport = 4 };
// What the zombie does once its behaviour ends.
enum class EndAction : int32_t { None = 0, Escape = 1, Disappear = 2 };
// The conditions that end a behaviour.
enum class TriggerBehavior : int32_t { Time = 1, Behit = 2, ReachTarget = 3, HPZombie = 4, HPTarget = 5, PlayerShot = 6 };

struct ZombieRecord {
  int32_t zombieId = 0;
  uint16_t zombieType = 0;  // ZombieModel: selects model, animation kind and state manager
  std::string name;
  int32_t totalHP = 0;
  int32_t headHP = 0;
  int32_t bodyHP = 0;
  int32_t lArmHP = 0;
  int32_t rArmHP = 0;
  int32_t lLegHP = 0;
  int32_t rLegHP = 0;
  int32_t damage = 0;
  int32_t attackSpeed = 0;
  uint16_t hatId = 0;     // equipment id; 0 none
  uint16_t shieldId = 0;  // equipment id; 0 none
  std::string strLocalScale;  // "x;y;z"
  hm::Vector3 localScale;     // from strLocalScale (ParseData); zero until then
  float giftPercent = 0;
  float moveSpeed = 0;
  int32_t armor = 0;
  float speedRegenArmor = 0;
  float rightAimBoss = 0;

  // localScale from the first three ';'-separated parts of strLocalScale; fewer parts leave it as
  // it is. Throws GFramework::TableReadError when one of the three is not a number.
  void ParseData();

  HM_TABLE_RECORD(ZombieRecord, HM_COL(zombieId), HM_COL(zombieType), HM_COL(name).Null(""),
                  HM_COL(totalHP), HM_COL(headHP), HM_COL(bodyHP), HM_COL(lArmHP), HM_COL(rArmHP),
                  HM_COL(lLegHP), HM_COL(rLegHP), HM_COL(damage), HM_COL(attackSpeed), HM_COL(hatId),
                  HM_COL(shieldId), HM_COL(strLocalScale).Null(""), HM_COL(giftPercent),
                  HM_COL(moveSpeed), HM_COL(armor), HM_COL(speedRegenArmor), HM_COL(rightAimBoss))
};

class ConfigZombie : public GFramework::GConfigDataTable<ZombieRecord> {
 public:
  ConfigZombie() : GConfigDataTable("ConfigZombie") {}
  RecordPtr GetZombieRecord(int32_t zombieId) const;

 protected:
  void OnDataLoaded() override;
};

// The health of a zombie kind (kept ready; nothing reads it).
struct ZombieType {
  int32_t zombieType = 0;
  std::string name;
  int32_t totalHP = 0;
  int32_t headHP = 0;
  int32_t bodyHP = 0;
  int32_t lArmHP = 0;
  int32_t rArmHP = 0;
  int32_t lLegHP = 0;
  int32_t rLegHP = 0;
  int32_t damage = 0;
  int32_t attackSpeed = 0;

  HM_TABLE_RECORD(ZombieType, GFramework::CommentLines{}, HM_COL(zombieType), HM_COL(name),
                  HM_COL(totalHP), HM_COL(headHP), HM_COL(bodyHP), HM_COL(lArmHP), HM_COL(rArmHP),
                  HM_COL(lLegHP), HM_COL(rLegHP), HM_COL(damage), HM_COL(attackSpeed))
};

class ConfigZombieType : public GFramework::GConfigDataTable<ZombieType> {
 public:
  ConfigZombieType() : GConfigDataTable("ConfigZombieType") {}
  RecordPtr GetZombieType(int32_t zombieType) const;

 protected:
  void OnDataLoaded() override { RebuildIndexField<int32_t>("zombieType"); }
};

struct ConfigZombieBehaviorRecord {
  int32_t Id = 0;        // a mission row's strAction lists these
  int32_t Behavior = 0;  // ZombieBehavior
  std::string Target;    // Name of a target point (the Teleport destination)
  float Param = 0;
  int32_t EndAction = 0;              // VIrizuzu::EndAction
  std::string ChangeBehaviorTrigger;  // trigger ids separated by ';'

  HM_TABLE_RECORD(ConfigZombieBehaviorRecord, HM_COL(Id).Null(0), HM_COL(Behavior).Null(0),
                  HM_COL(Target).Null(""), HM_COL(Param).Null(0), HM_COL(EndAction).Null(0),
                  HM_COL(ChangeBehaviorTrigger).Null(""))
};

class ConfigZombieBehavior : public GFramework::GConfigDataTable<ConfigZombieBehaviorRecord> {
 public:
  ConfigZombieBehavior() : GConfigDataTable("ConfigZombieBehavior") {}
  RecordPtr GetRecordById(int32_t id) const;

 protected:
  void OnDataLoaded() override { RebuildIndexField<int32_t>("Id"); }
};

struct ConfigBehaviorTriggerRecord {
  int32_t Id = 0;
  int32_t Condition = 0;  // TriggerBehavior
  float Param = 0;        // threshold of the condition

  HM_TABLE_RECORD(ConfigBehaviorTriggerRecord, HM_COL(Id), HM_COL(Condition), HM_COL(Param))
};

class ConfigBehaviorTrigger : public GFramework::GConfigDataTable<ConfigBehaviorTriggerRecord> {
 public:
  ConfigBehaviorTrigger() : GConfigDataTable("ConfigBehaviorTrigger") {}
  RecordPtr GetRecordById(int32_t id) const;

 protected:
  void OnDataLoaded() override { RebuildIndexField<int32_t>("Id"); }
};

struct ConfigZombieTargetPosRecord {
  int32_t Id = 0;
  std::string Name;
  float PosX = 0;
  float PosY = 0;
  float PosZ = 0;
  float Radius = 1;  // a teleported zombie lands within this radius of the point

  HM_TABLE_RECORD(ConfigZombieTargetPosRecord, HM_COL(Id).Null(0), HM_COL(Name).Null(""),
                  HM_COL(PosX).Null(0), HM_COL(PosY).Null(0), HM_COL(PosZ).Null(0), HM_COL(Radius).Null(1))
};

class ConfigZombieTargetPos : public GFramework::GConfigDataTable<ConfigZombieTargetPosRecord> {
 public:
  ConfigZombieTargetPos() : GConfigDataTable("ConfigZombieTargetPos") {}
  RecordPtr GetRecordById(int32_t id) const;
  // The first point in file order of exactly that name.
  RecordPtr GetRecordByName(const std::string& name) const;

 protected:
  void OnDataLoaded() override { RebuildIndexField<int32_t>("Id"); }
};

// One card of the zombie preview.
struct InfoZBConfig {
  uint8_t TypeZombie = 0;
  uint8_t HaveHat = 0;
  uint8_t HaveShield = 0;
  int16_t IdString = 0;  // text id
  std::string des;
  std::string keyFind;  // kind, hat and shield in decimal, joined: kind 12 with a hat gives "1210"

  HM_TABLE_RECORD(InfoZBConfig, HM_COL(TypeZombie), HM_COL(HaveHat).Null(0), HM_COL(HaveShield).Null(0),
                  HM_COL(IdString), HM_COL(des).Null(""), HM_COL(keyFind).Ignored())
};

class ConfigInfoZB : public GFramework::GConfigDataTable<InfoZBConfig> {
 public:
  ConfigInfoZB() : GConfigDataTable("ConfigInfoZB") {}
  RecordPtr GetConfigByKeyFind(const std::string& keyFind) const;

 protected:
  void OnDataLoaded() override;
};

// One walk animation step of a zombie kind (kept ready; nothing reads it). id is
// zombieType x 100 + animType x 10 + speedType.
struct StepDistance {
  int32_t id = 0;
  int32_t zombieType = 0;
  int32_t animType = 0;
  int32_t speedType = 0;
  float distance = 0;  // length of one step
  float time = 0;      // duration of that step

  HM_TABLE_RECORD(StepDistance, GFramework::HeaderLines{2}, HM_COL(id), HM_COL(zombieType),
                  HM_COL(animType), HM_COL(speedType), HM_COL(distance), HM_COL(time))
};

class ConfigStepDistance : public GFramework::GConfigDataTable<StepDistance> {
 public:
  ConfigStepDistance() : GConfigDataTable("ConfigStepDistance") {}
  RecordPtr GetStepDistance(int32_t id) const;
  RecordPtr GetStepDistancebyTypes(int32_t zombieType, int32_t animType, int32_t speedType) const;
  // distance / time of that step; 0 when the table lacks it or its time is not above 0.
  float GetSpeed(int32_t zombieType, int32_t animType, int32_t speedType) const;

 protected:
  void OnDataLoaded() override { RebuildIndexField<int32_t>("id"); }
};

}  // namespace VIrizuzu
