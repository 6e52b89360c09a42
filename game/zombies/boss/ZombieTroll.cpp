/*
 * Runs the boss as a loop between its animator and its state machine. Each frame the machine is
 * switched to the state the animator's layer 0 is in, then stepped; the state handlers move the
 * troll and set triggers, and those triggers take the animator to its next state. The handlers
 * share routeFactor, the place on the route from 0 to 1, which Move and Run raise and MoveBack and
 * BeHit lower. The power blow's damage is dealt in PowHitDone, not in a state handler.
 */
#include "game/zombies/boss/ZombieTroll.h"

#include <algorithm>
#include <utility>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "game/world/effects/ControlEffectObject.h"
#include "game/world/EffectID.h"
#include "game/world/SoundManager.h"
#include "game/world/HRoute.h"
#include "game/world/SceneFx.h"
#include "game/config/ConfigZombie.h"
#include "game/config/util/HUtilAssets.h"
#include "game/shell/HSystem.h"
#include "game/zombies/ZombieModelData.h"
#include "game/zombies/ZombieProtection.h"
#include "game/zombies/ZombieServices.h"
#include "game/zombies/boss/BossFlow.h"
#include "game/zombies/boss/BossMachine.h"
#include "game/zombies/route/RouteMovers.h"

namespace VIrizuzu {
namespace {

using Phase = StateMachine::Phase;

using BossMachine::Key;

// Without a system object the answer is yes, so a scene played without one still has the charge
// sound.
bool MusicOn() {
  const HSystem* system = HSystem::instance();
  return !system || system->userData.isEnableSoundBG;
}

void PlaySound(EffectID id, float delay = 0.0f) {
  if (SoundManager* sounds = SoundManager::Live()) sounds->PlayAudio2D(HUtil::GetPathEffByID(static_cast<int32_t>(id)), delay);
}

}  // namespace

// A troll destroyed in mid-charge may not pass through the exit of StateIncrease, so its sound is
// stopped here too.
ZombieTroll::~ZombieTroll() { StopChargeSound(); }

ZombieState ZombieTroll::StateForName(std::string_view name) {
  // The texts must match the animator's state names exactly, odd spelling included. Two names lead
  // to Attack.
  static constexpr std::pair<std::string_view, ZombieState> kNames[] = {
      {"StateAppear", ZombieState::Appear}, {"Idle", ZombieState::Idle},        {"Move", ZombieState::Move},
      {"Howl", ZombieState::Howl},          {"Run", ZombieState::Run},          {"Increase", ZombieState::Increase},
      {"PowHit", ZombieState::PowHit},      {"PowFail", ZombieState::PowFail},  {"MoveBack", ZombieState::MoveBack},
      {"Attack", ZombieState::Attack},      {"WailtingAttack", ZombieState::Attack}, {"Behit", ZombieState::BeHit},
      {"Dead", ZombieState::Dead},
  };
  for (const auto& [text, state] : kNames) {
    if (text == name) return state;
  }
  return ZombieState::None;
}

ZombieState ZombieTroll::machineState() const {
  // No machine yet, or a negative current state, reads as None.
  return sm && sm->cur_state() >= 0 ? static_cast<ZombieState>(sm->cur_state()) : ZombieState::None;
}

// Increase is left out on purpose of the rule: it is the state in which arm damage is counted
// against the charge.
bool ZombieTroll::isImmune() const {
  const ZombieState state = machineState();
  return state == ZombieState::Move || state == ZombieState::Howl || state == ZombieState::Run;
}

// ---- life ----

void ZombieTroll::UpdateInit() {
  // Read before UpdateKindInit, which may move the init state on; afterwards the last step could
  // no longer be told.
  const bool finishing = initZombieState == InitState::INIT_STEP_SUB_3;
  UpdateKindInit();
  // Its colour once its model is in place.
  if (finishing && zombieConfig && zombieConfig->zombieId == kGreenId) SetTrollGreen();
  // Looked up again on each init update, so a route manager that turns up meanwhile is still
  // found.
  SetRoute(0);
}

void ZombieTroll::InitFirstStep() {
  targetReached = false;
  routeFactor = 0.0f;
  myRagdollState = RagdollState::All;
}

void ZombieTroll::InitSecondStep() {
  bossAnim = sceneObject()->GetComponentInChildren<hm::Animator>(true);
  InitStateMachine();
  // Dropped before subscribing again, so that a second init does not leave two handlers answering
  // one event.
  OnSpeedChanged.UnsubscribeAll(this);
  OnZombieDie.UnsubscribeAll(this);
  OnSpeedChanged.Subscribe(this, [this] { SpeedChanged(); });
  OnZombieDie.Subscribe(this, [this] { OnDead(); });
  playedAnimDead = false;
}

// PowHit and Attack share a handler because both need just the widened box. WaitingToAttack has no
// handler, and StateForName never yields it.
void ZombieTroll::InitStateMachine() {
  sm = BossMachine::Make<ZombieTroll>(this, {
      {ZombieState::Appear, &ZombieTroll::StateAppear},
      {ZombieState::Idle, &ZombieTroll::StateIdle},
      {ZombieState::Move, &ZombieTroll::StateMove},
      {ZombieState::Howl, &ZombieTroll::StateHowl},
      {ZombieState::Run, &ZombieTroll::StateRun},
      {ZombieState::WaitingToAttack, nullptr},
      {ZombieState::Increase, &ZombieTroll::StateIncrease},
      {ZombieState::PowHit, &ZombieTroll::StateAttack},
      {ZombieState::PowFail, &ZombieTroll::StatePowFail},
      {ZombieState::MoveBack, &ZombieTroll::StateMoveBack},
      {ZombieState::Attack, &ZombieTroll::StateAttack},
      {ZombieState::BeHit, &ZombieTroll::StateBeHit},
      {ZombieState::Dead, &ZombieTroll::StateDead},
  });
}

// When the base refuses the start, nothing here runs. The shield is started first because the
// subscription after it uses the protector without a null check.
bool ZombieTroll::StartAction(AppearanceType appearance, const hm::Vector3& position, float headingDegrees) {
  if (!ZombieBase::StartAction(appearance, position, headingDegrees)) return false;
  BossFlow::StartShield(*this);
  protector->OnStateChanged.Subscribe(this, [this](int state) { OnProtectorStateChanged(state); });
  if (hm::Transform* marker = transform()->Find("markpoint")) weak_indicator = marker;
  BossFlow::ShowAsBoss(*this);
  // The route's start wins over the position passed in, which holds only when there is no route.
  if (HRoute* r = route.Get()) transform()->SetPosition(r->GetPositionOnRoute(0.0f));
  Move();
  SetMoveSpeed(originalSpeed);
  willStartAction = false;
  livingState = ZombieLivingState::ZOMBIE_LIVING;
  return true;
}

// The machine is switched before it is stepped, so the handler that runs fits the state the
// animator shows in this frame.
void ZombieTroll::Update() {
  if (!ReadyToAct()) return;
  UpdateCommon();
  UpdateState();
  if (sm) sm->Update(hm::Time::deltaTime());  // the handlers read the step from the machine
}

// Setting a trigger does not switch the machine by itself: the switch comes when the animator has
// really reached the new state, so a handler may run for some frames after it set its trigger.
void ZombieTroll::UpdateState() {
  const hm::Animator* animator = bossAnim.Get();
  if (!animator || !sm) return;
  const ZombieState state = StateForName(animator->GetCurrentStateName(0));
  if (state != ZombieState::None) sm->SwitchState(Key(state));
}

// ---- routes ----

void ZombieTroll::SetRoute(int32_t index) {
  currentRoute = index;
  TrollRouteManager* routes = TrollRouteManager::instance();
  route = routes ? routes->GetRoute(index) : nullptr;
}

// Alternates between routes 0 and 1. routeFactor is left alone, as the walk back has normally
// brought it to 0 already.
void ZombieTroll::ResetRoute() {
  targetReached = false;
  SetRoute((currentRoute + 1) % 2);
}

// Moves routeFactor by the share of the route covered: with length 50, speed 2, factor 3 and a
// step of 0.1 it grows by 0.1 * 2 * 3 / 50 = 0.012. A negative factor goes backwards, and the
// clamp keeps the troll between the route's ends.
void ZombieTroll::RouteStep(float deltaTime, float factor) {
  HRoute* r = route.Get();
  const float length = r ? r->GetLength() : 0.0f;
  if (!r || !(length > 0.0f)) {
    // Without a route it fights where it stands: the walk counts as done at once.
    if (!warnedNoRoute_) hm::LogError("troll " + sceneObject()->name() + ": no troll route; it stays where it is");
    warnedNoRoute_ = true;
    // Forward steps jump to 1 and backward ones to 0, so the thresholds in Move, Run and MoveBack
    // are still met and the fight does not stall.
    routeFactor = factor > 0.0f ? 1.0f : 0.0f;
    return;
  }
  routeFactor = std::clamp(routeFactor + deltaTime * moveSpeed * factor / length, 0.0f, 1.0f);
  transform()->SetPosition(r->GetPositionOnRoute(routeFactor));
  // The facing depends on the place alone, so the troll keeps facing along the route while it
  // backs off.
  transform()->SetRotation(r->GetOrientationOnRoute(routeFactor));
}

// ---- events ----

void ZombieTroll::SetTrigger(std::string_view name) {
  if (hm::Animator* animator = bossAnim.Get()) animator->SetTrigger(name);
}

hm::Vector3 ZombieTroll::EffectPoint() const {
  const hm::Transform* point = positionBossTrollAttack.Get();
  return point ? point->position() : transform()->position();
}

void ZombieTroll::AttackDone() {
  ZombieBase::AttackDone();
  if (ControlEffectObject* effects = ControlEffectObject::instance()) effects->BossTrollAttack(EffectPoint());
  PlaySound(EffectID::TrollAttackFinish);
}

// Without a player there is no damage, effect or sound beyond the base's part. The blow costs
// twice the normal damage, 60 for a damage of 30. The kind goes out as None, and a receiver can
// take it from the attacker.
void ZombieTroll::PowHitDone() {
  ZombieBase::PowHitDone();
  ZombieServices& battle = ZombieServices::Current();
  if (!battle.PlayerObject()) return;
  battle.PlayerBeHitBy(2 * damage, ZombieModel::None, this, nullptr);
  if (ControlEffectObject* effects = ControlEffectObject::instance()) effects->BossTrollPowAttack(EffectPoint());
  PlaySound(EffectID::TrollPowAttackFinish);
}

// Scales the animation with the pace: at half the original speed the clips play at rate 0.5. The
// sound is touched only while playSoundIncrease is set, that is during a charge that has its
// sound.
void ZombieTroll::SpeedChanged() {
  if (hm::Animator* animator = bossAnim.Get(); animator && originalSpeed > 0.0f) animator->SetSpeed(moveSpeed / originalSpeed);
  hm::AudioSource* sound = trollIncrease.Get();
  if (!sound || !playSoundIncrease) return;
  // The charging sound pauses while the troll is frozen or slowed to a stop.
  if (moveSpeed <= kStillSpeed) {
    sound->Stop();
  } else if (!sound->isPlaying()) {
    sound->Play();
  }
}

// Only asks for the death clip; the boss's end is handled in StateDead once the animator gets
// there.
void ZombieTroll::OnDead() { SetTrigger("Dead"); }

void ZombieTroll::OnProtectorStateChanged(int shieldState) {
  if (shieldState == Protector::STATE_BROKEN) SetTrigger("Behit");
}

// Subscribed only during a charge. Hits on the upper arm count as well, although just the lower
// part is made a weak point.
void ZombieTroll::OnHpHit(ZombiePart part, int32_t hit) {
  if (part == ZombiePart::RightArmBelow || part == ZombiePart::RightArmUpper) damageAimTake += static_cast<float>(hit);
}

// Reached means far enough along the route, not a measured distance to the player.
void ZombieTroll::OnPlayerReached() { SetTrigger("Attack"); }

// ---- phases ----

void ZombieTroll::StateAppear(Phase /*phase*/) { SetTrigger("Idle"); }

// The junction of the fight: from kAttackAt (0.81) onwards it strikes, before that it walks.
void ZombieTroll::StateIdle(Phase phase) {
  if (phase == Phase::Enter) {
    // StateRun and StateMoveBack may set this trigger for several frames; clearing it keeps a
    // leftover from calling Idle again.
    if (hm::Animator* animator = bossAnim.Get()) animator->ResetTrigger("Idle");
  } else if (phase == Phase::Update) {
    if (routeFactor >= kAttackAt) {
      OnPlayerReached();
    } else {
      SetTrigger("Move");
    }
  }
}

void ZombieTroll::StateMove(Phase phase) {
  switch (phase) {
    case Phase::Enter:
      isHowlCall = false;
      if (hm::Animator* animator = bossAnim.Get()) animator->ResetTrigger("Move");
      break;
    case Phase::Update:
      // The wait that StateMoveBack left for the change of route; the troll stands still until it
      // has run out.
      if (moveDelay > 0.0f) {
        moveDelay -= sm->deltaTime();
        break;
      }
      RouteStep(sm->deltaTime(), 1.0f);
      // The flag allows one howl per entry into Move, as the state can last some frames after the
      // trigger. A troll that enters at 0.5 howls on its first step.
      if (routeFactor >= kHowlAt && !isHowlCall) {
        SetTrigger("Howl");
        isHowlCall = true;
      }
      break;
    case Phase::Exit: moveDelay = 0.0f; break;
  }
}

// Everything happens on entry, so one howl calls the servants once.
void ZombieTroll::StateHowl(Phase phase) {
  if (phase != Phase::Enter) return;
  ZombieServices& battle = ZombieServices::Current();
  battle.PlayCameraClip(ZombieServices::kClipTrollHowl);
  if (ControlEffectObject* effects = ControlEffectObject::instance()) effects->TrollHowl(EffectPoint());
  battle.CallServants();
  PlaySound(EffectID::TrollHowl, kHowlSoundDelay);
}

void ZombieTroll::StateRun(Phase phase) {
  if (phase != Phase::Update) return;
  RouteStep(sm->deltaTime(), kRunFactor);
  if (routeFactor >= kAttackAt) SetTrigger("Idle");
}

// Keeps the old size for RestoreBox. Widening twice in a row would store the wide size as the old
// one, so each call needs its restore first, and the machine must run one state's exit before the
// next one's enter.
void ZombieTroll::WidenBox() {
  auto* box = sceneObject()->GetComponent<hm::BoxCollider>();
  if (!box) return;
  oldBox = box->size();
  box->SetSize({oldBox.x, 4.0f, 10.0f});
}

void ZombieTroll::RestoreBox() {
  if (auto* box = sceneObject()->GetComponent<hm::BoxCollider>()) box->SetSize(oldBox);
}

void ZombieTroll::StateAttack(Phase phase) {
  if (phase == Phase::Enter) WidenBox();
  if (phase == Phase::Exit) RestoreBox();
}

// The first charge gets the source from the sound manager and later ones reuse it. With music off
// playSoundIncrease stays false, so SpeedChanged does not start the sound either.
void ZombieTroll::StartChargeSound() {
  hm::AudioSource* sound = trollIncrease.Get();
  if (!sound) {
    if (!MusicOn()) return;
    SoundManager* sounds = SoundManager::Live();
    sound = sounds ? sounds->PlayAudio2DHaveControl(HUtil::GetPathEffByID(static_cast<int32_t>(EffectID::TrollIncrease)), true)
                   : nullptr;
    trollIncrease = sound;
    // A charge without a source (effects off, no clip) tries again at the next one.
    if (sound) playSoundIncrease = true;
    return;
  }
  sound->SetLoop(true);
  if (!sound->isPlaying() && MusicOn() && !playSoundIncrease) {
    sound->Play();
    playSoundIncrease = true;
  }
}

void ZombieTroll::StopChargeSound() {
  if (hm::AudioSource* sound = trollIncrease.Get()) sound->Stop();
}

// A race with two endings: kChargeTime (4) passes and the power hit comes, or the right arm takes
// rightAimBoss damage and the charge fails. The clock counts the machine's step, not the
// animator's speed, so slowing the troll does not lengthen the charge.
void ZombieTroll::StateIncrease(Phase phase) {
  switch (phase) {
    case Phase::Enter:
      timeIncrease = 0.0f;
      damageAimTake = 0.0f;
      OnHpDecreased.UnsubscribeAll(this);
      OnHpDecreased.Subscribe(this, [this](ZombiePart part, int32_t hit) { OnHpHit(part, hit); });
      isPowCall = false;
      if (weakpoints) weakpoints->SetWeakPoints(WeakPointMultiplier, {ZombiePart::RightArmBelow});
      StartChargeSound();
      WidenBox();
      break;
    case Phase::Update:
      timeIncrease += sm->deltaTime();
      // Checked before the damage, so when both limits are met in the same frame the power hit
      // wins; isPowCall then blocks the other trigger.
      if (timeIncrease >= kChargeTime && !isPowCall) {
        isPowCall = true;
        SetTrigger("PowHit");
      }
      if (damageAimTake >= rightAimBoss && !isPowCall) {
        isPowCall = true;
        SetTrigger("PowFail");
      }
      break;
    case Phase::Exit:
      RestoreBox();
      // Cleared before the sound is stopped, so that a later speed change does not start it again
      // outside a charge.
      playSoundIncrease = false;
      OnHpDecreased.UnsubscribeAll(this);
      if (weakpoints) weakpoints->SetWeakPoints(1.0f, {});
      StopChargeSound();
      break;
  }
}

void ZombieTroll::StatePowFail(Phase phase) {
  if (phase == Phase::Enter) PlaySound(EffectID::TrollBehit);
}

void ZombieTroll::StateMoveBack(Phase phase) {
  if (phase == Phase::Update) {
    RouteStep(sm->deltaTime(), kBackFactor);
    if (routeFactor <= 0.0f) SetTrigger("Idle");
  } else if (phase == Phase::Exit) {
    // The route is changed first, because the wait is measured to the start of the new one.
    ResetRoute();
    const HRoute* r = route.Get();
    const float speed = kRunFactor * moveSpeed;
    const float distance = r ? hm::Vector3::Distance(transform()->position(), r->GetPositionOnRoute(0.0f)) : 0.0f;
    // The time a run to the new start would take, at most 2: with speed 2 the run makes 6, so a
    // distance of 6 waits 1 and a distance of 30 is cut from 5 to 2. A troll that cannot move gets
    // the longest wait. The gap itself is not walked: the first step on the new route places the
    // troll there.
    moveDelay = speed > 0.0f ? std::clamp(distance / speed, 0.0f, kLongestWait) : kLongestWait;
  }
}

void ZombieTroll::StateBeHit(Phase phase) {
  // Pushed back at twice its speed, but no further than the route's start, and it stays on the
  // same route.
  if (phase == Phase::Update) RouteStep(sm->deltaTime(), kStaggerFactor);
}

void ZombieTroll::StateDead(Phase phase) {
  if (phase == Phase::Enter) BossFlow::Die(*this, kBoomDelay, kDespawnDelay);
}

}  // namespace VIrizuzu
