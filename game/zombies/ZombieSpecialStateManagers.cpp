/*
 * Turns requests such as a move, a hit or a death into pending fields and locks, then settles them
 * by the state names the animator reports. A scientist's request sets nextState and its locks
 * before calling UpdateState; once a clip starts, OnStateChanged records the state, zeroes the
 * animator's request values and releases locks. The toad only maps two extra state names and
 * leaves the rest to its template.
 */
#include "game/zombies/ZombieSpecialStateManagers.h"

#include <array>

#include "engine/core/Random.h"
#include "game/zombies/AnimationManager.h"
#include "game/zombies/ZombieBase.h"
#include "game/zombies/ZombieEquipment.h"
#include "game/zombies/ZombieStateNames.h"
#include "game/zombies/ZombieWalkStateManager.h"
#include "game/zombies/special/ZombieScientist.h"

namespace VIrizuzu {
namespace {

using StateNames::kForcedDeathLocks;
using StateNames::kHitLocks;
using StateNames::Mask;
// Locks that refuse an ordinary death. BeingDead is among them, so a second killing hit does not
// roll a new death.
constexpr int32_t kDeadLocks =
    Mask({AnimLock::BeingDead, AnimLock::ChangingState, AnimLock::Disappear, AnimLock::Appear});

// The scientist's hit states: "BeHit." and a whole-limb suffix of its own.
constexpr std::array<std::string_view, 10> kScientistHitSuffixes{
    "Head", "Body", "LeftArm", "RightArm", "LeftLeg", "RightLeg", "Fire", "Ice", "Lightning", "OnFire1"};

bool IsScientistMove(std::string_view n) {
  return n == "Move.MoveWalk1" || n == "Move.MoveWalkFast1" || n == "Move.MoveRun1";
}

}  // namespace

// Returning true tells the caller that the name was handled here.
bool ZombieToadStateManager::EnteredExtra(std::string_view name) {
  if (name == "Toad.Stand") {
    MoveTo(ZombieState::Stand);
    return true;
  }
  if (name == "Toad.ToEarth") {
    MoveTo(ZombieState::Landing);
    return true;
  }
  return false;
}

// ---- scientist ----

bool ZombieScientistStateManager::IsHitState(std::string_view name) {
  return StateNames::IsPrefixed(name, "BeHit.", kScientistHitSuffixes);
}

void ZombieScientistStateManager::SetVar(const char* name, int32_t value) {
  if (animManager) animManager->SetInteger(name, value);
}

void ZombieScientistStateManager::InitCurrentLayer() {
  BeHitByFire = false;
  currentStateManager = StateManagerID::Scientist;
  nextStateManager = StateManagerID::None;
  PushLayerVariables(true);
  if (zombie) SetMoveSpeed(zombie->moveSpeed);
}

void ZombieScientistStateManager::SetMoveSpeed(float speed) {
  if (!animManager) return;
  // The upper bounds are inclusive: 1.1 gives 1, 1.5 and 2.0 give 4, and 2.1 gives 7.
  moveType = speed <= 1.1f ? 1 : (speed <= 2.0f ? 4 : 7);
  animManager->SetFloat("Speed", speed);
  animManager->SetInteger("MoveType", moveType);
}

void ZombieScientistStateManager::SetMoveType() {
  if (!animManager) return;
  // Values from 10 up stay clear of the speed bands' 1, 4 and 7. "Speed" is untouched, and the
  // next SetMoveSpeed overwrites the roll.
  moveType = hm::Random::Engine().Range(10, 12);
  animManager->SetInteger("MoveType", moveType);
}

void ZombieScientistStateManager::Appear(AnimAppearType type) {
  ZombieStateManager::Appear(type);
  if (type == AnimAppearType::None) return;
  // Set at once instead of waiting for the animator. The lock holds until Appear.ClimbUp gives way
  // to Normal.Idle.
  currentState = ZombieState::Appear;
  SetLock(AnimLock::Appear);
}

void ZombieScientistStateManager::Request(ZombieState state, bool climb) {
  // A request is dropped, not queued, while a lock holds or another state is pending.
  if (IsLock() || nextState != ZombieState::None) return;
  nextState = state;
  if (climb) SetLock(AnimLock::Disappear);
  UpdateState();
}

void ZombieScientistStateManager::BeHit(ZombiePart part, AnimSkill skill, bool /*isExplode*/) {
  if (skill == AnimSkill::None && !IsZombiePart(part)) return;
  if (IsLock(kHitLocks)) return;
  // Unlike Request, a hit replaces a pending state. It also gives up the attack lock, since the
  // attack is cut short and its normal end may not come.
  nextState = ZombieState::BeHit;
  actionPart = part;
  actionSkill = skill;
  UnLock(AnimLock::Attacking);
  SetLock(AnimLock::BeHitting);
  UpdateState();
}

void ZombieScientistStateManager::Dead(ZombiePart part, AnimSkill skill, AnimStrength strength) {
  // The part only helps decide whether the call counts; the clip is chosen by Head and a random
  // deadType.
  if ((skill != AnimSkill::None || IsZombiePart(part)) && !IsLock(kDeadLocks)) {
    actionPart = ZombiePart::Head;
    actionSkill = skill;
    nextState = ZombieState::Dead;
    actionStrength = strength;
    deadType = static_cast<AnimDeadType>(hm::Random::Engine().Range(1, 4));
    UnLock(Mask({AnimLock::Attacking, AnimLock::BeHitting}));
  } else if (IsLock(kForcedDeathLocks)) {
    // The forced death also takes calls the first branch refused. It must release its locks before
    // UpdateState, and it carries no part or deadType.
    nextState = ZombieState::Dead;
    actionPart = ZombiePart::None;
    actionSkill = AnimSkill::SpecState;
    actionStrength = strength;
    deadType = AnimDeadType::None;
    UnLock(kForcedDeathLocks);
  } else {
    return;
  }
  SetLock(AnimLock::BeingDead);
  UpdateState();
}

void ZombieScientistStateManager::RemoveHatAndShield() {
  ZombieEquipment* equipment = zombie ? zombie->zombieEquipment.Get() : nullptr;
  if (!equipment) return;
  if (equipment->hasHat) equipment->Remove(EquipType::Hat);
  if (equipment->hasShield) equipment->Remove(EquipType::Shield);
}

void ZombieScientistStateManager::OnStateChanged(const AnimationInfo& previous, const AnimationInfo& current) {
  const std::string_view name = current.stateName;
  const std::string_view before = previous.stateName;
  auto* scientist = dynamic_cast<ZombieScientist*>(zombie);
  if (name == "Normal.Idle") {
    MoveTo(ZombieState::Idle);
    // The lock released depends on the state just left, so a hit's lock falls here when
    // Normal.Idle directly follows the hit clip.
    if (IsHitState(before)) {
      UnLock(AnimLock::BeHitting);
      if (before == "BeHit.OnFire1") BeHitByFire = false;
    } else if (before == "Attack") {
      WaitForAttackDone();
    } else if (before == "Appear.ClimbUp") {
      UnLock(AnimLock::Appear);
    }
  } else if (IsScientistMove(name)) {
    MoveTo(ZombieState::Move);
  } else if (name == "Attack") {
    MoveTo(ZombieState::Attack);
    // Zeroed once the clip has started, so the same request does not trigger it again.
    SetVar("AttackType", 0);
  } else if (IsHitState(name)) {
    if (name == "BeHit.OnFire1") BeHitByFire = true;
    if (scientist) scientist->DropPoison();
    MoveTo(ZombieState::BeHit);
    actionSkill = AnimSkill::None;
    // A hit clip can still start after Dead has set its part and skill. Clearing the animator's
    // values then would lose the death request.
    if (!IsLock(AnimLock::BeingDead)) {
      actionPart = ZombiePart::None;
      SetVar("ActionPart", 0);
      SetVar("ActionSkill", 0);
    }
  } else if (name == "Dead" || name == "Dead.SpecState") {
    // Only the ordinary death bursts, kBurstDelay (1.25 s) after its clip starts; Dead.SpecState
    // shares the cleanup without the burst.
    if (name == "Dead" && scientist) scientist->ExploseAfter(kBurstDelay);
    actionPart = ZombiePart::None;
    actionSkill = AnimSkill::None;
    MoveTo(ZombieState::Dead);
    deadType = AnimDeadType::None;
    SetVar("ActionPart", 0);
    SetVar("ActionSkill", 0);
    SetVar("DeadType", 0);
    RemoveHatAndShield();
  } else if (name == "Appear.ClimbUp") {
    appearType = AnimAppearType::None;
    MoveTo(ZombieState::Appear);
    SetVar("AppearType", 0);
  }
}

}  // namespace VIrizuzu
