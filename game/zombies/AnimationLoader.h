#pragma once
// The animation tables of the fifteen animation sets, read once per set and shared by every
// animation manager of the set: per set a clip map, states and transitions with their parsed
// conditions, plus the variables table all sets share. HSystem owns the one loader (animLoader).
//
// Slots hold their loaders by shared pointer and the managers look a slot up on every access, so
// a reload shows at once and a slot dropped mid-use stays alive until that use ends.
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "game/config/ConfigAnimationData.h"
#include "game/zombies/AnimationParse.h"

namespace VIrizuzu {

class AnimationConditions;
class AnimationLoader;

// One clip of a set: this set's own copy of the clip, renamed to the row's name.
struct AnimationMapData {
  int32_t id = 0;
  std::string name;
  std::shared_ptr<hm::AnimationClip> clip;  // none when the asset is missing
  hm::WrapMode wrapMode = hm::WrapMode::Default;
  int32_t layer = 0;
  int32_t eventCount = 0;  // completion events added to this copy
};

struct AnimationStateData {
  int32_t id = -1;      // -1: a slot of a malformed table that no row filled
  std::string name;
  int32_t animID = -1;  // row of the clip in the set's map
  AnimationStateType type = AnimationStateType::None;
  float speed = 1.0f;   // a Move state's reference speed
  std::vector<float> eventInfos;
};

struct AnimationTransitionData {
  int32_t id = 0;
  int32_t sourceStateID = 0;  // -1: any state
  int32_t destStateID = 0;
  std::string condition;
  AnimPlayMode playMode = AnimPlayMode::CrossFade;
  float fadeLength = 0.0f;
};

class AnimationVarsLoader {
 public:
  std::unordered_map<std::string, bool> boolVar;
  std::unordered_map<std::string, int32_t> intVar;
  std::unordered_map<std::string, float> floatVar;

  // Bools start true, ints 0, floats 0; a name may occur once per type.
  void LoadVariable(const std::string& varFN);
  void UnLoad();
  int count() const { return static_cast<int>(boolVar.size() + intVar.size() + floatVar.size()); }
};

class AnimationMapLoader {
 public:
  explicit AnimationMapLoader(int32_t gState) : globalSateIdx(gState) {}
  int32_t globalSateIdx;
  std::vector<AnimationMapData> animData;  // row order
  std::shared_ptr<hm::AnimationClip> clip;  // the clip loaded last

  void LoadAllAnimationInFile(const std::string& animFN);
  // A copy of the clip asset at that path, or none.
  std::shared_ptr<hm::AnimationClip> LoadAnim(const std::string& animName);
  void UnLoad() { animData.clear(); }
  int count() const { return static_cast<int>(animData.size()); }
};

class AnimationStatesLoader {
 public:
  explicit AnimationStatesLoader(int32_t gState) : globalSateIdx(gState) {}
  int32_t globalSateIdx;
  std::vector<AnimationStateData> stateData;  // indexed by state id
  std::vector<int32_t> stateMoveType, stateAttackType, stateThrowType, stateBehitType, stateDeadType,
      statePowHitType;
  int32_t defaultState = -1;

  // Ids must be 0 to n-1, each once.
  void LoadAllState(const std::string& stateFN);
  // The cached list for the six common kinds, a new one for the others, empty for None.
  std::vector<int32_t> GetListStateType(AnimationStateType stype) const;
  void UnLoad();
  int count() const { return static_cast<int>(stateData.size()); }

 private:
  std::vector<int32_t> GenListStateType(AnimationStateType stype) const;
};

class AnimationTransitionsLoader {
 public:
  AnimationTransitionsLoader(int32_t gState, AnimationLoader& loader);
  ~AnimationTransitionsLoader();
  int32_t globalSateIdx;
  std::vector<AnimationTransitionData> transData;  // row order; a row's id is its row number
  std::map<int32_t, std::unique_ptr<AnimationConditions>> transCon;
  std::vector<int32_t> listAnyStateTransID;

  // Needs the set's states; loads its map on demand for exit times.
  void LoadAllTransition(const std::string& transFN);
  void ParseCondition();
  void InitListAnyStateTransID();
  // Clip lengths in seconds; throws AnimationTableError when the state or its clip is missing.
  float GetStateTime(int32_t stateID) const;
  float GetClipTime(int32_t animID) const;
  void UnLoad();
  int count() const { return static_cast<int>(transData.size()); }

 private:
  AnimationLoader& loader_;
};

class AnimationLoader {
 public:
  static constexpr int kSlots = AnimConst::ANIM_NAME_OF_GLOBAL_STATE;

  AnimationLoader();
  ~AnimationLoader();
  AnimationLoader(const AnimationLoader&) = delete;
  AnimationLoader& operator=(const AnimationLoader&) = delete;

  // HSystem's loader, created when missing; none without HSystem.
  static AnimationLoader* Current();

  std::shared_ptr<AnimationVarsLoader> animVars;
  std::array<std::shared_ptr<AnimationMapLoader>, kSlots> animMap;
  std::array<std::shared_ptr<AnimationStatesLoader>, kSlots> animStates;
  std::array<std::shared_ptr<AnimationTransitionsLoader>, kSlots> animTrans;

  void LoadAll();
  void LoadAllVariables() { LoadVariables(); }
  void LoadVariables();
  // The preloaded sets only.
  void LoadAllAnimation();
  void LoadAllStates();
  void LoadAllTransitions();
  // One slot, replacing its loader; a slot outside 0 to 14 is logged and ignored.
  void LoadAnimation(int32_t gStates);
  void LoadStates(int32_t gStates);
  void LoadTransitions(int32_t gState);
  // Every set that is not preloaded.
  void UnLoadAllAnimation();
  void UnLoadAllStates();
  void UnLoadAllTransitions();
  void UnLoadAnimation(int32_t gStates);
  void UnLoadStates(int32_t gStates);
  void UnLoadTransitions(int32_t gState);
  void UnLoad();

  static bool IsSlot(int32_t gState) { return gState >= 0 && gState < kSlots; }
  // The slot's loaders, or none (slot empty or outside 0 to 14).
  std::shared_ptr<AnimationMapLoader> Map(int32_t gState) const;
  std::shared_ptr<AnimationStatesLoader> States(int32_t gState) const;
  std::shared_ptr<AnimationTransitionsLoader> Transitions(int32_t gState) const;
  // The same, loading an empty slot first.
  std::shared_ptr<AnimationMapLoader> MapLoaded(int32_t gState);
  std::shared_ptr<AnimationStatesLoader> StatesLoaded(int32_t gState);
  std::shared_ptr<AnimationTransitionsLoader> TransitionsLoaded(int32_t gState);
};

}  // namespace VIrizuzu
