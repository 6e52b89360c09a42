#pragma once
// The crossbow's arrow: it flies the trajectory preview's points one a frame, hits zombies through
// the hit-scan of the segment flown so far up to the gun's penetration limit and sticks in the last
// one it may hit; other surfaces end the flight. Stuck arrows (`ArrowInEnv`) stay for a while.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Vector.h"

namespace hm {
class BoxCollider;
class Collider;
class LineRenderer;
class SceneObject;
class TrailRenderer;
class Transform;
}  // namespace hm

namespace VIrizuzu {

class Arrow : public hm::Component {
 public:
  static constexpr hm::Vector3 kBoxCenter{0.0f, 0.0f, 60.0f};
  static constexpr hm::Vector3 kBoxSize{50.0f, 50.0f, 135.0f};
  static constexpr float kStretchPerUnit = 300.0f;

  hm::Vector3 fromPoint;
  float currentTime = 0.0f;
  float lifeTime = 3.0f;
  int32_t damage = 0;
  bool isCrit = false;
  hm::Ref<hm::TrailRenderer> trail;
  int32_t hitcounter = 0;
  int32_t kills = 0;
  bool freezeBySkin = false;
  int32_t c = 0;
  std::vector<hm::Vector3> pos;
  hm::Ref<hm::LineRenderer> lineRenderer;
  hm::Ref<hm::BoxCollider> boxCollider;

  void Init(hm::Vector3 des, int32_t dmg, bool crit, bool freezebyskin);
  static bool IsArrowEventMission();
  void AddKill() { ++kills; }
  void Update() override;
  void OnTriggerEnter(hm::Collider* other) override;
  // One contact, in the order zombie, shootable surface; anything else just ends the flight.
  void Contact(hm::Collider* other, hm::Vector3 hitPoint);
  bool ended() const { return !armed_; }
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;

  static void CreateArrowInEnv(hm::SceneObject* arrow, hm::Collider* collider, hm::Vector3 hitPoint,
                               hm::Transform* parent, bool showEffect, hm::Vector3 scale, bool isZombie);
  // Stuck arrows under `root` (every one when null) go back to the pool, moved under `parentPool` first.
  static void RemoveAllArrowInEnv(hm::Transform* root, hm::Transform* parentPool);
  // The trigger box stretched back over a step of `stepLength`: centre z and size z.
  static hm::Vector3 StretchedCenter(float stepLength);
  static hm::Vector3 StretchedSize(float stepLength);

 private:
  void End();
  bool armed_ = false;
};

class ArrowInEnv : public hm::Component {
 public:
  float lifeTime = 10.0f;
  float tempLifeTime = 10.0f;
  float currentTime = 0.0f;
  hm::Ref<hm::SceneObject> effects;

  void Init(bool showEffects, hm::Vector3 scale);
  void OnEnable() override;
  void Update() override;
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;

 private:
  bool activated_ = false;
};

void RegisterArrowComponents();

}  // namespace VIrizuzu
