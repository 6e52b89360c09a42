/*
 * Runs a boss as a state machine kept in step with its animator: Trigger asks the animator for a
 * state, and kMirror ties the animator's states to the phases here. Idle is where the choice is
 * made: strike a player in reach, wait out a delay, or walk. The stones and indexStone are shared
 * by the throw phase, which puts a stone in the hand, and ThrowDone, which sends it off and turns
 * to the next. StartAction has to succeed first, as it makes the stones and sets up the weak
 * points. BossArea stands apart and picks points on a circle.
 */
#include "game/zombies/boss/ZombieRocky.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/assets/Template.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/nav/NavAgent.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/core/Time.h"
#include "game/framework/util/SinCosTable.h"
#include "game/zombies/ZombieProtection.h"
#include "game/zombies/ZombieServices.h"
#include "game/zombies/boss/BossFlow.h"
#include "game/zombies/boss/BossMachine.h"
#include "game/zombies/special/OBThrowByZombie.h"

namespace VIrizuzu {
namespace {

using Phase = StateMachine::Phase;
using S = ZombieState;

using BossMachine::Key;

// Three animator states share the Attack phase, while Attack_Throwing has its own, Throw.
// TriggerName has no trigger for Throw, so this entry is the way into it. These are state names,
// not triggers: the state Die goes with the trigger Dead.
constexpr ZombieAnimatorBoss::MirrorName kMirror[] = {
    {"Appear", Key(S::Appear)},       {"Idle", Key(S::Idle)},           {"Walk", Key(S::Move)},
    {"Behit", Key(S::BeHit)},         {"Attack", Key(S::Attack)},       {"Attack_LHand", Key(S::Attack)},
    {"Attack_RHand", Key(S::Attack)}, {"Attack_Throwing", Key(S::Throw)}, {"Die", Key(S::Dead)},
};

}  // namespace

std::span<const ZombieAnimatorBoss::MirrorName> ZombieBoss1::MirrorNames() const { return kMirror; }

// Asking for the Attack trigger has a side effect: it draws Anim anew as 1 or 2 (the upper bound
// is left out). An empty name means the state has no trigger, as with Throw.
std::string_view ZombieBoss1::TriggerName(ZombieState state) const {
  switch (state) {
    case S::Idle: return "Idle";
    case S::Move: return "Walk";
    case S::Attack:
      // Which of the two leads to the throw is the controller's choice.
      if (animator) animator->SetInteger("Anim", hm::Random::Engine().Range(1, 3));
      return "Attack";
    case S::BeHit: return "Behit";
    case S::Dead: return "Dead";
    case S::Appear: return "Appear";
    default: return "";
  }
}

void ZombieBoss1::Init(int32_t configId, float healthBias) {
  giftDropEnabled = false;
  ZombieBase::Init(configId, healthBias);
}

void ZombieBoss1::InitFirstStep() {
  for (const auto& mesh : skinnedMesh) {
    // The scale is set, not multiplied, so a second run on the same body leaves it at 2.
    if (mesh) mesh->transform()->SetLocalScale({2.0f, 2.0f, 2.0f});
  }
  TakeAnimator();
}

void ZombieBoss1::InitSecondStep() {
  InitStateMachine();
  myRagdollState = RagdollState::None;
}

void ZombieBoss1::InitStateMachine() {
  sm = BossMachine::Make<ZombieBoss1>(this, {
      {S::Appear, &ZombieBoss1::StateAppear},
      {S::Idle, &ZombieBoss1::StateIdle},
      {S::Move, &ZombieBoss1::StateMove},
      {S::BeHit, &ZombieBoss1::StateBeHit},
      {S::Attack, &ZombieBoss1::StateAttack},
      {S::Throw, &ZombieBoss1::StateThrow},
      {S::Dead, &ZombieBoss1::StateDead},
  });
}

bool ZombieBoss1::StartAction(AppearanceType appearance, const hm::Vector3& position, float headingDegrees) {
  if (!ZombieBase::StartAction(appearance, position, headingDegrees)) return false;
  rHand = transform()->Find(kRightHand);
  if (!rHand) hm::LogError("Rocky " + sceneObject()->name() + ": no right hand; stones are held at its root");
  MakeThrown(stones, kStoneTemplate, kStones);
  indexStone = 0;
  PlayAppearance();
  ClearWeakPoints();
  if (!weak_indicator) weak_indicator = FindBelow("weak_indicator");
  weakpoints->SetDisplay(weak_indicator.Get(), this);
  weakpoints->dynamic_position = false;
  PutMarker();
  MakeShield(true, true);
  FinishStart();
  return true;
}

// The local scale, position and rotation are set after the move under the indicator, since they
// count from the new parent. Without an indicator or a template the boss goes on with no marker.
void ZombieBoss1::PutMarker() {
  hm::Transform* indicator = weak_indicator.Get();
  if (!indicator) return;
  for (hm::Transform* child : indicator->children()) {
    if (child->sceneObject()->name() == "MarkPoint") return;  // a later life keeps its marker
  }
  const auto source = hm::Template::Load(kMarkerTemplate);
  hm::SceneObject* marker = source ? source->Instantiate(*hm::World::Current(), transform()) : nullptr;
  if (!marker) return;
  marker->SetName("MarkPoint");
  marker->SetActive(true);
  marker->transform()->SetParent(indicator, false);
  marker->transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
  marker->transform()->SetLocalPosition({});
  marker->transform()->SetLocalRotation(hm::Quaternion::Identity());
}

void ZombieBoss1::ClearWeakPoints() {
  if (weakpoints) weakpoints->SetWeakPoints(1.0f, {});
}

void ZombieBoss1::ChooseDestination() {
  if (navAgent) navAgent->SetDestination(OriginalDestination());
}

// Height counts in this distance too. With a target radius of 0.5 and the agent radius of 2.5, a
// player 2.9 m away is in reach and one at 3.0 m is not.
bool ZombieBoss1::PlayerInReach() const {
  const ZombieServices::TargetPoint target = ZombieServices::Current().TargetPositionZombie();
  return hm::Vector3::Distance(target.position, transform()->position()) < target.radius + AGENT_RADIUS();
}

void ZombieBoss1::DestroyAllStones() {
  for (const auto& object : stones) {
    if (!object) continue;
    object->SetActive(false);
    if (auto* stone = object->GetComponent<OBThrowByZombie>()) stone->OBDead();
  }
}

// Releases the stone that StateThrow put in the hand, so both must see the same indexStone; it
// moves on only after the throw. With two stones it runs 0, 1, 0, and it moves on even from an
// empty slot.
void ZombieBoss1::ThrowDone() {
  if (isDead()) return;
  ClearWeakPoints();
  if (OBThrowByZombie* stone = Stone(indexStone)) {
    if (auto* clips = stone->sceneObject()->GetComponentInChildren<hm::ClipPlayer>(true)) clips->Stop();
    ThrowAtTarget(*stone);
  }
  indexStone = (indexStone + 1) % kStones;
}

// ---- slow motion ----

void ZombieBoss1::SlowHeld(float speed) {
  if (!Stone(indexStone)) return;
  SlowThrown(stones, speed);
  StoneClipSpeed(speed);
}

void ZombieBoss1::StoneClipSpeed(float speed) {
  OBThrowByZombie* stone = Stone(indexStone);
  auto* clips = stone ? stone->sceneObject()->GetComponentInChildren<hm::ClipPlayer>(true) : nullptr;
  if (!clips) return;
  for (hm::ClipState* state : clips->states()) state->SetSpeed(speed);
}

// ---- phases ----

void ZombieBoss1::StateAppear(Phase phase) {
  if (phase != Phase::Enter) return;
  transform()->SetPosition(zombieStartPos);
  InitNavigation();
  SetMoveSpeed(originalSpeed);
}

// Reach is tested before the delay, so a near player is struck at once even during the turn after
// a walk. What is left of the delay is kept and runs on in the next Idle.
void ZombieBoss1::StateIdle(Phase phase) {
  if (phase == Phase::Enter) {
    ClearWeakPoints();
    return;
  }
  if (phase != Phase::Update) return;
  if (PlayerInReach()) {
    OnPlayerReached();
  } else if (moveDelay > 0.0f) {
    moveDelay -= sm->deltaTime();
    RotateTowardsPlayer(sm->deltaTime(), true);
  } else if (IsSafeToChangeState()) {
    Trigger(S::Move);
  }
}

void ZombieBoss1::StateMove(Phase phase) {
  switch (phase) {
    case Phase::Enter:
      ResumeNavigation();
      SetNavigationMaxSpeed(moveSpeed);
      ChooseDestination();
      break;
    case Phase::Update:
      UpdateNavigation(false, sm->deltaTime(), true);
      // A finished walk sets the delay that Idle spends turning. A player who comes in reach ends
      // the walk without it, and Idle strikes on its next update.
      if (IsSafeToChangeState() && IsStopable(sm->deltaTime())) {
        Trigger(S::Idle);
        moveDelay = MOVE_DELAY_PERIOD;
      } else if (PlayerInReach()) {
        Trigger(S::Idle);
      }
      break;
    case Phase::Exit: PauseNavigation(); break;
  }
}

void ZombieBoss1::StateBeHit(Phase phase) {
  switch (phase) {
    case Phase::Enter: BossFlow::StartKnockBack(*this, kStaggerDistance, kStaggerSearch); break;
    case Phase::Update: UpdateNavigationPosition(false, sm->deltaTime(), true); break;
    case Phase::Exit:
      PauseNavigation();
      if (explorer) explorer->SetRotation(transform()->rotation());
      break;
  }
}

void ZombieBoss1::StateAttack(Phase phase) {
  if (phase == Phase::Update) RotateTowardsPlayer(sm->deltaTime(), true);
}

// The body is weak from the grip to the release, where ThrowDone clears it. The exit clears it
// again for a throw cut short, say by a broken shield.
void ZombieBoss1::StateThrow(Phase phase) {
  switch (phase) {
    case Phase::Enter:
      if (OBThrowByZombie* stone = Stone(indexStone)) HoldThrown(*stone, rHand.Get());
      weakpoints->SetWeakPoints(WeakPointMultiplier, {ZombiePart::BodyUpper, ZombiePart::BodyBelow});
      break;
    case Phase::Update: RotateTowardsPlayer(sm->deltaTime(), true); break;
    case Phase::Exit: ClearWeakPoints(); break;
  }
}

void ZombieBoss1::StateDead(Phase phase) {
  if (phase != Phase::Enter) return;
  DestroyAllStones();
  BossDeath(kBoomDelay, kDespawnDelay);
}

// ---- the boss area ----

void BossArea::Awake() {
  if (!_tf) _tf = transform();
}

// Each call moves and returns the same transform, so copy its position if the point has to outlast
// the next call. Without a target no random number is drawn.
hm::Transform* BossArea::getTarget() {
  hm::Transform* centre = _tf ? _tf.Get() : transform();
  hm::Transform* moved = target.Get();
  if (!moved) return nullptr;
  // Degrees handed to a table of radians, as the area always did: the circle is still covered.
  const float a = 360.0f * random_.Value();
  const hm::Vector3 c = centre->position();
  moved->SetPosition({c.x + radius * GFramework::SinCosTable::Cos(a), c.y, c.z + radius * GFramework::SinCosTable::Sin(a)});
  return moved;
}

void BossArea::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  hm::Component::ReadProperties(props, ctx);
  if (!props.is_object()) return;
  // A missing radius keeps the old value; at the default of 0 each point is the centre itself.
  if (const auto it = props.find("radius"); it != props.end() && it->is_number()) radius = it->get<float>();
  if (const auto it = props.find("target"); it != props.end() && it->is_string()) ctx.ResolveRef(*it, target);
}

}  // namespace VIrizuzu
