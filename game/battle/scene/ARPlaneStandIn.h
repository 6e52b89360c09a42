#pragma once
// The desktop stand-in for a phone's AR plane detector: there is no camera to scan the room, so
// the scene marks where planes would be found and this hands them to the battle one at a time,
// whenever a bonus zombie waits and no plane is known or on its way.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace hm {
class SceneObject;
}

namespace VIrizuzu {

class Gameplay;

class ARPlaneStandIn : public hm::Component {
 public:
  std::vector<hm::Ref<hm::SceneObject>> planes;
  float scanSeconds = 2.0f;  // the pretended scan before each find
  float scanned = 0.0f;
  int32_t next = 0;  // the marker found next (round robin: a used plane can be found again)

  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;
  void Update() override;
  // One scanning step of `deltaTime` for `battle`; true when a plane was handed over.
  bool Scan(Gameplay& battle, float deltaTime);
};

}  // namespace VIrizuzu
