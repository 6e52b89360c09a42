#pragma once
// The world map points' pulse. Every pulsing point follows one clock that the map steps each frame,
// so the points scale in step and the frame runs one clock instead of a tween per point (eight of
// them were a fifth of the map's frame). A point's own tween keeps the pulse's shape (from, to,
// duration, style, ease) and stays disabled; the pulse samples it.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/tween/TweenTiming.h"

namespace hm {
class ScaleTween;
}  // namespace hm

namespace VIrizuzu {

class MapPointPulse {
 public:
  MapPointPulse() = default;
  // A copied map has points of its own to follow.
  MapPointPulse(const MapPointPulse& /*other*/) {}
  MapPointPulse& operator=(const MapPointPulse& /*other*/) { return *this; }

  // On: the tween's object pulses with the others from the next frame. Off: it stays as it is.
  // Either way the tween itself is disabled, so that it never runs a clock of its own.
  void Follow(hm::ScaleTween& tween, bool on);
  bool Follows(const hm::ScaleTween& tween) const;
  // One frame: the clock moves on by the first follower's settings and every follower whose
  // object is active takes its place.
  void Update();

 private:
  static void Place(hm::ScaleTween& t, float factor);
  std::vector<hm::Ref<hm::ScaleTween>> tweens_;
  hm::TweenTiming timing_;
};

}  // namespace VIrizuzu
