/*
 * Drives the ceiling crawler in two stages told apart by routeFactor alone: below 1 the body is
 * placed on its route, from 1 on it trails a pooled explorer object that carries the navigation
 * agent. StartAction borrows the explorer and keeps it stopped, the end of the route sets it
 * going, and death, despawn or a new start gives it back. Each frame the state manager's current
 * state is passed to the state machine, whose handlers move, turn or strike. The handlers change
 * state through the manager, so the machine follows it and does not lead.
 */
#include "game/zombies/route/ZombieCrawlCeiling.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/nav/NavAgent.h"
#include "game/shell/HSystem.h"
#include "engine/nav/Navigation.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/pool/ObjectPool.h"
#include "game/world/HRoute.h"
#include "game/zombies/AnimationManager.h"
#include "game/zombies/RagdollEffect.h"
#include "game/zombies/ZombieRagdoll.h"
#include "game/zombies/ZombieServices.h"
#include "game/zombies/ZombieSpecialStateManagers.h"
#include "game/zombies/ZombieWalkingBase.h"
#include "game/zombies/kinds/ObstacleBase.h"
#include "game/zombies/route/RouteMovers.h"

namespace VIrizuzu {
namespace {

using Phase = StateMachine::Phase;

// A death clip whose end never comes still ends the body after this long.
constexpr float kDeadTimeout = 3.5f;

// Multiplying on the right turns about the body's own forward axis, so it still faces the same way
// but its up side flips. Two half turns cancel out, which is why the same function serves from
// body to explorer and from explorer to body.
hm::Quaternion HalfTurnAboutForward(const hm::Quaternion& q) {
  return q * hm::Quaternion::AngleAxis(180.0f, hm::Vector3::Forward());
}

hm::Vector3 PlayerPosition() {
  // Prefers the live player object and falls back to the zombies' target position when there is
  // none.
  const ZombieServices& battle = ZombieServices::Current();
  if (const hm::SceneObject* player = battle.PlayerObject()) return player->transform()->position();
  return battle.TargetPositionZombie().position;
}

// Lets callers compare or search at the crawler's own height, so that the drop from ceiling to
// floor does not count.
hm::Vector3 AtHeight(hm::Vector3 v, float y) {
  v.y = y;
  return v;
}

hm::SceneObject& CeilingExplorerOriginal(hm::ObjectPool& pool) {
  // Looks under the pool's root first, so the template is built once and found again by name
  // afterwards. It is switched off before the agent is added, so the template itself does not take
  // part in the scene.
  if (hm::Transform* found = pool.root()->Find(ZombieCrawlCeiling::kExplorerOriginal)) return *found->sceneObject();
  hm::SceneObject* original = hm::World::Current()->CreateObject(ZombieCrawlCeiling::kExplorerOriginal, pool.root());
  original->SetActive(false);
  original->AddComponent<hm::NavAgent>()->SetAgentTypeID(hm::kCeilingAgentType);
  return *original;
}

}  // namespace

void ZombieCrawlCeiling::CacheStateManager() { SetStateManager<ZombieCeilingStateManager>(); }

void ZombieCrawlCeiling::SetRoute(HRoute* given) { route = given; }

void ZombieCrawlCeiling::SetRoute(int32_t index) {
  CrawlRouteManager* routes = CrawlRouteManager::instance();
  // Without a manager the route is null. A missing route counts as finished, so the crawler goes
  // over to the ceiling mesh from where it stands.
  route = routes ? routes->GetRoute(index) : nullptr;
}

void ZombieCrawlCeiling::InitFirstStep() {
  targetReached = false;
  // A value of 1 left from an earlier run would make navigating() true and skip the route.
  routeFactor = 0.0f;
  routeWarned_ = false;
  myRagdollState = RagdollState::All;
  // Its collider alone would be static, and a static collider never meets a fence's trigger: a
  // kinematic body lets every fence it touches report it.
  if (!sceneObject()->GetComponent<hm::Rigidbody>()) sceneObject()->AddComponent<hm::Rigidbody>()->SetIsKinematic(true);
}

void ZombieCrawlCeiling::InitSecondStep() {
  CacheStateManager();
  InitStateMachine();
  // A nonzero token marks the subscription as made, so running this step again does not add a
  // second handler.
  if (speedToken_ == 0) speedToken_ = OnSpeedChanged.Subscribe(this, [this] { UpdateNavOnSpeedChanged(); });
}

void ZombieCrawlCeiling::InitStateMachine() {
  sm = std::make_unique<StateMachine>(this);
  // Wraps a member function as a state callback. The callbacks hold this object's pointer, which
  // fits because the object owns the machine.
  auto handler = [this](void (ZombieCrawlCeiling::*fn)(Phase)) {
    return [this, fn](StateMachine&, Phase phase) { (this->*fn)(phase); };
  };
  const auto nothing = [](StateMachine&, Phase) {};
  // States are registered under the numbers of ZombieState because Update passes the manager's
  // currentState to Follow as it is. Appear and BeHit need no work here and get an empty handler.
  sm->RegisterState(static_cast<int32_t>(ZombieState::Appear), nothing, false);
  sm->RegisterState(static_cast<int32_t>(ZombieState::Idle), handler(&ZombieCrawlCeiling::StateIdle), false);
  sm->RegisterState(static_cast<int32_t>(ZombieState::Move), handler(&ZombieCrawlCeiling::StateMove), false);
  sm->RegisterState(static_cast<int32_t>(ZombieState::Attack), handler(&ZombieCrawlCeiling::StateAttack), false);
  sm->RegisterState(static_cast<int32_t>(ZombieState::BeHit), nothing, false);
  sm->RegisterState(static_cast<int32_t>(ZombieState::Dead), handler(&ZombieCrawlCeiling::StateDead), false);
}

bool ZombieCrawlCeiling::NearestOnCeiling(const hm::Vector3& at, hm::Vector3& out) const {
  hm::NavMeshHit hit;
  hm::NavQueryFilter filter;
  filter.agentTypeID = hm::kCeilingAgentType;
  // Uses the agent's own area mask once there is an agent and all areas before that, as during the
  // first search in StartAction.
  filter.areaMask = navAgent ? navAgent->areaMask() : hm::kAllNavAreas;
  // On failure out is left untouched; StartAction relies on this when it passes the same variable
  // as input and output.
  if (!hm::Navigation::SamplePosition(at, hit, kMeshSearch, filter)) return false;
  out = hit.position;
  return true;
}

bool ZombieCrawlCeiling::StartAction(AppearanceType appearance, const hm::Vector3& position, float headingDegrees) {
  if (!ZombieBase::StartAction(appearance, position, headingDegrees)) return false;
  // A valid route overrides the position and heading given by the caller.
  if (const HRoute* path = route.Get(); path && path->isValid()) {
    transform()->SetPositionAndRotation(path->GetPositionOnRoute(0.0f), path->GetOrientationOnRoute(0.0f));
  }
  // An explorer still held from an earlier start goes back to the pool before its reference is
  // overwritten below.
  ReleaseExplorer();
  hm::ObjectPool& pool = ZombieWalkingBase::ExplorerPool();
  hm::Vector3 at = transform()->position();
  // A failed search is only logged; the explorer is then spawned at the body's own position.
  if (!NearestOnCeiling(at, at)) hm::LogError("Should not here!!!!");
  const HSystem* system = HSystem::instance();
  hm::SceneObject* borrowed = system && system->spider_explorerPrefab
                                  ? pool.Spawn(system->spider_explorerPrefab, at, transform()->rotation())
                                  : pool.Spawn(CeilingExplorerOriginal(pool), at, transform()->rotation());
  if (borrowed) {
    explorer_ = borrowed->transform();
    navAgent = borrowed->GetComponent<hm::NavAgent>();
  }
  if (hm::NavAgent* agent = navAgent.Get()) {
    agent->SetAgentTypeID(hm::kCeilingAgentType);
    // The agent has nothing to do while the body rides the route; ChangeToNavigationMoving gives
    // it speed, acceleration and a destination.
    agent->SetSpeed(0.0f);
    agent->SetAcceleration(0.0f);
    agent->SetEnabled(true);
    const hm::Vector3 p = explorer_->position();
    hm::LogInfo(std::string("navAgent.isOnNavMesh = ") + (agent->isOnNavMesh() ? "True" : "False") + " (" +
                std::to_string(p.x) + ", " + std::to_string(p.y) + ", " + std::to_string(p.z) + ")");
  }
  // Must come after the agent is enabled, because PauseNavigation skips a disabled one.
  PauseNavigation();
  if (ZombieStateManager* manager = stateManager()) manager->Idle();
  SetMoveSpeed(originalSpeed);
  willStartAction = false;
  livingState = ZombieLivingState::ZOMBIE_LIVING;
  return true;
}

void ZombieCrawlCeiling::UpdateNavOnSpeedChanged() {
  if (navAgent && navAgent->enabled()) navAgent->SetSpeed(moveSpeed);
}

void ZombieCrawlCeiling::ResumNavigation() {
  if (navAgent && navAgent->enabled()) navAgent->SetStopped(false);
}

void ZombieCrawlCeiling::PauseNavigation() {
  if (navAgent && navAgent->enabled()) navAgent->SetStopped(true);
}

void ZombieCrawlCeiling::ChangeToNavigationMoving() {
  hm::NavAgent* agent = navAgent.Get();
  // Without an agent the body cannot travel further, but the next behaviour is still applied so
  // that the crawler can act from where it is.
  if (!agent) {
    hm::LogError("ZombieCrawlCeiling: no ceiling agent at the route's end; it stays there");
    ApplyNextBehavior();
    return;
  }
  hm::Vector3 at;
  if (NearestOnCeiling(transform()->position(), at)) {
    // The explorer is brought to the mesh point nearest the body and turned the opposite way up,
    // so that UpdateNavigation, which turns it back, starts from the body's present pose without a
    // jump in rotation.
    agent->Warp(at);
    explorer_->SetRotation(HalfTurnAboutForward(transform()->rotation()));
  } else {
    hm::LogError("WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWw");
  }
  agent->SetSpeed(moveSpeed);
  agent->SetAcceleration(moveSpeed);
  hm::Vector3 goal;
  // The target is lifted to the body's height before the search. For a ceiling at 4 and a target
  // at 0, a search of 3 metres around the target itself could not reach the mesh.
  if (NearestOnCeiling(AtHeight(ZombieServices::Current().TargetPositionZombie().position, transform()->position().y),
                       goal)) {
    agent->SetDestination(goal);
  } else {
    hm::LogError("Bo Hand!!!!!!!!!");
  }
  ApplyNextBehavior();
}

void ZombieCrawlCeiling::UpdateNavigation() {
  hm::NavAgent* agent = navAgent.Get();
  // While a path is still being worked out the body holds its place.
  if (!agent || !agent->enabled() || agent->pathPending() || !explorer_) return;
  const hm::Vector3 from = transform()->position();
  // Closes a fixed share of the gap on each call: a gap of 1 becomes 0.7, then 0.49, then 0.343.
  // The body therefore trails the explorer and smooths its turns.
  transform()->SetPosition(hm::Vector3::Lerp(from, explorer_->position(), kFollowShare));
  transform()->SetRotation(
      hm::Quaternion::Lerp(transform()->rotation(), HalfTurnAboutForward(explorer_->rotation()), kFollowShare));
}

hm::Vector3 ZombieCrawlCeiling::OriginalDestination() const {
  return ZombieServices::Current().TargetPositionZombie().position;
}

void ZombieCrawlCeiling::ChooseDestination() {
  hm::NavAgent* agent = navAgent.Get();
  if (!agent) return;
  // A commanded move goes to CurTargetPos; every other behaviour heads for the zombies' common
  // target. If no mesh point is found, the agent keeps its former destination and speed.
  const hm::Vector3 wanted = curBehavior == ZombieBehavior::Move ? CurTargetPos : OriginalDestination();
  hm::Vector3 goal;
  if (NearestOnCeiling(AtHeight(wanted, transform()->position().y), goal)) {
    agent->SetDestination(goal);
    agent->SetSpeed(moveSpeed);
  } else {
    hm::LogError("Bo Hand!!!!!!!!!");
  }
}

void ZombieCrawlCeiling::Teleport(const hm::Vector3& position) {
  // Both have to move, or the next UpdateNavigation would draw the body back towards the explorer.
  // During the route stage the next route step sets the position from routeFactor again.
  if (navAgent) navAgent->Warp(position);
  transform()->SetPosition(position);
}

void ZombieCrawlCeiling::CallOnMissPartChange() {
  ZombieBase::CallOnMissPartChange();
  // moveSpeed is read after the base call, so a change made there reaches the state manager as
  // well.
  if (ZombieStateManager* manager = stateManager()) manager->SetMoveSpeed(moveSpeed);
}

void ZombieCrawlCeiling::OnPlayerReached() { AttackPlayerIfFree(ZombieModel::None, false); }

void ZombieCrawlCeiling::RotateTowardsPlayer(float timeStep) {
  hm::Vector3 direction = ZombieServices::Current().TargetPositionZombie().position - transform()->position();
  direction.y = 0.0f;
  // Straight above the target there is no horizontal direction to turn to.
  if (direction.SqrMagnitude() <= 1e-10f) return;
  hm::Vector3 facing = transform()->forward();
  facing.y = 0.0f;
  // Inside 15 degrees the body is left alone. Beyond that each call turns it by a share of the
  // remaining angle: 0.2 for a step of 0.02 s.
  if (hm::Vector3::Angle(facing, direction) <= 15.0f) return;
  transform()->SetRotation(
      hm::Quaternion::Slerp(transform()->rotation(), hm::Quaternion::LookRotation(direction), 10.0f * timeStep));
}

// ---- per frame ----

void ZombieCrawlCeiling::Update() {
  if (!ReadyToAct()) return;
  UpdateCommon();
  EndOverdueDeath(kDeadTimeout);
  if (ZombieStateManager* manager = stateManager(); manager && sm) {
    // Runs after the common work and the death timeout, so a state they change is followed in the
    // same frame.
    sm->Follow(static_cast<int32_t>(manager->currentState), hm::Time::deltaTime());
  }
  // The local copy keeps the animation manager alive even if its own update leads to animManager
  // being replaced.
  if (const std::shared_ptr<AnimationManager> running = animManager) running->Update();
}

void ZombieCrawlCeiling::StateIdle(Phase phase) {
  if (phase != Phase::Update) return;
  // The order decides: Stand holds still, an Attack command strikes once the manager is unlocked,
  // a reached player is struck next, and only then does the crawler move on.
  if (curBehavior == ZombieBehavior::Stand) return;
  ZombieStateManager* manager = stateManager();
  if (curBehavior == ZombieBehavior::Attack) {
    if (manager && !manager->IsLock()) Attack(ZombieServices::Current().PlayerObject(), ZombieModel::None);
  } else if (targetReached) {
    OnPlayerReached();
  } else {
    Move();
  }
}

void ZombieCrawlCeiling::StateMove(Phase phase) {
  if (phase == Phase::Enter) {
    // The agent is released only in the mesh stage. When the route ends in the middle of this
    // state, MoveOnRoute has to release it itself.
    if (navigating()) ResumNavigation();
    return;
  }
  if (phase == Phase::Exit) {
    PauseNavigation();
    return;
  }
  if (beingFrozen) return;
  if (!navigating()) {
    MoveOnRoute(hm::Time::deltaTime());
  } else {
    MoveOnMesh();
  }
}

void ZombieCrawlCeiling::MoveOnRoute(float timeStep) {
  const HRoute* path = route.Get();
  // The clamp makes the factor end on exactly 1, the value navigating() tests: 0.98 plus 0.05
  // gives 1.
  routeFactor = std::clamp(routeFactor + RouteProgress(path, timeStep, moveSpeed, routeWarned_,
                                                       "ZombieCrawlCeiling " + sceneObject()->name()),
                           0.0f, 1.0f);
  if (path && path->isValid()) {
    transform()->SetPositionAndRotation(path->GetPositionOnRoute(routeFactor), path->GetOrientationOnRoute(routeFactor));
  }
  if (!navigating()) return;
  const hm::Vector3 at = transform()->position();
  const float radius = ZombieServices::Current().TargetPositionZombie().radius;
  // Both points are at the same height, so this is a horizontal distance. Within the radius the
  // crawler strikes at once and the mesh stage is not started.
  if (hm::Vector3::Distance(at, AtHeight(PlayerPosition(), at.y)) < radius) {
    targetReached = true;
    OnPlayerReached();
  } else {
    ResumNavigation();
    ChangeToNavigationMoving();
  }
}

void ZombieCrawlCeiling::MoveOnMesh() {
  const hm::Vector3 player = AtHeight(PlayerPosition(), transform()->position().y);
  UpdateNavigation();
  // Read again because UpdateNavigation has just moved the body.
  const hm::Vector3 at = transform()->position();
  if (curBehavior == ZombieBehavior::Move) {
    // Heights are flattened and the radius gets a tenth more: with a radius of 2 the crawler has
    // arrived inside 2.2.
    if (hm::Vector3::Distance(AtHeight(at, 0.0f), AtHeight(CurTargetPos, 0.0f)) < 1.1f * curTargetPosRadius) {
      ArriveAtTarget();
    }
  } else if (curBehavior == ZombieBehavior::None &&
             hm::Vector3::Distance(at, player) < ZombieServices::Current().TargetPositionZombie().radius) {
    // The flag outlasts this frame: StateIdle then strikes again instead of calling Move.
    targetReached = true;
    OnPlayerReached();
  }
}

void ZombieCrawlCeiling::StateAttack(Phase phase) {
  if (phase == Phase::Update) RotateTowardsPlayer(hm::Time::deltaTime());
}

void ZombieCrawlCeiling::StateDead(Phase phase) {
  if (phase != Phase::Enter) return;
  ReleaseExplorer();
  // Has to be cleared before ApplyRagdoll for the ragdoll to start without an explosion push.
  if (myRagdollEff) myRagdollEff->explosionForce = 0.0f;
  ApplyRagdoll(RagdollBoneType::HumanBone);
  // The mod explosion is tried only when the body was not already removed by bursting.
  if (!DespawnIfBurst(isDeadByIceExplosion)) ExplodeIfModFires();
}

void ZombieCrawlCeiling::ReleaseExplorer() {
  // Safe to call repeatedly, as happens when a dead crawler is later despawned: the cleared
  // references make the second call do nothing. They are cleared last because the explorer is
  // still moved to the hidden place through them.
  if (explorer_) {
    hm::ObjectPool& pool = ZombieWalkingBase::ExplorerPool();
    pool.Despawn(explorer_->sceneObject());
    explorer_->SetPosition(ZombieServices::Current().HiddenPlace());
  }
  explorer_ = nullptr;
  navAgent = nullptr;
}

void ZombieCrawlCeiling::Despawn(bool force) {
  ReleaseExplorer();
  ZombieBase::Despawn(force);
}

void ZombieCrawlCeiling::OnTriggerEnter(hm::Collider* other) {
  if (!other) return;
  hm::SceneObject* object = other->sceneObject();
  // A fence without an ObstacleBase is ignored; it does not fall through to the window and tube
  // check.
  if (object->CompareTag("fence")) {
    if (auto* obstacle = object->GetComponent<ObstacleBase>()) obstacle->Broken();
  } else {
    BreakWindowOrTube(*object);
  }
}

}  // namespace VIrizuzu
