/*
 * Runs the dog's state machine. ZombieUpdate measures the body's distance to the target point and
 * hands Idle, Move and Dead frames to OnIdle, OnMove and OnDead. Idle and Move pass control back
 * and forth through moveDelay: a stop sets it, idle frames count it down, and the walk resumes at
 * zero.
 */
#include "game/zombies/special/ZombieDog.h"

#include <limits>

#include "engine/core/Transform.h"
#include "engine/nav/NavAgent.h"
#include "game/zombies/ZombieRagdoll.h"
#include "game/zombies/ZombieServices.h"
#include "game/zombies/ZombieSpecialStateManagers.h"

namespace VIrizuzu {

void ZombieDog::CacheStateManager() { SetStateManager<ZombieDogStateManager>(); }

bool ZombieDog::StartAction(AppearanceType appearance, const hm::Vector3& position, float headingDegrees) {
  return StartWalking(appearance, position, headingDegrees, AnimAppearType::None, false);
}

void ZombieDog::ChooseDestination() {
  if (navAgent) navAgent->SetDestination(ShuffledDestination());
}

void ZombieDog::ZombieUpdate(float timeStep) {
  ZombieStateManager& manager = *stateManager();
  const ZombieServices::TargetPoint target = ZombieServices::Current().TargetPositionZombie();
  const float distance = hm::Vector3::Distance(transform()->position(), target.position);
  const bool reached = distance < ReachRadius(target.radius, transform()->localScale().x);
  switch (manager.currentState) {
    case ZombieState::Idle: OnIdle(timeStep, reached); break;
    case ZombieState::Move: OnMove(timeStep, reached); break;
    // An obstacle holding the dog also fixes its facing, so it turns to the player only when free.
    case ZombieState::Attack:
      if (!HeldByObstacle()) RotateTowardsPlayer(timeStep, true);
      break;
    case ZombieState::BeHit:
    case ZombieState::Appear:
      PauseNavigation();
      // Set again on each frame of these states, so the 0.2 s starts counting only in Idle. After
      // Appear, OnIdle clears it.
      moveDelay = 0.2f;
      break;
    case ZombieState::Dead: OnDead(); break;
    default: break;
  }
}

void ZombieDog::OnIdle(float timeStep, bool reached) {
  ZombieStateManager& manager = *stateManager();
  if (manager.prevState == ZombieState::Appear) {
    ResumeNavigation();
    moveDelay = 0.0f;
    // Overwriting prevState makes this block run once per appearance; otherwise it would zero
    // moveDelay on later idle frames.
    manager.prevState = ZombieState::Idle;
  }
  if (HeldByObstacle()) {
    if (!manager.IsLock()) Attack(ZombieServices::Current().PlayerObject(), ZombieModel::None);
  } else if (reached) {
    OnPlayerReached(timeStep);
  } else if (moveDelay > 0.0f) {
    moveDelay -= timeStep;
    RotateTowardsPlayer(timeStep, true);
  } else if (IsSafeToChangeState()) {
    ResumeNavigation();
    if (IsMovable()) {
      Move();
      stopDelay = -std::numeric_limits<float>::infinity();
    }
  }
}

void ZombieDog::OnMove(float timeStep, bool reached) {
  SetNavigationMaxSpeed(isAnimPause ? 0.0f : moveSpeed);
  if (reached) {
    OnPlayerReached(timeStep);
  } else if (IsSafeToChangeState() && IsStopable(timeStep)) {
    Idle();
    PauseNavigation();
    moveDelay = MOVE_DELAY_PERIOD;
  } else {
    UpdateNavigation(false, timeStep, true);
  }
}

void ZombieDog::OnDead() {
  ZombieStateManager& manager = *stateManager();
  // Read before EnterDead and the overwrite below, because the ragdoll choice depends on the state
  // the dog died in.
  const ZombieState before = manager.prevState;
  const bool first = EnterDead();
  if (first) {
    if (RagdollOnDeath(before)) ApplyRagdoll(RagdollBoneType::Dog);
    manager.prevState = ZombieState::Dead;
  }
  // DespawnIfBurst stands on the left so that it runs on each dead frame, while ExplodeIfModFires
  // is limited to the first.
  if (!DespawnIfBurst() && first) ExplodeIfModFires();
}

}  // namespace VIrizuzu
