#pragma once
// The bat: flies in along a flying route and attacks when it ends; then it hovers round the player
// without a navigation mesh, at its own height and half its speed: too close during an attack it
// flies off to 5 m, too far it waits 3 s and comes back to within 3 m. Its corpse is pushed by its
// own rules and falls as a bat-shaped ragdoll.
#include <cstdint>
#include <memory>

#include "game/zombies/ZombieBase.h"

namespace VIrizuzu {

class HRoute;

class ZombieDesmodus : public ZombieBase {
 public:
  enum class MOVE_SUBSTATE : int32_t { IDLE = 0, FOLLOW = 1, AVOID = 2 };
  static constexpr float kAvoidBelow = 2.5f;
  static constexpr float kAvoidUntil = 5.0f;
  static constexpr float kFollowAbove = 3.0f;
  static constexpr float kHoverSeconds = 3.0f;
  static constexpr float kNormalPush = 6000.0f;
  static constexpr float kSlowedPush = 600.0f;

  hm::Ref<HRoute> route;
  float routeFactor = 0.0f;
  bool targetReached = false;
  float idleDelayCounter = 0.0f;
  MOVE_SUBSTATE moveSubstate = MOVE_SUBSTATE::IDLE;

  ZombieModel ZOMBIE_TYPE() const override { return ZombieModel::Desmodus; }
  void UpdateInit() override { UpdateKindInit(); }
  bool StartAction(AppearanceType appearance, const hm::Vector3& position, float headingDegrees) override;
  void CacheStateManager() override;
  void BeHitDelay(const hm::Vector3& hitPoint, const hm::Vector3& direction, ShowHPType barKind,
                  const std::vector<ZombiePart>& parts) override;
  void CallOnMissPartChange() override;
  bool PushedBySkillAlways() const override { return true; }

  void SetRoute(int32_t index);
  void SetRoute(HRoute* given);
  void OnPlayerReached();
  void FllowPlayer(const hm::Vector3& oldPosition, const hm::Vector3& newPosition);
  void ReCalculateSegments(const hm::Vector3& /*oldPosition*/, const hm::Vector3& /*newPosition*/) {}

  // The corpse's push for a killing hit; none when no rule of `states` applies.
  struct PushInput {
    RagdollState states = RagdollState::All;
    bool specialState = false;
    bool shotgun = false;
    float gunForce = 0.0f;
    float gunDistance = 0.0f;
    float playerDistance = 0.0f;
    bool slowed = false;
  };
  static std::shared_ptr<RagdollEffect> ChoosePush(const PushInput& in, const hm::Vector3& hitPoint,
                                                   const hm::Vector3& direction);

  void Update() override;
  // One frame of the bat's behaviour after the base update.
  void Behave(float timeStep);

 protected:
  void InitFirstStep() override;

 private:
  void OnMove(float timeStep, const hm::Vector3& player, float distance);
  void OnAttack(const hm::Vector3& player, float distance);
  void OnDead();
  void FitCollider();
  void SetChildColliders(bool enabled);

  bool routeWarned_ = false;
  bool deadSeen_ = false;
};

}  // namespace VIrizuzu
