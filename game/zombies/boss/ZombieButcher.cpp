/*
 * Runs a boss that leaps between checkpoints of the scene and attacks after each landing. Triggers
 * ask the animator for an action, kMirror turns the state it reaches into a phase, and the State
 * methods act on that phase. Idle is the hub: after a leap it picks knife or gun, and after
 * anything else it waits out moveDelay and leaps again. ButcherPositionManager supplies the
 * checkpoints, and ButcherColliderTrigger reports zombies touched on the way, which die if the
 * butcher is in its leap. Flasks are reused in turn through indexPoison.
 */
#include "game/zombies/boss/ZombieButcher.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/anim/Animator.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "game/world/EffectID.h"
#include "game/world/SoundManager.h"
#include "game/framework/util/HUtilEasing.h"
#include "game/zombies/ZombieProtection.h"
#include "game/zombies/ZombieServices.h"
#include "game/zombies/ZombieStateManager.h"
#include "game/zombies/boss/BossMachine.h"
#include "game/zombies/special/OBThrowByZombie.h"

namespace VIrizuzu {
namespace {

using Phase = StateMachine::Phase;
using S = ZombieState;

using BossMachine::Key;

// Both attacks share one phase, so the phase cannot tell gun from knife: AttackDone reads the
// animator's state name and StateAttack reads curAttackType. JumpIdle and JumpLand carry steps
// instead of states, which keeps the machine in Move for the whole leap; 1 and 2 are the values
// StateJump distinguishes in jumpStep.
constexpr ZombieAnimatorBoss::MirrorName kMirror[] = {
    {"AppearJump", Key(S::Appear)},  {"AppearAngry", Key(S::Appear)}, {"Idle", Key(S::Idle)},
    {"Behit", Key(S::BeHit)},        {"JumpBegin", Key(S::Move)},     {"JumpIdle", -1, 1},
    {"JumpLand", -1, 2},             {"AttackGun", Key(S::Attack)},   {"AttackKnife", Key(S::Attack)},
    {"Dead", Key(S::Dead)},
};

void Play(EffectID id, float delay = 0.0f) {
  if (SoundManager* sounds = SoundManager::Live()) sounds->PlayEffect(id, delay);
}

// The clock-seeded pick of a leap: whole numbers in [from, to).
int32_t ClockPick(int32_t from, int32_t to) {
  thread_local hm::SystemRandom random;
  random = hm::SystemRandom();
  return random.Next(from, to);
}

}  // namespace

// ---- the positions ----

hm::Ref<ButcherPositionManager> ButcherPositionManager::_instance;

ButcherPositionManager* ButcherPositionManager::instance() {
  // Searched again whenever the reference is empty, so a caller that comes before the manager's
  // Awake still finds it. Null without a world or without a manager in it.
  if (!_instance) {
    if (hm::World* world = hm::World::Current()) _instance = world->FindObjectOfType<ButcherPositionManager>();
  }
  return _instance.Get();
}

void ButcherPositionManager::Awake() {
  // A scene may give its points as children of these names instead of references.
  auto child = [this](const char* name) { return transform()->Find(name); };
  // Children fill only what is still empty; a reference that was given wins. GunAttackPos has no
  // such fallback.
  if (!AppearPos) AppearPos = child("AppearPos");
  if (!Target) Target = child("Target");
  if (!DrewBackDir) DrewBackDir = child("DrewBackDir");
  if (MovingCheckPoint.empty()) {
    if (hm::Transform* points = child("MovingCheckPoint")) {
      for (hm::Transform* p : points->children()) MovingCheckPoint.emplace_back(p);
    }
  }
  if (!_instance) {
    // The first manager stays. A later one removes its whole scene object, not just this
    // component.
    _instance = this;
  } else if (_instance.Get() != this) {
    if (hm::World* world = hm::World::Current()) world->Destroy(sceneObject());
  }
}

void ButcherPositionManager::OnDestroy() {
  // Tested against this, so a duplicate being destroyed does not clear the reference to the
  // manager that stays.
  if (_instance.Get() == this) _instance = nullptr;
}

// A bad index or an empty slot counts as not being there. The distance includes height and must be
// below 1: 0.99 is at the position, 1.0 is not.
bool ButcherPositionManager::IsAtPos(const hm::Vector3& pos, int32_t index) const {
  if (index < 0 || index >= static_cast<int32_t>(GunAttackPos.size()) || !GunAttackPos[static_cast<std::size_t>(index)]) {
    return false;
  }
  return hm::Vector3::Distance(pos, GunAttackPos[static_cast<std::size_t>(index)]->position()) < 1.0f;
}

void ButcherPositionManager::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  hm::Component::ReadProperties(props, ctx);
  if (!props.is_object()) return;
  auto one = [&](const char* key, hm::Ref<hm::Transform>& into) {
    // A missing or non-string value leaves the field as it was, which lets Awake look for the
    // child later.
    if (const auto it = props.find(key); it != props.end() && it->is_string()) ctx.ResolveRef(*it, into);
  };
  auto many = [&](const char* key, std::vector<hm::Ref<hm::Transform>>& into) {
    const auto it = props.find(key);
    if (it == props.end() || !it->is_array()) return;
    // Sized to the whole array, so each entry keeps its index. An entry that is not a string
    // leaves its slot unresolved, which is why readers test a slot before using it.
    into.resize(it->size());
    for (std::size_t i = 0; i < it->size(); ++i) {
      if ((*it)[i].is_string()) ctx.ResolveRef((*it)[i], into[i]);
    }
  };
  one("AppearPos", AppearPos);
  one("DrewBackDir", DrewBackDir);
  one("Target", Target);
  many("MovingCheckPoint", MovingCheckPoint);
  many("GunAttackPos", GunAttackPos);
}

// A reference field added to this class needs a line here as well as in ReadProperties.
void ButcherPositionManager::RemapRefs(const hm::RefRemap& remap) {
  AppearPos = remap.Map(AppearPos);
  DrewBackDir = remap.Map(DrewBackDir);
  Target = remap.Map(Target);
  for (auto& p : MovingCheckPoint) p = remap.Map(p);
  for (auto& p : GunAttackPos) p = remap.Map(p);
}

// ---- the trigger ----

void ButcherColliderTrigger::Start() {
  if (!butcher) butcher = sceneObject()->GetComponentInParent<ZombieBossButcher>();
}

void ButcherColliderTrigger::OnTriggerEnter(hm::Collider* other) {
  // The tag is tested on the touched object itself, but the zombie is looked for among its
  // parents. None found passes null on, which CanKillZombieCreep refuses.
  if (!other || !butcher || other->sceneObject()->tag() != "Zombie") return;
  butcher->OnEnterZombie(other->sceneObject()->GetComponentInParent<ZombieBase>());
}

// ---- the butcher ----

std::span<const ZombieAnimatorBoss::MirrorName> ZombieBossButcher::MirrorNames() const { return kMirror; }

// The attack's name depends on curAttackType, so that must be set before Trigger(S::Attack). The
// Move phase is asked for by the name "Jump". States without a name return an empty one, and
// Trigger then does nothing.
std::string_view ZombieBossButcher::TriggerName(ZombieState state) const {
  switch (state) {
    case S::Idle: return "Idle";
    case S::Move: return "Jump";
    case S::Attack: return curAttackType == AnimAttackType::Knife1 ? "AttackKnife" : "AttackGun";
    case S::BeHit: return "Behit";
    case S::Dead: return "Dead";
    case S::Appear: return "Appear";
    default: return "";
  }
}

void ZombieBossButcher::InitFirstStep() {
  for (const auto& mesh : skinnedMesh) {
    if (mesh) mesh->transform()->SetLocalScale({2.0f, 2.0f, 2.0f});
  }
  TakeAnimator();
}

void ZombieBossButcher::InitSecondStep() {
  InitStateMachine();
  myRagdollState = RagdollState::None;
  // Looked up by name only when no reference was given. It stays hidden until ActiveKnife shows it
  // after the death.
  if (!Knife) {
    if (hm::Transform* knife = FindBelow("Knife")) Knife = knife->sceneObject();
  }
  if (Knife) Knife->SetActive(false);
}

void ZombieBossButcher::InitStateMachine() {
  // One method serves each phase and is told whether it is being entered, updated or left. The
  // keys cover all the states kMirror can select.
  sm = BossMachine::Make<ZombieBossButcher>(this, {
      {S::Appear, &ZombieBossButcher::StateAppear},
      {S::Idle, &ZombieBossButcher::StateIdle},
      {S::Move, &ZombieBossButcher::StateJump},
      {S::BeHit, &ZombieBossButcher::StateBeHit},
      {S::Attack, &ZombieBossButcher::StateAttack},
      {S::Dead, &ZombieBossButcher::StateDead},
  });
}

bool ZombieBossButcher::StartAction(AppearanceType appearance, const hm::Vector3& position, float headingDegrees) {
  // A start refused by the base leaves everything below untouched.
  if (!ZombieBase::StartAction(appearance, position, headingDegrees)) return false;
  if (!leftHand) leftHand = transform()->Find("Bip001/Bip001 Pelvis/Bip001 Spine/Bip001 Spine1/Bip001 Spine2/"
                                              "Bip001 Neck/Bip001 L Clavicle/Bip001 L UpperArm/Bip001 L Forearm/"
                                              "Bip001 L Hand");
  MakeThrown(goPoisons, kFlaskTemplate, NUMBER_OF_POISON);
  indexPoison = 0;
  hasPoison = false;
  // Matches no checkpoint, so the first leap is not barred from any as a repeat.
  jumpIndex = -1;
  jump_inarow = 0;
  // Any type but None holds TriggerAttackMove back until StateIdle's Enter clears it.
  curAttackType = AnimAttackType::Gun1;
  PlayAppearance();
  weakpoints->SetWeakPoints(1.0f, {});
  if (hm::Transform* marker = FindBelow("markpoint")) weakpoints->SetDisplay(marker, this);
  // Neither automatic regeneration nor the stagger subscription: StaggerIfBroken does both jobs
  // from the phases.
  MakeShield(false, false);
  SetMoveSpeed(originalSpeed);
  AppearCamEffect(1.0f);
  Play(EffectID::ButcherHowl);
  Play(EffectID::ButcherHowl, 2.0f);
  Play(EffectID::ButcherKnifeAttack, 3.3f);
  Play(EffectID::ButcherKnifeAttack, 3.6f);
  FinishStart();
  return true;
}

void ZombieBossButcher::AppearCamEffect(float delay) {
  // The lambda captures nothing and takes self and the wait as parameters, because a coroutine's
  // frame keeps its parameters while captures would vanish with the temporary lambda. Self is
  // tested after the wait, as the butcher may be gone by then.
  StartRoutine([](hm::Ref<ZombieBossButcher> self, float wait) -> hm::Routine {
    co_await hm::WaitSeconds(wait);
    if (!self) co_return;
    ZombieServices::Current().PlayCameraClip(ZombieServices::kClipButcherRun);
    Play(EffectID::TrollStep);
  }(this, delay));
}

void ZombieBossButcher::ActiveKnife() {
  StartRoutine([](hm::Ref<ZombieBossButcher> self) -> hm::Routine {
    co_await hm::WaitSeconds(kKnifeDelay);
    if (!self || !self->Knife) co_return;
    hm::Transform* knife = self->Knife->transform();
    // Detached before it is placed and scaled, so these values no longer depend on the hand and
    // the knife stays when the body goes.
    knife->SetParent(nullptr);
    knife->SetPosition(self->transform()->position());
    knife->SetLocalScale({kKnifeScale, kKnifeScale, kKnifeScale});
    self->Knife->SetActive(true);
  }(this));
}

void ZombieBossButcher::OnDestroy() {
  // The dropped knife left the butcher's tree; it goes with the butcher.
  if (Knife && Knife->transform()->parent() == nullptr) {
    if (hm::World* world = hm::World::Current()) world->Destroy(Knife.Get());
  }
  ZombieAnimatorBoss::OnDestroy();
}

// ---- leaps ----

float ZombieBossButcher::JumpHeight(float horizontal) { return std::clamp(horizontal, 3.0f, 6.0f); }

// Chooses the next leap's target and fills jump_from, jump_to and jumpIndex; on false these keep
// their old values. JUMP_SHOOT_NUM leaps go to varied checkpoints, then one goes to checkpoint 0
// and the count restarts. With a JUMP_SHOOT_NUM of 3, jump_inarow values 0, 1 and 2 would give
// varied leaps and 3 the return.
bool ZombieBossButcher::CalculateJumpPosition() {
  ButcherPositionManager* positions = ButcherPositionManager::instance();
  std::vector<int32_t> live;
  if (positions) {
    for (std::size_t i = 0; i < positions->MovingCheckPoint.size(); ++i) {
      // Indices are kept rather than positions, since index 0 has a role of its own and jumpIndex
      // is compared by index.
      if (positions->MovingCheckPoint[i]) live.push_back(static_cast<int32_t>(i));
    }
  }
  if (live.empty()) {
    if (!warnedCheckpoints_) hm::LogError("butcher: no checkpoints in this scene; it fights where it stands");
    warnedCheckpoints_ = true;
    return false;
  }
  const auto count = static_cast<int32_t>(positions->MovingCheckPoint.size());
  int32_t index = 0;
  if (jump_inarow <= JUMP_SHOOT_NUM - 1) {
    // Fewer than three checkpoints cannot always give a new one from index 1: another, or stay.
    std::vector<int32_t> others;
    for (const int32_t i : live) {
      if (i >= 1 && i != jumpIndex) others.push_back(i);
    }
    bool fromAll = false;
    // Index 0 is now allowed too. With checkpoints 0 and 1 and the last leap to 1, the first pass
    // finds nothing and this one yields 0.
    if (others.empty()) {
      fromAll = true;
      if (!warnedCheckpoints_) hm::LogError("butcher: fewer than three checkpoints; its leaps repeat");
      warnedCheckpoints_ = true;
      for (const int32_t i : live) {
        if (i != jumpIndex) others.push_back(i);
      }
    }
    const auto pick = pickCheckpoint ? pickCheckpoint : ClockPick;
    if (others.empty()) {
      // The only checkpoint is the one it already leapt to, so it leaps there again.
      index = live.front();
    } else {
      // Drawn from 1 to the last index until one differs from the last leap's.
      index = others.front();
      // The cap keeps a pick function that never returns a usable index from hanging the frame;
      // the first candidate, set above, is then used.
      for (int32_t draw = 0; draw < 1000; ++draw) {
        // The upper bound is exclusive: with 5 checkpoints the usual draw gives 1 to 4. A draw can
        // still hit an empty slot or the last leap's index, which the next line rejects.
        const int32_t drawn = pick(fromAll ? 0 : 1, count);
        if (std::find(others.begin(), others.end(), drawn) == others.end()) continue;
        index = drawn;
        break;
      }
    }
    ++jump_inarow;
  } else {
    // Slot 0 may be empty, in which case the first usable checkpoint takes its part.
    index = positions->MovingCheckPoint[0] ? 0 : live.front();
    jump_inarow = 0;
  }
  jump_from = transform()->position();
  jump_to = positions->MovingCheckPoint[static_cast<std::size_t>(index)]->position();
  jumpIndex = index;
  return true;
}

void ZombieBossButcher::StateJump(Phase phase) {
  switch (phase) {
    case Phase::Enter: {
      if (animator) animator->ResetTrigger("Move");
      if (!CalculateJumpPosition()) {
        // Without a target the leap happens on the spot: the distance is 0, which JumpHeight
        // raises to its minimum of 3.
        jump_from = jump_to = transform()->position();
      }
      jumpStep = 0;
      jump_landing = false;
      const hm::Vector3 d = jump_to - jump_from;
      // Only the horizontal distance counts, held between 3 and 6: a leap of 2 rises 3, one of 4.5
      // rises 4.5 and one of 10 rises 6.
      jump_height = JumpHeight(std::sqrt(d.x * d.x + d.z * d.z));
      break;
    }
    case Phase::Update:
      if (jumpStep == 0) {
        // Pinned to the start until the airborne step begins.
        transform()->SetPosition(jump_from);
      } else if (jumpStep == 1) {
        // The animation's own progress drives the flight, so body and clip stay together when
        // playback is slowed. Without an animator the body goes straight to the end.
        const float t = animator ? animator->GetCurrentNormalizedTime(0) : 1.0f;
        const float q = std::clamp(HUtil::easeOutQuad(t, 0.0f, 1.0f, 1.0f), 0.0f, 1.0f);
        // Height added on top of the line between the two points, each ease lasting half the clip.
        // With a jump_height of 4 it climbs from 0 to 4 at t 0.5 and is back at 0 at t 1.
        const float h = t <= 0.5f ? HUtil::easeOutCubic(t, 0.0f, jump_height, 0.5f)
                                  : HUtil::easeInExpo(t - 0.5f, jump_height, -jump_height, 0.5f);
        transform()->SetPosition(jump_from + (jump_to - jump_from) * q + hm::Vector3{0.0f, h, 0.0f});
        RotateTowardsPlayer(hm::Time::deltaTime(), true);
      } else {
        // The landing step lasts many frames; the flag lets the camera clip and step sound start
        // only once per leap.
        if (!jump_landing) {
          AppearCamEffect(0.0f);
          jump_landing = true;
        }
        transform()->SetPosition(jump_to);
      }
      break;
    case Phase::Exit: break;
  }
}

// ---- attacks ----

void ZombieBossButcher::TriggerAttackMove() {
  // StateIdle calls this each frame after a landing. Once a type is chosen, further calls do
  // nothing until Idle is entered anew.
  if (curAttackType != AnimAttackType::None) return;
  const ZombieServices::TargetPoint target = ZombieServices::Current().TargetPositionZombie();
  const float d = hm::Vector3::Distance(target.position, transform()->position());
  // Knife within the target's radius plus twice the butcher's own, gun beyond. With radii of 0.5
  // and 1 the limit is 2.5, and exactly 2.5 still means knife. It is set before the trigger
  // because TriggerName reads it.
  curAttackType = d <= target.radius + 2.0f * AGENT_RADIUS() ? AnimAttackType::Knife1 : AnimAttackType::Gun1;
  Trigger(S::Attack);
}

void ZombieBossButcher::AttackDone() {
  const hm::Animator* a = animator.Get();
  if (!a) return;
  // Asks the animator what is really playing, so a call outside both attacks has no effect.
  const std::string& state = a->GetCurrentStateName(0);
  if (state == "AttackGun") {
    // A flask not yet put in the hand is prepared now, so the throw starts from there.
    if (!hasPoison) PreparePoison();
    ShootPoison();
  } else if (state == "AttackKnife") {
    KnifeSounds();
    if (ZombieServices::Current().PlayerObject()) ZombieServices::Current().PlayerBeHitBy(damage, ZombieModel::None, this, nullptr);
  }
}

void ZombieBossButcher::KnifeSounds() {
  Play(EffectID::ButcherKnifeAttack);
  Play(EffectID::ButcherKnifeAttack, 0.35f);
}

void ZombieBossButcher::PreparePoison() {
  if (OBThrowByZombie* flask = Flask(indexPoison)) {
    HoldThrown(*flask, leftHand.Get());
    // Set only when a flask was really there, so without one the next attempt tries again.
    hasPoison = true;
  }
}

void ZombieBossButcher::ShootPoison() {
  Play(EffectID::fire_explosion);
  if (OBThrowByZombie* flask = Flask(indexPoison)) ThrowAtTarget(*flask);
  // Moves on even if no flask was found. With 3 flasks the order is 0, 1, 2, 0, so one is taken up
  // again only after the others had their turn.
  indexPoison = (indexPoison + 1) % NUMBER_OF_POISON;
  hasPoison = false;
}

bool ZombieBossButcher::CanKillZombieCreep(const ZombieBase* zombie) const {
  if (!zombie || zombie == this || zombie->livingState != ZombieLivingState::ZOMBIE_LIVING) return false;
  // A zombie with a manager must be moving or attacking, which spares one that is, for instance,
  // still appearing. One without a manager skips this test.
  if (const ZombieStateManager* manager = zombie->stateManager()) {
    if (manager->currentState != S::Move && manager->currentState != S::Attack) return false;
  }
  // The Move phase spans the leap from take-off to landing; outside it, touching a zombie does
  // nothing.
  return sm && sm->IsCurrentState(Key(S::Move));
}

void ZombieBossButcher::OnEnterZombie(ZombieBase* zombie) {
  if (!CanKillZombieCreep(zombie)) return;
  const hm::Vector3 from = transform()->position();
  zombie->BeHitSkill(ZombiePart::None, AnimSkill::Fire, kLandingKill, from,
                     zombie->transform()->position() + hm::Vector3{0.0f, 1.0f, 0.0f} - from, Skill_Type::None, true,
                     nullptr, nullptr, false, false);
}

void ZombieBossButcher::RotateTowardsPlayer(float deltaTime, bool /*useRigidbody*/) {
  TurnTowardPoint(ZombieServices::Current().TargetPositionZombie().position, deltaTime);
}

// ---- slow motion ----

void ZombieBossButcher::SlowHeld(float speed) {
  // The flask next in turn stands for the whole list: if it is there, all of them change speed,
  // including those already in flight.
  if (Flask(indexPoison)) SlowThrown(goPoisons, speed);
}

// ---- phases ----

bool ZombieBossButcher::StaggerIfBroken() {
  // True means the stagger has been triggered and the caller should do nothing more this frame.
  // Regeneration is asked for here because the shield was made without the automatic kind.
  if (!protector || !protector->IsBroken()) return false;
  Trigger(S::BeHit);
  protector->StartRegen();
  return true;
}

void ZombieBossButcher::StateAppear(Phase phase) {
  if (phase == Phase::Enter) transform()->SetPosition(zombieStartPos);
  // A short pause before the first leap. StateBeHit sets it to 0 instead, so a stagger is followed
  // by a leap at once.
  if (phase == Phase::Exit) moveDelay = 0.2f;
}

void ZombieBossButcher::StateIdle(Phase phase) {
  if (phase == Phase::Enter) {
    curAttackType = AnimAttackType::None;
    jumpTrigged = false;
    return;
  }
  // A broken shield comes before leap and attack, but only once the state may be changed.
  if (phase != Phase::Update || !IsSafeToChangeState()) return;
  if (StaggerIfBroken()) return;
  // The previous phase decides. Appear leads to Idle, a 0.2 second wait and a leap; the leap leads
  // back to Idle and an attack; after the attack the previous phase is Attack, the delay is used
  // up, and the next leap follows.
  if (sm->prev_state() == Key(S::Move)) {
    TriggerAttackMove();
  } else if (moveDelay > 0.0f) {
    moveDelay -= sm->deltaTime();
    RotateTowardsPlayer(sm->deltaTime(), true);
  } else if (!jumpTrigged) {
    Trigger(S::Move);
    jumpTrigged = true;
  }
}

void ZombieBossButcher::StateBeHit(Phase phase) {
  if (phase == Phase::Exit) moveDelay = 0.0f;
}

void ZombieBossButcher::StateAttack(Phase phase) {
  switch (phase) {
    case Phase::Enter:
      if (animator) animator->ResetTrigger("Attack");
      // The head is a weak point only during the knife attack. Exit removes it however the attack
      // ended, a stagger included.
      if (curAttackType == AnimAttackType::Knife1) weakpoints->SetWeakPoints(WeakPointMultiplier, {ZombiePart::Head});
      break;
    case Phase::Update:
      if (!StaggerIfBroken()) RotateTowardsPlayer(sm->deltaTime(), true);
      break;
    case Phase::Exit: weakpoints->SetWeakPoints(1.0f, {}); break;
  }
}

void ZombieBossButcher::StateDead(Phase phase) {
  // Death effects and the knife's drop start once, on entry; later frames in Dead add nothing.
  if (phase != Phase::Enter) return;
  BossDeath(kBoomDelay, kDespawnDelay);
  ActiveKnife();
}

}  // namespace VIrizuzu
