/*
 * Drives a boss that leaps along a graph of jump points. Trigger changes the animator and the
 * state machine together, the EndAnimCallback message brings both back to Idle, and StateIdle
 * reads nextAction and jumpType to choose what follows. A calm round is: pick up the container,
 * jump forward, throw, howl, then jump back until no point lies behind. In rage the howl leads to
 * jumps towards the player and to blows at the end of the path. Phases and messages steer the
 * fight by writing nextAction, so a change to one of them shifts the whole round. The graph is
 * loaded at the end of the init steps.
 */
#include "game/zombies/boss/ZombieSailor.h"

#include <algorithm>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/anim/Animator.h"
#include "engine/assets/Template.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Messages.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"
#include "game/world/EffectID.h"
#include "game/world/SoundManager.h"
#include "game/config/util/HUtilAssets.h"
#include "game/framework/util/HUtilEasing.h"
#include "game/zombies/ZombieModelData.h"
#include "game/zombies/ZombieProtection.h"
#include "game/zombies/ZombieServices.h"
#include "game/zombies/boss/BossFlow.h"
#include "game/zombies/boss/BossMachine.h"
#include "game/zombies/special/OBThrowByZombie.h"

namespace VIrizuzu {
namespace {

using Phase = StateMachine::Phase;
using S = ZombieState;

// These names must match the parameters of the sailor's animator. State takes the key of a
// ZombieState; AttackType is 1 or 2 for an anchor throw and 3 or more for a blow.
constexpr const char* kState = "State";
constexpr const char* kHaveContainer = "HaveContainer";
constexpr const char* kAttackType = "AttackType";

using BossMachine::Key;

void PlaySound(EffectID id) {
  if (SoundManager* sounds = SoundManager::Live()) sounds->PlayAudio2D(HUtil::GetPathEffByID(static_cast<int32_t>(id)));
}

JumpPos* Pick(const std::vector<hm::Ref<JumpPos>>& points) {
  if (points.empty()) return nullptr;
  return points[static_cast<std::size_t>(hm::Random::Engine().Range(0, static_cast<int>(points.size())))].Get();
}

void ReadPoints(const nlohmann::json& props, const char* key, std::vector<hm::Ref<JumpPos>>& out,
                hm::PropertyContext& ctx) {
  const auto it = props.find(key);
  if (it == props.end() || !it->is_array()) return;
  // Sized in one go, so that no slot moves while references to them are handed out. An entry that
  // isn't a string stays null in its place, so Pick can return null from a list that isn't empty.
  out.assign(it->size(), {});
  for (std::size_t i = 0; i < it->size(); ++i) {
    if ((*it)[i].is_string()) ctx.ResolveRef((*it)[i].get<std::string>(), out[i]);
  }
}

}  // namespace

void JumpPos::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  ReadPoints(props, "nextpos", nextpos, ctx);
  ReadPoints(props, "prevertpos", prevertpos, ctx);
}

void ZombieSailor::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  ZombieWalkingBase::ReadProperties(props, ctx);
  if (const auto it = props.find("container"); it != props.end() && it->is_string()) ctx.ResolveRef(*it, container);
  if (const auto it = props.find("anchor"); it != props.end() && it->is_string()) ctx.ResolveRef(*it, anchor);
}

// Each sailor calls this from InitStateMachine, but the static makes the handlers register only
// once. Senders know them by these strings, so a renamed method must keep its string.
void ZombieSailor::RegisterMessages() {
  static const bool once = [] {
    hm::Messages<ZombieSailor>::On("EndAnimCallback", &ZombieSailor::EndAnimCallback);
    hm::Messages<ZombieSailor>::On("OnPickContainerDone", &ZombieSailor::OnPickContainerDone);
    hm::Messages<ZombieSailor>::On("OnThrowContainer", &ZombieSailor::OnThrowContainer);
    hm::Messages<ZombieSailor>::On("OnThrowAnchor", &ZombieSailor::OnThrowAnchor);
    hm::Messages<ZombieSailor>::On("OnAnchorReachPlayer", &ZombieSailor::OnAnchorReachPlayer);
    return true;
  }();
  (void)once;
}

ZombieState ZombieSailor::machineState() const {
  return sm && sm->cur_state() >= 0 ? static_cast<ZombieState>(sm->cur_state()) : S::None;
}

bool ZombieSailor::isImmune() const {
  const ZombieState state = machineState();
  return state == S::Jump || state == S::Appear;
}

// ---- life ----

void ZombieSailor::UpdateInit() {
  // Read before UpdateKindInit, which may move the init state on; read afterwards, the last step
  // could be missed and the jump points never loaded.
  const bool finishing = initZombieState == InitState::INIT_STEP_SUB_3;
  UpdateKindInit();
  if (finishing) LoadJumpPoints();
}

void ZombieSailor::InitFirstStep() {
  moveSpeed = 1.0f;
  animator = sceneObject()->GetComponentInChildren<hm::Animator>(true);
  // The old handlers go first, so a sailor that is initialised again doesn't answer each event
  // twice.
  OnZombieDie.UnsubscribeAll(this);
  OnSpeedChanged.UnsubscribeAll(this);
  OnHpDecreased.UnsubscribeAll(this);
  OnZombieDie.Subscribe(this, [this] { OnDead(); });
  OnSpeedChanged.Subscribe(this, [this] { OnSpeed(); });
  OnHpDecreased.Subscribe(this, [this](ZombiePart part, int32_t hit) { OnBeHit(part, hit); });
  if (hm::SceneObject* held = container.Get()) {
    // The parent and local position are noted while the container still hangs in its place:
    // OnThrowContainer cuts it loose, and OnPickContainerDone needs both to put it back.
    containerRoot = held->transform()->parent();
    containerPos = held->transform()->localPosition();
    obThrow = held->GetComponent<OBThrowByZombie>();
    held->SetActive(false);
  }
  if (hm::SceneObject* thrown = anchor.Get()) obAnchor = thrown->GetComponent<OBThrowByZombie>();
}

void ZombieSailor::InitSecondStep() { InitStateMachine(); }

void ZombieSailor::LoadJumpPoints() {
  // A pooled sailor keeps the points it made at its first life.
  if (jumppos.empty()) {
    hm::World* world = hm::World::Current();
    // A battle scene lays its own graph where its player stands; the template is the yard's.
    hm::SceneObject* points = world ? world->FindObject(kJumpPointSceneObject) : nullptr;
    if (!points) {
      const auto source = hm::Template::Load(kJumpPointTemplate);
      points = source && world ? source->Instantiate(*world) : nullptr;
    }
    if (points) {
      for (hm::Transform* child : points->transform()->children()) {
        if (auto* point = child->sceneObject()->GetComponent<JumpPos>()) jumppos.emplace_back(point);
      }
    }
  }
  if (jumppos.empty() && !warnedNoPoints_) {
    // Without its graph it fights where it stands.
    hm::LogError(std::string("sailor: no jump points in ") + kJumpPointTemplate + "; it stays where it is");
    warnedNoPoints_ = true;
  }
  // Each life starts from the first point, even when the list is kept from an earlier one. With no
  // points both stay null, PlaceAt then moves nothing and no jump finds a goal.
  curpos = jumppos.empty() ? nullptr : jumppos.front().Get();
  nextpos = curpos;
}

void ZombieSailor::InitStateMachine() {
  RegisterMessages();
  sm = BossMachine::Make<ZombieSailor>(this, {
      {S::Appear, &ZombieSailor::StateAppear},
      {S::Idle, &ZombieSailor::StateIdle},
      {S::Move, nullptr},
      {S::Jump, &ZombieSailor::StateJump},
      {S::BeHit, &ZombieSailor::StateBeHit},
      {S::WaitingToAttack, nullptr},
      {S::Attack, &ZombieSailor::StateAttack},
      {S::Howl, &ZombieSailor::StateHowl},
      {S::HowlBack, nullptr},
      {S::Dead, &ZombieSailor::StateDead},
  });
}

bool ZombieSailor::StartAction(AppearanceType appearance, const hm::Vector3& position, float headingDegrees) {
  if (!ZombieBase::StartAction(appearance, position, headingDegrees)) return false;
  rageMode = false;
  rageAttackCount = 0;
  Trigger(S::Appear);
  nextAction = S::PickUpItem;
  SetMoveSpeed(originalSpeed);
  BossFlow::StartShield(*this);
  protector->OnStateChanged.Subscribe(this, [this](int state) { OnProtectorStateChanged(state); });
  BossFlow::ShowAsBoss(*this);
  willStartAction = false;
  livingState = ZombieLivingState::ZOMBIE_LIVING;
  return true;
}

void ZombieSailor::Update() {
  if (!ReadyToAct()) return;
  if (sm) sm->Update(hm::Time::deltaTime());
  UpdateCommon();
}

// The one place where the animator's State and the machine change, so that they can't drift apart.
// Without an animator neither changes, as no clip would then bring the sailor back to Idle.
void ZombieSailor::Trigger(ZombieState state) {
  hm::Animator* a = animator.Get();
  if (!a) {
    if (!warnedNoAnimator_) hm::LogError("sailor " + sceneObject()->name() + ": no animator; it never changes state");
    warnedNoAnimator_ = true;
    return;
  }
  a->SetInteger(kState, Key(state));
  if (sm) sm->SwitchState(Key(state));
}

void ZombieSailor::SetHaveContainer(bool have) {
  if (hm::Animator* a = animator.Get()) a->SetBool(kHaveContainer, have);
}

hm::Vector3 ZombieSailor::AimPoint() const {
  return ZombieServices::Current().TargetPositionZombie().position + hm::Vector3{0.0f, kAimAbove, 0.0f};
}

void ZombieSailor::PlaceAt(const JumpPos* point) {
  if (point) transform()->SetPosition(point->transform()->position());
}

// ---- choices ----

void ZombieSailor::JumpNextPos() {
  if (JumpPos* pick = curpos ? Pick(curpos->nextpos) : nullptr) nextpos = pick;
}

// False means no jump in this direction, and StateIdle then picks an attack or the container
// instead. In rage a step back is also refused if the drawn point has nothing behind it. On a path
// A, B, C, a raging sailor goes from C back to B but not to A, while a calm one goes on to A. A
// refusal leaves nextpos as it was.
bool ZombieSailor::RandomNextJumpPos() {
  if (!curpos) return false;
  switch (jumpType) {
    case SailorJumpType::JumpBack: {
      JumpPos* pick = Pick(curpos->prevertpos);
      if (!pick || (rageMode && pick->prevertpos.empty())) return false;
      nextpos = pick;
      return true;
    }
    case SailorJumpType::JumpToPlayer: {
      JumpPos* pick = Pick(curpos->nextpos);
      if (!pick) return false;
      nextpos = pick;
      return true;
    }
    default: return false;
  }
}

void ZombieSailor::PickContainer() {
  Trigger(S::PickUpItem);
  nextAction = S::Jump;
  SetHaveContainer(true);
  jumpType = SailorJumpType::JumpOnContainerForThrow;
}

// Draws AttackType as 1 or 2, which StateAttack takes as an anchor throw. State keeps its value
// when one throw follows another, so the ResetAttack trigger has to restart the clip. Out of rage
// nextAction stays as it is until OnThrowAnchor sets it.
void ZombieSailor::LongRangeAttack() {
  if (hm::Animator* a = animator.Get()) {
    a->SetInteger(kAttackType, hm::Random::Engine().Range(1, 3));
    if (machineState() == S::Attack) a->SetTrigger("ResetAttack");
  }
  // Entering again runs no handler, so a repeated throw arms the anchor here.
  if (machineState() == S::Attack && obAnchor) obAnchor->Create(this, static_cast<int32_t>(rightAimBoss));
  Trigger(S::Attack);
  if (rageMode) nextAction = S::Attack;
}

// The count picks the blow before it is raised: 0 gives type 3, 1 gives 4 and 2 gives 5, the cases
// StateAttack knows. A type of 6 would fall to its default and arm the anchor, so kMeleeBlows must
// not pass 3. Once the row is done the count starts over and the sailor jumps back, or on the spot
// if it can't.
void ZombieSailor::MeleAttack() {
  if (rageAttackCount > kMeleeBlows - 1) {
    rageAttackCount = 0;
    jumpType = SailorJumpType::JumpBack;
    if (!RandomNextJumpPos()) nextpos = curpos;
    nextAction = S::Jump;
    Trigger(S::Jump);
    return;
  }
  hm::Animator* a = animator.Get();
  if (a && rageAttackCount >= 1) a->SetTrigger("ResetAttack");
  meleattacktype = rageAttackCount + 3;
  ++rageAttackCount;
  // Must come before Trigger and the direct StateAttack call, because StateAttack reads the type
  // back from the animator.
  if (a) a->SetInteger(kAttackType, meleattacktype);
  const bool again = machineState() == S::Attack;
  Trigger(S::Attack);
  // A blow after a blow stays in Attack: its weak points change here.
  if (again) StateAttack(Phase::Enter);
  nextAction = S::Attack;
  if (protector) protector->RegenImmediate();
}

// ---- events ----

void ZombieSailor::AttackDone() {
  ZombieServices& battle = ZombieServices::Current();
  if (sm && battle.PlayerObject()) battle.PlayerBeHitBy(damage, ZombieModel::Sailor, this, nullptr);
}

void ZombieSailor::OnWeaponCancel() {
  ZombieBase::OnWeaponCancel();
  if (rageMode) {
    LongRangeAttack();
  } else {
    // Set before the switch, since entering Idle acts on nextAction at once.
    nextAction = S::Howl;
    Trigger(S::Idle);
  }
}

void ZombieSailor::OnDead() { Trigger(S::Dead); }

void ZombieSailor::OnSpeed() {
  const float share = originalSpeed > 0.0f ? moveSpeed / originalSpeed : 1.0f;
  if (hm::Animator* a = animator.Get()) a->SetSpeed(share);
  if (obThrow) obThrow->SlowMotion(share);
}

void ZombieSailor::OnBeHit(ZombiePart /*part*/, int32_t /*damage*/) {
  // The casts matter: in whole numbers 900 of 1000 would give 0 and start the rage at the first
  // hit. Rage is only switched on here; healing doesn't end it, and StartAction clears it for a
  // new life.
  if (totalHP > 0 && static_cast<float>(curTotalHP()) / static_cast<float>(totalHP) < kRageShare) rageMode = true;
}

// Only a break counts, and not on a dead sailor, which would otherwise leave Dead for the fall.
// What is set here is acted on when the sailor is back in Idle: a raging one with points ahead
// leaps closer, any other attacks.
void ZombieSailor::OnProtectorStateChanged(int shieldState) {
  if (shieldState != Protector::STATE_BROKEN || isDead()) return;
  Trigger(S::BeHit);
  if (rageMode && curpos && !curpos->nextpos.empty()) {
    jumpType = SailorJumpType::JumpToPlayer;
    nextAction = S::Jump;
  } else {
    nextAction = S::Attack;
  }
}

void ZombieSailor::EndAnimCallback() {
  // The dead body waits for its win and its despawn; it gets up no more.
  if (machineState() == S::Dead) return;
  Trigger(S::Idle);
}

// A pick-up message that comes late, after the state has changed, is ignored, so a fallen sailor
// doesn't get a container in its hand. The inner model is put back as well and both bodies are
// made kinematic, so that physics doesn't pull them away while they are carried.
void ZombieSailor::OnPickContainerDone() {
  if (machineState() != S::PickUpItem || !container) return;
  hm::SceneObject* held = container.Get();
  held->SetActive(true);
  held->transform()->SetParent(containerRoot.Get());
  held->transform()->SetLocalPosition(containerPos);
  held->transform()->SetLocalRotation(hm::Quaternion::Identity());
  if (OBThrowByZombie* thrown = obThrow.Get()) {
    if (hm::SceneObject* model = thrown->obThrow.Get()) {
      model->transform()->SetLocalPosition({});
      model->transform()->SetLocalRotation(hm::Quaternion::Identity());
      if (auto* body = model->GetComponent<hm::Rigidbody>()) body->SetIsKinematic(true);
    }
    if (auto* body = held->GetComponent<hm::Rigidbody>()) body->SetIsKinematic(true);
    // Without this the mark left by the last container would make StateJump give up the throw at
    // once.
    thrown->isDead = false;
    thrown->lastPointBeHit = {};
  }
}

void ZombieSailor::OnThrowContainer() {
  ThrowDone();
  if (isDead()) return;
  OBThrowByZombie* thrown = obThrow.Get();
  if (!thrown) return;
  // The flag is cleared when the container is lost on the way, so a throw message that still
  // arrives ends it rather than sending it off.
  const bool have = animator && animator->GetBool(kHaveContainer);
  if (!have) {
    thrown->OBDead();
    return;
  }
  if (weakpoints) weakpoints->SetWeakPoints(1.0f, {});
  thrown->transform()->SetParent(nullptr);
  thrown->Create(this, static_cast<int32_t>(rightAimBoss));
  thrown->ZombieThrow(thrown->transform()->position(), AimPoint());
}

void ZombieSailor::OnThrowAnchor() {
  if (OBThrowByZombie* thrown = obAnchor.Get()) thrown->ZombieThrow();
  // This replaces the Attack that LongRangeAttack sets in rage, so a throw that isn't followed by
  // another leads to a howl.
  nextAction = S::Howl;
}

void ZombieSailor::OnAnchorReachPlayer() {
  OBThrowByZombie* thrown = obAnchor.Get();
  // An anchor shot down on the way hurts nobody.
  if (!thrown || thrown->isDead || !thrown->isActive) return;
  thrown->ReachPlayerAndMakeDamage();
  // In rage each hit brings the next throw. An anchor shot down breaks the chain, as the check
  // above returns first, and the howl set by OnThrowAnchor follows.
  if (rageMode) LongRangeAttack();
}

// ---- phases ----

void ZombieSailor::StateAppear(Phase phase) {
  if (phase != Phase::Enter) return;
  transform()->SetPosition(zombieStartPos);
  transform()->SetRotation(hm::Quaternion::Euler(0.0f, zombieRotateY, 0.0f));
  PlaySound(EffectID::ButcherHowl);
}

// Everything is decided on entry; Idle has no update of its own. A jump back that finds no point
// leads to the container, or in rage to an anchor throw, and a jump to the player that finds none
// leads to a blow. An action with no case here leaves the sailor standing in Idle.
void ZombieSailor::StateIdle(Phase phase) {
  if (phase != Phase::Enter) return;
  switch (nextAction) {
    case S::Attack:
      if (rageMode && OnLastPoint()) {
        MeleAttack();
      } else {
        LongRangeAttack();
      }
      break;
    case S::Jump:
      if (jumpType == SailorJumpType::JumpOnContainerForThrow) {
        nextAction = S::Throw;
        JumpNextPos();
        Trigger(S::Jump);
      } else if (RandomNextJumpPos()) {
        nextAction = S::Jump;
        Trigger(S::Jump);
      } else if (jumpType == SailorJumpType::JumpToPlayer) {
        MeleAttack();
      } else if (rageMode) {
        LongRangeAttack();
      } else {
        PickContainer();
      }
      break;
    case S::Throw:
      Trigger(S::Throw);
      nextAction = S::Howl;
      break;
    case S::Howl:
      Trigger(S::Howl);
      nextAction = S::Jump;
      SetHaveContainer(false);
      jumpType = rageMode ? SailorJumpType::JumpToPlayer : SailorJumpType::JumpBack;
      break;
    case S::PickUpItem: PickContainer(); break;
    default: break;
  }
}

// Runs in three steps by jumptime: held at the start until kCrouch, in flight until kLanding, then
// held at the goal until another state is triggered. The entry must reset all three fields, or the
// next jump would begin as already landed.
void ZombieSailor::StateJump(Phase phase) {
  if (phase == Phase::Enter) {
    jumpStep = 0;
    jumptime = 0.0f;
    jump_landing = false;
    return;
  }
  if (phase != Phase::Update) return;
  if (jumpType == SailorJumpType::JumpOnContainerForThrow && obThrow && obThrow->isDead) {
    // The container went on the way: a howl instead of the throw.
    SetHaveContainer(false);
    nextAction = S::Howl;
  }
  const float step = sm->deltaTime();
  jumptime += step;
  // The later limit is tested first, so one long frame may skip the flight and still land
  // properly.
  if (jumptime > kLanding) {
    jumpStep = 2;
  } else if (jumptime > kCrouch) {
    jumpStep = 1;
  }
  const JumpPos* from = curpos.Get();
  const JumpPos* to = nextpos ? nextpos.Get() : from;
  if (jumpStep == 0) {
    PlaceAt(from);
  } else if (jumpStep == 1) {
    // The easing is fast at first and slow at the end: halfway through the flight time the sailor
    // has covered three quarters of the way.
    const float t = std::clamp(HUtil::easeOutQuad((jumptime - kCrouch) / (kLanding - kCrouch), 0.0f, 1.0f, 1.0f), 0.0f, 1.0f);
    if (from && to) {
      const hm::Vector3 a = from->transform()->position(), b = to->transform()->position();
      transform()->SetPosition(a + (b - a) * t);
    }
    RotateTowardsPlayer(step, true);
  } else {
    if (!jump_landing) {
      ZombieServices::Current().PlayCameraClip(ZombieServices::kClipButcherRun);
      PlaySound(EffectID::TrollStep);
      jump_landing = true;
      // The sailor counts as being on the new point only from here. jump_landing keeps the sound
      // and the camera clip to one per jump, as this step runs on each update after the landing.
      if (nextpos) curpos = nextpos;
    }
    PlaceAt(nextpos ? nextpos.Get() : curpos.Get());
  }
}

void ZombieSailor::StateBeHit(Phase phase) {
  if (phase == Phase::Enter) {
    timeHurt = 0.0f;
    if (hm::Animator* a = animator.Get()) {
      // A get-up asked for at the last fall must not end this one at once.
      a->ResetTrigger("FallReturn");
      if (a->GetBool(kHaveContainer)) {
        a->SetBool(kHaveContainer, false);
        if (obThrow) obThrow->OBDead();
      }
    }
    if (obAnchor) obAnchor->OBDead2();
  } else if (phase == Phase::Update) {
    timeHurt += sm->deltaTime();
    if (timeHurt > (OnLastPoint() ? kFallTimeLastPoint : kFallTime)) {
      // Past the limit the trigger is set again on each update until the state ends, so one may be
      // left over; that is why the entry resets it.
      if (hm::Animator* a = animator.Get()) a->SetTrigger("FallReturn");
    }
  }
}

void ZombieSailor::StateAttack(Phase phase) {
  if (phase == Phase::Exit) {
    if (weakpoints) weakpoints->SetWeakPoints(1.0f, {});
    return;
  }
  if (phase != Phase::Enter) return;
  // Types 3, 4 and 5 open the left arm, the right arm and the lower body. Any other type, also the
  // 0 used without an animator, counts as a throw and arms the anchor.
  const int32_t type = animator ? animator->GetInteger(kAttackType) : 0;
  if (!weakpoints) return;
  switch (type) {
    case 3: weakpoints->SetWeakPoints(kArmMultiplier, {ZombiePart::LeftArmUpper, ZombiePart::LeftArmBelow}); break;
    case 4: weakpoints->SetWeakPoints(kArmMultiplier, {ZombiePart::RightArmUpper, ZombiePart::RightArmBelow}); break;
    case 5: weakpoints->SetWeakPoints(kBodyMultiplier, {ZombiePart::BodyBelow}); break;
    default:
      if (obAnchor) obAnchor->Create(this, static_cast<int32_t>(rightAimBoss));
      break;
  }
}

void ZombieSailor::StateHowl(Phase phase) {
  if (phase == Phase::Enter) PlaySound(EffectID::ButcherHowl);
}

void ZombieSailor::StateDead(Phase phase) {
  // The body stays until after the win (a despawn at once would end it before its routine ran).
  if (phase == Phase::Enter) BossFlow::Die(*this, kBoomDelay, kDespawnDelay);
}

}  // namespace VIrizuzu
