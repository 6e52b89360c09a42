/*
 * Decides which animation transition may fire. An AnimationConditions object is built once from a
 * transition's condition text and then tested against the current AnimationVars.
 * AnimationTransitions keeps the candidate ids for the current state, fetches shared transition
 * data from the current AnimationLoader on each use, and returns the first candidate whose
 * conditions hold.
 */
#include "game/zombies/AnimationConditions.h"

#include <string>
#include <type_traits>

#include "game/zombies/AnimationLoader.h"
#include "game/zombies/AnimationManager.h"

namespace VIrizuzu {
namespace {

// Any type other than bool and int32_t is read as a float, so a new value type needs its own
// branch here.
template <class T>
T ValueOf(const AnimationVars& vars, const std::string& name) {
  if constexpr (std::is_same_v<T, bool>) return vars.GetBool(name);
  else if constexpr (std::is_same_v<T, int32_t>) return vars.GetInteger(name);
  else return vars.GetFloat(name);
}

struct ItemHolds {
  const AnimationVars& vars;
  bool operator()(const AnimationConditionDataExitTime& e) const {
    // The state must match as well, because the elapsed time belongs to whichever state is
    // playing.
    return vars.curStateID == e.stateID && vars.curDeltaTime >= e.exitTime;
  }
  template <class T>
  bool operator()(const AnimationConditionDataType<T>& c) const {
    return AnimationConditions::Compare<T>(c.operation, ValueOf<T>(vars, c.varName), c.value);
  }
};

}  // namespace

AnimationConditions::AnimationConditions(const AnimationTransitionsLoader& owner,
                                         const AnimationTransitionData& transData) {
  for (ConditionItem& item : ParseConditionText(transData.condition)) {
    if (const auto* exit = std::get_if<ConditionExitTime>(&item)) {
      // The exit is moved forward by the fade: a state of 2.0 with a fade of 0.3 may leave from
      // 1.7 on, so the fade can end together with the state. A fade longer than the state gives a
      // negative time, which holds at once.
      animConditions.emplace_back(
          AnimationConditionDataExitTime{exit->stateID, owner.GetStateTime(exit->stateID) - transData.fadeLength});
      hasExitConditions = true;
    } else {
      std::visit(
          [this](auto& c) {
            // The visitor must compile for every alternative, so the exit type, already handled
            // above, is left out here.
            if constexpr (!std::is_same_v<std::decay_t<decltype(c)>, ConditionExitTime>) {
              animConditions.emplace_back(std::move(c));
            }
          },
          item);
    }
  }
}

// All conditions must hold, and testing stops at the first that fails. An empty list is eligible;
// null variables are not.
bool AnimationConditions::isEligible(const AnimationVars* animVar) const {
  if (!animVar) return false;
  const ItemHolds holds{*animVar};
  for (const AnimationConditionData& item : animConditions) {
    if (!std::visit(holds, item)) return false;
  }
  return true;
}

template <class T>
bool AnimationConditions::Compare(std::string_view op, const T& left, const T& right) {
  if (op == "=" || op == "==") return left == right;
  if (op == "!=") return left != right;
  if (op == ">") return left > right;
  if (op == ">=") return left >= right;
  if (op == "<") return left < right;
  if (op == "<=") return left <= right;
  // Operators are checked during evaluation, not at construction, so an unknown one throws out of
  // isEligible once the conditions before it have held.
  throw AnimationEvalError("Invalid supported type !!!");
}

// The template body lives in this file, so other files can link just to the types instantiated
// here.
template bool AnimationConditions::Compare<bool>(std::string_view, const bool&, const bool&);
template bool AnimationConditions::Compare<int32_t>(std::string_view, const int32_t&, const int32_t&);
template bool AnimationConditions::Compare<float>(std::string_view, const float&, const float&);

// ---- the per-manager view ----

std::shared_ptr<AnimationTransitionsLoader> AnimationTransitions::Loader() {
  AnimationLoader* loader = AnimationLoader::Current();
  return loader ? loader->TransitionsLoaded(globalSateIdx) : nullptr;
}

std::optional<std::vector<int32_t>> AnimationTransitions::GetListTransitionOfState(int32_t stateID) {
  if (stateID < 0) return std::nullopt;
  const auto trans = Loader();
  if (!trans) return std::nullopt;
  // Any-state transitions go first, and this order is their priority, because
  // TransEligibleOfCurState takes the first match. With any-state id 7 and own ids 2 and 5, the
  // order is 7, 2, 5.
  std::vector<int32_t> ids = trans->listAnyStateTransID;
  for (const AnimationTransitionData& t : trans->transData) {
    if (t.sourceStateID == stateID) ids.push_back(t.id);
  }
  if (ids.empty()) return std::nullopt;
  return ids;
}

std::optional<std::map<int32_t, AnimationTransitionData>> AnimationTransitions::GetDictionaryTransitionOfState(
    int32_t stateID) {
  if (stateID < 0) return std::nullopt;
  const auto trans = Loader();
  if (!trans) return std::nullopt;
  // Being a map, this comes out sorted by id rather than by priority, and the first of two equal
  // ids is kept.
  std::map<int32_t, AnimationTransitionData> out;
  for (const AnimationTransitionData& t : trans->transData) {
    if (t.sourceStateID == stateID || t.sourceStateID == AnimConst::ANIM_ANY_STATE) out.emplace(t.id, t);
  }
  if (out.empty()) return std::nullopt;
  return out;
}

void AnimationTransitions::UpdateCurTransition(int32_t stateID) {
  // The list is rebuilt only when the state changes; a negative id leaves the cached one as it
  // was.
  if (stateID < 0 || stateID == localCurStateID) return;
  localCurStateID = stateID;
  curListTransID = GetListTransitionOfState(stateID);
}

int32_t AnimationTransitions::TransEligibleOfCurState(int32_t stateID, const AnimationVars* animVar) {
  UpdateCurTransition(stateID);
  if (!curListTransID) return -1;
  for (const int32_t id : *curListTransID) {
    if (isEligibleTrans(id, animVar)) return id;
  }
  return -1;
}

bool AnimationTransitions::isEligibleTrans(int32_t transID, const AnimationVars* animVar) {
  // Holding the shared pointer keeps the conditions alive during the test. An id without
  // conditions on record counts as not eligible.
  const auto trans = Loader();
  if (!trans) return false;
  const auto it = trans->transCon.find(transID);
  return it != trans->transCon.end() && it->second->isEligible(animVar);
}

}  // namespace VIrizuzu
