/*
 * Detects overlaps between trigger boxes by comparing their world bounds once per LateUpdate. Each
 * box keeps its current contacts in touching_: it first forgets those that have ended, then scans
 * the world for boxes not yet listed, records each new one and sends the message to its own
 * object.
 */
#include "engine/ui/TriggerBox.h"

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Messages.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/UiJson.h"

namespace hm {

HM_REGISTER_COMPONENT(UITriggerBox)

Rect UITriggerBox::WorldBounds() const {
  const Transform* t = transform();
  const float hx = size.x / 2, hy = size.y / 2;
  float xmin = 0, xmax = 0, ymin = 0, ymax = 0;
  // The first corner seeds the bounds; starting from the zeros would stretch every box to the
  // world origin.
  bool first = true;
  // All four corners are needed because rotation can make any of them the extreme: a 100 x 100 box
  // turned 45 degrees has bounds about 141 wide.
  for (const Vector3 corner : {Vector3{-hx, -hy, 0}, Vector3{hx, -hy, 0}, Vector3{-hx, hy, 0}, Vector3{hx, hy, 0}}) {
    const Vector3 w = t->TransformPoint(center + corner);
    xmin = first ? w.x : std::min(xmin, w.x);
    xmax = first ? w.x : std::max(xmax, w.x);
    ymin = first ? w.y : std::min(ymin, w.y);
    ymax = first ? w.y : std::max(ymax, w.y);
    first = false;
  }
  return Rect::MinMaxRect(xmin, ymin, xmax, ymax);
}

bool UITriggerBox::Overlaps(const UITriggerBox& other) const {
  const Rect a = WorldBounds();
  const Rect b = other.WorldBounds();
  // Shared edges count as overlap: x ranges 0..100 and 100..200 touch.
  return a.xMin() <= b.xMax() && b.xMin() <= a.xMax() && a.yMin() <= b.yMax() && b.yMin() <= a.yMax();
}

bool UITriggerBox::IsTouching(const UITriggerBox& other) const {
  return std::any_of(touching_.begin(), touching_.end(), [&](const Ref<UITriggerBox>& r) { return r.Get() == &other; });
}

void UITriggerBox::LateUpdate() {
  // Runs before the scan. An ended contact left in the list would make IsTouching hold back the
  // message when the two boxes meet again.
  std::erase_if(touching_, [this](const Ref<UITriggerBox>& r) {
    const UITriggerBox* o = r.Get();
    return !o || !o->isActiveAndEnabled() || !Overlaps(*o);
  });
  World* w = world();
  if (!w) return;
  // A handler may switch boxes off: only live, enabled ones count.
  for (UITriggerBox* other : w->FindObjectsOfType<UITriggerBox>()) {
    if (!isActiveAndEnabled()) return;
    if (other == this || !other->isActiveAndEnabled() || IsTouching(*other) || !Overlaps(*other)) continue;
    // Recorded before the message goes out, so handlers already see IsTouching as true, and a
    // handler that leads to touching_ being cleared removes this entry too.
    touching_.emplace_back(other);
    SendMessage(sceneObject(), "OnTriggerEnter", other->sceneObject());
  }
}

void UITriggerBox::ReadProperties(const nlohmann::json& props, PropertyContext& ctx) {
  Component::ReadProperties(props, ctx);
  center = ReadVector3(props, "center", center);
  size = ReadVector3(props, "size", size);
}

}  // namespace hm
