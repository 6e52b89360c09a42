#include "game/zombies/ZombieBase.h"

#include <algorithm>

#include "engine/core/Messages.h"
#include "game/config/ConfigEvents.h"
#include "game/zombies/AnimationManager.h"
#include "game/zombies/ZombieServices.h"

namespace VIrizuzu {

// Filled in by the armour shield and the weak points.
class ZombieBase::Protector {};
class ZombieBase::WeakPoints {};

ZombieBase::ZombieBase(bool bossClass) : weakpoints(std::make_unique<WeakPoints>()), isBossClass_(bossClass) {
  RegisterMessages();
}

ZombieBase::~ZombieBase() = default;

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
    if (zombieConfig && skins->GetConfigById(zombieConfig->zombieId)) return false;
  }
  const auto kinds = services.zombieHaveEquip();
  return std::find(kinds.begin(), kinds.end(), static_cast<int32_t>(ZOMBIE_TYPE())) != kinds.end();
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

hm::ClipPlayer* ZombieBase::ShieldAnimation() const { return nullptr; }  // no shield equipment yet

// Bodies that arrive with the hit and death code.
// The least of a hit until the hit parts are in: the damage comes off the total and the zombie dies
// at none left (or at once when the hit is a forced kill).
void ZombieBase::BeHit(int32_t damage, ZombiePart part, const hm::Vector3& hitPoint, const hm::Vector3& direction,
                       bool /*critical*/, bool forcedDeath, bool /*byFlameThrower*/, bool /*freezeBySkin*/) {
  if (livingState != ZombieLivingState::ZOMBIE_LIVING || isDeadAlready) return;
  _pointHit = hitPoint;
  _dir = direction;
  _curTotalHP = forcedDeath ? 0 : std::max(0, _curTotalHP - std::max(0, damage));
  if (_curTotalHP == 0) Dead(part, AnimSkill::None, AnimStrength::Normal);
}
void ZombieBase::BeHitDelay(const hm::Vector3&, const hm::Vector3&, ShowHPType, const std::vector<ZombiePart>&) {}
void ZombieBase::BeHitSkill(ZombiePart, AnimSkill, int32_t, const hm::Vector3&, const hm::Vector3&, Skill_Type, bool,
                            bool, bool, bool, bool) {}
void ZombieBase::ReduceHPBySkill(AnimSkill, int32_t) {}
void ZombieBase::PlayShieldAnimation(int32_t, float) {}
void ZombieBase::CallOnMissPartChange() {}
void ZombieBase::DropPart(ZombiePart, const hm::Vector3&) {}

}  // namespace VIrizuzu
