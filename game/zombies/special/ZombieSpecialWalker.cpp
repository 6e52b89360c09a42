#include "game/zombies/special/ZombieSpecialWalker.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavAgent.h"
#include "game/battle/hud/SoundManager.h"
#include "game/zombies/AnimationManager.h"
#include "game/zombies/ZombieEffect.h"
#include "game/zombies/ZombieModelData.h"
#include "game/zombies/ZombieServices.h"
#include "game/zombies/kinds/ObstacleBase.h"

namespace VIrizuzu {

void ZombieSpecialWalker::InitFirstStep() { moveSpeed = 1.0f; }

void ZombieSpecialWalker::UpdateInit() {
  switch (initZombieState) {
    case InitState::INIT_STEP_SUB_1:
      misspart = ZombiePart::None;
      isDeadImmediate = false;
      numOfDeadPart = 0;
      InitFirstStep();
      initZombieState = InitState::INIT_STEP_SUB_2;
      break;
    case InitState::INIT_STEP_SUB_2:
      CacheStateManager();
      if (!willStartAction) livingState = ZombieLivingState::ZOMBIE_INIT_PENDING;
      initZombieState = InitState::INIT_STEP_SUB_3;
      break;
    case InitState::INIT_STEP_SUB_3:
      if (ZombieModelData::instance().availableLODs.contains(ZOMBIE_TYPE())) {
        ZombieModelData::instance().ActivateModel(ZOMBIE_TYPE(), ModelStatus::Full, this);
      }
      livingState = ZombieLivingState::ZOMBIE_INITIALIZED;
      initZombieState = InitState::INIT_END;
      break;
    default: ZombieBase::UpdateInit(); break;
  }
}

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

void ZombieSpecialWalker::Update() {
  if (livingState == ZombieLivingState::ZOMBIE_DESPAWNED || livingState == ZombieLivingState::ZOMBIE_INIT_PENDING ||
      !IsInitialized() || !isStartedAction) {
    return;
  }
  UpdateCommon();
  if (const std::shared_ptr<AnimationManager> running = animManager) running->Update();
}

void ZombieSpecialWalker::FixedUpdate() {
  if (willStartAction) StartAction(zombieAppType, zombieStartPos, zombieRotateY);
  if (livingState == ZombieLivingState::ZOMBIE_DESPAWNED || livingState == ZombieLivingState::ZOMBIE_INIT_PENDING) return;
  if (!IsInitialized()) {
    UpdateInit();
    return;
  }
  if (!isStartedAction) return;
  if (livingState == ZombieLivingState::ZOMBIE_DYING && hm::Time::time() - timeDead > kDeadTimeout && !isDestroying) {
    DeadDone(0.0f);
  }
  if (stateManager()) ZombieUpdate(hm::Time::fixedDeltaTime());
  FixedUpdateCommon();
}

bool ZombieSpecialWalker::HeldByObstacle() const { return curObs && curObs->State == ObstacleState::Normal; }

bool ZombieSpecialWalker::EnterDead() {
  ZombieStateManager& manager = *stateManager();
  if (manager.prevState == ZombieState::Dead) return false;
  if (curObs) curObs->RemoveFromStuckList(*this);
  curObs = nullptr;
  stopbyobstacle = false;
  StopNavigation();
  return true;
}

bool ZombieSpecialWalker::RagdollOnDeath(ZombieState before) const {
  return !ZombieServices::Current().LowPerformance() || before == ZombieState::ChangeState ||
         before == ZombieState::Appear || isSpecicalState();
}

bool ZombieSpecialWalker::DespawnIfBurst() {
  if (isDeadByIceExplosion) {
    Despawn(false);
    return true;
  }
  if (!isDeadImmediate) return false;
  ZombieEffect::PlayEffectExplosionZombie(posEffexplore);
  if (SoundManager* sounds = SoundManager::Live()) sounds->ZombieExplosivePart(partDead);
  Despawn(false);
  return true;
}

}  // namespace VIrizuzu
