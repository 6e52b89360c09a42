#pragma once
// An object a zombie holds and throws at the player: stones, poison flasks, venom spit, containers
// and anchors. Its thrower arms it (Create), throws it along a tweened arc (ZombieThrow) and ends
// it; on the way the player may shoot it down, and on arrival it hurts the player.
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Vector.h"
#include "engine/tween/Tween.h"
#include "game/world/ZombieTypes.h"

namespace hm {
class Rigidbody;
class Transform;
}  // namespace hm

namespace VIrizuzu {

class FastCollider;
class ZombieBase;

class OBThrowByZombie : public hm::Component {
 public:
  enum class ObjectThrowType : int32_t { Stone = 1, Poison = 2, Anchor = 3, Container = 4 };

  // The stages of one flight: the body rises over the straight line, holds, then comes down to
  // the end of the descent as the object arrives.
  struct Arc {
    float time = 0.0f;
    float timeUp = 0.0f;
    float timeStill = 0.0f;
    float timeDown = 0.0f;
    float rise = 0.0f;
  };
  // A speed not above 0 flies at 1 (the field's default), so the flight time stays finite.
  // The push of a container that breaks: away from the player through the hit point with
  // forceDrop, or through the object itself with forceDrop2 when no hit point was recorded (zero).
  static hm::Vector3 BreakForce(const hm::Vector3& objectPosition, const hm::Vector3& hitPoint,
                                const hm::Vector3& playerPosition, float forceDrop, float forceDrop2);
  static Arc PlanArc(ObjectThrowType type, const hm::Vector3& from, const hm::Vector3& to, float speed, float amountY,
                     float scaleX);

  int32_t damage = 100;
  float amountY = 0.0f;
  float amouttYDown = 0.0f;
  float speed = 1.0f;
  hm::Ref<hm::SceneObject> obThrow;
  hm::Ref<hm::Transform> posEffect;
  std::string nameEffectDestroyed;
  hm::Vector3 localPos;
  hm::Ref<hm::SceneObject> goEff;
  int32_t health = 0;
  int32_t currentHealth = 0;
  ObjectThrowType type = ObjectThrowType::Stone;
  float forceDrop = 100.0f;
  float forceDrop2 = 500.0f;
  hm::Ref<hm::Transform> markpoint;
  hm::Ref<FastCollider> fast;
  hm::Tween tweener3, tweener1, tweener2, tweener4;
  float tempYRecord = 0.0f;
  float saveY = 0.0f;
  float timeThrow = 0.0f;
  hm::Vector3 desP;
  float time1 = 0.0f, timeUp = 0.0f, timeStill = 0.0f, timeDown = 0.0f;
  bool cankill = false;
  ZombieModel model = ZombieModel::None;
  hm::Ref<ZombieBase> zombie;
  float speedTweener = 1.0f;
  bool reach = false;
  bool isActive = false;
  bool isDead = false;
  hm::Vector3 lastPointBeHit;

  void Create(ZombieBase* attacker, int32_t healthGiven);
  void ZombieThrow(const hm::Vector3& fromPoint, const hm::Vector3& toPoint);
  // In play without a flight: the thrower moves it itself.
  void ZombieThrow();
  void Behit(const hm::Vector3& pointHitFast, int32_t damageTaken, bool isCrit);
  bool Destroyed() const { return currentHealth < 1; }
  void ReachPlayer();
  void ReachPlayerAndMakeDamage();
  void OBDead();
  void OBDead2();
  void DeadImmediate();
  void Drop();
  void DestroyByPhysic();
  void DestroyMe();
  void SlowMotion(float tweenSpeed) { speedTweener = tweenSpeed; }

  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;

 private:
  hm::Rigidbody* Body() const;
  FastCollider* BodyCollider() const;
  void ShowMarker(bool show);
  void KillTweens(bool complete);
  void HitPlayer();
  void StartHold(float rise);
  void StartDescent();
  void SetBodyY(float y);
};

// Registers the thrown object for templates. Idempotent.
void RegisterThrownObjectComponents();

}  // namespace VIrizuzu
