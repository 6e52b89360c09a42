/*
 * Plays the flying Queen and the root she is roped to. Her phases fire animator triggers, and the
 * clip names in kMirror bring the reached state back to her machine, so a trigger may take effect
 * some updates later and triggerCalled keeps it from firing again meanwhile. Her round is idling,
 * a flight and a strike, with a howl once ATTACK_IN_ROW strikes are done. The root has a machine
 * of its own, attached when she appears: it watches her health and shield, and while charging it
 * turns hits on itself into damage to her.
 */
#include "game/zombies/boss/ZombieQueen.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/anim/Animator.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Messages.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/world/effects/ControlEffectObject.h"
#include "game/world/effects/LightningEffect.h"
#include "game/world/EffectID.h"
#include "game/world/SoundManager.h"
#include "game/world/SceneProps.h"
#include "game/zombies/FastCollider.h"
#include "game/zombies/ShotCasts.h"
#include "game/framework/util/HUtilEasing.h"
#include "game/zombies/ZombiePartDetectOnHit.h"
#include "game/zombies/ZombieProtection.h"
#include "game/zombies/ZombieServices.h"
#include "game/zombies/boss/BossMachine.h"
#include "game/world/EffectPoolManager.h"

namespace VIrizuzu {
namespace {

using Phase = StateMachine::Phase;
using S = ZombieState;

using BossMachine::Key;

// Rows with -1 name no state of their own: they carry the steps 1 and 2 of the fall that the
// Behit_Start or Dead row before them began, the numbers DoFalling tests for.
constexpr ZombieAnimatorBoss::MirrorName kMirror[] = {
    {"Appear", Key(S::Appear)},  {"Idle", Key(S::Idle)},        {"Move", Key(S::Move)},
    {"Howl", Key(S::Howl)},      {"HowlLoop", Key(S::HowlBack)}, {"Behit_Start", Key(S::BeHit)},
    {"Behit_Falling", -1, 1},    {"Behit_End", -1, 2},          {"Dizzy", Key(S::WaitingToAttack)},
    {"Attack", Key(S::Attack)},  {"Dead", Key(S::Dead)},        {"DeadIdle", -1, 1},
    {"DeadEnd", -1, 2},
};

void Play(EffectID id, float delay = 0.0f) {
  if (SoundManager* sounds = SoundManager::Live()) sounds->PlayEffect(id, delay);
}

}  // namespace

// ---- the root ----

QueenRootBase::QueenRootBase(const QueenRootBase& other)
    : hm::Component(other), flyBox(other.flyBox), part(other.part), rootArmorMul(other.rootArmorMul), rope(other.rope) {}

void QueenRootBase::RegisterMessages() {
  // The static's initialiser runs once per process, so further roots calling Start do not register
  // the handler again.
  static const bool once = [] {
    hm::Messages<QueenRootBase>::On("OnBulletHit", &QueenRootBase::OnBulletHit);
    return true;
  }();
  (void)once;
}

void QueenRootBase::Start() {
  RegisterMessages();
  // A scene may name its pieces instead of referencing them.
  if (!flyBox) flyBox = transform()->Find("flyBox");
  if (!part) {
    if (hm::Transform* glow = transform()->Find("part")) part = glow->sceneObject()->GetComponent<hm::MeshRenderer>();
  }
  if (!rope) rope = sceneObject()->GetComponentInChildren<Rope>(true);
  sm = std::make_unique<StateMachine>(this);
  auto handler = [this](void (QueenRootBase::*fn)(Phase)) {
    return [this, fn](StateMachine&, Phase phase) { (this->*fn)(phase); };
  };
  sm->RegisterState(STATE_IDLE, handler(&QueenRootBase::StateIdle), false);
  sm->RegisterState(STATE_CHARGING, handler(&QueenRootBase::StateCharging), false);
  sm->RegisterState(STATE_BROKEN, handler(&QueenRootBase::StateBroken), false);
  // Rope and glow stay hidden until a queen is attached: AttachZombie shows the rope, and entering
  // the idle phase shows the glow.
  ShowRope(false);
  if (part) part->sceneObject()->SetActive(false);
  sm->SwitchState(-1);
}

void QueenRootBase::AttachZombie(ZombieBase* z) {
  zombie = z;
  // The queen may appear before the root has started, so the machine is built here if needed. This
  // must come before ShowRope(true), because Start hides the rope.
  if (!sm) Start();
  ShowRope(true);
  sm->SwitchState(STATE_IDLE);
}

void QueenRootBase::Update() {
  if (zombie && sm) sm->Update(hm::Time::deltaTime());
}

void QueenRootBase::ShowRope(bool show) {
  // The rope's parent is switched, not the rope alone, so whatever else hangs under that parent
  // shows and hides with it.
  hm::Transform* parent = rope ? rope->transform()->parent() : nullptr;
  if (parent) parent->sceneObject()->SetActive(show);
}

void QueenRootBase::Glow(float r) {
  if (part) part->material()->SetColor("_Emisstion_Color", hm::Color{r, 0.0f, 0.0f, 1.0f});
}

// Pins the rope's head to the queen's body part. It has to be repeated on every update of the idle
// and charging phases, since she keeps flying about.
void QueenRootBase::HoldRopeHead() {
  hm::Rigidbody* head = rope ? rope->Head.Get() : nullptr;
  const ZombiePartDetectOnHit* body = zombie ? zombie->bodyPart.Get() : nullptr;
  if (head && body) head->transform()->SetPosition(body->transform()->position());
}

void QueenRootBase::StateIdle(Phase phase) {
  if (phase == Phase::Enter) {
    if (part) part->sceneObject()->SetActive(true);
    Glow(0.0f);
    return;
  }
  if (phase != Phase::Update || !zombie) return;
  HoldRopeHead();
  // At a third of her health or less the root breaks: with 3000 in total, 1000 breaks it and 1001
  // (3003) does not. The product is taken in 64 bits so that large health cannot overflow. It is
  // tested before the shield, so a weakened queen gets no further charge; a charge already running
  // ends first, and the break follows from idle.
  if (3 * static_cast<int64_t>(zombie->curTotalHP()) <= zombie->totalHP) {
    sm->SwitchState(STATE_BROKEN);
  } else if (zombie->protector && zombie->protector->IsProtected() && !zombie->isImmune()) {
    sm->SwitchState(STATE_CHARGING);
  }
}

void QueenRootBase::StateCharging(Phase phase) {
  switch (phase) {
    case Phase::Enter:
      // The shield's ceiling grows by the same factor that OnBulletHit puts on the gun's damage:
      // with armor 200 and a factor of 5, the ceiling is 1000 and a shot of 10 on the root counts
      // 50.
      if (zombie && zombie->protector) zombie->protector->setMaxArmor(static_cast<float>(rootArmorMul * zombie->armor));
      Glow(1.0f);
      dam = 0.0f;
      break;
    case Phase::Update:
      HoldRopeHead();
      // The hit flash fades by a share of what is left: at 0.02 s a frame the share is 0.1, so 1
      // becomes 0.9, then 0.81. The clamp keeps a frame longer than 0.2 s from overshooting below
      // zero.
      if (dam > 0.0f) dam += (0.0f - dam) * std::clamp(hm::Time::deltaTime() * 5.0f, 0.0f, 1.0f);
      if (part) part->material()->SetFloat("_Dmged", dam);
      if (!zombie || !zombie->protector || !zombie->protector->IsProtected()) sm->SwitchState(STATE_IDLE);
      break;
    case Phase::Exit: Glow(0.0f); break;
  }
}

// Breaking is final as far as this machine goes, for no update here leads out of it. The ceiling
// returns to the plain armor, and the rope's head, no longer pinned to her, is left to physics.
void QueenRootBase::StateBroken(Phase phase) {
  if (phase != Phase::Enter) return;
  if (zombie && zombie->protector) zombie->protector->setMaxArmor(static_cast<float>(zombie->armor));
  if (hm::Rigidbody* head = rope ? rope->Head.Get() : nullptr) head->SetIsKinematic(false);
}

// Answers the "OnBulletHit" message, which counts only while the root is charging and her shield
// stands. The message carries no position: the sender must fill BulletHitEvent::last beforehand,
// as AttackDone does.
void QueenRootBase::OnBulletHit() {
  ZombieBase* queen = zombie.Get();
  if (!queen || !sm || !queen->protector || !queen->protector->IsProtected() || !sm->IsCurrentState(STATE_CHARGING)) {
    return;
  }
  const hm::Vector3 at = BulletHitEvent::last.posHit;
  // An immune queen costs the shot its effect: sparks and a sound, but no damage and no flash.
  if (queen->isImmune()) {
    if (ControlEffectObject* effects = ControlEffectObject::instance()) effects->HitProtectedZombie(transform(), at);
    Play(EffectID::TrollProtected);
    return;
  }
  bool isCrit = false;
  const int64_t passed = static_cast<int64_t>(ZombieServices::Current().GunDamage(isCrit)) * rootArmorMul;
  // The 64-bit product is limited before the cast, so a large factor cannot wrap round to a
  // negative hit, and a negative product counts as 0.
  const auto damage = static_cast<int32_t>(std::clamp<int64_t>(passed, 0, INT32_MAX / 2));
  const hm::Vector3 bodyAt = queen->bodyPart ? queen->bodyPart->transform()->position() : queen->transform()->position();
  queen->BeHit(damage, ZombiePart::BodyUpper, bodyAt, {0.0f, 0.0f, 1.0f}, false, false, false, false);
  // Starts the flash at full strength; StateCharging fades it.
  dam = 1.0f;
}

// A key that is absent or of the wrong type leaves its field as it was, so Start can still look up
// the unset pieces by name.
void QueenRootBase::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  hm::Component::ReadProperties(props, ctx);
  if (!props.is_object()) return;
  if (const auto it = props.find("flyBox"); it != props.end() && it->is_string()) ctx.ResolveRef(*it, flyBox);
  if (const auto it = props.find("part"); it != props.end() && it->is_string()) ctx.ResolveRef(*it, part);
  if (const auto it = props.find("rope"); it != props.end() && it->is_string()) ctx.ResolveRef(*it, rope);
  if (const auto it = props.find("rootArmorMul"); it != props.end() && it->is_number_integer()) {
    rootArmorMul = it->get<int32_t>();
  }
}

void QueenRootBase::RemapRefs(const hm::RefRemap& remap) {
  flyBox = remap.Map(flyBox);
  part = remap.Map(part);
  rope = remap.Map(rope);
}

// ---- the queen ----

std::span<const ZombieAnimatorBoss::MirrorName> ZombieQueen::MirrorNames() const { return kMirror; }

// WaitingToAttack and HowlBack have no trigger of their own: the machine gets there when the
// mirror meets the Dizzy and HowlLoop clips.
std::string_view ZombieQueen::TriggerName(ZombieState state) const {
  switch (state) {
    case S::Idle: return "Idle";
    case S::Move: return "Move";
    case S::Attack: return "Attack";
    case S::BeHit: return "Behit";
    case S::Dead: return "Dead";
    case S::Appear: return "Appear";
    case S::Howl: return "Howl";
    default: return "";
  }
}

void ZombieQueen::InitFirstStep() {
  moveSpeed = 1.0f;
  TakeAnimator();
}

void ZombieQueen::InitSecondStep() {
  InitStateMachine();
}

void ZombieQueen::InitStateMachine() {
  sm = BossMachine::Make<ZombieQueen>(this, {
      {S::Appear, &ZombieQueen::StateAppear},
      {S::Idle, &ZombieQueen::StateIdle},
      {S::Move, &ZombieQueen::StateMove},
      {S::BeHit, &ZombieQueen::StateBeHit},
      {S::WaitingToAttack, &ZombieQueen::StateWaitToBeAttack},
      {S::Attack, &ZombieQueen::StateAttack},
      {S::Howl, &ZombieQueen::StateHowl},
      {S::HowlBack, &ZombieQueen::StateHowlBack},
      {S::Dead, &ZombieQueen::StateDead},
  });
}

bool ZombieQueen::StartAction(AppearanceType appearance, const hm::Vector3& position, float headingDegrees) {
  if (!ZombieBase::StartAction(appearance, position, headingDegrees)) return false;
  attack_counter = 0;
  PlayAppearance();
  SetMoveSpeed(originalSpeed);
  MakeShield(true, true);
  weakpoints->SetWeakPoints(1.0f, {});
  weakpoints->SetDisplay(weak_indicator.Get(), this);
  if (!howlEff) howlEff = sceneObject()->GetComponentInChildren<hm::ParticleSystem>(true);
  ShowHowl(false);
  FinishStart();
  return true;
}

void ZombieQueen::ShowHowl(bool show) {
  if (howlEff) howlEff->sceneObject()->SetActive(show);
}

// Picks the flight's end before firing the trigger, since StateMove only records the start and
// relies on mov_end being set.
void ZombieQueen::Move() {
  hm::Transform* box = rootBase ? rootBase->flyBox.Get() : nullptr;
  const auto count = box ? static_cast<int32_t>(box->children().size()) : 0;
  if (count < 2) {
    // Nowhere to fly: she strikes from where she is.
    if (!warnedRoot_) hm::LogError("queen: her root has fewer than two flight points; she fights where she is");
    warnedRoot_ = true;
    mov_end = transform()->position();
  } else {
    // Child 0 is kept for the howl and the others serve the strikes, which is why fewer than two
    // points are refused above. StateMove makes the same comparison on arrival, so the point and
    // the action agree.
    const int32_t index = attack_counter < ATTACK_IN_ROW ? random.Range(1, count) : 0;
    mov_end = box->children()[static_cast<std::size_t>(index)]->position();
  }
  Trigger(S::Move);
}

void ZombieQueen::RotateTowardsPlayer(float deltaTime, bool /*useRigidbody*/) {
  TurnTowardPoint(ZombieServices::Current().TargetPositionZombie().position, deltaTime);
}

// Strikes with lightning along a straight line to the player. The effect is only for show: without
// a pool, a path or a spawned bolt the strike still lands.
void ZombieQueen::AttackDone() {
  ZombieServices& battle = ZombieServices::Current();
  hm::SceneObject* player = battle.PlayerObject();
  if (!player) return;
  // The bolt leaves her head: its collider, else its hit part, else a head's height above her.
  const hm::Vector3 from = headCollider ? headCollider->transform()->position()
                           : headPart   ? headPart->transform()->position()
                                        : transform()->position() + hm::Vector3{0.0f, 1.7f, 0.0f};
  const hm::Vector3 to = player->transform()->position();
  const hm::Vector3 d = to - from;
  const float distance = d.Magnitude();
  // When she is practically on top of the player the division would blow up, so the direction
  // stays zero and the ray is skipped too.
  const hm::Vector3 direction = distance <= 1e-5f ? hm::Vector3{} : d / distance;
  LighttingEffect* bolt = nullptr;
  if (EffectPoolManager* effects = EffectPoolManager::instance()) {
    const std::string path = battle.LightningEffectPath();
    hm::SceneObject* spawned = path.empty() ? nullptr : effects->SpawnEff(path);
    if (spawned) {
      spawned->transform()->SetPosition(from);
      bolt = spawned->GetComponent<LighttingEffect>();
    }
  }
  hm::RaycastHit hit;
  // Whatever in kLightningMask stands between them takes the bolt in the player's place: it gets
  // the bullet message, and the return below spares the player.
  if (distance > 1e-5f && hm::Physics::Raycast(from, direction, hit, distance, kLightningMask)) {
    if (bolt) bolt->StartAction(from, hit.point);
    if (hit.collider) {
      // The hit point must be stored before the message goes out, because
      // QueenRootBase::OnBulletHit reads it from there.
      BulletHitEvent::last = BulletHitEvent{hit.point};
      hm::SendMessage(hit.collider->sceneObject(), "OnBulletHit");
    }
    return;
  }
  if (bolt) bolt->StartAction(from, to);
  battle.PlayerBeHitBy(damage, ZombieModel::None, this, nullptr);
}

// Places her by the fall's step: held at the start in step 0, dropping in step 1, on the ground
// after that.
void ZombieQueen::DoFalling() {
  if (fallingStep == 0) {
    transform()->SetPosition(mov_beg);
  } else if (fallingStep == 1) {
    // The drop runs on the clip's own time, so body and animation land together; without an
    // animator 1 puts her down at once. The clamp below holds her at the end if the clip's time
    // runs past 1.
    const float t = animator ? animator->GetCurrentNormalizedTime(0) : 1.0f;
    const float s = std::clamp(HUtil::easeInExpo(t, 0.0f, 1.0f, 1.0f), 0.0f, 1.0f);
    transform()->SetPosition(mov_beg + (mov_end - mov_beg) * s);
    RotateTowardsPlayer(hm::Time::deltaTime(), true);
  } else {
    transform()->SetPosition(mov_end);
  }
}

// ---- phases ----

void ZombieQueen::StateAppear(Phase phase) {
  if (phase != Phase::Enter) return;
  hm::World* world = hm::World::Current();
  hm::SceneObject* root = world ? world->FindObject(QueenRootBase::kObjectName) : nullptr;
  rootBase = root ? root->GetComponent<QueenRootBase>() : nullptr;
  if (!rootBase) {
    if (!warnedRoot_) hm::LogError("queen: no \"queen_root\" in this scene; she fights where she is");
    // Move shares this flag, so a scene without a root logs one error in all, not one for each
    // flight.
    warnedRoot_ = true;
  } else {
    transform()->SetPosition(rootBase->transform()->position());
    rootBase->AttachZombie(this);
  }
  // A single turn worth a tenth of a second, as this phase does nothing on its updates.
  RotateTowardsPlayer(0.1f, true);
}

void ZombieQueen::StateIdle(Phase phase) {
  if (phase == Phase::Enter) {
    triggerCalled = false;
  } else if (phase == Phase::Update && !triggerCalled) {
    // The machine stays in Idle until the animator reaches the Move clip; without the flag each
    // update till then would pick a new random point.
    Move();
    triggerCalled = true;
  }
}

void ZombieQueen::StateMove(Phase phase) {
  if (phase == Phase::Enter) {
    triggerCalled = false;
    mov_beg = transform()->position();
    mov_time = 0.0f;
    mov_dur = 1.0f;
    return;
  }
  if (phase != Phase::Update) return;
  // A flight takes one second whatever its length, so farther points mean faster flying. The clamp
  // makes the time stop exactly at mov_dur, which the arrival test below needs.
  mov_time = std::clamp(mov_time + sm->deltaTime(), 0.0f, mov_dur);
  // Fast at first, then settling: after half the second she has covered 1 - 0.5³ = 0.875 of the
  // way.
  const float a = std::clamp(HUtil::easeOutCubic(mov_time, 0.0f, 1.0f, mov_dur), 0.0f, 1.0f);
  transform()->SetPosition(mov_beg + (mov_end - mov_beg) * a);
  RotateTowardsPlayer(sm->deltaTime(), true);
  if (mov_time < mov_dur || triggerCalled) return;
  // Were the limit 3, the flights begun at counts 0, 1 and 2 would end in strikes and the fourth,
  // at 3, in a howl.
  if (attack_counter < ATTACK_IN_ROW) {
    Trigger(S::Attack);
    if (SoundManager* sounds = SoundManager::Live()) sounds->ZombieAttack(ZombieServices::Current().PlayerObject(), ZombieModel::None);
    ++attack_counter;
  } else {
    Trigger(S::Howl);
  }
  triggerCalled = true;
}

// Aims the fall straight down to height 0: from (2, 6, 3) to (2, 0, 3). The step must be reset, or
// one left from an earlier fall would drop her to the ground at once.
void ZombieQueen::StartFall() {
  fallingStep = 0;
  mov_beg = transform()->position();
  mov_end = {mov_beg.x, 0.0f, mov_beg.z};
}

void ZombieQueen::StateBeHit(Phase phase) {
  if (phase == Phase::Enter) {
    StartFall();
    attack_counter = 0;
    mov_dur = 1.0f;
  } else if (phase == Phase::Update) {
    DoFalling();
  }
}

// Leaves her dizzy for STUN_DURATION, then asks for Idle once; the time starts afresh at each
// entry.
void ZombieQueen::StateWaitToBeAttack(Phase phase) {
  if (phase == Phase::Enter) {
    triggerCalled = false;
    mov_time = 0.0f;
  } else if (phase == Phase::Update) {
    mov_time += sm->deltaTime();
    if (mov_time >= STUN_DURATION && !triggerCalled) {
      Trigger(S::Idle);
      triggerCalled = true;
    }
  }
}

void ZombieQueen::StateHowl(Phase phase) {
  if (phase != Phase::Enter) return;
  howlCount = 0.0f;
  // Clearing the count lets the flights after the howl end in strikes again.
  attack_counter = 0;
}

// The looping part of the howl: each entry calls the servants once, and after HOWL_DURATION she
// returns to Idle.
void ZombieQueen::StateHowlBack(Phase phase) {
  switch (phase) {
    case Phase::Enter:
      ZombieServices::Current().CallServants();
      Play(EffectID::TrollHowl, 0.5f);
      howlTime = 0.0f;
      howlCount += 1.0f;
      ShowHowl(true);
      triggerCalled = false;
      break;
    case Phase::Update:
      howlTime += sm->deltaTime();
      if (howlTime >= HOWL_DURATION && !triggerCalled) {
        Trigger(S::Idle);
        triggerCalled = true;
      }
      break;
    // Hidden on leaving the state and not by the timer, so a howl cut short by a hit or her death
    // does not leave the effect on.
    case Phase::Exit: ShowHowl(false); break;
  }
}

void ZombieQueen::StateDead(Phase phase) {
  if (phase == Phase::Enter) {
    // Killed in the air, she falls as after a hit; killed at height 0, start and end coincide and
    // she stays put.
    StartFall();
    BossDeath(kBoomDelay, kDespawnDelay);
  } else if (phase == Phase::Update) {
    DoFalling();
  }
}

}  // namespace VIrizuzu
