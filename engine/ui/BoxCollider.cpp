/*
 * Tests points against a flat rectangle in the object's local space, and reads that rectangle from
 * properties.
 */
#include "engine/ui/BoxCollider.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Transform.h"
#include "engine/ui/UiJson.h"
#include "engine/ui/Widget.h"

namespace hm {

HM_REGISTER_COMPONENT(UIBoxCollider)

bool UIBoxCollider::Contains(Vector3 worldPoint) const {
  return ContainsLocal(transform()->InverseTransformPoint(worldPoint));
}

bool UIBoxCollider::ContainsLocal(Vector3 local) const {
  const Rect r = localRect();
  // Z is ignored and edges count as inside: size 100 centred on 0 takes x from -50 to 50.
  return local.x >= r.xMin() && local.x <= r.xMax() && local.y >= r.yMin() && local.y <= r.yMax();
}

const Widget* UIBoxCollider::OwnWidget() { return widget_.Of(*sceneObject()); }

void UIBoxCollider::ReadProperties(const nlohmann::json& props, PropertyContext& ctx) {
  Component::ReadProperties(props, ctx);
  center = ReadVector3(props, "center", center);
  size = ReadVector3(props, "size", size);
}

}  // namespace hm
