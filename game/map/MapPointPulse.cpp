#include "game/map/MapPointPulse.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/PropertyTween.h"

namespace VIrizuzu {

namespace {

bool SameTiming(const hm::TweenTiming& a, const hm::TweenTiming& b) {
  return a.factor == b.factor && a.direction == b.direction && a.started == b.started && a.delayLeft == b.delayLeft;
}

bool SameShape(const hm::ScaleTween& a, const hm::ScaleTween& b) {
  return a.duration == b.duration && a.delay == b.delay && a.style == b.style && a.ignoreTimeScale == b.ignoreTimeScale;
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

// A linear shape is placed here; any other by the tween.
void MapPointPulse::Place(hm::ScaleTween& t, float factor) {
  if (t.curve || t.ease != hm::Ease::Linear) {
    t.Sample(factor);
  } else {
    t.transform()->SetLocalScale(t.ScaleAt(factor));
  }
}

void MapPointPulse::Update() {
  if (points_.empty()) return;
  const float unscaled = hm::Time::unscaledDeltaTime();
  const float scaled = hm::Time::deltaTime();
  // The last point stepped: a point in step with it and of its shape takes the same step.
  const hm::ScaleTween* last = nullptr;
  hm::TweenTiming lastBefore, lastAfter;
  bool lastSampled = false;
  bool gone = false;
  for (Point& p : points_) {
    hm::ScaleTween* t = p.tween.Get();
    if (!t) {
      gone = true;
      continue;
    }
    if (!p.on || !t->sceneObject()->activeInHierarchy()) continue;
    if (last && SameTiming(p.timing, lastBefore) && SameShape(*t, *last)) {
      p.timing = lastAfter;
    } else {
      lastBefore = p.timing;
      lastSampled = p.timing.Advance(t->ignoreTimeScale ? unscaled : scaled, t->duration, t->delay, t->style);
      lastAfter = p.timing;
      last = t;
    }
    if (lastSampled) Place(*t, p.timing.factor);
  }
  if (gone) std::erase_if(points_, [](const Point& p) { return !p.tween; });
}

}  // namespace VIrizuzu
