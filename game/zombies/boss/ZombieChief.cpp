/*
 * Runs the Chief's fight as a follower of its state manager: each physics step MirrorStep hands
 * the manager's current state to the phase machine, and the phase entered then walks, turns,
 * knocks back or dies. Requests for another state go out through Move and AttackPlayerIfFree, so
 * the phase changes only once the manager's state has. Death is the exception: OnDie switches the
 * machine itself and stops the mirror. The phases share fixedStep_, which MirrorStep must store
 * before the machine runs them.
 */
#include "game/zombies/boss/ZombieChief.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavAgent.h"
#include "game/zombies/AnimationManager.h"
#include "game/zombies/ZombieProtection.h"
#include "game/zombies/ZombieServices.h"
#include "game/zombies/boss/BossFlow.h"
#include "game/zombies/boss/BossMachine.h"
#include "game/zombies/boss/ZombieBossStateManagers.h"

namespace VIrizuzu {
namespace {

using Phase = StateMachine::Phase;

using BossMachine::Key;

}  // namespace

void ZombieChief::CacheStateManager() { SetStateManager<ZombieChiefStateManager>(); }

bool ZombieChief::isImmune() const {
  const ZombieStateManager* manager = stateManager();
  return manager && animManager && manager->currentState == ZombieState::Appear;
}

void ZombieChief::ChooseDestination() {
  if (navAgent) navAgent->SetDestination(OriginalDestination());
}

void ZombieChief::InitFirstStep() {
  moveSpeed = 1.0f;
  deadForced_ = false;
}

void ZombieChief::InitSecondStep() {
  CacheStateManager();
  InitStateMachine();
  // Dropping its earlier subscription first keeps a single handler however often the setup runs.
  OnZombieDie.UnsubscribeAll(this);
  OnZombieDie.Subscribe(this, [this] { OnDie(); });
}

void ZombieChief::InitStateMachine() {
  sm = BossMachine::Make<ZombieChief>(this, {
      {ZombieState::Appear, nullptr},
      {ZombieState::Idle, &ZombieChief::StateIdle},
      {ZombieState::Move, &ZombieChief::StateMove},
      {ZombieState::BeHit, &ZombieChief::StateBeHit},
      {ZombieState::Attack, &ZombieChief::StateAttack},
      {ZombieState::Dead, &ZombieChief::StateDead},
  });
}

bool ZombieChief::StartAction(AppearanceType appearance, const hm::Vector3& position, float headingDegrees) {
  if (!ZombieBase::StartAction(appearance, position, headingDegrees)) return false;
  Appear(AnimAppearType::Jump);
  InitNavigation();
  SetMoveSpeed(originalSpeed);
  BossFlow::StartShield(*this);
  BossFlow::ShowAsBoss(*this);
  willStartAction = false;
  livingState = ZombieLivingState::ZOMBIE_LIVING;
  return true;
}

bool ZombieChief::PlayerInReach() const {
  const ZombieServices::TargetPoint target = ZombieServices::Current().TargetPositionZombie();
  // Strictly nearer than the reach: with a target radius of 0.5 and an x scale of 2 the limit is
  // 0.5 + 3 = 3.5.
  return hm::Vector3::Distance(target.position, transform()->position()) <
         ReachRadius(target.radius, transform()->localScale().x);
}

void ZombieChief::OnPlayerReached() { AttackPlayerIfFree(ZombieModel::None, false); }

void ZombieChief::OnDie() {
  // A Chief already in Dead, through the mirror or an earlier call, must not enter it again and
  // run its death twice.
  if (!sm || sm->IsCurrentState(Key(ZombieState::Dead))) return;
  // The battle must end even when the tables never reach their dead state.
  deadForced_ = true;
  sm->SwitchState(Key(ZombieState::Dead));
}

// ---- frames ----

void ZombieChief::FixedUpdate() {
  if (!ReadyToAct()) return;
  MirrorStep(hm::Time::fixedDeltaTime());
  FixedUpdateCommon();
}

void ZombieChief::MirrorStep(float fixedStep) {
  fixedStep_ = fixedStep;
  const ZombieStateManager* manager = stateManager();
  // Once death is forced the manager may still report a living state; following it would pull the
  // machine back out of Dead.
  if (!manager || !sm || deadForced_) return;
  sm->Follow(Key(manager->currentState), fixedStep);
}

// ---- phases ----

void ZombieChief::StateIdle(Phase phase) {
  if (phase != Phase::Update) return;
  if (PlayerInReach()) {
    OnPlayerReached();
  } else if (IsSafeToChangeState()) {
    Move();
  }
}

void ZombieChief::StateMove(Phase phase) {
  switch (phase) {
    case Phase::Enter:
      ResumeNavigation();
      SetNavigationMaxSpeed(moveSpeed);
      ChooseDestination();
      break;
    case Phase::Update:
      // While the delay lasts it neither walks nor tests the reach: 0.05 at 0.02 a frame skips
      // three updates, and the fourth walks.
      if (moveDelay > 0.0f) {
        moveDelay -= hm::Time::deltaTime();
        break;
      }
      UpdateNavigation(false, fixedStep_, true);
      if (PlayerInReach()) OnPlayerReached();
      break;
    case Phase::Exit:
      // An unfinished delay is dropped here, so it cannot hold up the next walk.
      moveDelay = 0.0f;
      PauseNavigation();
      break;
  }
}

void ZombieChief::StateBeHit(Phase phase) {
  switch (phase) {
    case Phase::Enter: BossFlow::StartKnockBack(*this, KNOCK_BACK_DISTANCE, kKnockBackSearch); break;
    case Phase::Update: UpdateNavigationPosition(false, fixedStep_, true); break;
    case Phase::Exit:
      PauseNavigation();
      if (explorer) explorer->SetRotation(transform()->rotation());
      // Given back on exit, so the lock does not outlast the hit reaction.
      if (ZombieStateManager* manager = stateManager()) manager->UnLock(AnimLock::BeHitting);
      break;
  }
}

void ZombieChief::StateAttack(Phase phase) {
  switch (phase) {
    // The raised multiplier lasts from Enter to Exit, where 1 and an empty list end the weak
    // point.
    case Phase::Enter: weakpoints->SetWeakPoints(WeakPointMultiplier, {ZombiePart::RightArmBelow}); break;
    case Phase::Update: RotateTowardsPlayer(fixedStep_, true); break;
    case Phase::Exit: weakpoints->SetWeakPoints(1.0f, {}); break;
  }
}

void ZombieChief::StateDead(Phase phase) {
  if (phase == Phase::Enter) BossFlow::Die(*this, kBoomDelay, kDespawnDelay);
}

}  // namespace VIrizuzu
