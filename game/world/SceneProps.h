#pragma once
// Props the zombies and the battle act on: windows and tubes broken by zombies coming through,
// sliding train doors and the rope of jointed links (the elevator is the battle's, an obstacle).
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/math/Vector.h"

namespace hm {
class PositionTween;
class Rigidbody;
class Transform;
}  // namespace hm

namespace VIrizuzu {

// Back and forth along `direction` (in the prop's own axes) between its start and `distance` on.
struct IdleSwing {
  float speed = 0.0f;
  float distance = 0.0f;
  float movedistance = 0.0f;

  void Step(hm::Transform& prop, hm::Vector3 direction, float dt);
};

class ObjWindow : public hm::Component {
 public:
  static constexpr float kDefaultSpeed = 0.25f;

  hm::Ref<hm::SceneObject> Obj;
  hm::Ref<hm::Transform> EffectRoot;
  hm::Vector3 moveDirection = hm::Vector3::Up();
  IdleSwing swing;
  // The next glass effect, shared by every window of every scene.
  static inline int32_t curEffectIndex = 0;

  void Start() override;
  void Update() override;
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;
  // `zombie` is the zombie's placement (its rotation turns the glass).
  void Broken(hm::Transform* zombie);
  void PlayBrokenEffect(hm::Transform* zombie);
};

class ObjTube : public hm::Component {
 public:
  static constexpr float kZombieDelay = 0.5f;

  hm::Ref<hm::SceneObject> Obj, ShowObj;
  hm::Ref<hm::Transform> EffectRoot, PoisonWaterEffect;
  hm::Vector3 moveDirection = hm::Vector3::Up();
  IdleSwing swing;
  static inline int32_t curEffectIndex = 0;
  static inline int32_t curWaterEffectIndex = 0;

  void Start() override;
  void Update() override;
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;
  // Breaks after `delay` seconds of game time.
  void Broken(hm::Transform* zombie, float delay);
  void Broken(hm::Transform* zombie);
  void PlayBrokenEffect(hm::Transform* zombie);
  void PlaySmokeEffect();

 private:
  hm::Routine BrokenDelay(float delay, hm::Ref<hm::Transform> zombie);
};

class ObjTrainDoor : public hm::Component {
 public:
  hm::Ref<hm::PositionTween> TweenDoor1, TweenDoor2;
  IdleSwing swing;

  void Update() override;
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;
  void Open();
};

class Rope : public hm::Component {
 public:
  float d = 1.0f;
  bool refreshing = false;
  hm::Ref<hm::Rigidbody> Head;

  void Start() override;
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;
  void CreateJoint();
};

}  // namespace VIrizuzu
