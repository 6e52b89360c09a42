#pragma once
// Value tweens driven from code: a getter and a setter moved from the current value to an end value
// over a duration, shaped by an easing, optionally delayed and looped.
//
//   Tween t = Tweens::To([&] { return bar; }, [&](float v) { bar = v; }, 1.0f, 0.5f)
//                 .SetEase(Ease::OutQuad).OnComplete([] { ... });
//   Tweens::MoveLocal(*part->transform(), rest, 0.5f);   // dies with the transform's object
//
// Timing: a tween starts counting on the frame after the one it was made in and advances once per
// frame, after every component's Update, by the scaled delta (or the unscaled one when it ignores
// the time scale) times its own time scale. The start value is read when the delay has passed.
// A tween ends by finishing, Kill or Complete; its handle then reads as inactive and every call on it
// does nothing. A tween with a target ends silently (no handlers) once the target is destroyed.
// With no World, To returns an inactive handle and logs a warning.
#include <cstddef>
#include <functional>
#include <memory>

#include "engine/core/math/Vector.h"
#include "engine/tween/Ease.h"

namespace hm {

class RefTarget;
class Transform;

// How repeated cycles run: from the start each time, or forwards and backwards in turn.
enum class LoopType { Restart, Yoyo };

namespace detail {
class TweenCore;
}

// A handle to a running value tween (cheap to copy; does not keep the tween alive).
class Tween {
 public:
  Tween() = default;
  explicit Tween(std::weak_ptr<detail::TweenCore> core) : core_(std::move(core)) {}

  // False once it has finished, been killed or completed (and for an empty handle).
  bool IsActive() const;
  explicit operator bool() const { return IsActive(); }

  // --- settings (chainable; best set right after To) ---
  Tween& SetEase(Ease ease);
  // A shaping function over 0..1 used instead of the easing (an animation curve, for example).
  Tween& SetCurve(std::function<float(float)> curve);
  Tween& SetDelay(float seconds);
  // `count` cycles in all (-1: forever); 0 and 1 both mean one cycle.
  Tween& SetLoops(int count, LoopType type = LoopType::Restart);
  Tween& SetTimeScale(float scale);  // this tween's own speed factor (1 by default)
  Tween& SetIgnoreTimeScale(bool ignore = true);
  // The tween ends, without handlers, once `target` (an object, a transform or a component) is gone.
  Tween& SetTarget(const RefTarget* target);
  // After every change of the value (also the one Complete makes).
  Tween& OnUpdate(std::function<void()> handler);
  // Once, when the last cycle ends (or Complete asks for it).
  Tween& OnComplete(std::function<void()> handler);

  // --- control ---
  // Ends it where it is; with `complete`, Complete(true) first.
  void Kill(bool complete = false);
  // Jumps to the final value and ends it. `runOnComplete` chooses whether the completion handler
  // runs: callers that start a replacement tween at once usually want false. An endless tween
  // jumps to the end value.
  void Complete(bool runOnComplete = true);

  // Seconds played so far, delay included (scaled as the tween counts them).
  float elapsed() const;

 private:
  std::weak_ptr<detail::TweenCore> core_;
};

// Starting tweens on the current World.
class Tweens {
 public:
  static Tween To(std::function<float()> getter, std::function<void(float)> setter, float end, float duration);
  static Tween To(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 end, float duration);
  static Tween To(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 end, float duration);
  // Shortcuts on a transform; each has the transform as its target.
  static Tween Move(Transform& transform, Vector3 end, float duration);       // world position
  static Tween MoveLocal(Transform& transform, Vector3 end, float duration);  // local position
  static Tween Scale(Transform& transform, Vector3 end, float duration);      // local scale

  // Kills every running tween whose target is `target`; returns how many.
  static std::size_t Kill(const RefTarget* target, bool complete = false);
  static void KillAll();
  // Running tweens of the current World.
  static std::size_t activeCount();
};

}  // namespace hm
