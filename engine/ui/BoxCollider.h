#pragma once
// The touch area of a UI object: a box (centre and size in the object's local space) that the UI
// camera tests touches against. Disabling the component makes the object ignore touches.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/EnabledListed.h"
#include "engine/core/KeptComponent.h"
#include "engine/core/math/Rect.h"
#include "engine/core/math/Vector.h"

namespace hm {

class Widget;

// Enabled-listed so the hit test walks only the boxes of what is up, not those of screens put away.
class UIBoxCollider : public Component, public EnabledListed<UIBoxCollider> {
 public:
  Vector3 center;
  Vector3 size{100, 100, 0};

  Rect localRect() const { return {center.x - size.x / 2, center.y - size.y / 2, size.x, size.y}; }
  // Whether the world point falls inside the box (projected onto the object's plane).
  bool Contains(Vector3 worldPoint) const;
  // The same for a point already in the object's local space.
  bool ContainsLocal(Vector3 localPoint) const;

  // The hit test's last point and answer: it stands while the box keeps its centre and size and no
  // transform on its chain has a stamp newer than `stamp` (the pointer resting over a still screen
  // need not be carried down each box's chain every frame). `forgotten` is
  // Transform::ChainsForgotten() once the box's chain stamp was kept.
  struct LastTest {
    Vector3 world, center, size;
    std::uint64_t stamp = 0, forgotten = 0;
    bool inside = false;
  };
  LastTest lastTest;
  // The object's own widget (GetComponent<Widget>), kept while no object anywhere changes its
  // components: the hit test asks it of every box under the pointer each frame.
  const Widget* OwnWidget();

  void ReadProperties(const nlohmann::json& props, PropertyContext& ctx) override;
  void OnEnable() override { Enlist(); }
  void OnDisable() override { Delist(); }

 private:
  KeptComponent<Widget> widget_;
};

}  // namespace hm
