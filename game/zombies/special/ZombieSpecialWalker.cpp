/*
 * Gives the special walkers their common start, physics step and death tests. StartWalking runs
 * the base start before appearance, navigation and pace, and FixedUpdate calls the kind's
 * ZombieUpdate only while a state manager is bound.
 */
#include "game/zombies/special/ZombieSpecialWalker.h"

#include "engine/core/Time.h"
#include "game/zombies/ZombieServices.h"

namespace VIrizuzu {

void ZombieSpecialWalker::InitFirstStep() { moveSpeed = 1.0f; }

bool ZombieSpecialWalker::StartWalking(AppearanceType appearance, const hm::Vector3& position, float headingDegrees,
                                       AnimAppearType played, bool applyBehavior) {
  if (!ZombieBase::StartAction(appearance, position, headingDegrees)) return false;
  Appear(played);
  InitNavigation();
  SetMoveSpeed(originalSpeed);
  if (applyBehavior) ApplyNextBehavior();
  willStartAction = false;
  livingState = ZombieLivingState::ZOMBIE_LIVING;
  return true;
}

void ZombieSpecialWalker::FixedUpdate() {
  if (!ReadyToAct()) return;
  EndOverdueDeath(kDeadTimeout);
  if (stateManager()) ZombieUpdate(hm::Time::fixedDeltaTime());
  FixedUpdateCommon();
}

// Does not mark the death itself: the caller must set prevState to Dead, or the next step counts
// as the first again.
bool ZombieSpecialWalker::EnterDead() {
  ZombieStateManager& manager = *stateManager();
  if (manager.prevState == ZombieState::Dead) return false;
  LeaveObstacleAndStop();
  return true;
}

// Even a slow device gets the ragdoll if death came while appearing, changing state or in a
// special state.
bool ZombieSpecialWalker::RagdollOnDeath(ZombieState before) const {
  return !ZombieServices::Current().LowPerformance() || before == ZombieState::ChangeState ||
         before == ZombieState::Appear || isSpecicalState();
}

}  // namespace VIrizuzu
