/*
 * Builds an AnimatorController from a JSON document and turns the names in it into indices, so
 * that playback needs no lookups by name for transitions and conditions. FromJson reads the
 * parameters first, then hands each layer to a Reader, which looks up parameters in the half-built
 * controller and destinations in the layer it is filling. Malformed input ends the read through
 * Throw with a text saying where it happened, so a finished controller has only indices that were
 * checked. Load gets controllers by path through Resources, and SetStateClip can change a state's
 * clip afterwards.
 */
#include "engine/anim/AnimatorController.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/anim/AnimJson.h"
#include "engine/anim/AnimModule.h"
#include "engine/anim/AnimationClip.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"

namespace hm {

namespace {

using detail::NumberAt;
using detail::Throw;

// Only a missing key gives the fallback; null, 0 or "true" is an error.
bool Flag(const nlohmann::json& obj, const char* key, bool fallback, const std::string& where) {
  const auto it = obj.find(key);
  if (it == obj.end()) return fallback;
  if (!it->is_boolean()) Throw(where, std::string("\"") + key + "\" must be true or false");
  return it->get<bool>();
}

// For names that must be there: a missing, non-string or empty value gets the same error. The
// return relies on Throw not coming back, since the iterator may be at the end.
std::string Text(const nlohmann::json& obj, const char* key, const std::string& where) {
  const auto it = obj.find(key);
  if (it == obj.end() || !it->is_string() || it->get<std::string>().empty()) {
    Throw(where, std::string("needs a \"") + key + "\" name");
  }
  return it->get<std::string>();
}

const nlohmann::json& List(const nlohmann::json& obj, const char* key, const std::string& where) {
  // The result is a reference, so a missing key needs an empty list that outlives the call.
  // Otherwise the reference leads into obj, which must live as long as the result is used.
  static const nlohmann::json kEmpty = nlohmann::json::array();
  const auto it = obj.find(key);
  if (it == obj.end()) return kEmpty;
  if (!it->is_array()) Throw(where, std::string("\"") + key + "\" must be a list");
  return *it;
}

AnimatorParameter ReadParameter(const nlohmann::json& p, const std::string& where) {
  if (!p.is_object()) Throw(where, "a parameter must be an object");
  AnimatorParameter param;
  param.name = Text(p, "name", where);
  const std::string type = p.value("type", std::string());
  if (type == "float") {
    param.type = AnimatorParameterType::Float;
    param.defaultFloat = NumberAt(p, "default", 0.0f, where);
  } else if (type == "int") {
    param.type = AnimatorParameterType::Int;
    const float v = NumberAt(p, "default", 0.0f, where);
    // Checked before the cast, because converting a float outside the range of int is undefined.
    // The bound of 2.0e9 lies just under the int maximum of 2147483647; 2.5 fails the second test
    // as trunc gives 2.
    if (std::fabs(v) > 2.0e9f || v != std::trunc(v)) Throw(where, "an int default must be a whole number");
    param.defaultInt = static_cast<int>(v);
  } else if (type == "bool") {
    param.type = AnimatorParameterType::Bool;
    param.defaultBool = Flag(p, "default", false, where);
  } else if (type == "trigger") {
    // A "default" written for a trigger is not read.
    param.type = AnimatorParameterType::Trigger;
  } else {
    // A parameter without a "type" ends up here too; there is no default type.
    Throw(where, "parameter \"" + param.name + "\" has an unknown type");
  }
  return param;
}

ConditionMode ReadMode(const std::string& text, const std::string& where) {
  if (text == "If") return ConditionMode::If;
  if (text == "IfNot") return ConditionMode::IfNot;
  if (text == "Greater") return ConditionMode::Greater;
  if (text == "Less") return ConditionMode::Less;
  if (text == "Equals") return ConditionMode::Equals;
  if (text == "NotEqual") return ConditionMode::NotEqual;
  Throw(where, "unknown condition mode \"" + text + "\"");
}

// Animator::Holds picks the field of a value by mode and does not check the type again, so this
// table must agree with it. Equals and NotEqual are for ints only, because Holds compares the
// integer field there.
bool ModeFits(ConditionMode mode, AnimatorParameterType type) {
  switch (mode) {
    case ConditionMode::If:
    case ConditionMode::IfNot:
      return type == AnimatorParameterType::Bool || type == AnimatorParameterType::Trigger;
    case ConditionMode::Greater:
    case ConditionMode::Less:
      return type == AnimatorParameterType::Float || type == AnimatorParameterType::Int;
    case ConditionMode::Equals:
    case ConditionMode::NotEqual:
      return type == AnimatorParameterType::Int;
  }
  return false;
}

class Reader {
 public:
  explicit Reader(const AnimatorController& controller) : controller_(controller) {}

  AnimatorLayerDef ReadLayer(const nlohmann::json& l, const std::string& where) {
    if (!l.is_object()) Throw(where, "a layer must be an object");
    AnimatorLayerDef layer;
    layer.name = l.value("name", std::string());
    // Stored as written; Animator clamps the weight to 0..1 when it writes the pose.
    layer.weight = NumberAt(l, "weight", 1.0f, where);
    const auto& states = List(l, "states", where);
    if (states.empty()) Throw(where, "a layer needs at least one state");
    for (const auto& s : states) {
      AnimatorStateDef state;
      if (!s.is_object()) Throw(where, "a state must be an object");
      state.name = Text(s, "name", where);
      // Tests against the states read so far, so the second of two equal names is the one
      // reported. Unique names matter because FindState returns the first match.
      if (layer.FindState(state.name) >= 0) Throw(where, "state \"" + state.name + "\" appears twice");
      state.speed = NumberAt(s, "speed", 1.0f, where + " state " + state.name);
      if (const auto sp = s.find("speedParameter"); sp != s.end()) {
        // A value that is not a string ends in the same error as an unknown name.
        const std::string name = sp->is_string() ? sp->get<std::string>() : std::string();
        state.speedParameter = controller_.FindParameter(name);
        if (state.speedParameter < 0 ||
            controller_.parameters()[state.speedParameter].type != AnimatorParameterType::Float) {
          Throw(where + " state " + state.name, "\"speedParameter\" names no float parameter");
        }
      }
      state.clip = ReadClip(s, where + " state " + state.name);
      layer.states.push_back(std::move(state));
    }
    // Transitions name their destination, so they are read once every state is known.
    for (std::size_t i = 0; i < states.size(); ++i) {
      const std::string w = where + " state " + layer.states[i].name;
      for (const auto& t : List(states[i], "transitions", w)) {
        layer.states[i].transitions.push_back(ReadTransition(t, layer, w));
      }
    }
    for (const auto& t : List(l, "anyState", where)) {
      layer.anyStateTransitions.push_back(ReadTransition(t, layer, where + " anyState"));
    }
    if (const auto d = l.find("defaultState"); d != l.end()) {
      // Without the key the layer keeps the initial value of AnimatorLayerDef. A "defaultState"
      // that is present must name a state, and a value of another type counts as not found.
      layer.defaultState = d->is_string() ? layer.FindState(d->get<std::string>()) : -1;
      if (layer.defaultState < 0) Throw(where, "\"defaultState\" names no state of the layer");
    }
    return layer;
  }

 private:
  // A missing or null "clip" is a valid empty state. An object is read in place as a clip document
  // and a string is loaded as a path. A path that gives no clip only logs a warning, so the
  // controller still loads and that state plays without a clip.
  std::shared_ptr<const AnimationClip> ReadClip(const nlohmann::json& s, const std::string& where) {
    const auto c = s.find("clip");
    if (c == s.end() || c->is_null()) return nullptr;
    if (c->is_object()) return AnimationClip::FromJson(*c, where + " clip");
    if (!c->is_string()) Throw(where, "\"clip\" must be a path or a clip document");
    auto clip = AnimationClip::Load(c->get<std::string>());
    if (!clip) LogWarning(where + ": no clip at \"" + c->get<std::string>() + "\"");
    return clip;
  }

  AnimatorTransition ReadTransition(const nlohmann::json& t, const AnimatorLayerDef& layer, const std::string& where) {
    if (!t.is_object()) Throw(where, "a transition must be an object");
    AnimatorTransition tr;
    const std::string to = Text(t, "to", where);
    // All states of the layer must be in place by now, or a transition to a later state would be
    // refused.
    tr.destination = layer.FindState(to);
    if (tr.destination < 0) Throw(where, "a transition leads to \"" + to + "\", which is no state of the layer");
    tr.hasExitTime = Flag(t, "hasExitTime", false, where);
    // exitTime and offset are in state lengths, duration in seconds. The default of 1 exits at the
    // end of the first pass, but exitTime counts only when hasExitTime is set.
    tr.exitTime = NumberAt(t, "exitTime", 1.0f, where);
    tr.duration = NumberAt(t, "duration", 0.0f, where);
    tr.offset = NumberAt(t, "offset", 0.0f, where);
    // Animator looks at this only for any-state transitions.
    tr.canTransitionToSelf = Flag(t, "canTransitionToSelf", false, where);
    // A negative offset is let through; it starts the destination before its beginning.
    if (tr.duration < 0.0f || tr.exitTime < 0.0f) Throw(where, "times must not be negative");
    for (const auto& c : List(t, "conditions", where)) tr.conditions.push_back(ReadCondition(c, where));
    return tr;
  }

  AnimatorCondition ReadCondition(const nlohmann::json& c, const std::string& where) {
    if (!c.is_object()) Throw(where, "a condition must be an object");
    AnimatorCondition cond;
    const std::string name = Text(c, "parameter", where);
    cond.parameter = controller_.FindParameter(name);
    if (cond.parameter < 0) Throw(where, "a condition names the unknown parameter \"" + name + "\"");
    // With "If" as the default, a condition on a bool or trigger needs only the parameter's name.
    // For a float or int the mode must be written, since "If" does not fit them.
    cond.mode = ReadMode(c.value("mode", std::string("If")), where);
    if (!ModeFits(cond.mode, controller_.parameters()[cond.parameter].type)) {
      Throw(where, "the condition's mode does not fit parameter \"" + name + "\"");
    }
    // Read for each mode, though If and IfNot don't use it.
    cond.threshold = NumberAt(c, "threshold", 0.0f, where);
    return cond;
  }

  const AnimatorController& controller_;  // its parameters are read already
};

}  // namespace

// Gives -1 when no name matches exactly. ReadLayer also calls it on a layer still being filled,
// where it sees only the states added so far.
int AnimatorLayerDef::FindState(std::string_view stateName) const {
  for (std::size_t i = 0; i < states.size(); ++i) {
    if (states[i].name == stateName) return static_cast<int>(i);
  }
  return -1;
}

std::shared_ptr<AnimatorController> AnimatorController::FromJson(const nlohmann::json& doc, const std::string& source) {
  if (!doc.is_object()) Throw(source, "a controller must be a JSON object");
  auto controller = std::make_shared<AnimatorController>();
  for (const auto& p : List(doc, "parameters", source)) {
    AnimatorParameter param = ReadParameter(p, source);
    // FindParameter returns the first match, so a second parameter of the same name could not be
    // reached.
    if (controller->FindParameter(param.name) >= 0) Throw(source, "parameter \"" + param.name + "\" appears twice");
    controller->parameters_.push_back(std::move(param));
  }
  const auto& layers = List(doc, "layers", source);
  if (layers.empty()) Throw(source, "a controller needs at least one layer");
  // Must come after the parameter loop: the Reader looks names up in this controller and stores
  // the indices, which stay right only while the parameter list keeps its order.
  Reader reader(*controller);
  for (std::size_t i = 0; i < layers.size(); ++i) {
    // Order in the document is the layer index, and Animator treats layer 0 as the base under the
    // others. The index also goes into error texts, as in "layer 0".
    controller->layers_.push_back(reader.ReadLayer(layers[i], source + " layer " + std::to_string(i)));
  }
  return controller;
}

std::shared_ptr<const AnimatorController> AnimatorController::Load(std::string_view path) {
  // Registered before Resources is asked, on each call, so callers need no setup step of their
  // own.
  RegisterAnimationKinds();
  return Resources::Load<AnimatorController>(path);
}

int AnimatorController::FindParameter(std::string_view name) const {
  for (std::size_t i = 0; i < parameters_.size(); ++i) {
    if (parameters_[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

// Out-of-range indices are ignored, and a null clip makes the state an empty one. Animators build
// their bindings from the clip present when they bind, so call this before that or call Rebind on
// them afterwards.
void AnimatorController::SetStateClip(int layer, int state, std::shared_ptr<const AnimationClip> clip) {
  if (layer < 0 || layer >= static_cast<int>(layers_.size())) return;
  auto& states = layers_[layer].states;
  if (state < 0 || state >= static_cast<int>(states.size())) return;
  states[state].clip = std::move(clip);
}

}  // namespace hm
