#pragma once
// Tween components: a property of their object moved between `from` and `to` while the component
// is enabled. Templates and screens configure them; code plays them:
//   tween->ResetToBeginning(); tween->PlayForward();
//
// Timing: `factor` runs over 0..1 in `duration` seconds after `delay`, by the unscaled delta when
// `ignoreTimeScale` (the default, so screens animate while the game is paused) or else the scaled
// one. The delay runs on the first start and after each ResetToBeginning. Style Once stops at the
// end, disables the component and then runs the on-finished handlers (which may play it again);
// Loop wraps around; PingPong turns back at each end. Loop and PingPong never finish.
// The shape is `curve` when set (a function over 0..1, an animation curve for example), else `ease`.
//
// Template properties (all optional): "duration", "delay", "ease" ("OutQuad", ...), "style"
// ("Once" | "Loop" | "PingPong"), "tweenGroup", "ignoreTimeScale", "enabled", "from", "to",
// "curve" (an animation curve over 0..1, see AnimationCurve::FromJson),
// "onFinished": [{"target": {"ref": "A/B"}, "method": "OnShown"}] (a message sent to that object).
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Color.h"
#include "engine/core/math/Vector.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenTiming.h"

namespace hm {

class Widget;

class PropertyTween : public Component {
 public:
  using FinishedHandler = std::function<void(PropertyTween&)>;

  float duration = 1.0f;
  float delay = 0.0f;
  Ease ease = Ease::Linear;
  std::function<float(float)> curve;
  TweenStyle style = TweenStyle::Once;
  int tweenGroup = 0;
  bool ignoreTimeScale = true;

  // Position in the cycle (0 at `from`, 1 at `to`) and the way it runs.
  float factor() const { return timing_.factor; }
  bool isForward() const { return timing_.direction > 0; }

  // Back to the start of the current direction (`from` forwards, `to` in reverse): the property
  // jumps there and the delay runs again on the next start.
  void ResetToBeginning();
  void Play(bool forward);  // sets the direction and enables the component
  void PlayForward() { Play(true); }
  void PlayReverse() { Play(false); }
  void Toggle() { Play(!isForward()); }
  // Puts the property at `factor` (0..1) now, without changing the play state.
  void Sample(float factor);

  // --- on-finished handlers (style Once); safe to change while they run ---
  int AddOnFinished(FinishedHandler handler);  // returns an id for RemoveOnFinished
  // Sends message `method` (no argument) to `target` when finished; copied with the component.
  int AddOnFinished(SceneObject* target, std::string method);
  void RemoveOnFinished(int id);
  void ClearOnFinished();
  int SetOnFinished(FinishedHandler handler);  // clears, then adds
  std::size_t onFinishedCount() const { return handlers_.size(); }

  // Every tween component in `root`'s tree (inactive objects included) with that group.
  static std::vector<PropertyTween*> InGroup(SceneObject& root, int group);
  // Enables, resets and plays forward every tween of the group in `root`'s tree.
  static void ReplayGroup(SceneObject& root, int group);

  void Update() override;
  void ReadProperties(const nlohmann::json& props, PropertyContext& ctx) override;
  void RemapRefs(const RefRemap& remap) override;

 protected:
  PropertyTween() = default;
  // Copies the settings and the message handlers (handlers set from code stay with the original).
  PropertyTween(const PropertyTween& other);
  // Writes the property for an eased position (outside 0..1 for overshooting shapes).
  virtual void Apply(float eased) = 0;

 private:
  struct Handler {
    int id = 0;
    FinishedHandler call;       // from code, or
    Ref<SceneObject> target;    // a message to an object
    std::string method;
  };
  void Finish();
  void Run(const Handler& h);
  void SampleAt(float t);  // Sample of a factor already within 0..1

  TweenTiming timing_;
  int nextHandlerId_ = 1;
  std::vector<Handler> handlers_;
};

// Position of the object: local by default, world with `worldSpace`.
class PositionTween final : public PropertyTween {
 public:
  Vector3 from;
  Vector3 to;
  bool worldSpace = false;
  void ReadProperties(const nlohmann::json& props, PropertyContext& ctx) override;
 protected:
  void Apply(float eased) override;
};

class ScaleTween final : public PropertyTween {
 public:
  Vector3 from = Vector3::One();
  Vector3 to = Vector3::One();
  // The scale at an eased position (for a linear tween, the factor itself); LerpUnclamped's own
  // operations, written out so that they are not a call.
  Vector3 ScaleAt(float eased) const { return from + (to - from) * eased; }
  void ReadProperties(const nlohmann::json& props, PropertyContext& ctx) override;
 protected:
  void Apply(float eased) override;
};

// Local rotation, as Euler angles in degrees (so 0 to 360 turns once).
class RotationTween final : public PropertyTween {
 public:
  Vector3 from;
  Vector3 to;
  void ReadProperties(const nlohmann::json& props, PropertyContext& ctx) override;
 protected:
  void Apply(float eased) override;
};

namespace detail {
// Widgets looked up on first use; a copy looks them up again.
struct WidgetCache {
  WidgetCache() = default;
  WidgetCache(const WidgetCache&) {}
  WidgetCache& operator=(const WidgetCache&) { widgets.clear(); found = false; return *this; }
  std::vector<Ref<Widget>> widgets;
  bool found = false;
};
}  // namespace detail

// Alpha of the object's panel, else of its widget; with `isEffectAll`, of every widget in the
// object's tree instead.
class AlphaTween final : public PropertyTween {
 public:
  float from = 1.0f;
  float to = 1.0f;
  bool isEffectAll = false;
  void ReadProperties(const nlohmann::json& props, PropertyContext& ctx) override;
 protected:
  void Apply(float eased) override;
 private:
  detail::WidgetCache cache_;
};

// Colour (alpha included) of the object's widget.
class ColorTween final : public PropertyTween {
 public:
  Color from = Color::White();
  Color to = Color::White();
  void ReadProperties(const nlohmann::json& props, PropertyContext& ctx) override;
 protected:
  void Apply(float eased) override;
};

// Width or height of the object's widget, rounded half to even.
class WidthTween final : public PropertyTween {
 public:
  int from = 100;
  int to = 100;
  void ReadProperties(const nlohmann::json& props, PropertyContext& ctx) override;
 protected:
  void Apply(float eased) override;
};

class HeightTween final : public PropertyTween {
 public:
  int from = 100;
  int to = 100;
  void ReadProperties(const nlohmann::json& props, PropertyContext& ctx) override;
 protected:
  void Apply(float eased) override;
};

// Registers the tween components by name (PositionTween, ScaleTween, ...) for templates and
// cloning. Idempotent; call it once at start-up.
void RegisterTweenComponents();

}  // namespace hm
