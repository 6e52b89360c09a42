#include "game/map/MapPointPulse.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/PropertyTween.h"

namespace VIrizuzu {

void MapPointPulse::Follow(hm::ScaleTween& tween, bool on) {
  tween.SetEnabled(false);
  const auto held = std::ranges::find_if(tweens_, [&](const hm::Ref<hm::ScaleTween>& t) { return t.Get() == &tween; });
  if (on && held == tweens_.end()) tweens_.emplace_back(&tween);
  if (!on && held != tweens_.end()) tweens_.erase(held);
}

bool MapPointPulse::Follows(const hm::ScaleTween& tween) const {
  return std::ranges::any_of(tweens_, [&](const hm::Ref<hm::ScaleTween>& t) { return t.Get() == &tween; });
}

// The followers share one shape in practice: a linear one is placed here, any other by the tween.
void MapPointPulse::Place(hm::ScaleTween& t, float factor) {
  if (t.curve || t.ease != hm::Ease::Linear) {
    t.Sample(factor);
  } else {
    t.transform()->SetLocalScale(t.ScaleAt(factor));
  }
}

void MapPointPulse::Update() {
  if (tweens_.empty()) return;
  const hm::ScaleTween* lead = tweens_.front().Get();
  if (!lead) {
    std::erase_if(tweens_, [](const hm::Ref<hm::ScaleTween>& t) { return !t; });
    return;
  }
  const float dt = lead->ignoreTimeScale ? hm::Time::unscaledDeltaTime() : hm::Time::deltaTime();
  if (!timing_.Advance(dt, lead->duration, lead->delay, lead->style)) return;
  bool gone = false;
  for (const hm::Ref<hm::ScaleTween>& ref : tweens_) {
    hm::ScaleTween* t = ref.Get();
    if (!t) {
      gone = true;
    } else if (t->sceneObject()->activeInHierarchy()) {
      Place(*t, timing_.factor);
    }
  }
  if (gone) std::erase_if(tweens_, [](const hm::Ref<hm::ScaleTween>& t) { return !t; });
}

}  // namespace VIrizuzu
