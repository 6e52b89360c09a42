/*
 * Implements the upright walker's side of the state contract. Requests check the lock bits, take
 * the lock of what they start and call UpdateState; OnStateChanged then matches the exact name of
 * the animation reached and sets the logical state. Many locks are released on the way back to
 * idle, where EnteredIdle picks the bit from the animation that has just ended. Losing a leg ends
 * this manager's work: the change to crawling replaces it by a ZombieCrawlStateManager.
 */
#include "game/zombies/ZombieWalkStateManager.h"

#include <algorithm>
#include <array>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/zombies/AnimationManager.h"
#include "game/zombies/ZombieBase.h"
#include "game/zombies/ZombieCrawlStateManager.h"
#include "game/zombies/ZombieEquipment.h"
#include "game/zombies/ZombieStateNames.h"

namespace VIrizuzu {
namespace {

using Names = std::initializer_list<std::string_view>;

bool In(std::string_view name, Names names) { return std::find(names.begin(), names.end(), name) != names.end(); }

bool IsMove(std::string_view n) {
  return In(n, {"Move.MoveWalk1", "Move.MoveWalk2", "Move.MoveWalk3", "Move.MoveWalkFast1", "Move.MoveWalkFast2",
                "Move.MoveWalkFast3", "Move.MoveRun1", "Move.MoveRun2", "Move.MoveRun3"});
}
bool IsAttack(std::string_view n) {
  return In(n, {"Attack.LeftHandDown", "Attack.LeftHandUp", "Attack.RightHandDown", "Attack.RightHandUp", "Attack.Head",
                "Attack.RightHandStick"});
}
bool IsBurningHit(std::string_view n) { return StateNames::IsPrefixed(n, "BeHit.", StateNames::kBurningSuffixes); }
bool IsHit(std::string_view n) { return StateNames::IsPartState(n, "BeHit.", true); }
bool IsDead(std::string_view n) {
  return In(n, {"Dead.Head1", "Dead.Head2", "Dead.Head3", "Dead.BodyUpper1", "Dead.BodyUpper2", "Dead.BodyUpper3",
                "Dead.BodyBelow", "Dead.LeftArmUpper", "Dead.LeftArmBelow", "Dead.RightArmUpper",
                "Dead.RightArmBelow", "Dead.LeftLegUpper", "Dead.LeftLegBelow", "Dead.RightLegUpper",
                "Dead.RightLegBelow", "Dead.Fire", "Dead.Ice", "Dead.Lightning", "Dead.OnFire1", "Dead.OnFire2",
                "Dead.OnFire3", "Dead.SpecState"});
}
bool IsAppear(std::string_view n) {
  return In(n, {"Appear.CreepOut", "Appear.ClimbUp", "Appear.FallDown", "Appear.JumpLeft", "Appear.JumpRight",
                "Appear.JumpWindow1", "Appear.JumpWindow2", "Appear.JumpWindow3", "Appear.JumpWindow4",
                "Appear.JumpTube", "Appear.JumpContainer", "Appear.JumpLancan"});
}
// These share the Move prefix but are absent from IsMove, so a jump is not taken for walking.
bool IsObstacleJump(std::string_view n) { return In(n, {"Move.StepUpFenceAndJump", "Move.JumpNow", "Move.StepUp"}); }

bool IsLeg(ZombiePart p) {
  return p == ZombiePart::LeftLegUpper || p == ZombiePart::LeftLegBelow || p == ZombiePart::RightLegUpper ||
         p == ZombiePart::RightLegBelow;
}

using StateNames::Mask;
// Sums to 58 (8 + 2 + 16 + 32). BeHitting is left out, so a hit in progress stops neither death
// nor the change to crawling.
constexpr int32_t kChangeLocks = Mask({AnimLock::ChangingState, AnimLock::BeingDead, AnimLock::Disappear, AnimLock::Appear});
// The same without BeingDead, which is what keeps a second death from being forced.
constexpr int32_t kForcedDeathLocks = Mask({AnimLock::ChangingState, AnimLock::Disappear, AnimLock::Appear});

int RandomIn(int first, int last) { return hm::Random::Engine().Range(first, last + 1); }

}  // namespace

// Start of a band of three move types: speed 1.0 gives 1 to 3, 2.0 gives 4 to 6 and 2.1 gives 7 to
// 9.
int32_t ZombieWalkStateManager::MoveTypeBandStart(float speed) {
  if (speed <= 1.1f) return 1;
  if (speed <= 2.0f) return 4;
  return 7;
}

void ZombieWalkStateManager::SetVar(const char* name, int32_t value) {
  if (animManager) animManager->SetInteger(name, value);
}

void ZombieWalkStateManager::InitCurrentLayer() {
  BeHitByFire = false;
  currentStateManager = StateManagerID::Normal;
  nextStateManager = StateManagerID::None;
  PushLayerVariables(true);
}

void ZombieWalkStateManager::SetMoveSpeed(float speed) {
  if (!animManager) return;
  const int32_t first = MoveTypeBandStart(speed);
  moveType = RandomIn(first, first + 2);
  animManager->SetFloat("Speed", speed);
  animManager->SetInteger("MoveType", moveType);
  Idle();
}

void ZombieWalkStateManager::SetMoveType() {
  if (!animManager) return;
  // Draws 10 or 11, outside the bands of SetMoveSpeed; the next SetMoveSpeed replaces it.
  moveType = RandomIn(10, 11);
  animManager->SetInteger("MoveType", moveType);
}

void ZombieWalkStateManager::Appear(AnimAppearType type) {
  ZombieStateManager::Appear(type);
  // With None no appear animation would later release the lock, so it is not taken.
  if (type == AnimAppearType::None) return;
  currentState = ZombieState::Appear;
  SetLock(AnimLock::Appear);
}

void ZombieWalkStateManager::Request(ZombieState state) {
  // A refused request is dropped, not queued; the caller has to ask again.
  if (IsLock() || nextState != ZombieState::None) return;
  nextState = state;
  UpdateState();
}

void ZombieWalkStateManager::RequestClimb(ZombieState state) {
  if (IsLock() || nextState != ZombieState::None) return;
  nextState = state;
  SetLock(AnimLock::Disappear);
  UpdateState();
}

void ZombieWalkStateManager::Throw(AnimAttackType type) { RequestAttack(ZombieState::Throw, type); }
void ZombieWalkStateManager::Buff(AnimAttackType type) { RequestAttack(ZombieState::Buff, type); }

void ZombieWalkStateManager::BeHit(ZombiePart part, AnimSkill skill, bool isExplode) {
  // A used-up leg turns into the change to crawling, even while an earlier hit still plays.
  // Attacking is released because the strike is cut off and may not reach the idle that normally
  // frees it.
  if (IsLeg(part) && isExplode && !IsLock(kChangeLocks)) {
    nextState = ZombieState::ChangeState;
    nextStateManager = StateManagerID::Crawl;
    UnLock(AnimLock::Attacking);
    SetLock(AnimLock::ChangingState);
    UpdateState();
    return;
  }
  // A skill counts without a body part; a plain hit on the shield alone stops here.
  if (skill == AnimSkill::None && !IsZombiePart(part)) return;
  if (IsLock(kChangeLocks | static_cast<int32_t>(AnimLock::BeHitting))) return;
  nextState = ZombieState::BeHit;
  actionPart = part;
  actionSkill = skill;
  UnLock(AnimLock::Attacking);
  SetLock(AnimLock::BeHitting);
  UpdateState();
}

// A normal death records part, skill and, for head and upper body, a random variant. One that
// comes during an appearance, jump or change goes through SpecState instead: with curLock 32 the
// first test fails, the second branch clears the bit, and BeingDead leaves 2. A repeated death
// then fails both tests and returns.
void ZombieWalkStateManager::Dead(ZombiePart part, AnimSkill skill, AnimStrength strength) {
  if ((skill != AnimSkill::None || IsZombiePart(part)) && !IsLock(kChangeLocks)) {
    actionPart = part;
    actionSkill = skill;
    nextState = ZombieState::Dead;
    actionStrength = strength;
    if (part == ZombiePart::BodyUpper) {
      deadType = static_cast<AnimDeadType>(RandomIn(4, 6));
    } else if (part == ZombiePart::Head) {
      deadType = static_cast<AnimDeadType>(RandomIn(1, 3));
    } else {
      deadType = AnimDeadType::None;
    }
    UnLock(Mask({AnimLock::Attacking, AnimLock::BeHitting}));
  } else if (IsLock(kForcedDeathLocks)) {
    actionStrength = strength;
    nextState = ZombieState::Dead;
    actionPart = ZombiePart::None;
    actionSkill = AnimSkill::SpecState;
    deadType = AnimDeadType::None;
    UnLock(kForcedDeathLocks);
  } else {
    return;
  }
  SetLock(AnimLock::BeingDead);
  UpdateState();
}

void ZombieWalkStateManager::EnteredIdle(std::string_view previous) {
  // Read before MoveTo overwrites it; the jump branch needs the state the zombie came from.
  const ZombieState before = currentState;
  MoveTo(ZombieState::Idle);
  if (IsObstacleJump(previous)) {
    hm::LogInfo("3. End jump animation");
    if (zombie) zombie->JumpEndTransform();
    UnLock(AnimLock::Disappear);
    prevState = before;
    // Replaces the Idle just set, so that ZombieWalk's next step runs its JumpEnd branch and
    // restarts navigation.
    currentState = ZombieState::JumpEnd;
  } else if (IsAttack(previous) || previous == "Normal.Throw" || previous == "Normal.Buff") {
    // The attack lock outlasts the animation by the zombie's attackSpeed, which spaces the
    // strikes.
    WaitForAttackDone();
  } else if (IsHit(previous)) {
    UnLock(AnimLock::BeHitting);
    if (IsBurningHit(previous)) BeHitByFire = false;
  } else if (previous == "Normal.ClimbUp") {
    UnLock(AnimLock::Disappear);
  } else if (IsAppear(previous)) {
    UnLock(AnimLock::Appear);
  } else if (previous == "Normal.JumpEnd") {
    UnLock(AnimLock::Jumping);
  }
}

void ZombieWalkStateManager::OnStateChanged(const AnimationInfo& previous, const AnimationInfo& current) {
  const std::string_view name = current.stateName;
  if (name == "Normal.Idle") {
    EnteredIdle(previous.stateName);
  } else if (IsMove(name)) {
    MoveTo(ZombieState::Move);
  } else if (name == "Normal.JumpBegin") {
    MoveTo(ZombieState::Jump);
  } else if (name == "Normal.JumpEnd") {
    MoveTo(ZombieState::Idle);
  } else if (IsAttack(name)) {
    MoveTo(ZombieState::Attack);
    // The variable goes back to 0 once the strike plays, so the request is used once.
    SetVar("AttackType", 0);
  } else if (name == "Normal.Throw") {
    MoveTo(ZombieState::Throw);
    SetVar("AttackType", 0);
  } else if (name == "Normal.Buff") {
    MoveTo(ZombieState::Buff);
    SetVar("AttackType", 0);
  } else if (IsHit(name)) {
    if (IsBurningHit(name)) BeHitByFire = true;
    MoveTo(ZombieState::BeHit);
    actionSkill = AnimSkill::None;
    // A dying zombie may still pass through a hit state; ActionPart and ActionSkill then hold the
    // values Dead wrote for the death to come and must stay.
    if (!IsLock(AnimLock::BeingDead)) {
      actionPart = ZombiePart::None;
      SetVar("ActionPart", 0);
      SetVar("ActionSkill", 0);
    }
  } else if (IsDead(name)) {
    actionPart = ZombiePart::None;
    actionSkill = AnimSkill::None;
    MoveTo(ZombieState::Dead);
    deadType = AnimDeadType::None;
    SetVar("ActionPart", 0);
    SetVar("ActionSkill", 0);
    SetVar("DeadType", 0);
    if (ZombieEquipment* equipment = zombie ? zombie->zombieEquipment.Get() : nullptr) {
      if (equipment->hasHat) equipment->Remove(EquipType::Hat);
      if (equipment->hasShield) equipment->Remove(EquipType::Shield);
    }
  } else if (IsAppear(name)) {
    appearType = AnimAppearType::None;
    MoveTo(ZombieState::Appear);
    SetVar("AppearType", 0);
  } else if (name == "Normal.ClimbDown") {
    MoveTo(ZombieState::ClimbDown);
  } else if (name == "Normal.Waiting") {
    UnLock(AnimLock::Disappear);
  } else if (name == "Normal.ClimbUp") {
    MoveTo(ZombieState::ClimbUp);
  } else if (name == "Normal.BeforeCrawl") {
    MoveTo(ZombieState::ChangeState);
    // ZombieWalk lowers its collider when it sees this value during ChangeState.
    currentStateManager = StateManagerID::Crawl;
    nextStateManager = StateManagerID::None;
    SetVar("NextState", 0);
  } else if (name == "Normal.CrawlIdle") {
    // A death that overtook the change wins: swapping the manager now would lose it.
    if (IsLock(AnimLock::BeingDead)) return;
    UnLock(AnimLock::ChangingState);
    // Kept in a local because ChangeStateManager detaches this manager, after which its own zombie
    // pointer should not be relied on.
    ZombieBase* owner = zombie;
    ChangeStateManager<ZombieCrawlStateManager>();
    if (!owner) return;
    owner->SlowDown();
    if (owner->zombieEquipment && owner->zombieEquipment->hasShield) owner->zombieEquipment->Remove(EquipType::Shield);
  } else if (IsObstacleJump(name)) {
    MoveTo(ZombieState::StepUpFenceAndJump);
    SetVar("JumpType", 0);
    hm::LogInfo("2. Walk to jump");
  }
}

}  // namespace VIrizuzu
