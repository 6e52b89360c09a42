/*
 * Enrols each zombie for its lifetime, routes clip events to its methods by name, and passes
 * movement requests to the bound state manager. Those requests do nothing until a manager is
 * bound. Shield calls likewise go through the equipment and end quietly when there is none.
 */
#include "game/zombies/ZombieBase.h"

#include "engine/core/Messages.h"
#include "engine/core/Time.h"
#include "game/config/ConfigEvents.h"
#include "game/zombies/AnimationManager.h"
#include "game/zombies/ZombieEquipment.h"
#include "game/zombies/ZombieEventServices.h"
#include "game/zombies/ZombieProtection.h"
#include "game/zombies/ZombieRagdoll.h"
#include "game/zombies/ZombieRoll.h"
#include "game/zombies/ZombieServices.h"

namespace VIrizuzu {

// EnrollZombie gets the object before its derived part is built, so it must not call pure virtuals
// such as ZOMBIE_TYPE on it.
ZombieBase::ZombieBase(bool bossClass) : weakpoints(std::make_unique<WeakPoints>()), isBossClass_(bossClass) {
  RegisterMessages();
  EnrollZombie(this);
}

ZombieBase::~ZombieBase() { DropZombie(this); }

// The local static makes the first zombie built register the names for the whole class. Pointers
// to virtual methods still dispatch to a kind's override, so kinds need not register these names
// again.
void ZombieBase::RegisterMessages() {
  // The clips' completion events call these by name (the animation manager adds them).
  static const bool once = [] {
    hm::Messages<ZombieBase>::On("AttackDone", &ZombieBase::AttackDone);
    hm::Messages<ZombieBase>::On("ThrowDone", &ZombieBase::ThrowDone);
    hm::Messages<ZombieBase>::On("PowHitDone", &ZombieBase::PowHitDone);
    hm::Messages<ZombieBase>::On("UnlockBeHit", &ZombieBase::UnlockBeHit);
    hm::Messages<ZombieBase>::On<float>("DeadDone", &ZombieBase::DeadDone);
    hm::Messages<ZombieBase>::On<float>("ChangeStateDone", &ZombieBase::ChangeStateDone);
    return true;
  }();
  (void)once;
}

bool ZombieBase::canAttachPumpkinHead() const {
  const ZombieServices& services = ZombieServices::Current();
  if (const auto skins = services.configFrankensteinSkin()) {
    // A re-skinned zombie is refused before its kind is looked at; without a table row this test
    // is passed over.
    if (zombieConfig && skins->GetConfigById(zombieConfig->zombieId)) return false;
  }
  return ZombieEventServices::Current().EquipsKind(static_cast<int32_t>(ZOMBIE_TYPE()));
}

void ZombieBase::Idle() {
  if (stateManager_) stateManager_->Idle();
}

void ZombieBase::Move() {
  if (stateManager_) stateManager_->Move();
}

void ZombieBase::Jump() {
  if (stateManager_) stateManager_->Jump();
}

void ZombieBase::UnlockBeHit() {
  if (stateManager_) stateManager_->UnLock(AnimLock::BeHitting);
}

// The shield's phases run at the zombie's animation speed.
void ZombieBase::UpdateProtection() {
  // At animation speed 0.5 a 0.02 s step advances the shield by 0.01 s. Without an animation
  // manager, moveSpeed is the scale.
  if (protector) protector->Update(hm::Time::deltaTime() * (animManager ? animManager->curAnimSpeed() : moveSpeed));
  if (weakpoints) weakpoints->Update();
}

hm::ClipPlayer* ZombieBase::ShieldAnimation() const {
  const ZombieEquipment* equipment = zombieEquipment.Get();
  const ShieldEquipment* shield = equipment && equipment->hasShield ? equipment->ShieldEquip.Get() : nullptr;
  return shield ? shield->animation() : nullptr;
}

void ZombieBase::PlayShieldAnimation(int32_t animationId, float speed) {
  if (ZombieEquipment* equipment = zombieEquipment.Get(); equipment && equipment->hasShield) {
    // The qualified name is needed: inside this class, ShieldAnimation alone finds the method,
    // which hides the enum.
    equipment->PlayShieldAnimation(static_cast<VIrizuzu::ShieldAnimation>(animationId), speed);
  }
}

}  // namespace VIrizuzu
