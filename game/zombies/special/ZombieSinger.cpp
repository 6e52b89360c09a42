/*
 * Runs a walker whose behaviour hangs on one state machine: Trigger writes the new state to the
 * animator and switches the machine, whose handlers then do the work of each state. Idle is the
 * junction, where the current behaviour decides between walking, standing and striking, and
 * EndAnimCallback leads back to it from every state but Dead. The first hit, or another singer's
 * howl, leads through Howl, which turns on running for later walks. The events subscribed in
 * InitFirstStep bring in hits, speed changes and death.
 */
#include "game/zombies/special/ZombieSinger.h"

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Messages.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/nav/NavAgent.h"
#include "game/world/EffectID.h"
#include "game/world/SoundManager.h"
#include "game/world/SceneFx.h"
#include "game/zombies/ZombieRagdoll.h"
#include "game/zombies/ZombieServices.h"
#include "game/zombies/Victim.h"
#include "game/zombies/kinds/ObstacleBase.h"
#include "game/zombies/kinds/ZombiePoolManager.h"

namespace VIrizuzu {
namespace {

using Phase = StateMachine::Phase;

constexpr const char* kState = "State";

int32_t Key(ZombieState state) { return static_cast<int32_t>(state); }

}  // namespace

// The static local runs the registration a single time for the whole class, so each singer may
// call this when it builds its machine.
void ZombieSinger::RegisterMessages() {
  static const bool once = [] {
    hm::Messages<ZombieSinger>::On("EndAnimCallback", &ZombieSinger::EndAnimCallback);
    return true;
  }();
  (void)once;
}

// Gives None while there is no machine or its state is negative, so callers can compare the result
// without a null test.
ZombieState ZombieSinger::machineState() const {
  return sm && sm->cur_state() >= 0 ? static_cast<ZombieState>(sm->cur_state()) : ZombieState::None;
}

void ZombieSinger::InitFirstStep() {
  isAngry = isRun = false;
  deathHandled_ = false;
  moveSpeed = 1.0f;
  animator = sceneObject()->GetComponentInChildren<hm::Animator>(true);
  if (hm::Animator* a = animator.Get()) {
    a->SetEnabled(true);
    // An animator still holding Dead from an earlier life needs the Reset trigger before it can
    // play a new one.
    if (a->GetInteger(kState) == Key(ZombieState::Dead)) a->SetTrigger("Reset");
  }
  // Old subscriptions go first, so that running this step again does not leave two handlers
  // answering one hit or one death.
  OnZombieDie.UnsubscribeAll(this);
  OnSpeedChanged.UnsubscribeAll(this);
  OnHpDecreased.UnsubscribeAll(this);
  OnZombieDie.Subscribe(this, [this] { OnDead(); });
  OnSpeedChanged.Subscribe(this, [this] { OnSpeed(); });
  OnHpDecreased.Subscribe(this, [this](ZombiePart part, int32_t damage) { OnBeHit(part, damage); });
}

// Move and Run share one handler, because they differ only in the animator's state. BeHit has an
// empty handler: the end of its clip takes the singer back to Idle.
void ZombieSinger::InitStateMachine() {
  RegisterMessages();
  sm = std::make_unique<StateMachine>(this);
  // Binds a member function to this singer. The machine that keeps these handlers is owned by the
  // singer, so the captured pointer lasts as long as they do.
  auto handler = [this](void (ZombieSinger::*fn)(Phase)) {
    return [this, fn](StateMachine&, Phase phase) { (this->*fn)(phase); };
  };
  sm->RegisterState(Key(ZombieState::Stand), handler(&ZombieSinger::StateStand), false);
  sm->RegisterState(Key(ZombieState::Appear), handler(&ZombieSinger::StateAppear), false);
  sm->RegisterState(Key(ZombieState::Idle), handler(&ZombieSinger::StateIdle), false);
  sm->RegisterState(Key(ZombieState::Move), handler(&ZombieSinger::StateMove), false);
  sm->RegisterState(Key(ZombieState::Run), handler(&ZombieSinger::StateMove), false);
  sm->RegisterState(Key(ZombieState::BeHit), [](StateMachine&, Phase) {}, false);
  sm->RegisterState(Key(ZombieState::Attack), handler(&ZombieSinger::StateAttack), false);
  sm->RegisterState(Key(ZombieState::Howl), handler(&ZombieSinger::StateHowl), false);
  sm->RegisterState(Key(ZombieState::Dead), handler(&ZombieSinger::StateDead), false);
}

bool ZombieSinger::StartAction(AppearanceType appearance, const hm::Vector3& position, float headingDegrees) {
  const bool started = ZombieBase::StartAction(appearance, position, headingDegrees);
  if (!started) return false;
  Trigger(ZombieState::Appear);
  SetMoveSpeed(originalSpeed);
  willStartAction = false;
  livingState = ZombieLivingState::ZOMBIE_LIVING;
  return true;
}

// The animator's integer is written before the machine switches. A handler that triggers a further
// state during the switch therefore has its value written last, and the animator and machine
// agree.
void ZombieSinger::Trigger(ZombieState state) {
  hm::Animator* a = animator.Get();
  if (!a) {
    if (!warnedNoAnimator_) hm::LogError("ZombieSinger " + sceneObject()->name() + ": no animator; it stands");
    warnedNoAnimator_ = true;
    // Without animation it stands, but its death still runs so that the battle goes on.
    if (state == ZombieState::Dead && sm) sm->SwitchState(Key(state));
    return;
  }
  a->SetInteger(kState, Key(state));
  if (sm) sm->SwitchState(Key(state));
}

void ZombieSinger::Idle() { Trigger(ZombieState::Idle); }

void ZombieSinger::Attack(hm::SceneObject* target, ZombieModel model) {
  Trigger(ZombieState::Attack);
  if (SoundManager* sounds = SoundManager::Live()) sounds->ZombieAttack(target, model);
}

void ZombieSinger::AttackDone() {
  if (!sm) return;
  ZombieBase::AttackDone();
}

// An attack under way is left to finish; its clip's end goes to Idle, which chooses again.
void ZombieSinger::ObstacleDown() {
  if (machineState() == ZombieState::Attack) return;
  curObs = nullptr;
  Trigger(ZombieState::Idle);
}

// The flag is set before the howl starts. The howl makes the pool call Angry on the singers, this
// one included, and the flag turns that call away.
void ZombieSinger::Angry() {
  if (isAngry || isRun) return;
  isAngry = true;
  Trigger(ZombieState::Howl);
}

// Once angry, a hit interrupts the singer: navigation pauses and BeHit begins. A further hit
// during BeHit only fires the animator's trigger, which restarts the reaction without switching
// the machine.
void ZombieSinger::OnBeHit(ZombiePart /*part*/, int32_t /*damage*/) {
  if (isAngry || isRun) {
    if (machineState() == ZombieState::BeHit) {
      if (animator) animator->SetTrigger("BeHit");
    } else {
      PauseNavigation();
      Trigger(ZombieState::BeHit);
    }
    return;
  }
  // A calm singer answers its first hit with the howl alone.
  isAngry = true;
  Trigger(ZombieState::Howl);
}

void ZombieSinger::OnDead() { Trigger(ZombieState::Dead); }

// Keeps the clips in step with the pace: a moveSpeed of 1.5 against an originalSpeed of 1.0 plays
// them at 1.5 times. A zero originalSpeed is skipped, since it would divide by zero.
void ZombieSinger::OnSpeed() {
  if (animator && originalSpeed > 0.0f) animator->SetSpeed(moveSpeed / originalSpeed);
}

void ZombieSinger::EndAnimCallback() {
  if (machineState() == ZombieState::Dead) {
    // The body goes; going back to Idle would only enter Dead again.
    Despawn(false);
    return;
  }
  Trigger(ZombieState::Idle);
}

void ZombieSinger::Update() {
  if (!ReadyToAct()) return;
  if (sm) sm->Update(hm::Time::deltaTime());
  UpdateCommon();
}

// ---- phases ----

bool ZombieSinger::NearTarget() const {
  const ZombieServices::TargetPoint target = ZombieServices::Current().TargetPositionZombie();
  return hm::Vector3::Distance(transform()->position(), target.position) < target.radius;
}

// Resumes navigation as well as the state, since standing, striking and being hit all pause or
// stop it.
void ZombieSinger::Go() {
  Trigger(isRun ? ZombieState::Run : ZombieState::Move);
  ResumeNavigation();
}

void ZombieSinger::StartAttack() {
  Trigger(ZombieState::Attack);
  PauseNavigation();
}

// The order matters: the body is placed before navigation is set up there, and the behaviour is
// chosen before Idle, whose handler reads it.
void ZombieSinger::StateAppear(Phase phase) {
  if (phase != Phase::Enter) return;
  transform()->SetPosition(zombieStartPos);
  if (animator) animator->SetTrigger("Active");
  InitNavigation();
  ApplyNextBehavior();
  Trigger(ZombieState::Idle);
}

void ZombieSinger::StateIdle(Phase phase) {
  if (phase != Phase::Enter) return;
  // A clip that ends after the health is gone would otherwise send a dead singer walking again.
  if (isDead()) {
    Trigger(ZombieState::Dead);
    return;
  }
  switch (curBehavior) {
    case ZombieBehavior::None:
      if (HeldByObstacle() || NearTarget()) {
        StartAttack();
      } else {
        Go();
      }
      break;
    case ZombieBehavior::Stand:
      Trigger(ZombieState::Stand);
      PauseNavigation();
      break;
    case ZombieBehavior::Move: Go(); break;
    case ZombieBehavior::Attack:
      // This is the same bound as in StateMove, so a walk that ends there is accepted here. With a
      // radius of 2 both use 2.2; a tighter bound here would send the singer back to walking
      // without a strike.
      if (explorer && hm::Vector3::Distance(explorer->position(), CurTargetPos) < 1.1f * curTargetPosRadius) {
        StartAttack();
      } else {
        Go();
      }
      break;
    default: break;
  }
}

void ZombieSinger::StateMove(Phase phase) {
  if (phase != Phase::Update) return;
  UpdateNavigation(false, hm::Time::deltaTime(), true);
  if (curBehavior == ZombieBehavior::Move || curBehavior == ZombieBehavior::Attack) {
    // Without an explorer the arrival cannot be measured, so the walk just goes on.
    if (!explorer || hm::Vector3::Distance(explorer->position(), CurTargetPos) >= 1.1f * curTargetPosRadius) return;
    if (curBehavior == ZombieBehavior::Attack) {
      Trigger(ZombieState::Idle);
    } else if (!loopPos.empty()) {
      Trigger(ZombieState::Stand);
      // On a looped path the singer waits before the next point: arriving at 20 seconds, it stands
      // until the clock passes 25, when StateStand moves it on.
      timemovetonextpos = hm::Time::time() + 5.0f;
      PauseNavigation();
    } else {
      EndActionEffect();
      ApplyNextBehavior();
    }
  } else if (NearTarget()) {
    StartAttack();
  }
}

void ZombieSinger::StateStand(Phase phase) {
  if (phase != Phase::Update || curBehavior != ZombieBehavior::Move) return;
  // Zero means that no wait is pending.
  if (timemovetonextpos != 0.0f && hm::Time::time() > timemovetonextpos) {
    MoveNextPos();
    timemovetonextpos = 0.0f;
  }
}

void ZombieSinger::StateAttack(Phase phase) {
  if (phase == Phase::Enter) {
    StopNavigation();
    return;
  }
  if (phase != Phase::Update) return;
  FaceStrikeTarget(hm::Time::deltaTime(), true);
}

void ZombieSinger::StateHowl(Phase phase) {
  if (phase == Phase::Enter) {
    SceneFx::PlaySound(EffectID::TrollIncrease);
    // Set here so that the Idle after the howl picks Run rather than Move.
    isRun = true;
    // Doubles whatever speed the agent has now, 1.5 becoming 3.0. Entering Howl twice would double
    // it again, which is why Angry and OnBeHit test their flags first.
    if (navAgent) navAgent->SetSpeed(2.0f * navAgent->speed());
    hm::World* world = hm::World::Current();
    if (auto* pool = world ? world->FindObjectOfType<ZombiePoolManager>() : nullptr) pool->AllZombiesAngry();
  } else if (phase == Phase::Update) {
    RotateTowardsPlayer(hm::Time::deltaTime(), true);
  }
}

// Idle can trigger Dead again for a dead singer, so the flag keeps the ragdoll and bursts from
// repeating.
void ZombieSinger::StateDead(Phase phase) {
  if (phase != Phase::Enter || deathHandled_) return;
  deathHandled_ = true;
  LeaveObstacleAndStop();
  if (!ZombieServices::Current().LowPerformance()) ApplyRagdoll(RagdollBoneType::HumanBone);
  // The tests run in order and stop at the first that succeeds, so a body already gone does not
  // explode as well. The timed removal is for a body with neither animator nor ragdoll; with an
  // animator, the clip's end despawns it.
  if (!DespawnIfBurst(isDeadByIceExplosion) && !ExplodeIfModFires() && !animator && !myRagdoll) DestroyedMe(kDeadTimeout);
}

}  // namespace VIrizuzu
