#pragma once
// One zombie's table-driven animation: a state machine over its set's clips that the state
// manager steers by writing variables, played through the object's ClipPlayer. Transitions are
// evaluated only on dirty updates (a variable was written or the state's clip played out); each
// switch is reported through OnStateChanged.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/config/ConfigAnimationData.h"
#include "game/zombies/AnimationConditions.h"
#include "game/zombies/AnimationLoader.h"
#include "game/zombies/ZombieStateTypes.h"

namespace hm {
class ClipPlayer;
class ClipState;
class SceneObject;
}  // namespace hm

namespace VIrizuzu {

class AnimationManager;

// This zombie's variables and where it stands in its state machine.
class AnimationVars {
 public:
  std::unordered_map<std::string, bool> boolVar;
  std::unordered_map<std::string, int32_t> intVar;
  std::unordered_map<std::string, float> floatVar;
  AnimationManager* owner = nullptr;
  int32_t prevStateID = -1;
  int32_t curStateID = -1;
  float curStateTime = 0.0f;  // the current state's clip length, or 0
  float curDeltaTime = 0.0f;  // time spent in it, scaled by the playback factor

  // A name missing from its map throws AnimationEvalError.
  bool GetBool(const std::string& name) const;
  int32_t GetInteger(const std::string& name) const;
  float GetFloat(const std::string& name) const;
  int count() const { return static_cast<int>(boolVar.size() + intVar.size() + floatVar.size()); }
  bool ContainsVariable(const std::string& varName) const;
};

// What a state switch reports.
struct AnimationInfo {
  std::string stateName;
  float speed = 1.0f;  // playback speed of the state's clip at the switch

  enum class eAttackAnimation : int32_t {
    LeftHandDown = 0, LeftHandUp = 1, RightHandDown = 2, RightHandUp = 3, Head = 4, Throw = 5
  };
  bool IsName(std::string_view name) const { return stateName == name; }
  eAttackAnimation GetAttackAnimation() const;
};

// Views of the set's shared tables; each looks its slot up on every access.
class AnimationMap {
 public:
  AnimationMap(int32_t gState, AnimationManager* owner) : globalSateIdx(gState), owner(owner) {}
  int32_t globalSateIdx;
  AnimationManager* owner;
  // The slot's map, loaded when empty; none without a loader.
  std::shared_ptr<AnimationMapLoader> Loader() const;
  int count() const;
  float GetClipTime(int32_t animID) const;
};

class AnimationStates {
 public:
  AnimationStates(int32_t gState, AnimationManager* owner) : globalSateIdx(gState), owner(owner) {}
  int32_t globalSateIdx;
  AnimationManager* owner;
  std::shared_ptr<AnimationStatesLoader> Loader() const;  // loads an empty slot
  int count() const;
  float GetStateTime(int32_t stateID) const;
  std::vector<int32_t> GetListStateType(AnimationStateType stype) const;
  // The lowest state id of that kind; -1 for none, and always for None, Dead, ChangeState.
  int32_t GetStateType(AnimationStateType stype) const;
};

class AnimationManager {
 public:
  AnimationManager(AnimGlobalState gState, hm::SceneObject* owner);
  ~AnimationManager();
  AnimationManager(const AnimationManager&) = delete;
  AnimationManager& operator=(const AnimationManager&) = delete;

  // The per-frame step; never throws (an evaluation error is logged once per manager).
  void Update();
  void InitAppearState(AnimAppearType apType);
  void SwitchState(int32_t nextStateID);
  void SetAnimationSpeed(float animSp);

  // Every write marks the manager dirty, also when the value does not change.
  void SetBool(const std::string& name, bool value);
  void SetInteger(const std::string& name, int32_t value);
  void SetFloat(const std::string& name, float value);
  // A missing name throws AnimationEvalError.
  bool GetBool(const std::string& name) const;
  int32_t GetInteger(const std::string& name) const;
  float GetFloat(const std::string& name) const;

  // For a zombie taken from the pool: clips and events stay.
  void Reset(AnimGlobalState gState, hm::SceneObject* owner);
  // Takes the clips off the object and drops the views; the manager is not used again.
  void Deactive();

  // --- properties ---
  std::shared_ptr<AnimationMapLoader> animData() const;
  std::shared_ptr<AnimationStatesLoader> stateData() const;
  std::shared_ptr<AnimationTransitionsLoader> transData() const;
  int32_t prevStateID() const;
  int32_t curStateID() const;
  void SetCurStateID(int32_t stateID);  // the state change (no event)
  float curStateTime() const;
  float curDeltaTime() const;
  void SetCurDeltaTime(float t);
  int32_t prevAnimID() const;
  int32_t curAnimID() const;
  const std::optional<std::vector<int32_t>>* curListTransID() const;
  float curAnimSpeed() const { return curAnimSpeed_; }
  void SetCurAnimSpeed(float speed) { curAnimSpeed_ = speed; }
  float GetStateTime(int32_t stateID) const;
  float GetClipTime(int32_t animID) const;
  bool isNeedUpdateAnimation() const { return isNeedUpdateAnimation_; }
  bool isSetDefaultState() const { return isSetDefaultState_; }
  AnimGlobalState globalSate() const { return globalSate_; }
  hm::ClipPlayer* animation() const;
  const AnimationVars* animVars() const { return animVars_.get(); }

  // The enabled clip state with the greatest weight (the first on ties), or none.
  hm::ClipState* GetCurrentAnimationState() const;

  // --- direct play on the object's clip player ---
  void CrossFade(const std::string& animName, float fadeLength);
  void CrossFadeQueued(const std::string& animName, float fadeLength);
  void Blend(const std::string& animName, float fadeLength);
  void Play(const std::string& animName, float fadeLength);
  void PlayQueued(const std::string& animName, float fadeLength);

  hm::Event<const AnimationInfo&, const AnimationInfo&> OnStateChanged;

 private:
  void CopyVariables();
  void AddCompletionEvents();
  void SetUpPlayer();
  // The move speed from the set's "Speed" variable and the play speed back to 1.
  void ResetSpeeds();
  void Evaluate();
  void ApplyMoveSpeed();
  void StartClip(const AnimationTransitionData& trans);
  void ApplyAppearState(AnimationStateType kind);
  void PlayCurrentFromRandomTime(bool loop);
  AnimationInfo InfoOf(int32_t stateID) const;
  const AnimationStateData* StateAt(int32_t stateID) const;
  const AnimationMapData* MapEntry(int32_t animID) const;
  hm::ClipState* ClipStateOf(int32_t animID) const;
  // Sets the speed of a map entry's clip state and of its queued copies.
  void SetClipSpeed(int32_t animID, float speed);
  void LogFailure(const std::string& what);

  std::unique_ptr<AnimationMap> animMap_;
  std::unique_ptr<AnimationVars> animVars_;
  std::unique_ptr<AnimationStates> animStates_;
  std::unique_ptr<AnimationTransitions> animTrans_;
  AnimGlobalState globalSate_;
  hm::Ref<hm::SceneObject> owner_;
  bool isNeedUpdateAnimation_ = false;
  bool isSetDefaultState_ = false;
  float curMoveSpeed_ = 1.0f;
  hm::Ref<hm::ClipPlayer> animation_;
  float curAnimSpeed_ = 1.0f;
  bool loggedFailure_ = false;
};

}  // namespace VIrizuzu
