#pragma once
// The barriers zombies beat down (doors, fences, prison and roll-up doors) and the two shields
// that answer bullets: the switch sphere that raises a shield for a while, and the bubble.
#include <cstdint>
#include <memory>

#include "engine/core/Ref.h"
#include "engine/core/math/Vector.h"
#include "game/zombies/kinds/ObstacleBase.h"

namespace hm {
class Collider;
class PositionTween;
class RotationTween;
class Transform;
}  // namespace hm

namespace VIrizuzu {

class StateMachine;

class ObstacleDoor : public ObstacleBase {
 public:
  enum class DownEffect : int32_t { Open = 1, Down = 2 };

  hm::Ref<hm::RotationTween> shakeeffect;
  hm::Ref<hm::Transform> ForcePoint;
  hm::Ref<hm::SceneObject> Obj;
  float Force = 1000.0f;
  float TimeShake = 0.2f, TimeOpen = 0.5f;
  hm::Vector3 ShakeDir, OpenRot, BoxSize = hm::Vector3::One();
  DownEffect downEffect = DownEffect::Open;
  hm::Ref<ObstacleDoor> otherDoor;
  float timeEffect = 0.0f;

  void Start() override;
  void Update() override;
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;
  void Down() override;
  // The way the door falls: ForcePoint's forward, turned back when the first held zombie faces
  // more than 90 degrees away from it.
  hm::Vector3 PushDirection() const;

 protected:
  void PlayHitEffect() override;
};

class ObstacleFence : public ObstacleBase {
 public:
  static constexpr float kMass = 10.0f;
  static constexpr float kPush = 1000.0f;

  hm::Ref<hm::RotationTween> shakeeffect;
  hm::Ref<hm::Transform> ForcePoint;
  float TimeShake = 0.2f;
  float timeEffect = 0.0f;

  void Start() override;
  void Update() override;
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;
  void Down() override;

 protected:
  void PlayHitEffect() override;
};

class ObstaclePrisonDoor : public ObstacleBase {
 public:
  hm::Ref<hm::PositionTween> shakeeffect;
  hm::Vector3 moveDir, moveTarget;
  float TimeShake = 0.2f, TimeOpen = 0.5f;
  float timeEffect = 0.0f;

  void Start() override;
  void Update() override;
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;
  void Down() override;

 protected:
  void PlayHitEffect() override;
};

class ObstacleScrollDoor : public ObstacleBase {
 public:
  hm::Ref<hm::RotationTween> shakeeffect;
  hm::Ref<hm::PositionTween> scrollup;
  float TimeShake = 0.2f;
  float timeEffect = 0.0f;

  void Start() override;
  void Update() override;
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;
  void Down() override;

 protected:
  void PlayHitEffect() override;
};

// A sphere that, shot, raises the shield: it widens over FADE_TIME, stands SHIELD_TIME, narrows
// over FADE_TIME, and the sphere comes back.
class ShieldSwitcher : public hm::Component {
 public:
  enum class State : int32_t { IDLE = 0, FADE_IN = 1, SHIELD = 2, FADE_OUT = 3, COOLING = 4 };

  hm::Ref<hm::SceneObject> shield, sphere;
  hm::Ref<hm::Collider> sphereCol;
  std::shared_ptr<StateMachine> sm;
  float timer = 0.0f;
  float rotateY = 0.0f;
  float FADE_TIME = 0.5f;
  float SHIELD_TIME = 4.0f;

  void Start() override;
  void Update() override;
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;
  void OnBulletHit();
  State state() const;

 private:
  void SetShieldWidth(float u);
};

// The protective bubble: a shot shows the protected-zombie effect where it struck.
class BiolabShield : public hm::Component {
 public:
  void OnBulletHit();
};

}  // namespace VIrizuzu
