#pragma once
// The world map points' pulse. The map steps every pulsing point's clock in one pass each frame,
// instead of a tween component per point running its own frame (eight of them were a fifth of the
// map's frame); points in step, as the points placed together are, share one step's arithmetic.
// Each point keeps its own phase, as its tween did: a point stilled and started again goes on from
// where it stopped, an inactive one waits. A point's own tween keeps the pulse's shape (from, to,
// duration, style, ease, time scale; a Once style would not finish here) and stays disabled; the
// pulse samples it.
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

  // On: the tween's object pulses, on from where it stood. Off: it stays as it is. Either way the
  // tween itself is disabled, so that it never runs a clock of its own.
  void Follow(hm::ScaleTween& tween, bool on);
  bool Follows(const hm::ScaleTween& tween) const;
  // One frame for every following point whose object is active.
  void Update();

 private:
  struct Point {
    hm::Ref<hm::ScaleTween> tween;
    hm::TweenTiming timing;
    bool on = true;
  };
  std::vector<Point> points_;
};

}  // namespace VIrizuzu
