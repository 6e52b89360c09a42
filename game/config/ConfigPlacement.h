#pragma once
// Where the player stands in a battle scene and how far it may look around, the scripted moves
// between waves, the map positions of battles with the scene each is played in, view limits and
// switch angles per scene or map, and a random pick among scene names.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Random.h"
#include "engine/core/math/Vector.h"
#include "game/framework/tables/GConfigDataTable.h"

namespace VIrizuzu {

// One standing point of the player in a scene.
struct ConfigPlayerPositionRecord {
  uint16_t PlayerPosId = 0;
  uint16_t SceneId = 0;   // SceneID
  uint16_t PosIndex = 0;  // the point's number within its scene
  float PosX = 0;
  float PosY = 0;
  float PosZ = 0;
  float RotateMinX = 0;
  float RotateMaxX = 0;
  float RotateMinY = 0;
  float RotateMaxY = 0;
  float PlayerY = 0;  // default facing, degrees about the vertical axis
  float SwitchL = 0;  // facing of the left, middle and right switch directions; the switch
  float SwitchM = 0;  // button shows only when left and right differ
  float SwitchR = 0;
  uint8_t Random = 0;  // 1: zombies appear at random points around their spawn points

  hm::Vector3 position() const { return {PosX, PosY, PosZ}; }

  HM_TABLE_RECORD(ConfigPlayerPositionRecord, HM_COL(PlayerPosId), HM_COL(SceneId), HM_COL(PosIndex),
                  HM_COL(PosX), HM_COL(PosY), HM_COL(PosZ), HM_COL(RotateMinX), HM_COL(RotateMaxX),
                  HM_COL(RotateMinY), HM_COL(RotateMaxY), HM_COL(PlayerY), HM_COL(SwitchL),
                  HM_COL(SwitchM), HM_COL(SwitchR), HM_COL(Random))
};

class ConfigPlayerPosition : public GFramework::GConfigDataTable<ConfigPlayerPositionRecord> {
 public:
  ConfigPlayerPosition() : GConfigDataTable("ConfigPlayerPosition") {}
  // The first point in file order with that scene and index.
  RecordPtr GetConfigBySceneId(uint16_t sceneid, uint16_t pos) const;
  RecordPtr GetConfigPlayerPosRecordById(uint16_t id) const;

 protected:
  void OnDataLoaded() override { RebuildIndexField<uint16_t>("PlayerPosId"); }
};

// One scripted move of the player: when the wave numbered Wave comes next, the player moves to
// point PlayerPos of scene SceneId instead of pausing.
struct PlayerMovingRecord {
  uint16_t Id = 0;  // move set: a battle's PlayerMoveId
  uint16_t Wave = 0;
  uint16_t SceneId = 0;
  uint16_t PlayerPos = 0;
  float Speed = 0;

  HM_TABLE_RECORD(PlayerMovingRecord, HM_COL(Id), HM_COL(Wave), HM_COL(SceneId), HM_COL(PlayerPos),
                  HM_COL(Speed))
};

class ConfigPlayerMoving : public GFramework::GConfigDataTable<PlayerMovingRecord> {
 public:
  ConfigPlayerMoving() : GConfigDataTable("ConfigPlayerMoving") {}
  // The moves of the set in file order (empty when none).
  RecordList GetConfigsById(uint16_t id) const;

 protected:
  void OnDataLoaded() override { RebuildIndexField<uint16_t>("Id"); }
};

// A battle's position on the map and the scene it is played in.
struct PositionConfig {
  uint8_t idPosition = 0;
  uint8_t Pos = 0;
  std::string type;
  uint16_t idScene = 0;  // SceneID
  uint16_t nameIDAtPos = 0;  // text id of the place's name
  std::string picAtPos;      // picture sprite; the banner variant adds the digit 0
  std::string highlight;
  float highlightPosX = 0;
  float highlightPosY = 0;

  HM_TABLE_RECORD(PositionConfig, HM_COL(idPosition), HM_COL(Pos), HM_COL(type).Null(""), HM_COL(idScene),
                  HM_COL(nameIDAtPos), HM_COL(picAtPos).Null(""), HM_COL(highlight).Null(""),
                  HM_COL(highlightPosX).Null(0), HM_COL(highlightPosY).Null(0))
};

class ConfigPosition : public GFramework::GConfigDataTable<PositionConfig> {
 public:
  ConfigPosition() : GConfigDataTable("ConfigPosition") {}
  RecordPtr GetConfigByID(uint8_t idPosition) const;

 protected:
  void OnDataLoaded() override { RebuildIndexField<uint8_t>("idPosition"); }
};

struct ConfigSceneRotateRecord {
  uint16_t IDScene = 0;
  float minX = 0;
  float maxX = 0;
  float minY = 0;
  float maxY = 0;
  float PlayerY = 0;

  HM_TABLE_RECORD(ConfigSceneRotateRecord, HM_COL(IDScene), HM_COL(minX), HM_COL(maxX), HM_COL(minY),
                  HM_COL(maxY), HM_COL(PlayerY))
};

class ConfigSceneRotate : public GFramework::GConfigDataTable<ConfigSceneRotateRecord> {
 public:
  ConfigSceneRotate() : GConfigDataTable("ConfigSceneRotate") {}
  RecordPtr GetConfigSceneRotateRecordByIDScene(uint16_t IDScene) const;

 protected:
  void OnDataLoaded() override { RebuildIndexField<uint16_t>("IDScene"); }
};

struct SwitchDirectionConfig {
  int32_t IDMap = 0;
  float L = 0;
  float M = 0;
  float R = 0;

  HM_TABLE_RECORD(SwitchDirectionConfig, HM_COL(IDMap), HM_COL(L), HM_COL(M), HM_COL(R))
};

class ConfigSwitchDirection : public GFramework::GConfigDataTable<SwitchDirectionConfig> {
 public:
  ConfigSwitchDirection() : GConfigDataTable("ConfigSwitchDirection") {}
  RecordPtr GetConfigByMapID(int32_t IDMap) const;

 protected:
  void OnDataLoaded() override { RebuildIndexField<int32_t>("IDMap"); }
};

struct OBRandomSceneConfig {
  int32_t tt = 0;
  std::string name;  // scene name

  HM_TABLE_RECORD(OBRandomSceneConfig, GFramework::CommentLines{}, HM_COL(tt), HM_COL(name))
};

class ConfigOBRandomScene : public GFramework::GConfigDataTable<OBRandomSceneConfig> {
 public:
  ConfigOBRandomScene() : GConfigDataTable("ConfigOBRandomScene") {}
  // A scene name drawn uniformly with the table's own generator; empty when the table has no rows.
  std::string GetRandomName();

  hm::SystemRandom ran;  // seeded from the clock

 protected:
  void OnDataLoaded() override { RebuildIndexField<int32_t>("tt"); }
};

}  // namespace VIrizuzu
