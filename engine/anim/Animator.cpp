/*
 * Runs layered state machines and blends the clips of their states into one pose. SetController
 * lays out values_ parallel to the controller's parameters and layers_ parallel to its layers, so
 * an index taken from the controller fits both. Advance binds the bones if needed, moves the
 * layers on, writes the pose, delivers the clip events gathered on the way and last runs the
 * state-enter hooks. Play, CrossFade and transitions change only a LayerRun and queue a name in
 * entered_, which the hooks hear of at the end of a step.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/anim/AnimationClip.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

namespace hm {

namespace {

// The name getters return references, so their "no state" answer needs an object that outlives the
// call.
const std::string kNoState;

// A mode that does not repeat becomes ClampForever, because StepLayer lets a state's time run on
// past the end of its clip for as long as the state is current.
WrapMode StateWrap(const AnimatorStateDef& s) {
  const WrapMode w = s.clip ? s.clip->wrapMode() : WrapMode::Default;
  return detail::Repeats(w) ? w : WrapMode::ClampForever;
}

// Whether the exit point was reached: from then on for points at or past the end; for points
// inside a repeating clip, in the rest of each loop after the point (and on a frame that jumped
// over it).
bool ExitReached(float prev, float now, float exitTime, bool repeats) {
  // Times are in state lengths. With exitTime 0.75 in a loop, now = 1.8 counts because its
  // fraction 0.8 is past the point. A step from 0.7 to 1.1 has the fraction 0.1, but floor(now -
  // exitTime) rises from -1 to 0, which shows that the point was jumped over.
  if (now < exitTime) return false;
  if (exitTime >= 1.0f || !repeats) return true;
  return now - std::floor(now) >= exitTime || std::floor(now - exitTime) > std::floor(prev - exitTime);
}

}  // namespace

Animator::Animator(const Animator& other)
    : Component(other),
      controller_(other.controller_),
      values_(other.values_),
      layers_(other.layers_),
      speed_(other.speed_) {
  // Bindings belong to the mixer that made them and the copy has its own. Its boundTo_ starts
  // null, so its first Advance binds again; playback positions and fades carry on from the
  // source's.
  for (auto& run : layers_) run.bindings.clear();
}

Animator::~Animator() = default;

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
  controller_ = std::move(controller);
  values_.clear();
  if (controller_) {
    // One Value per parameter in the same order: Typed, Holds and StateSpeed index values_ with
    // the controller's parameter index.
    for (const auto& p : controller_->parameters()) values_.push_back({p.defaultFloat, p.defaultInt, p.defaultBool});
  }
  ResetRuns();
}

// Also run for a null controller, which leaves layers_ empty. So a layer index that passes a check
// against layerCount() also proves that controller_ is set, and Play and CrossFade rely on that.
// Clearing boundTo_ makes EnsureBound refill the bindings dropped here.
void Animator::ResetRuns() {
  layers_.clear();
  boundTo_ = nullptr;
  if (!controller_) return;
  for (const auto& def : controller_->layers()) {
    LayerRun run;
    run.current = def.defaultState;
    run.weight = def.weight;
    layers_.push_back(std::move(run));
  }
}

// --- parameters

int Animator::Parameter(std::string_view name, const char* op) const {
  const int index = controller_ ? controller_->FindParameter(name) : -1;
  if (index < 0) LogWarning(std::string("Animator ") + op + ": no parameter \"" + std::string(name) + "\"");
  return index;
}

// The pointer leads into values_ and is good only until SetController rebuilds that vector, so use
// it at once and don't keep it.
Animator::Value* Animator::Typed(std::string_view name, const char* op, AnimatorParameterType type,
                                 const char* typeName) {
  const int i = Parameter(name, op);
  if (i < 0) return nullptr;
  if (controller_->parameters()[i].type != type) {
    LogWarning(std::string("Animator ") + op + ": \"" + std::string(name) + "\" is not " + typeName);
    return nullptr;
  }
  return &values_[i];
}

void Animator::SetTrigger(std::string_view name) {
  if (Value* v = Typed(name, "SetTrigger", AnimatorParameterType::Trigger, "a trigger")) v->b = true;
}

void Animator::ResetTrigger(std::string_view name) {
  const int i = Parameter(name, "ResetTrigger");
  if (i >= 0 && controller_->parameters()[i].type == AnimatorParameterType::Trigger) values_[i].b = false;
}

void Animator::SetBool(std::string_view name, bool value) {
  if (Value* v = Typed(name, "SetBool", AnimatorParameterType::Bool, "a bool")) v->b = value;
}

void Animator::SetInteger(std::string_view name, int value) {
  if (Value* v = Typed(name, "SetInteger", AnimatorParameterType::Int, "an int")) v->i = value;
}

void Animator::SetFloat(std::string_view name, float value) {
  if (Value* v = Typed(name, "SetFloat", AnimatorParameterType::Float, "a float")) v->f = value;
}

bool Animator::GetBool(std::string_view name) const {
  const int i = Parameter(name, "GetBool");
  return i >= 0 && values_[i].b;
}

int Animator::GetInteger(std::string_view name) const {
  const int i = Parameter(name, "GetInteger");
  return i >= 0 ? values_[i].i : 0;
}

float Animator::GetFloat(std::string_view name) const {
  const int i = Parameter(name, "GetFloat");
  return i >= 0 ? values_[i].f : 0.0f;
}

bool Animator::HasParameter(std::string_view name) const {
  return controller_ && controller_->FindParameter(name) >= 0;
}

// --- state queries

const AnimatorStateDef* Animator::State(int layer, int index) const {
  if (!controller_ || layer < 0 || layer >= layerCount()) return nullptr;
  const auto& states = controller_->layers()[layer].states;
  return index >= 0 && index < static_cast<int>(states.size()) ? &states[index] : nullptr;
}

// The result is above zero for any index, even an invalid one, so callers divide by it without a
// check. In a state without a clip, 2.5 seconds is a normalized time of 2.5.
float Animator::StateLength(int layer, int index) const {
  const AnimatorStateDef* s = State(layer, index);
  const float len = s && s->clip ? s->clip->length() : 0.0f;
  return len > 0.0f ? len : 1.0f;  // an empty state still runs in passes of a second
}

const std::string& Animator::GetCurrentStateName(int layer) const {
  if (layer < 0 || layer >= layerCount()) return kNoState;
  const AnimatorStateDef* s = State(layer, layers_[layer].current);
  return s ? s->name : kNoState;
}

float Animator::GetCurrentNormalizedTime(int layer) const {
  if (layer < 0 || layer >= layerCount()) return 0.0f;
  // Not wrapped to 0..1: ExitReached needs the whole passes too. It turns negative when a state
  // runs backwards past its start.
  return layers_[layer].time / StateLength(layer, layers_[layer].current);
}

bool Animator::IsInTransition(int layer) const {
  return layer >= 0 && layer < layerCount() && layers_[layer].next >= 0;
}

const std::string& Animator::GetNextStateName(int layer) const {
  if (!IsInTransition(layer)) return kNoState;
  // No null check is needed: next is set only in Begin, to an index that FindState found in this
  // layer.
  return State(layer, layers_[layer].next)->name;
}

float Animator::GetLayerWeight(int layer) const {
  return layer >= 0 && layer < layerCount() ? layers_[layer].weight : 0.0f;
}

// The weight of layer 0 is stored but has no effect on the pose, as WritePose gives the bottom
// layer all that is left.
void Animator::SetLayerWeight(int layer, float weight) {
  if (layer >= 0 && layer < layerCount()) layers_[layer].weight = std::clamp(weight, 0.0f, 1.0f);
}

void Animator::Play(std::string_view state, int layer, float normalizedTime) {
  const int index = layer >= 0 && layer < layerCount() ? controller_->layers()[layer].FindState(state) : -1;
  if (index < 0) {
    LogWarning("Animator Play: no state \"" + std::string(state) + "\"");
    return;
  }
  LayerRun& run = layers_[layer];
  run.current = index;
  // From lengths to seconds: 0.5 in a clip of 4 seconds starts at 2.
  run.time = normalizedTime * StateLength(layer, index);
  run.fresh = true;
  // Drops a running cross-fade; otherwise StepLayer would go on fading and replace the state
  // chosen here.
  run.next = -1;
  // Keeps StepLayer from queueing this state a second time when the layer has not been stepped
  // yet.
  run.entered = true;
  entered_.push_back({layer, State(layer, index)->name});
}

void Animator::CrossFade(std::string_view state, float duration, int layer) {
  const int index = layer >= 0 && layer < layerCount() ? controller_->layers()[layer].FindState(state) : -1;
  if (index < 0) {
    LogWarning("Animator CrossFade: no state \"" + std::string(state) + "\"");
    return;
  }
  // On a layer not stepped yet, StepLayer would otherwise queue the default state after the
  // destination that Begin queues, and hooks would hear of them in the wrong order.
  layers_[layer].entered = true;
  Begin(layer, index, duration, 0.0f);
}

int Animator::AddStateEnterHook(StateEnterHook hook) {
  // Ids count up from 1 and are not handed out again after a removal, so an old id can't remove a
  // newer hook.
  hooks_.emplace_back(nextHookId_, std::move(hook));
  return nextHookId_++;
}

void Animator::RemoveStateEnterHook(int id) {
  std::erase_if(hooks_, [id](const auto& h) { return h.first == id; });
}

// --- stepping

void Animator::Rebind() {
  // EnsureBound returns early while boundTo_ matches the object, so it must be cleared to force a
  // new search. Without an object the binding waits for a later Advance.
  boundTo_ = nullptr;
  EnsureBound();
}

void Animator::EnsureBound() {
  SceneObject* object = sceneObject();
  if (!object || boundTo_ == object || !controller_) return;
  // Reset comes before the Bind calls because bindings from before it are replaced as a whole.
  // States without a clip keep an empty slot, so that a state index also finds its binding.
  mixer_.Reset();
  for (int l = 0; l < layerCount(); ++l) {
    const auto& states = controller_->layers()[l].states;
    layers_[l].bindings.assign(states.size(), {});
    for (std::size_t s = 0; s < states.size(); ++s) {
      if (states[s].clip) layers_[l].bindings[s] = mixer_.Bind(*object->transform(), *states[s].clip);
    }
  }
  boundTo_ = object;
}

void Animator::Update() { Advance(Time::deltaTime()); }

void Animator::Advance(float deltaTime) {
  if (!controller_ || !sceneObject()) return;
  EnsureBound();
  // Events are gathered first and delivered after the loop, so a handler that calls Play or
  // SetController can't change layers_ while the layers are being stepped.
  std::vector<AnimationEvent> events;
  for (int l = 0; l < layerCount(); ++l) StepLayer(l, deltaTime * speed_, events);
  WritePose();
  // On false the step ends here without touching this object again.
  if (!detail::DeliverEvents(*this, events, currentEvent_)) return;
  RunHooks();
}

float Animator::StateSpeed(const AnimatorStateDef& state) const {
  if (state.speedParameter < 0 || state.speedParameter >= static_cast<int>(values_.size())) return state.speed;
  // The parameter scales the state's own speed: speed 2 with a parameter of 0.5 plays at 1, and a
  // negative product plays backwards.
  return state.speed * values_[state.speedParameter].f;
}

void Animator::StepLayer(int layer, float deltaTime, std::vector<AnimationEvent>& events) {
  LayerRun& run = layers_[layer];
  const AnimatorStateDef* current = State(layer, run.current);
  if (!current) return;
  if (!run.entered) {
    run.entered = true;
    entered_.push_back({layer, current->name});
  }
  // Taken before the time moves, as ExitReached needs both ends of this step to notice an exit
  // point that was jumped over.
  const float prevNormalized = run.time / StateLength(layer, run.current);
  const float from = run.time;
  run.time += deltaTime * StateSpeed(*current);
  if (current->clip) detail::SweepEvents(*current->clip, from, run.time, StateWrap(*current), run.fresh, events);
  run.fresh = false;
  if (run.next >= 0) {
    const AnimatorStateDef* next = State(layer, run.next);
    const float nextFrom = run.nextTime;
    run.nextTime += deltaTime * StateSpeed(*next);
    if (next->clip) detail::SweepEvents(*next->clip, nextFrom, run.nextTime, StateWrap(*next), run.nextFresh, events);
    run.nextFresh = false;
    // The fade runs on the animator's scaled time but not on the state's speed. The absolute value
    // lets it finish during backward playback too: a step of -0.1 adds 0.1.
    run.fadeElapsed += std::fabs(deltaTime);
    if (run.fadeElapsed >= run.fadeDuration) {
      run.current = run.next;
      // The new state keeps the time it reached during the fade, so its motion goes on without a
      // jump. It is not fresh, since its events were already swept as the next state.
      run.time = run.nextTime;
      run.fresh = false;
      run.next = -1;
    }
    // Transitions wait until the step after the one that ends the fade.
    return;
  }
  TryTransitions(layer, prevNormalized);
}

// All conditions must hold, and the exit time too if there is one; with neither, the transition
// holds at once. Nothing is consumed here, so a trigger stays set when another condition fails.
// Parameter indices and the fit of mode to type are not checked again, as the controller's reader
// has done both.
bool Animator::Holds(const AnimatorTransition& t, int layer, float prevNormalized) const {
  const auto& params = controller_->parameters();
  for (const AnimatorCondition& c : t.conditions) {
    const Value& v = values_[c.parameter];
    const bool isInt = params[c.parameter].type == AnimatorParameterType::Int;
    const float number = isInt ? static_cast<float>(v.i) : v.f;
    bool ok = false;
    switch (c.mode) {
      case ConditionMode::If: ok = v.b; break;
      case ConditionMode::IfNot: ok = !v.b; break;
      case ConditionMode::Greater: ok = number > c.threshold; break;
      case ConditionMode::Less: ok = number < c.threshold; break;
      // Whole numbers are compared and the threshold loses its fraction: 2.7 tests for 2.
      case ConditionMode::Equals: ok = v.i == static_cast<int>(c.threshold); break;
      case ConditionMode::NotEqual: ok = v.i != static_cast<int>(c.threshold); break;
    }
    if (!ok) return false;
  }
  if (!t.hasExitTime) return true;
  const LayerRun& run = layers_[layer];
  const AnimatorStateDef* current = State(layer, run.current);
  const bool repeats = current && current->clip && detail::Repeats(current->clip->wrapMode());
  // StepLayer has already moved run.time, so this normalized time is the end of the step.
  return ExitReached(prevNormalized, GetCurrentNormalizedTime(layer), t.exitTime, repeats);
}

bool Animator::TryTransitions(int layer, float prevNormalized) {
  const auto& def = controller_->layers()[layer];
  const LayerRun& run = layers_[layer];
  const AnimatorTransition* chosen = nullptr;
  for (const auto& t : def.anyStateTransitions) {
    // Without this an any-state transition whose conditions stay true would restart its own
    // destination again and again. A state's own transitions to itself are not filtered.
    if (t.destination == run.current && !t.canTransitionToSelf) continue;
    if (Holds(t, layer, prevNormalized)) {
      chosen = &t;
      break;
    }
  }
  if (!chosen) {
    for (const auto& t : def.states[run.current].transitions) {
      if (Holds(t, layer, prevNormalized)) {
        chosen = &t;
        break;
      }
    }
  }
  if (!chosen) return false;
  // A trigger is used up by the transition it lets through.
  for (const AnimatorCondition& c : chosen->conditions) {
    // Layers share values_ and are stepped from 0 up, so a trigger used here is already gone for
    // the higher layers in the same step.
    if (controller_->parameters()[c.parameter].type == AnimatorParameterType::Trigger) values_[c.parameter].b = false;
  }
  Begin(layer, chosen->destination, chosen->duration, chosen->offset);
  return true;
}

// The offset is in lengths of the destination: 0.25 in a clip of 2 seconds starts at 0.5. If
// CrossFade calls this during a fade, the earlier target is dropped and a new fade starts from the
// unchanged current state.
void Animator::Begin(int layer, int destination, float duration, float offset) {
  LayerRun& run = layers_[layer];
  const float start = offset * StateLength(layer, destination);
  entered_.push_back({layer, State(layer, destination)->name});
  // Switching at once also keeps fadeDuration above zero whenever next is set, and WritePose
  // divides by it.
  if (duration <= 0.0f) {
    run.current = destination;
    run.time = start;
    run.fresh = true;
    run.next = -1;
    return;
  }
  run.next = destination;
  run.nextTime = start;
  run.nextFresh = true;
  run.fadeElapsed = 0.0f;
  run.fadeDuration = duration;
}

void Animator::WritePose() {
  mixer_.Begin();
  bool any = false;
  float remaining = 1.0f;
  // From the top down, each layer takes its weight out of what those above left. With weights of
  // 0.5 on layers 2 and 1, the shares are 0.5, 0.25 and, for layer 0, the remaining 0.25. A layer
  // at full weight ends the loop.
  for (int l = layerCount() - 1; l >= 0 && remaining > 0.0f; --l) {
    const LayerRun& run = layers_[l];
    const float w = l == 0 ? 1.0f : std::clamp(run.weight, 0.0f, 1.0f);
    const float share = remaining * w;
    remaining -= share;
    if (share <= 0.0f || run.bindings.empty()) continue;
    const float p = run.next >= 0 ? std::clamp(run.fadeElapsed / run.fadeDuration, 0.0f, 1.0f) : 0.0f;
    auto add = [&](int index, float time, float weight) {
      const AnimatorStateDef* s = State(l, index);
      if (!s || !s->clip || weight <= 0.0f) return;
      const float local = detail::WrapClipTime(time, s->clip->length(), StateWrap(*s));
      mixer_.Add(*s->clip, run.bindings[index], local, weight);
      any = true;
    };
    // The two sides of a fade split the layer's share: a share of 0.5 with 0.4 of the fade done
    // gives 0.3 to the current state and 0.2 to the next.
    add(run.current, run.time, share * (1.0f - p));
    if (run.next >= 0) add(run.next, run.nextTime, share * p);
  }
  // With no clip added, the bones are left as they are.
  if (any) mixer_.Apply();
}

void Animator::RunHooks() {
  if (entered_.empty()) return;
  // Taken out before any hook runs, so a state that a hook enters through Play or CrossFade waits
  // for the next step instead of changing the list under the loop. The list is emptied even
  // without hooks, or it would grow with each state entered.
  const auto entered = std::move(entered_);
  entered_.clear();
  if (hooks_.empty()) return;
  const auto hooks = hooks_;  // hooks may add or remove hooks
  const Ref<Component> self(this);
  for (const Entered& e : entered) {
    for (const auto& [id, hook] : hooks) {
      hook(e.layer, e.state);
      // A hook may destroy this component. The loop uses only local copies, and this test ends it
      // then.
      if (!self) return;
    }
  }
}

// Missing keys leave the present values alone, and a controller that can't be loaded leaves the
// old one running. One that loads restarts all layers through SetController.
void Animator::ReadProperties(const nlohmann::json& props, PropertyContext& ctx) {
  if (!props.is_object()) return;
  if (const auto c = props.find("controller"); c != props.end()) {
    if (!c->is_string()) {
      LogError(ctx.source() + ": Animator \"controller\" must be a path");
    } else if (auto controller = AnimatorController::Load(c->get<std::string>())) {
      SetController(std::move(controller));
    } else {
      LogWarning(ctx.source() + ": no animator controller at \"" + c->get<std::string>() + "\"");
    }
  }
  if (const auto s = props.find("speed"); s != props.end() && s->is_number()) speed_ = s->get<float>();
}

}  // namespace hm
