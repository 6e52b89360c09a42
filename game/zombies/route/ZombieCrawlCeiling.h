#pragma once
// The ceiling crawler: follows a crawling route upside down at its move speed, then, unless it is
// already over the player, goes on along the ceiling's navigation mesh with an agent of the second
// agent type, its body following the agent turned half a turn about its forward axis; it strikes
// from above, breaks the fences it touches and always falls as a ragdoll.
#include <cstdint>
#include <memory>

#include "game/zombies/StateMachine.h"
#include "game/zombies/ZombieBase.h"

namespace hm {
class NavAgent;
}  // namespace hm

namespace VIrizuzu {

class HRoute;

class ZombieCrawlCeiling : public ZombieBase {
 public:
  static constexpr float kMeshSearch = 3.0f;  // metres around a point searched for the ceiling mesh
  static constexpr float kFollowShare = 0.3f;  // of the way to the agent, each frame
  static constexpr const char* kExplorerOriginal = "CeilingExplorerOriginal";

  hm::Ref<HRoute> route;
  hm::Ref<hm::NavAgent> navAgent;
  float routeFactor = 0.0f;
  bool targetReached = false;
  std::unique_ptr<StateMachine> sm;

  ZombieModel ZOMBIE_TYPE() const override { return ZombieModel::CrawlCeiling; }
  void UpdateInit() override { UpdateKindInit(); }
  bool StartAction(AppearanceType appearance, const hm::Vector3& position, float headingDegrees) override;
  void CacheStateManager() override;
  void ChangeDestination() override { ChooseDestination(); }
  void Teleport(const hm::Vector3& position) override;
  void CallOnMissPartChange() override;
  bool PushedBySkillAlways() const override { return true; }
  void Despawn(bool force) override;

  void SetRoute(int32_t index);
  void SetRoute(HRoute* given);
  void InitStateMachine();
  void OnPlayerReached();
  void UpdateNavOnSpeedChanged();
  void ResumNavigation();
  void PauseNavigation();
  void ChangeToNavigationMoving();
  void UpdateNavigation();
  void ChooseDestination();
  hm::Vector3 OriginalDestination() const;
  hm::Vector3 ShuffledDestination() const { return OriginalDestination(); }
  hm::Vector3 ShuffledTarget() const { return CurTargetPos; }
  void RotateTowardsPlayer(float timeStep);
  bool navigating() const { return routeFactor >= 1.0f; }

  void Update() override;
  void OnTriggerEnter(hm::Collider* other) override;

 protected:
  void InitFirstStep() override;
  void InitSecondStep() override;

 private:
  void StateIdle(StateMachine::Phase phase);
  void StateMove(StateMachine::Phase phase);
  void StateAttack(StateMachine::Phase phase);
  void StateDead(StateMachine::Phase phase);
  void MoveOnRoute(float timeStep);
  void MoveOnMesh();
  void ReleaseExplorer();
  // The ceiling mesh point within kMeshSearch of `at`; false without one.
  bool NearestOnCeiling(const hm::Vector3& at, hm::Vector3& out) const;

  hm::Ref<hm::Transform> explorer_;
  bool routeWarned_ = false;
  float playerHeight_ = 0.0f;
  uint64_t speedToken_ = 0;
};

}  // namespace VIrizuzu
