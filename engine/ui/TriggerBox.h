#pragma once
// A UI box that takes no touches and reports overlaps: when it starts to overlap another enabled
// trigger box, every component of its object gets "OnTriggerEnter" (SceneObject*: the other's
// object). Each box reports for itself, so both sides hear of one contact, once until they part.
// Boxes are compared by their bounds in the UI's plane (world x and y), after every Update.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Rect.h"
#include "engine/core/math/Vector.h"

namespace hm {

class UITriggerBox : public Component {
 public:
  Vector3 center;
  Vector3 size{100, 100, 0};

  // The box's corners through its transform, as world x / y bounds.
  Rect WorldBounds() const;
  bool Overlaps(const UITriggerBox& other) const;
  bool IsTouching(const UITriggerBox& other) const;

  void LateUpdate() override;
  void OnDisable() override { touching_.clear(); }
  void ReadProperties(const nlohmann::json& props, PropertyContext& ctx) override;

 private:
  std::vector<Ref<UITriggerBox>> touching_;
};

}  // namespace hm
