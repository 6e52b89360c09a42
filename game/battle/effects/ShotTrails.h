#pragma once
// The auto-aim gun's arcing missile, which delivers its hit when its flight time is up, and the
// slow smoke trail of the gun that draws one instead of a bullet streak. Both are pooled by the
// gun and handed back to it when they end.
#include <cstdint>

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Vector.h"
#include "engine/tween/Tween.h"

namespace hm {
class Transform;
}

namespace VIrizuzu {

class GunController;
class ZombiePartDetectOnHit;

class MyTrail : public hm::Component {
 public:
  enum class TrailState : int32_t { None = 0, Start = 1, Move = 2, Stop = 3, Finish = 4 };
  static constexpr float kHeightPerUnit = 0.08f;
  static constexpr float kLingerSeconds = 0.1f;

  hm::Ref<GunController> gunController;
  float speed = 30.0f;
  float duration = 0.0f;
  hm::AnimationCurve curve;
  hm::Ref<hm::Transform> child;
  float height = 0.0f;
  hm::Ref<ZombiePartDetectOnHit> part;
  bool freezeBySkin = false;
  TrailState currentState = TrailState::None;
  float timeMove = 0.0f;

  void Init(GunController* gun, ZombiePartDetectOnHit* target, hm::Vector3 des, bool freezebyskin);
  void Update() override;
  void FinishMove();
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;

 private:
  void Move(float deltaTime);
};

class SmokeTrail : public hm::Component {
 public:
  enum class eState : int32_t { Start = 0, Moving = 1, TimeOut = 2, None = 3 };
  static constexpr float kReach = 5.0f;
  static constexpr float kLifeSeconds = 5.0f;

  hm::Ref<GunController> gunController;
  float speed = 20.0f;
  float duration = 0.0f;
  hm::Tween tweener;
  eState currentState = eState::None;
  float lifeTime = 0.0f;

  void Init(GunController* gun, hm::Vector3 des);
  void Update() override;
  void OnDisable() override;
  void FinishMove();
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;
};

void RegisterShotTrailComponents();

}  // namespace VIrizuzu
