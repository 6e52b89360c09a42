#pragma once
// The boss Chief: a big walker animated through its own state manager, whose reached state its
// phase machine follows once per physics step. It strikes when the player is in reach, its right
// forearm a weak point during the strike; an armour shield soaks up damage first; a hit reaction
// knocks it back. It is immune while it appears, and its death wins the battle.
#include <cstdint>
#include <memory>

#include "game/zombies/StateMachine.h"
#include "game/zombies/ZombieWalkingBase.h"

namespace VIrizuzu {

class ZombieChief : public ZombieWalkingBase {
 public:
  static constexpr float kKnockBackSearch = 1.0f;
  static constexpr float kBoomDelay = 2.5f;
  static constexpr float kDespawnDelay = 7.0f;

  float WeakPointMultiplier = 8.0f;
  std::unique_ptr<StateMachine> sm;
  float KNOCK_BACK_DISTANCE = 3.0f;
  float moveDelay = 0.0f;

  ZombieChief() : ZombieWalkingBase(true) {}

  // The strike's reach: the target point's radius and one and a half times the x scale.
  static float ReachRadius(float targetRadius, float scaleX) { return targetRadius + 1.5f * scaleX; }

  ZombieModel ZOMBIE_TYPE() const override { return ZombieModel::Chief; }
  float AGENT_HEIGHT() const override { return 3.0f; }
  float AGENT_RADIUS() const override { return 3.0f; }
  int32_t AGENT_PRIORITY() const override { return 40; }
  void UpdateInit() override { UpdateKindInit(); }
  bool StartAction(AppearanceType appearance, const hm::Vector3& position, float headingDegrees) override;
  void CacheStateManager() override;
  // Only while its manager plays the appearance (a Chief without animation data can be killed).
  bool isImmune() const override;
  void ChooseDestination() override;
  // Its death clip's end removes nothing: the boss's death runs to its win and DestroyedMe.
  void DeadDone(float /*animationLength*/) override {}

  void InitStateMachine();
  void OnPlayerReached();
  bool PlayerInReach() const;

  void Update() override { UpdateAnimated(); }
  void FixedUpdate() override;
  // One physics step of the machine (the mirror of the state manager's state).
  void MirrorStep(float fixedStep);

 protected:
  void InitFirstStep() override;
  void InitSecondStep() override;

 private:
  void StateIdle(StateMachine::Phase phase);
  void StateMove(StateMachine::Phase phase);
  void StateBeHit(StateMachine::Phase phase);
  void StateAttack(StateMachine::Phase phase);
  void StateDead(StateMachine::Phase phase);
  void OnDie();

  float fixedStep_ = 0.02f;
  // Death taken by the machine itself (the tables never reached Dead): the mirror stops.
  bool deadForced_ = false;
};

}  // namespace VIrizuzu
