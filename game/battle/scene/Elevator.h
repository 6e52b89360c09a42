#pragma once
// The elevator of a battle scene: an obstacle whose doors follow the waves (open while a wave
// spawns with the player inside, shut once it is cleared) and open when the zombies break it.
#include "engine/core/Ref.h"
#include "engine/core/math/Vector.h"
#include "game/zombies/kinds/ObstacleBase.h"

namespace hm {
class PositionTween;
}

namespace VIrizuzu {

class Elevator : public ObstacleBase {
 public:
  hm::Ref<hm::PositionTween> tweenDoor1, tweenDoor2;
  hm::Vector3 from1, from2, to1, to2;
  float duration1 = 1.0f, duration2 = 1.0f;

  void Start() override;
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;
  void OpenDoor();
  void CloseDoor();
  void Down() override;
};

}  // namespace VIrizuzu
