#pragma once
// A lock-on marker of the auto-aim guns: it sits on the screen position of one target collider,
// grows in when it locks, hides while the target is behind the player and lets go once the
// target's zombie has died.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Vector.h"
#include "engine/tween/Tween.h"

namespace hm {
class Camera;
class Collider;
class SceneObject;
}  // namespace hm

namespace VIrizuzu {

class AutoTargetCrosshair : public hm::Component {
 public:
  static constexpr float kGrowTime = 0.25f;
  static constexpr float kStartScale = 0.1f;
  static constexpr float kDepthStep = 0.00001f;

  hm::Ref<hm::SceneObject> crosshair;
  hm::Ref<hm::Collider> myTarget;
  hm::Tween tweener1;
  int zOrder = 0;
  hm::Vector3 temp;
  // The cameras of the projection; unset: the player's main camera and the UI camera.
  hm::Ref<hm::Camera> worldCamera, uiCamera;

  void Start() override;
  void Update() override;
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;

  void SetTarget(hm::Collider* target, int order);
  void DisableTarget(const hm::Collider* target);
  void UpdateTargetPosition();
  void Visible();
  bool isFree() const { return !myTarget; }
  // Whether `target` lies in front of the player (none: nothing is in front).
  static bool InFront(const hm::Transform* player, hm::Vector3 target);

 private:
  bool TargetZombieDead() const;
  hm::Camera* WorldCamera() const;
  hm::Camera* UiCamera() const;
  const hm::Transform* Player() const;
};

}  // namespace VIrizuzu
