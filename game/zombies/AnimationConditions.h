#pragma once
// A transition's parsed condition (comparisons of animation variables with constants, and
// exit-time tests), and a manager's view of its set's transitions with the candidate list of
// its current state: any-state transitions first, then the state's own, each in row order.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <variant>
#include <vector>

#include "game/zombies/AnimationParse.h"

namespace VIrizuzu {

class AnimationManager;
class AnimationTransitionsLoader;
class AnimationVars;
struct AnimationTransitionData;

// A condition that cannot be evaluated: a variable missing from its map, an unknown operator.
class AnimationEvalError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct AnimationConditionDataExitTime {
  int32_t stateID = 0;
  float exitTime = 0.0f;  // the state's clip length minus the transition's fade
};
template <class T>
using AnimationConditionDataType = ConditionCompare<T>;
using AnimationConditionData =
    std::variant<AnimationConditionDataExitTime, AnimationConditionDataType<bool>,
                 AnimationConditionDataType<int32_t>, AnimationConditionDataType<float>>;

class AnimationConditions {
 public:
  // Parses transData.condition; throws AnimationTableError (bad text, missing clip for an exit time).
  AnimationConditions(const AnimationTransitionsLoader& owner, const AnimationTransitionData& transData);

  // Whether every item holds, checked in order up to the first that fails; false without
  // variables. Throws AnimationEvalError.
  bool isEligible(const AnimationVars* animVar) const;

  // The variable on the left; "=" and "==" are the same. Throws AnimationEvalError for others.
  template <class T>
  static bool Compare(std::string_view op, const T& left, const T& right);

  int count() const { return static_cast<int>(animConditions.size()); }
  void UnLoad() { animConditions.clear(); }

  std::vector<AnimationConditionData> animConditions;
  bool hasExitConditions = false;
};

// Per manager.
class AnimationTransitions {
 public:
  AnimationTransitions(int32_t gState, AnimationManager* owner) : globalSateIdx(gState), owner(owner) {}
  // Re-points the view; the list stays.
  void Reset(int32_t gState, AnimationManager* newOwner) {
    globalSateIdx = gState;
    owner = newOwner;
  }

  void UpdateCurTransition(int32_t stateID);
  std::optional<std::vector<int32_t>> GetListTransitionOfState(int32_t stateID);
  // The first eligible candidate's id, or -1. Throws AnimationEvalError.
  int32_t TransEligibleOfCurState(int32_t stateID, const AnimationVars* animVar);
  bool isEligibleTrans(int32_t transID, const AnimationVars* animVar);
  // The transitions leaving the state or any state, by id; none when there are none.
  std::optional<std::map<int32_t, AnimationTransitionData>> GetDictionaryTransitionOfState(int32_t stateID);
  std::shared_ptr<AnimationTransitionsLoader> Loader();

  int32_t globalSateIdx;
  std::optional<std::vector<int32_t>> curListTransID;
  int32_t localCurStateID = -1;
  AnimationManager* owner;
};

}  // namespace VIrizuzu
