/*
 * Works out a panel's effective alpha and clipping by walking up through parentPanel, with nothing
 * cached, so a change above shows on the next query. ReadProperties fills the same fields those
 * queries read.
 */
#include "engine/ui/Panel.h"

#include <nlohmann/json.hpp>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/math/Mathf.h"
#include "engine/ui/UiJson.h"

namespace hm {

HM_REGISTER_COMPONENT(UIPanel)

void UIPanel::SetAlpha(float alpha) { alpha_ = Mathf::Clamp01(alpha); }

UIPanel* UIPanel::parentPanel() const {
  // The search starts at the parent, or the panel would find itself and the upward walks would not
  // end.
  Transform* parent = transform()->parent();
  return parent ? parent->sceneObject()->GetComponentInParent<UIPanel>(true) : nullptr;
}

float UIPanel::finalAlpha() const {
  if (!isActiveAndEnabled()) return 0.0f;
  const UIPanel* up = parentPanel();
  // Alphas multiply up the chain: 0.5 under a panel of 0.8 gives 0.4.
  return alpha_ * (up ? up->finalAlpha() : 1.0f);
}

Rect UIPanel::localClipRect() const {
  const Vector4& r = baseClipRegion;
  // Turns centre and size into a corner and size: centre (0, 0), size 300 x 200 and offset (0, 50)
  // span x -150..150 and y -50..150.
  return {r.x + clipOffset.x - r.z / 2, r.y + clipOffset.y - r.w / 2, r.z, r.w};
}

bool UIPanel::IsVisible(Vector3 worldPoint) const {
  for (const UIPanel* p = this; p; p = p->parentPanel()) {
    if (!p->hasClipping()) continue;
    // Each region is in its own panel's space, so the world point is converted again for each
    // clipping panel.
    const Vector3 local = p->transform()->InverseTransformPoint(worldPoint);
    const Rect r = p->localClipRect();
    // Both edges count as inside: a touch on the border line still reaches the content.
    if (local.x < r.xMin() || local.x > r.xMax() || local.y < r.yMin() || local.y > r.yMax()) return false;
  }
  return true;
}

void UIPanel::ReadProperties(const nlohmann::json& props, PropertyContext& ctx) {
  Component::ReadProperties(props, ctx);
  SetAlpha(props.value("alpha", alpha_));
  depth_ = props.value("depth", depth_);
  if (props.value("clipping", std::string("None")) == "SoftClip") clipping = Clipping::SoftClip;
  const Vector3 cs = ReadVector3(props, "clipRegion", {baseClipRegion.x, baseClipRegion.y, baseClipRegion.z});
  baseClipRegion = {cs.x, cs.y, cs.z, baseClipRegion.w};
  // The height is the fourth number and is read separately; without a numeric one in a
  // four-element array, the current height stays.
  if (auto it = props.find("clipRegion"); it != props.end() && it->is_array() && it->size() == 4 &&
                                          (*it)[3].is_number()) {
    baseClipRegion.w = (*it)[3].get<float>();
  }
  clipOffset = ReadVector2(props, "clipOffset", clipOffset);
  clipSoftness = ReadVector2(props, "clipSoftness", clipSoftness);
}

}  // namespace hm
