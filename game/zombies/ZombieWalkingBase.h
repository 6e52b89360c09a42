#pragma once
// The base of every zombie that walks the navigation mesh. The agent does not move the zombie: it
// walks a borrowed marker, the explorer, and the body follows the explorer at a bounded speed (or
// is snapped onto it). A standing zombie stops its agent or turns it into an obstacle.
#include <limits>

#include "game/zombies/ZombieBase.h"

namespace hm {
class NavAgent;
class NavObstacle;
class ObjectPool;
}  // namespace hm

namespace VIrizuzu {

class ZombieWalkingBase : public ZombieBase {
 public:
  static constexpr const char* kExplorerPool = "Explorer";
  static constexpr float STOP_DELAY_PERIOD = 0.5f;

  hm::Ref<hm::Transform> explorer;
  hm::Ref<hm::NavAgent> navAgent;
  hm::Ref<hm::NavObstacle> navObstacle;
  bool isNavMoving = false;
  hm::Ref<hm::Transform> curWayPoint;
  bool stopbyobstacle = false;
  // The wait after a stop, and the stuck test's timer and the place it started from.
  float moveDelay = 0.0f;
  float stopDelay = std::numeric_limits<float>::lowest();
  hm::Vector3 stopMarker;

  virtual float STOPPING_DISTANCE() const { return 0.01f; }
  virtual float ANGULARSPEED() const { return 120.0f; }
  virtual float AGENT_HEIGHT() const = 0;
  virtual float AGENT_RADIUS() const = 0;
  virtual int32_t AGENT_PRIORITY() const = 0;
  virtual void InitNavigation();
  // Takes an explorer from the pool at `at`, set up as this kind's ground agent, enabled.
  bool BorrowExplorer(const hm::Vector3& at);
  virtual bool SetNavigationMaxSpeed(float speed);
  virtual void PauseNavigation();
  virtual void ResumeNavigation();
  virtual void ChooseDestination() = 0;
  virtual void UpdateNavigationPosition(bool force, float timeStep, bool useRigidBody);
  virtual void UpdateNavigation(bool force, float timeStep, bool useRigidBody);
  virtual void RotateTowardsVictim(float timeStep, bool useRigidBody);
  virtual void RotateTowardsPlayer(float timeStep, bool useRigidBody);
  virtual void AttackObstacle(ObstacleBase& obstacle);

  using ZombieBase::Dead;
  void Dead(ZombiePart part, AnimSkill skill, AnimStrength strength, Skill_Type skillType) override;
  void Despawn(bool force) override;
  void DropPart(ZombiePart part, const hm::Vector3& direction) override;
  void SetMoveSpeed(float speed) override;
  void ObstacleDown() override;

  hm::Vector3 OriginalDestination() const;
  hm::Vector3 ShuffledDestination() const;
  hm::Vector3 ShuffledTarget() const;
  bool IsMovable() const;
  bool IsOnNavMesh() const;
  // The agent a height zone raises this zombie through while it walks, or null.
  hm::NavAgent* LiftingAgent() const;
  void StopNavigation();
  bool CheckAndRotateToWayPoint(const hm::Transform& wayPoint, float timeStep, bool useRigidBody);
  void SetWayPoint(hm::Transform* wayPoint);
  hm::Transform* GetCurWayPoint() const { return curWayPoint.Get(); }
  // A trigger the zombie walked into: fences are attacked.
  void OnTriggerEnter(hm::Collider* other) override;
  // The stuck test: true once the body has stayed within the stopping distance of its explorer
  // for STOP_DELAY_PERIOD; a disabled agent leaves the next test within it answering yes at once.
  bool IsStopable(float timeStep);

  // The pool explorers are borrowed from (made on first use, with its explorer original).
  static hm::ObjectPool& ExplorerPool();

 protected:
  using ZombieBase::ZombieBase;
  // Turns toward a direction (flattened) when it is more than `minimumAngle` off.
  void TurnToward(const hm::Vector3& direction, float minimumAngle, float timeStep);
  // Stands, faces the player and strikes at it.
  void StrikeWhenReached(float timeStep, bool useRigidBody);
  // Heads for the way point, else a point near the behaviour's target when moving, else a spread
  // point near the player's.
  void HeadForWayPointOrTarget();
  void WarpTo(const hm::Vector3& position);
  // The per-frame step of the animation-managed walkers.
  void UpdateAnimated();
  bool HeldByObstacle() const;
  // Faces the player while striking, unless an obstacle or victim holds it; faces the victim.
  void FaceStrikeTarget(float timeStep, bool useRigidBody);
  // The first step of a death: leaves the obstacle and stops navigating.
  void LeaveObstacleAndStop();
};

}  // namespace VIrizuzu
