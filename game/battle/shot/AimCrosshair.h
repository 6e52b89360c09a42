#pragma once
// One lock-on marker of the auto-aim as the fire logic holds it: the marker on screen and the
// capsule it is locked on. Free when it has no target; hiding keeps the target, releasing drops it.
#include "engine/core/Ref.h"

namespace VIrizuzu {

class AutoTargetCrosshair;
class FastCollider;

struct AimCrosshair {
  hm::Ref<AutoTargetCrosshair> view;
  hm::Ref<FastCollider> target;
  bool shown = false;

  bool isFree() const { return !target; }
  // Takes the target and shows the marker, unless it already has one.
  void SetTarget(FastCollider* collider, int order);
  // Releases and hides only when locked on exactly that one.
  void DisableTarget(const FastCollider* collider);
  // Hides, keeping the target.
  void Visible();
  // Over the target's first capsule centre on the screen.
  void UpdateTargetPosition();
  int order = 0;
};

}  // namespace VIrizuzu
