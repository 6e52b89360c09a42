#pragma once
// The tables of the table-driven zombie animation: per movement kind its clips, states and
// transitions, plus the variables the transition conditions test, and the fixed list of which
// files belong to which kind. The animation loader reads them straight through ConfigLoader and
// keeps its own copies; the tables themselves are short-lived.
#include <array>
#include <cstdint>
#include <string>
#include <utility>

#include "game/framework/tables/GConfigDataTable.h"

namespace VIrizuzu {

// The movement kinds; 0 to 14 have table sets, Singer and Sailor animate without them.
enum class AnimGlobalState : int32_t {
  Walk = 0, Crawl = 1, BringShield = 2, Fly = 3, CrawlCeiling = 4, Boss = 5, Dog = 6, Desmodus = 7,
  Boomer = 8, Troll = 9, Toad = 10, Butcher = 11, Scientist = 12, Chief = 13, Queen = 14, Singer = 15,
  Sailor = 16
};

// One clip of a set.
struct AnimationDataRecord {
  int32_t id = 0;
  std::string name;
  std::string fileName;
  std::string wrapMode;
  int32_t layer = 0;

  HM_TABLE_RECORD(AnimationDataRecord, GFramework::CommentLines{}, HM_COL(id), HM_COL(name),
                  HM_COL(fileName), HM_COL(wrapMode), HM_COL(layer))
};

// One state: the clip it plays and its kind.
struct StateDataRecord {
  int32_t id = 0;
  std::string name;
  int32_t animID = 0;  // id of the clip
  std::string type;

  HM_TABLE_RECORD(StateDataRecord, GFramework::CommentLines{}, HM_COL(id), HM_COL(name), HM_COL(animID),
                  HM_COL(type))
};

// One transition between states, with the condition text the animation system parses.
struct TransitionDataRecord {
  int32_t id = 0;
  int32_t sourceStateID = 0;  // -1: any state
  int32_t destStateID = 0;
  std::string condition;
  std::string playMode;
  float fadeLength = 0;

  HM_TABLE_RECORD(TransitionDataRecord, GFramework::CommentLines{}, HM_COL(id), HM_COL(sourceStateID),
                  HM_COL(destStateID), HM_COL(condition), HM_COL(playMode), HM_COL(fadeLength))
};

// One variable the conditions test, with its value type.
struct VariableDataRecord {
  std::string name;
  std::string type;

  HM_TABLE_RECORD(VariableDataRecord, GFramework::CommentLines{}, HM_COL(name), HM_COL(type))
};

class AnimationData : public GFramework::GConfigDataTable<AnimationDataRecord> {
 public:
  AnimationData() : GConfigDataTable("AnimationData") {}
  RecordPtr GetConfigGunByID(int32_t ID) const;
  RecordPtr GetConfigGunByName(const std::string& name) const;
  // A new list of every row in file order.
  RecordList GetListRecord() const { return records(); }

 protected:
  void OnDataLoaded() override;
};

class StateData : public GFramework::GConfigDataTable<StateDataRecord> {
 public:
  StateData() : GConfigDataTable("StateData") {}
  RecordPtr GetConfigGunByID(int32_t ID) const;
  RecordPtr GetConfigGunByName(const std::string& name) const;
  RecordList GetListRecord() const { return records(); }

 protected:
  void OnDataLoaded() override;
};

class TransitionData : public GFramework::GConfigDataTable<TransitionDataRecord> {
 public:
  TransitionData() : GConfigDataTable("TransitionData") {}
  RecordPtr GetConfigGunByID(int32_t ID) const;
  RecordList GetListRecord() const { return records(); }

 protected:
  void OnDataLoaded() override { RebuildIndexField<int32_t>("id"); }
};

class VariableData : public GFramework::GConfigDataTable<VariableDataRecord> {
 public:
  VariableData() : GConfigDataTable("VariableData") {}
  RecordPtr GetConfigGunByName(const std::string& name) const;
  RecordList GetListRecord() const { return records(); }

 protected:
  void OnDataLoaded() override { RebuildIndexField<std::string>("name"); }
};

// The files of one movement kind. isNeedLoaded puts the kind in the set loaded all at once; the
// others are loaded one at a time and dropped again by the unload of all such kinds.
struct AnimConfig {
  std::string animMapFilename;
  std::string animStateFilename;
  std::string animTransFilename;
  bool isNeedLoaded = false;

  AnimConfig() = default;
  AnimConfig(std::string map, std::string states, std::string transitions, bool needLoaded)
      : animMapFilename(std::move(map)), animStateFilename(std::move(states)),
        animTransFilename(std::move(transitions)), isNeedLoaded(needLoaded) {}
};

struct AnimConst {
  static constexpr int ANIM_ANY_STATE = -1;
  static constexpr int ANIM_NAME_OF_GLOBAL_STATE = 15;
  // The path the loaders treat as "this kind has no table".
  static constexpr const char* kNoTable = "empty";
  static constexpr const char* animVarFilename = "Config/Animation/Variables";
  // Indexed by AnimGlobalState 0 to 14.
  static const std::array<AnimConfig, ANIM_NAME_OF_GLOBAL_STATE>& animCof();
};

}  // namespace VIrizuzu
