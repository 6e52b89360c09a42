#pragma once
// The singer: a walker that stands calm until its first hit or another singer's howl, then howls,
// runs at double speed and makes every other zombie faster. It has no state manager: its own
// machine sets the animator's integer "State" with each change, and clip ends come back through
// EndAnimCallback.
#include <cstdint>
#include <memory>

#include "game/zombies/StateMachine.h"
#include "game/zombies/ZombieWalkingBase.h"

namespace hm {
class Animator;
}  // namespace hm

namespace VIrizuzu {

class ZombieSinger : public ZombieWalkingBase {
 public:
  // A death whose clip never reports its end still ends the body after this long.
  static constexpr float kDeadTimeout = 3.5f;

  hm::Ref<hm::Animator> animator;
  bool isAngry = false;
  bool isRun = false;
  std::unique_ptr<StateMachine> sm;

  ZombieModel ZOMBIE_TYPE() const override { return ZombieModel::Singer; }
  float AGENT_RADIUS() const override { return 0.4f; }
  float AGENT_HEIGHT() const override { return 2.0f; }
  int32_t AGENT_PRIORITY() const override { return 50; }
  void CacheStateManager() override {}
  void UpdateInit() override { UpdateKindInit(); }
  bool StartAction(AppearanceType appearance, const hm::Vector3& position, float headingDegrees) override;
  void Idle() override;
  void Attack(hm::SceneObject* target, ZombieModel model) override;
  void AttackDone() override;
  void ObstacleDown() override;
  void ChooseDestination() override { HeadForWayPointOrTarget(); }
  void ChangeDestination() override { ChooseDestination(); }
  void Teleport(const hm::Vector3& position) override { WarpTo(position); }

  void Trigger(ZombieState state);
  // Howls unless it has already (the pool calls it on every living singer at any howl).
  void Angry();
  void OnBeHit(ZombiePart part, int32_t damage);
  void OnDead();
  void OnSpeed();
  void EndAnimCallback();
  void InitStateMachine();
  ZombieState machineState() const;

  void Update() override;

  static void RegisterMessages();

 protected:
  void InitFirstStep() override;
  void InitSecondStep() override { InitStateMachine(); }

 private:
  void StateAppear(StateMachine::Phase phase);
  void StateIdle(StateMachine::Phase phase);
  void StateMove(StateMachine::Phase phase);
  void StateStand(StateMachine::Phase phase);
  void StateAttack(StateMachine::Phase phase);
  void StateHowl(StateMachine::Phase phase);
  void StateDead(StateMachine::Phase phase);
  void Go();
  void StartAttack();
  bool NearTarget() const;

  // The death's work (ragdoll, bursts) runs once per life, however often Dead is entered.
  bool deathHandled_ = false;
  bool warnedNoAnimator_ = false;
};

}  // namespace VIrizuzu
