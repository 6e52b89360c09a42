#include "game/map/MapPointPulse.h"

#include <algorithm>
#include <bit>
#include <cstdint>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/PropertyTween.h"

namespace VIrizuzu {

namespace {

// Bit for bit: the same bits step to the same bits (a float compare would also take -0 for 0),
// and words compare in fewer instructions than floats.
bool SameBits(float a, float b) { return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b); }

bool SameTiming(const hm::TweenTiming& a, const hm::TweenTiming& b) {
  return SameBits(a.factor, b.factor) && a.direction == b.direction && a.started == b.started &&
         SameBits(a.delayLeft, b.delayLeft);
}

// What a step reads of a tween.
struct Shape {
  float duration, delay;
  hm::TweenStyle style;
  bool ignoreTimeScale;
};

Shape ShapeOf(const hm::ScaleTween& t) { return {t.duration, t.delay, t.style, t.ignoreTimeScale}; }

bool SameShape(const Shape& a, const Shape& b) {
  return SameBits(a.duration, b.duration) && SameBits(a.delay, b.delay) && a.style == b.style &&
         a.ignoreTimeScale == b.ignoreTimeScale;
}

// A linear shape is placed here; any other by the tween.
void Place(hm::ScaleTween& t, float factor) {
  if (t.curve || t.ease != hm::Ease::Linear) [[unlikely]] {
    t.Sample(factor);
  } else {
    t.transform()->SetLocalScale(t.ScaleAt(factor));
  }
}

}  // namespace

void MapPointPulse::Follow(hm::ScaleTween& tween, bool on) {
  tween.SetEnabled(false);
  const auto held = std::ranges::find_if(points_, [&](const Point& p) { return p.tween.Get() == &tween; });
  if (held != points_.end()) {
    held->on = on;
  } else if (on) {
    points_.push_back({hm::Ref<hm::ScaleTween>(&tween), {}, true});
  }
}

bool MapPointPulse::Follows(const hm::ScaleTween& tween) const {
  return std::ranges::any_of(points_, [&](const Point& p) { return p.on && p.tween.Get() == &tween; });
}

void MapPointPulse::Update() {
  if (points_.empty()) return;
  const float unscaled = hm::Time::unscaledDeltaTime();
  const float scaled = hm::Time::deltaTime();
  // The last step taken: a point in step with it and of its shape takes the same step.
  bool stepped = false;
  Shape lastShape{};
  hm::TweenTiming lastBefore, lastAfter;
  bool lastSampled = false;
  bool gone = false;
  for (Point& p : points_) {
    hm::ScaleTween* t = p.tween.Get();
    if (!t) [[unlikely]] {
      gone = true;
      continue;
    }
    if (!p.on || !t->sceneObject()->activeInHierarchy()) continue;
    const Shape shape = ShapeOf(*t);
    if (stepped && SameTiming(p.timing, lastBefore) && SameShape(shape, lastShape)) {
      p.timing = lastAfter;
    } else {
      lastBefore = p.timing;
      lastSampled = p.timing.Advance(shape.ignoreTimeScale ? unscaled : scaled, shape.duration, shape.delay, shape.style);
      lastAfter = p.timing;
      lastShape = shape;
      stepped = true;
    }
    if (lastSampled) Place(*t, p.timing.factor);
  }
  if (gone) std::erase_if(points_, [](const Point& p) { return !p.tween; });
}

}  // namespace VIrizuzu
