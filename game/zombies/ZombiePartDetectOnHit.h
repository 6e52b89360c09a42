#pragma once
// Marks a hit-test collider of a zombie's body with the body part it is.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/zombies/ZombieTypes.h"

namespace VIrizuzu {

class ZombiePartDetectOnHit : public hm::Component {
 public:
  ZombiePart part = ZombiePart::None;
  // The zombie's root object; found at start when the template leaves it unset.
  hm::Ref<hm::SceneObject> zombieRoot;

  void Start() override;
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;
  // The root (found now when Start has not run yet).
  hm::SceneObject* Root();
};

}  // namespace VIrizuzu
