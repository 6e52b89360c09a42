#pragma once
// Where a tween stands in its cycle and how a frame's delta moves it: PropertyTween's clock, apart
// from any property, so that one clock can drive several objects that move in step.

namespace hm {

enum class TweenStyle { Once, Loop, PingPong };

struct TweenTiming {
  float factor = 0.0f;  // 0 at `from`, 1 at `to`
  int direction = 1;    // 1 forwards, -1 in reverse
  bool started = false;
  float delayLeft = 0.0f;

  // Moves on by `dt` seconds: the delay first (on the first start and after a reset), then the
  // factor, which each style leaves within 0..1. False while the delay still runs.
  bool Advance(float dt, float duration, float delay, TweenStyle style);
  // A Once tween at the end of its direction.
  bool AtEnd() const { return factor == (direction > 0 ? 1.0f : 0.0f); }
};

}  // namespace hm
