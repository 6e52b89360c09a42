#pragma once
// The ordinary zombie of the waves, and its machinist and policeman variants: appears, walks to
// the target point or along its scripted behaviours, jumps down at way points, stops when stuck,
// and strikes obstacles, the victim or the player when it gets there.
#include "game/zombies/ZombieWalkingBase.h"

namespace VIrizuzu {

class ZombieWalk : public ZombieWalkingBase {
 public:
  static constexpr float MOVE_DELAY_PERIOD = 0.5f;
  static constexpr float kDeadTimeout = 3.5f;
  static constexpr const char* kFeetBone = "Bip001/Bip001 Footsteps";

  bool isUpdateColliderWhenAppear = false;
  bool justjumped = false;

  ZombieModel ZOMBIE_TYPE() const override { return ZombieModel::Homeless; }
  float AGENT_HEIGHT() const override { return 2.0f; }
  float AGENT_RADIUS() const override;
  int32_t AGENT_PRIORITY() const override { return 50; }
  void CacheStateManager() override;
  void UpdateInit() override { UpdateKindInit(); }
  bool StartAction(AppearanceType appearance, const hm::Vector3& position, float headingDegrees) override;
  void ChooseDestination() override { HeadForWayPointOrTarget(); }
  void ChangeDestination() override { ChooseDestination(); }
  void Teleport(const hm::Vector3& position) override { WarpTo(position); }
  void JumpEndTransform() override;

  void ZombieUpdate(float timeStep, bool useRigidBody);
  void JumpDown(const hm::Transform& wayPoint);
  void CheckHideShadow(AppearanceType appearance);

  void Update() override { UpdateAnimated(); }
  void FixedUpdate() override;

 protected:
  void InitFirstStep() override { moveSpeed = 1.0f; }
  void InitSecondStep() override;

 private:
  void SetColliderSize(const hm::Vector3& size);
  void SetColliderCenter(const hm::Vector3& center);
  void FollowFeet(bool withShadow);
  void HandleTargetReached();
  void OnIdle(float timeStep, float distance, float reach, bool targetReached);
  void OnMove(float timeStep, bool useRigidBody, float distance, float reach, bool nearWayPoint, bool targetReached);
  void OnDead();
};

class ZombieMachinist : public ZombieWalk {
 public:
  ZombieModel ZOMBIE_TYPE() const override { return ZombieModel::Machinist; }
};

class ZombiePoliceman : public ZombieWalk {
 public:
  ZombieModel ZOMBIE_TYPE() const override { return ZombieModel::Policeman; }
  float AGENT_RADIUS() const override { return 0.5f; }
  int32_t AGENT_PRIORITY() const override { return 30; }
};

// Registers the walkers for templates. Idempotent.
void RegisterZombieWalkComponents();

}  // namespace VIrizuzu
