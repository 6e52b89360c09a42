#pragma once
// The touch look: a drag on the left half of the screen turns the player's target rotation,
// measured from where the drag began (absolute, not accumulated per frame).
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Vector.h"

namespace hm {
class SceneObject;
struct Touch;
}  // namespace hm

namespace VIrizuzu {

class PlayerController;

class InputManager : public hm::Component {
 public:
  enum class SmoothType : int32_t { SMOOTH_TYPE_NORMAL = 0, SMOOTH_TYPE_1 = 1, SMOOTH_TYPE_2 = 2, SMOOTH_TYPE_3 = 3 };

  hm::Ref<hm::SceneObject> player;
  SmoothType smoothType = SmoothType::SMOOTH_TYPE_1;
  hm::Vector3 FirstPoint, SecondPoint;
  int32_t fingerId = -1;
  float xAngle = 0.0f, yAngle = 0.0f;

  void Start() override;
  void LateUpdate() override;

  // One frame of touches against a screen of that size; the caller has checked the game state.
  void HandleTouches(PlayerController& controller, int screenWidth, int screenHeight);

 private:
  PlayerController* Controller();
  void Handle(PlayerController& controller, const hm::Touch& touch, int screenWidth, int screenHeight);
};

void RegisterInputManager();

}  // namespace VIrizuzu
