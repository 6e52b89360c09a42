#pragma once
// A component that runs an AnimatorController's state machines on the bones below its object.
//
// Each Update, per layer: the current state (and, during a cross-fade, the next one) advances by
// the scaled frame time x the animator's speed x the state's speed; then, when no cross-fade is
// running, the any-state transitions and then the current state's own are tried in order and the
// first that holds starts (the triggers its conditions test are consumed). A running cross-fade
// is not interrupted. The pose of the layers is written (a layer overrides those below it by its
// weight), clip events are sent by name as the clip player does, and state-enter hooks run for
// the states entered this frame (a state counts as entered when the cross-fade into it starts).
//
// Template properties: {"type": "Animator", "controller": "Path/To/Controller", "speed": 1}.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/anim/ClipSampling.h"
#include "engine/core/Component.h"

namespace hm {

class Animator : public Component {
 public:
  Animator() = default;
  Animator(const Animator& other);  // controller, parameters and speed; hooks are not copied
  ~Animator() override;

  const std::shared_ptr<const AnimatorController>& controller() const { return controller_; }
  // Starts every layer over in its default state with the parameters at their defaults.
  void SetController(std::shared_ptr<const AnimatorController> controller);

  float speed() const { return speed_; }
  void SetSpeed(float speed) { speed_ = speed; }

  // --- parameters (an unknown name or a wrong type is ignored with a warning) ---
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  void SetBool(std::string_view name, bool value);
  void SetInteger(std::string_view name, int value);
  void SetFloat(std::string_view name, float value);
  bool GetBool(std::string_view name) const;  // triggers read as bools
  int GetInteger(std::string_view name) const;
  float GetFloat(std::string_view name) const;
  bool HasParameter(std::string_view name) const;

  // --- state ---
  int layerCount() const { return static_cast<int>(layers_.size()); }
  // The state a layer is in (the source while a cross-fade runs); "" without a controller.
  const std::string& GetCurrentStateName(int layer = 0) const;
  bool IsInState(std::string_view name, int layer = 0) const { return GetCurrentStateName(layer) == name; }
  // Playback time of the current state in clip lengths (1.5: half-way through the second pass).
  float GetCurrentNormalizedTime(int layer = 0) const;
  bool IsInTransition(int layer = 0) const;
  const std::string& GetNextStateName(int layer = 0) const;  // "" outside a cross-fade
  float GetLayerWeight(int layer) const;
  void SetLayerWeight(int layer, float weight);
  // Jumps to / cross-fades into a state by name; an unknown name is ignored with a warning.
  void Play(std::string_view state, int layer = 0, float normalizedTime = 0.0f);
  void CrossFade(std::string_view state, float duration, int layer = 0);

  using StateEnterHook = std::function<void(int layer, const std::string& state)>;
  int AddStateEnterHook(StateEnterHook hook);  // returns an id for RemoveStateEnterHook
  void RemoveStateEnterHook(int id);

  // The clip event being delivered, or null outside event handlers.
  const AnimationEvent* currentEvent() const { return currentEvent_; }
  // Finds the bones again (after the skeleton changed).
  void Rebind();

  void Update() override;
  void ReadProperties(const nlohmann::json& props, PropertyContext& ctx) override;
  // One step of `deltaTime` seconds (what Update does with the frame time).
  void Advance(float deltaTime);

 private:
  struct Value {
    float f = 0.0f;
    int i = 0;
    bool b = false;
  };
  struct LayerRun {
    int current = -1;
    float time = 0.0f;  // seconds in the current state
    bool fresh = true;  // entered since the last step
    int next = -1;
    float nextTime = 0.0f;
    bool nextFresh = true;
    float fadeElapsed = 0.0f;
    float fadeDuration = 0.0f;
    float weight = 1.0f;
    bool entered = false;  // the default state has been entered
    std::vector<detail::PoseMixer::Binding> bindings;  // per state
  };
  struct Entered {
    int layer;
    std::string state;
  };

  int Parameter(std::string_view name, const char* op) const;
  // The value of parameter `name` when it is of `type`; null, with a warning, otherwise.
  Value* Typed(std::string_view name, const char* op, AnimatorParameterType type, const char* typeName);
  const AnimatorStateDef* State(int layer, int index) const;
  float StateLength(int layer, int index) const;
  void ResetRuns();
  void EnsureBound();
  void StepLayer(int layer, float deltaTime, std::vector<AnimationEvent>& events);
  float StateSpeed(const AnimatorStateDef& state) const;
  bool TryTransitions(int layer, float prevNormalized);
  bool Holds(const AnimatorTransition& t, int layer, float prevNormalized) const;
  void Begin(int layer, int destination, float duration, float offset);
  void WritePose();
  void RunHooks();

  std::shared_ptr<const AnimatorController> controller_;
  std::vector<Value> values_;
  std::vector<LayerRun> layers_;
  float speed_ = 1.0f;
  detail::PoseMixer mixer_;
  const SceneObject* boundTo_ = nullptr;
  std::vector<std::pair<int, StateEnterHook>> hooks_;
  int nextHookId_ = 1;
  std::vector<Entered> entered_;
  const AnimationEvent* currentEvent_ = nullptr;
};

}  // namespace hm
