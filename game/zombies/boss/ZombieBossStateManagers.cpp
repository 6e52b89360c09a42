/*
 * Turns action requests and animation changes of the big zombies into states, locks and animator
 * variables. A request fills nextState and its action fields and calls UpdateState; when the
 * animation arrives, OnStateChanged matches its name, calls MoveTo and zeroes the variables that
 * asked for it. Locks mostly outlive the action itself: the idle state that follows looks at the
 * previous state's name to decide which one to release. The chief and queen share their idle and
 * move rules, the butcher and troll match names of their own, and Rocky's class fills in hooks.
 */
#include "game/zombies/boss/ZombieBossStateManagers.h"

#include <string>

#include "engine/core/Log.h"
#include "game/zombies/AnimationManager.h"
#include "game/zombies/ZombieBase.h"
#include "game/zombies/ZombieStateNames.h"

namespace VIrizuzu {
namespace {

// Compares whole names, so a name that merely begins like a listed one does not match.
bool In(std::string_view name, std::initializer_list<std::string_view> names) {
  for (const std::string_view n : names) {
    if (name == n) return true;
  }
  return false;
}

bool IsButcherHit(std::string_view n) { return In(n, {"Butcher.BeHit1", "Butcher.BeHit2"}); }
bool IsButcherAppear(std::string_view n) { return In(n, {"Butcher.AppearJump", "Butcher.AppearAngry"}); }

}  // namespace

// ---- shared ----

void ZombieBigStateManager::BeHit(ZombiePart part, AnimSkill skill, bool /*isExplode*/) {
  // A refused hit is dropped, not kept for later.
  if (!AcceptsHit(skill) || IsLock(StateNames::kHitLocks)) return;
  nextState = ZombieState::BeHit;
  actionPart = part;
  actionSkill = skill;
  // A hit breaks off an attack. The chief, queen and butcher release only BeHitting in the idle
  // state after a hit, so an Attacking lock left here would outlive the attack it belonged to.
  UnLock(AnimLock::Attacking);
  SetLock(AnimLock::BeHitting);
  UpdateState();
}

void ZombieBigStateManager::InitJumpingLayer() {
  // Identity() is virtual, so each class that shares this start registers under its own ID.
  currentStateManager = Identity();
  nextStateManager = StateManagerID::None;
  appearType = AnimAppearType::Jump;
  moveType = static_cast<int32_t>(AnimMoveType::MoveRun1);
  PushLayerVariables(false);
  // Without a zombie there is no speed to pass on, and the layer starts without one.
  if (zombie) SetMoveSpeed(zombie->moveSpeed);
}

void ZombieBigStateManager::AppearJumping(AnimAppearType type) {
  ZombieStateManager::Appear(type);
  // No appearance means no lock either: it is the idle state after an appearance that releases
  // Appear, so a lock taken here would have nothing to end it.
  if (type == AnimAppearType::None) return;
  currentState = ZombieState::Appear;
  SetLock(AnimLock::Appear);
}

void ZombieBigStateManager::HowlRequest() {
  hm::LogInfo("Howl()");
  nextState = ZombieState::Howl;
  UpdateState();
}

void ZombieBigStateManager::EnteredBigHit() {
  MoveTo(ZombieState::BeHit);
  actionSkill = AnimSkill::None;
  // While a death is under way the part and both animator variables keep their values;
  // EnteredBigDead clears them when the death animation arrives. The skill field is cleared in
  // both cases.
  if (!IsLock(AnimLock::BeingDead)) {
    actionPart = ZombiePart::None;
    actionSkill = AnimSkill::None;
    SetVar("ActionPart", 0);
    SetVar("ActionSkill", 0);
  }
}

// Hat and shield stay where they are.
void ZombieBigStateManager::EnteredBigDead() {
  MoveTo(ZombieState::Dead);
  actionPart = ZombiePart::None;
  actionSkill = AnimSkill::None;
  SetVar("ActionPart", 0);
  SetVar("ActionSkill", 0);
}

// Uses up the appearance request by zeroing both the field and the variable. The Appear lock is
// left alone and lasts until the idle state that follows.
void ZombieBigStateManager::EnteredAppear() {
  appearType = AnimAppearType::None;
  MoveTo(ZombieState::Appear);
  SetVar("AppearType", 0);
}

// ---- chief ----

void ZombieChiefStateManager::LogAndHook(const AnimationInfo& previous, const AnimationInfo& current) {
  // A shared copy, so whoever holds it keeps a valid snapshot after the caller's reference is
  // gone.
  currentAnimationInfo = std::make_shared<const AnimationInfo>(current);
  hm::LogInfo(std::string(kLogPrefix) + current.stateName + " prev:" + previous.stateName);
  if (zombie) zombie->OnAnimationChanged(current.stateName, previous.stateName);
}

// Handles the names common to chief and queen and answers true, so the caller stops matching. The
// previous state picks the lock to release on entering idle: coming from BeHit releases BeHitting,
// while coming from Move releases none.
bool ZombieChiefStateManager::IdleOrMove(std::string_view name, std::string_view before) {
  if (name == "Idle" || name == "IdleAttack") {
    MoveTo(ZombieState::Idle);
    // Unlike the template, the attack's lock goes at once.
    if (before == "Attack") {
      UnLock(AnimLock::Attacking);
    } else if (before == "BeHit") {
      UnLock(AnimLock::BeHitting);
    } else if (before == "AppearJump") {
      UnLock(AnimLock::Appear);
    }
    return true;
  }
  if (name == "Move") {
    MoveTo(ZombieState::Move);
    return true;
  }
  return false;
}

void ZombieChiefStateManager::OnStateChanged(const AnimationInfo& previous, const AnimationInfo& current) {
  // The zombie's hook is called before any rule below has moved the state.
  LogAndHook(previous, current);
  const std::string_view name = current.stateName;
  if (IdleOrMove(name, previous.stateName)) return;
  if (name == "Attack") {
    MoveTo(ZombieState::Attack);
    // Zeroed on arrival, since the value has done its work once the attack plays.
    SetVar("AttackType", 0);
  } else if (name == "BeHit") {
    EnteredBigHit();
  } else if (name == "Dead") {
    EnteredBigDead();
  } else if (name == "AppearJump") {
    EnteredAppear();
  }
}

// ---- queen ----

void ZombieQueenStateManager::Howl() {
  hm::LogInfo("Howl()");
  nextState = ZombieState::Howl;
  // The queen's howl is requested together with an attack type, and OnStateChanged zeroes
  // AttackType on entering Howl just as it does for Attack.
  attackType = AnimAttackType::LeftHandDown;
  UpdateState();
}

void ZombieQueenStateManager::OnStateChanged(const AnimationInfo& previous, const AnimationInfo& current) {
  LogAndHook(previous, current);
  const std::string_view name = current.stateName;
  if (IdleOrMove(name, previous.stateName)) return;
  if (name == "HowlLoop") {
    // Animation and state names differ here: the looping howl counts as HowlBack, and Loop.BeHit
    // further down counts as WaitingToAttack, without the lock and variable handling of a real
    // hit.
    MoveTo(ZombieState::HowlBack);
  } else if (name == "Howl" || name == "Attack") {
    MoveTo(name == "Howl" ? ZombieState::Howl : ZombieState::Attack);
    SetVar("AttackType", 0);
  } else if (name == "Loop.BeHit") {
    MoveTo(ZombieState::WaitingToAttack);
  } else if (name == "BeHit") {
    EnteredBigHit();
  } else if (name == "Dead") {
    EnteredBigDead();
  } else if (name == "AppearJump") {
    EnteredAppear();
  }
}

// ---- butcher ----

bool ZombieButcherStateManager::IsMoveState(std::string_view n) {
  return In(n, {"Butcher.Move", "Butcher.MoveNor", "Butcher.MoveSlow", "Butcher.MoveAttack", "Butcher.MoveBack",
                "Butcher.Walk"});
}

bool ZombieButcherStateManager::IsAttackName(std::string_view n) {
  return In(n, {"Butcher.AttackGun1", "Butcher.AttackKnife1", "Butcher.AttackGun2"});
}

void ZombieButcherStateManager::Idle() {
  hm::LogInfo("butcher idle");
  Request(ZombieState::Idle);
}

void ZombieButcherStateManager::Move() {
  // Refused while locked or while another request is pending, so a move cannot overwrite it. BeHit
  // makes no such test of nextState and can replace a pending move.
  if (IsLock() || nextState != ZombieState::None) return;
  nextState = ZombieState::Move;
  moveType = static_cast<int32_t>(AnimMoveType::MoveRun1);
  UpdateState();
}

void ZombieButcherStateManager::OnStateChanged(const AnimationInfo& previous, const AnimationInfo& current) {
  currentAnimationInfo = std::make_shared<const AnimationInfo>(current);
  hm::LogInfo("Butcher anim: " + current.stateName + " " + previous.stateName);
  const std::string_view name = current.stateName;
  const std::string_view before = previous.stateName;
  if (name == "Butcher.Idle") {
    MoveTo(ZombieState::Idle);
    if (IsAttackName(before)) {
      // An attack's end releases Appear together with Attacking, unlike the chief's rule, which
      // releases Attacking alone.
      UnLock(StateNames::Mask({AnimLock::Appear, AnimLock::Attacking}));
    } else if (IsButcherHit(before)) {
      UnLock(AnimLock::BeHitting);
    } else if (IsButcherAppear(before)) {
      UnLock(AnimLock::Appear);
    }
  } else if (IsMoveState(name)) {
    // Cleared in the field as well as in the animator, so both agree that the move request is
    // spent.
    moveType = 0;
    MoveTo(ZombieState::Move);
    SetVar("MoveType", 0);
  } else if (IsAttackName(name)) {
    attackType = AnimAttackType::None;
    MoveTo(ZombieState::Attack);
    SetVar("AttackType", 0);
  } else if (IsButcherHit(name)) {
    EnteredBigHit();
  } else if (name == "Butcher.Dead") {
    EnteredBigDead();
  } else if (IsButcherAppear(name)) {
    EnteredAppear();
  } else if (name == "Butcher.Howl") {
    MoveTo(ZombieState::Howl);
    // The run-attack type reaches the animator before Move() is asked. Move() then puts MoveRun1
    // in the field if it accepts; a lock or a pending request leaves the field as set here.
    moveType = static_cast<int32_t>(AnimMoveType::MoveRunAttack);
    SetVar("MoveType", moveType);
    Move();
  }
}

// ---- Rocky ----

void ZombieBossStateManager::Throw(AnimAttackType type) { RequestAttack(ZombieState::Throw, type); }

bool ZombieBossStateManager::IsAttackState(std::string_view name) const {
  return In(name, {"Boss.AttackLeftHand", "Boss.AttackRightHand", "Boss.Throw"});
}

// True tells the caller that the name has been dealt with; any name but the throw's is left to it.
bool ZombieBossStateManager::EnteredExtra(std::string_view name) {
  if (name != "Boss.Throw") return false;
  MoveTo(ZombieState::Throw);
  SetVar("AttackType", 0);
  return true;
}

// ---- troll ----

void ZombieTrollStateManager::SetMoveSpeed(float speed) {
  // A speed of 0.8 is sent as 8. Nothing is sent without an animation manager.
  if (animManager) animManager->SetFloat("Speed", 10.0f * speed);
}

void ZombieTrollStateManager::Step(ZombieState state, bool refusedWhenLocked) {
  // HowlBack passes false and so gets through a lock; the other steps are dropped while one is
  // held.
  if (refusedWhenLocked && IsLock()) return;
  nextState = state;
  UpdateState();
}

void ZombieTrollStateManager::OnStateChanged(const AnimationInfo& previous, const AnimationInfo& current) {
  currentAnimationInfo = std::make_shared<const AnimationInfo>(current);
  const std::string_view name = current.stateName;
  const std::string_view before = previous.stateName;
  // Used by the states whose entry ends the status request; Run, Move and the waiting states leave
  // CurrentStatus as it is.
  const auto status0 = [this] { SetVar("CurrentStatus", 0); };
  if (name == "Troll.Idle") {
    MoveTo(ZombieState::Idle);
    if (before == "Troll.Attack") {
      // The attack's end is handed to WaitForAttackDone instead of being unlocked on the spot, and
      // PowHit below does the same.
      WaitForAttackDone();
    } else if (StateNames::IsPartState(before, "Troll.Behit.", false)) {
      UnLock(AnimLock::BeHitting);
    }
  } else if (name == "Troll.Howl") {
    MoveTo(ZombieState::Howl);
    status0();
  } else if (name == "Troll.HowlBack") {
    MoveTo(ZombieState::HowlBack);
  } else if (name == "Troll.WaitingToAttack") {
    MoveTo(ZombieState::WaitingToAttack);
  } else if (name == "Troll.Run") {
    MoveTo(ZombieState::Run);
  } else if (name == "Troll.Increase") {
    // Releases the hit's lock here because a hit that leads straight to Increase does not pass
    // through the idle branch that would do it.
    UnLock(AnimLock::BeHitting);
    MoveTo(ZombieState::Increase);
  } else if (name == "Troll.PowFail") {
    MoveTo(ZombieState::PowFail);
    status0();
  } else if (name == "Troll.PowHit") {
    MoveTo(ZombieState::PowHit);
    status0();
    WaitForAttackDone();
  } else if (name == "Troll.MoveBack") {
    MoveTo(ZombieState::MoveBack);
  } else if (name == "Troll.Move") {
    MoveTo(ZombieState::Move);
  } else if (name == "Troll.Attack") {
    MoveTo(ZombieState::Attack);
    status0();
    SetVar("AttackType", 0);
  } else if (StateNames::IsPartState(name, "Troll.Behit.", false)) {
    // Hits and deaths come in several variants, so they are matched by prefix, and they use the
    // template's entry steps rather than EnteredBigHit and EnteredBigDead.
    status0();
    EnteredHit();
  } else if (StateNames::IsPartState(name, "Troll.Dead.", false)) {
    EnteredDead();
  }
}

}  // namespace VIrizuzu
