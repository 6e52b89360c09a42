/*
 * Drives the animation states of zombies that crawl or carry a shield. Calls such as Idle, BeHit
 * or Dead only ask: they check the locks, set nextState and the action fields, and call
 * UpdateState. OnStateChanged then reacts to the state really entered, records it, clears the
 * animator variables and releases locks. The locks are what ties the two halves together, so one
 * set by a request has to be released by a later state. The shield manager can also hand the
 * zombie over to the walking or the crawling manager.
 */
#include "game/zombies/ZombieCrawlStateManager.h"

#include <array>

#include "game/zombies/AnimationManager.h"
#include "game/zombies/ZombieBase.h"
#include "game/zombies/ZombieEquipment.h"
#include "game/zombies/ZombieStateNames.h"
#include "game/zombies/ZombieWalkStateManager.h"

namespace VIrizuzu {
namespace {

using StateNames::kForcedDeathLocks;
using StateNames::kHitLocks;
using StateNames::Mask;
// These locks bar an ordinary death, so a zombie that is already dying is not killed a second time
// through the first branch of Dead.
constexpr int32_t kDeadLocks = Mask({AnimLock::BeingDead, AnimLock::Disappear, AnimLock::Appear});
// ChangingState is in this set too, so a second blast cannot start another change of manager while
// one is under way.
constexpr int32_t kChangeLocks =
    Mask({AnimLock::BeingDead, AnimLock::ChangingState, AnimLock::Disappear, AnimLock::Appear});

bool IsLeg(ZombiePart p) {
  return p == ZombiePart::LeftLegUpper || p == ZombiePart::LeftLegBelow || p == ZombiePart::RightLegUpper ||
         p == ZombiePart::RightLegBelow;
}

}  // namespace

bool ZombieTemplateStateManager::HasSuffix(std::string_view name, std::string_view prefix, bool burning) {
  return StateNames::IsPartState(name, prefix, burning);
}

void ZombieTemplateStateManager::SetVar(const char* name, int32_t value) {
  if (animManager) animManager->SetInteger(name, value);
}

void ZombieTemplateStateManager::InitCurrentLayer() {
  currentStateManager = Identity();
  nextStateManager = StateManagerID::None;
  PushLayerVariables(false);
  if (zombie) SetMoveSpeed(zombie->moveSpeed);
}

void ZombieTemplateStateManager::SetMoveSpeed(float speed) {
  if (animManager) animManager->SetFloat("Speed", speed);
}

// A request that comes under a lock, or while another state is pending, is dropped and not queued.
// The caller has to ask again.
void ZombieTemplateStateManager::Request(ZombieState state) {
  if (IsLock() || nextState != ZombieState::None) return;
  nextState = state;
  UpdateState();
}

void ZombieTemplateStateManager::Attack(AnimAttackType type) { RequestAttack(ZombieState::Attack, type); }

// A hit without a skill must name a real part, while a skill hit may come without one. Unlike
// Request, a hit replaces a pending state and breaks off an attack. The BeHitting lock it takes is
// released when OnStateChanged sees idle follow a hit state.
void ZombieTemplateStateManager::BeHit(ZombiePart part, AnimSkill skill, bool /*isExplode*/) {
  if (skill == AnimSkill::None && !IsZombiePart(part)) return;
  if (IsLock(kHitLocks)) return;
  nextState = ZombieState::BeHit;
  actionPart = part;
  actionSkill = skill;
  UnLock(AnimLock::Attacking);
  SetLock(AnimLock::BeHitting);
  UpdateState();
}

// An ordinary death needs a skill or a real part and none of kDeadLocks. If that fails but a
// forced-death lock is held, the zombie still dies, with no part and the SpecState skill.
// Otherwise the call changes nothing.
void ZombieTemplateStateManager::Dead(ZombiePart part, AnimSkill skill, AnimStrength strength) {
  if ((skill != AnimSkill::None || IsZombiePart(part)) && !IsLock(kDeadLocks)) {
    actionPart = part;
    actionSkill = skill;
    nextState = ZombieState::Dead;
    actionStrength = strength;
    UnLock(Mask({AnimLock::Attacking, AnimLock::BeHitting}));
  } else if (IsLock(kForcedDeathLocks)) {
    nextState = ZombieState::Dead;
    actionPart = ZombiePart::None;
    actionSkill = AnimSkill::SpecState;
    actionStrength = strength;
    UnLock(kForcedDeathLocks);
  } else {
    return;
  }
  SetLock(AnimLock::BeingDead);
  UpdateState();
}

bool ZombieTemplateStateManager::IsAttackState(std::string_view name) const {
  return name == std::string(Prefix()) + "Attack";
}

void ZombieTemplateStateManager::RemoveHatAndShield() {
  ZombieEquipment* equipment = zombie ? zombie->zombieEquipment.Get() : nullptr;
  if (!equipment) return;
  if (equipment->hasHat) equipment->Remove(EquipType::Hat);
  if (equipment->hasShield) equipment->Remove(EquipType::Shield);
}

void ZombieTemplateStateManager::EnteredHit() {
  MoveTo(ZombieState::BeHit);
  actionSkill = AnimSkill::None;
  // Once BeingDead is held, the part and both animator variables describe the coming death. A hit
  // state entered late must leave them, or the choice of death state would be lost.
  if (!IsLock(AnimLock::BeingDead)) {
    actionPart = ZombiePart::None;
    SetVar("ActionPart", 0);
    SetVar("ActionSkill", 0);
  }
}

void ZombieTemplateStateManager::EnteredDead() {
  actionPart = ZombiePart::None;
  actionSkill = AnimSkill::None;
  MoveTo(ZombieState::Dead);
  SetVar("ActionPart", 0);
  SetVar("ActionSkill", 0);
  RemoveHatAndShield();
}

// A burning hit is taken as a hit when entered, like the walker's.
void ZombieTemplateStateManager::OnStateChanged(const AnimationInfo& previous, const AnimationInfo& current) {
  const std::string_view name = current.stateName;
  const std::string prefix(Prefix());
  if (name == prefix + "Idle") {
    MoveTo(ZombieState::Idle);
    // The state before idle tells which lock to give back: after an attack WaitForAttackDone takes
    // over, after a hit BeHitting is released here.
    if (IsAttackState(previous.stateName)) {
      WaitForAttackDone();
    } else if (HasSuffix(previous.stateName, HitPrefix(), Burning())) {
      UnLock(AnimLock::BeHitting);
    }
  } else if (name == prefix + "Move") {
    MoveTo(ZombieState::Move);
  } else if (EnteredExtra(name)) {
  } else if (IsAttackState(name)) {
    MoveTo(ZombieState::Attack);
    SetVar("AttackType", 0);
  } else if (HasSuffix(name, HitPrefix(), Burning())) {
    EnteredHit();
  } else if (HasSuffix(name, DeadPrefix(), Burning())) {
    EnteredDead();
  }
}

bool ZombieCrawlStateManager::IsAttackState(std::string_view name) const {
  return name == "CrawlAttack.LeftHand" || name == "CrawlAttack.RightHand";
}

// ---- shield ----

void ZombieShieldStateManager::Shield(int32_t animation) {
  if (zombie) zombie->PlayShieldAnimation(animation, currentAnimationInfo ? currentAnimationInfo->speed : 1.0f);
}

// Only starts the change. The managers are swapped in OnStateChanged, when NormalIde or CrawlIde
// is entered, and ChangingState stays locked until then.
void ZombieShieldStateManager::ChangeTo(StateManagerID next) {
  nextState = ZombieState::ChangeState;
  nextStateManager = next;
  UnLock(AnimLock::Attacking);
  SetLock(AnimLock::ChangingState);
  UpdateState();
}

// A blast on the shield leads to walking, a blast on a leg to crawling. Other shield hits are
// swallowed, as is a shield blast under kChangeLocks, but a leg blast under those locks falls
// through to the common hit rules.
void ZombieShieldStateManager::BeHit(ZombiePart part, AnimSkill skill, bool isExplode) {
  if (part == ZombiePart::Shield && isExplode && !IsLock(kChangeLocks)) {
    ChangeTo(StateManagerID::Normal);
    return;
  }
  if (IsLeg(part) && isExplode && !IsLock(kChangeLocks)) {
    ChangeTo(StateManagerID::Crawl);
    return;
  }
  if (part == ZombiePart::Shield) return;
  ZombieTemplateStateManager::BeHit(part, skill, isExplode);
}

void ZombieShieldStateManager::OnStateChanged(const AnimationInfo& previous, const AnimationInfo& current) {
  const std::string_view name = current.stateName;
  const std::string_view before = previous.stateName;
  const bool hitBefore = HasSuffix(before, "BeHitBS.", true) || before == "BeHitBS.Shield";
  if (name == "BringShield.Idle") {
    MoveTo(ZombieState::Idle);
    Shield(static_cast<int32_t>(ShieldAnimation::AnimIdle));
    if (before == "BringShield.Attack") {
      WaitForAttackDone();
    } else if (hitBefore) {
      UnLock(AnimLock::BeHitting);
    }
  } else if (name == "BringShield.Move") {
    MoveTo(ZombieState::Move);
    Shield(static_cast<int32_t>(ShieldAnimation::AnimMove));
  } else if (name == "BringShield.Attack") {
    MoveTo(ZombieState::Attack);
    Shield(static_cast<int32_t>(ShieldAnimation::AnimAttack));
    SetVar("AttackType", 0);
  } else if (HasSuffix(name, "BeHitBS.", true) || name == "BeHitBS.Shield") {
    EnteredHit();
    Shield(static_cast<int32_t>(ShieldAnimation::AnimBehit));
  } else if (HasSuffix(name, "DeadBS.", true)) {
    // The shield's own death animation has to start before EnteredDead, which takes the shield
    // away.
    Shield(static_cast<int32_t>(ShieldAnimation::AnimDead));
    EnteredDead();
  } else if (name == "BringShield.BeforeCrawl") {
    nextStateManager = StateManagerID::None;
    MoveTo(ZombieState::ChangeState);
    SetVar("NextState", 0);
  } else if (name == "BringShield.NormalIde") {
    nextStateManager = StateManagerID::None;
    SetVar("NextState", 0);
    // A death during the change wins: the zombie keeps this manager, which knows the DeadBS
    // states, and ChangingState is left locked.
    if (IsLock(AnimLock::BeingDead)) return;
    UnLock(AnimLock::ChangingState);
    ChangeStateManager<ZombieWalkStateManager>();
  } else if (name == "BringShield.CrawlIde") {
    if (IsLock(AnimLock::BeingDead)) return;
    UnLock(AnimLock::ChangingState);
    // ChangeStateManager replaces this manager, so the zombie is kept in a local and no member is
    // read after the call.
    ZombieBase* owner = zombie;
    ChangeStateManager<ZombieCrawlStateManager>();
    if (!owner) return;
    owner->SlowDown();
    if (owner->zombieEquipment && owner->zombieEquipment->hasShield) owner->zombieEquipment->Remove(EquipType::Shield);
  }
}

}  // namespace VIrizuzu
