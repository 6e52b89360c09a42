#pragma once
// Animator controllers: layered state machines over clips, in our own JSON format, loaded from
// content by path.
//
//   { "parameters": [ { "name": "Speed", "type": "float", "default": 1 },
//                     { "name": "Attack", "type": "trigger" } ],
//     "layers": [ { "name": "Base", "weight": 1, "defaultState": "Idle",
//       "states": [
//         { "name": "Idle", "clip": "Zombies/Animation/Rocky_Idle", "speed": 1,
//           "transitions": [ { "to": "Attack", "duration": 0.2,
//                              "conditions": [ { "parameter": "Attack", "mode": "If" } ] } ] },
//         { "name": "Attack", "clip": { ...a clip document inline... },
//           "transitions": [ { "to": "Idle", "hasExitTime": true, "exitTime": 0.9 } ] } ],
//       "anyState": [ { "to": "Die", "conditions": [ { "parameter": "Dead", "mode": "If" } ] } ] } ] }
//
// - Parameter types: "float", "int", "bool", "trigger"; "default" is their starting value.
// - Condition modes: "If" / "IfNot" (bool and trigger), "Greater" / "Less" (float and int, against
//   "threshold"), "Equals" / "NotEqual" (int).
// - A transition holds when all its conditions hold and, with "hasExitTime", once the source
//   state's normalised time reaches "exitTime" (below 1: at that point of every loop). "duration"
//   is the cross-fade in seconds, "offset" the normalised start time in the destination. An
//   any-state transition does not restart the state it leads to unless "canTransitionToSelf".
// - A state's "speedParameter" names a float parameter its "speed" is multiplied by (a clip paced
//   by the game, e.g. a shot loop by the gun's rate).
// - "defaultState" defaults to the first state; a layer's "weight" to 1 (the first layer is
//   always at full weight).
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/assets/Asset.h"

namespace hm {

class AnimationClip;

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

struct AnimatorParameter {
  std::string name;
  AnimatorParameterType type = AnimatorParameterType::Float;
  float defaultFloat = 0.0f;
  int defaultInt = 0;
  bool defaultBool = false;
};

enum class ConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorCondition {
  int parameter = -1;  // index into the controller's parameters
  ConditionMode mode = ConditionMode::If;
  float threshold = 0.0f;
};

struct AnimatorTransition {
  int destination = -1;  // state index in the layer
  std::vector<AnimatorCondition> conditions;
  bool hasExitTime = false;
  float exitTime = 1.0f;
  float duration = 0.0f;
  float offset = 0.0f;
  bool canTransitionToSelf = false;
};

struct AnimatorStateDef {
  std::string name;
  std::shared_ptr<const AnimationClip> clip;  // none: the state poses nothing
  float speed = 1.0f;
  int speedParameter = -1;  // a float parameter the speed is multiplied by; -1 none
  std::vector<AnimatorTransition> transitions;
};

struct AnimatorLayerDef {
  std::string name;
  float weight = 1.0f;
  int defaultState = 0;
  std::vector<AnimatorStateDef> states;
  std::vector<AnimatorTransition> anyStateTransitions;

  int FindState(std::string_view stateName) const;  // -1 when absent
};

class AnimatorController final : public Asset {
 public:
  AnimatorController() = default;

  // Parses a controller document; clips given by path are loaded from content (a missing one
  // leaves its state empty, with a warning). Throws std::runtime_error naming the fault.
  static std::shared_ptr<AnimatorController> FromJson(const nlohmann::json& document, const std::string& source);
  // The built-in controller at `path`, cached: none when missing, none plus an error when malformed.
  static std::shared_ptr<const AnimatorController> Load(std::string_view path);

  const std::vector<AnimatorParameter>& parameters() const { return parameters_; }
  const std::vector<AnimatorLayerDef>& layers() const { return layers_; }
  int FindParameter(std::string_view name) const;  // -1 when absent
  // Gives a state its clip (controllers built at run time); out of range: nothing.
  void SetStateClip(int layer, int state, std::shared_ptr<const AnimationClip> clip);

 private:
  std::vector<AnimatorParameter> parameters_;
  std::vector<AnimatorLayerDef> layers_;
};

}  // namespace hm
