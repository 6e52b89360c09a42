/*
 * Moves a walking zombie by steering a pooled explorer over the navigation mesh and pulling the
 * body after it. InitNavigation borrows the explorer and leaves it stopped with a destination;
 * ResumeNavigation sets it going, UpdateNavigation copies its place and rotation to the body, and
 * Despawn gives it back. isNavMoving records whether the agent is walking, and PauseNavigation and
 * ResumeNavigation return early on it, so code that stops the agent has to keep it in step. The
 * obstacle is switched on when the zombie stands to strike and off before the agent walks again.
 */
#include "game/zombies/ZombieWalkingBase.h"

#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/core/math/Quaternion.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/NavObstacle.h"
#include "engine/nav/Navigation.h"
#include "engine/physics/Collider.h"
#include "engine/pool/ObjectPool.h"
#include "game/shell/HSystem.h"
#include "game/zombies/AnimationManager.h"
#include "game/zombies/Victim.h"
#include "game/zombies/ZombieServices.h"
#include "game/zombies/kinds/ObstacleBase.h"

namespace VIrizuzu {
namespace {

// On failure `out` keeps its value, so a caller can preload it with a fallback, even by passing
// one variable as both `from` and `out`.
bool NearestOnMesh(const hm::Vector3& from, float within, hm::Vector3& out) {
  hm::NavMeshHit hit;
  if (!hm::Navigation::SamplePosition(from, hit, within, hm::kAllNavAreas)) return false;
  out = hit.position;
  return true;
}

hm::Vector3 Flat(hm::Vector3 v) {
  v.y = 0.0f;
  return v;
}

bool Enabled(const hm::NavAgent* agent) { return agent && agent->enabled(); }

}  // namespace

hm::ObjectPool& ZombieWalkingBase::ExplorerPool() {
  hm::ObjectPool* pool = hm::PoolRegistry::Create(kExplorerPool);
  if (!pool->root()->Find("ExplorerOriginal")) {
    hm::SceneObject* original = hm::World::Current()->CreateObject("ExplorerOriginal", pool->root());
    original->SetActive(false);
    original->AddComponent<hm::NavAgent>();
    original->AddComponent<hm::NavObstacle>()->SetEnabled(false);
  }
  return *pool;
}

bool ZombieWalkingBase::BorrowExplorer(const hm::Vector3& at) {
  hm::ObjectPool& pool = ExplorerPool();
  // The battle's probe template, whose copies the wave load made ahead; a bare probe without it.
  const HSystem* system = HSystem::instance();
  hm::SceneObject* borrowed = nullptr;
  if (system && system->explorerPrefab) {
    borrowed = pool.Spawn(system->explorerPrefab, at, transform()->rotation());
  } else {
    borrowed = pool.Spawn(*pool.root()->Find("ExplorerOriginal")->sceneObject(), at, transform()->rotation());
  }
  if (!borrowed) return false;
  explorer = borrowed->transform();
  navAgent = borrowed->GetComponent<hm::NavAgent>();
  navObstacle = borrowed->GetComponent<hm::NavObstacle>();
  // explorer is already set when this fails, so Despawn still returns the borrowed object to the
  // pool.
  if (!navAgent || !navObstacle) return false;
  navAgent->SetAgentTypeID(hm::kGroundAgentType);
  navAgent->SetRadius(AGENT_RADIUS());
  navAgent->SetHeight(AGENT_HEIGHT());
  navAgent->SetAvoidancePriority(AGENT_PRIORITY());
  navAgent->SetAngularSpeed(ANGULARSPEED());
  navAgent->SetBaseOffset(0.0f);  // the last borrower may have been lifted
  navObstacle->SetRadius(AGENT_RADIUS());
  navObstacle->SetHeight(AGENT_HEIGHT());
  navObstacle->SetEnabled(false);
  navAgent->SetEnabled(true);
  return true;
}

void ZombieWalkingBase::InitNavigation() {
  hm::Vector3 at = transform()->position();
  NearestOnMesh(at, 1.0f, at);
  if (!BorrowExplorer(at)) return;
  // The agent runs just long enough for ChooseDestination to act on an unstopped agent. It then
  // stops with isNavMoving false, so the next ResumeNavigation is not turned away.
  navAgent->SetStopped(false);
  isNavMoving = true;
  ChooseDestination();
  navAgent->SetStopped(true);
  isNavMoving = false;
}

// Returns false when there is no agent or the change is below 0.001. Acceleration is twice the
// speed, so full speed takes about half a second from rest.
bool ZombieWalkingBase::SetNavigationMaxSpeed(float speed) {
  if (!navAgent || std::abs(navAgent->speed() - speed) < 0.001f) return false;
  navAgent->SetSpeed(speed);
  navAgent->SetAcceleration(2.0f * speed);
  const hm::Vector3 v = navAgent->velocity();
  const float length = v.Magnitude();
  // A slowed agent loses its surplus at once: moving at 3 with a new limit of 2, its velocity is
  // scaled by 2/3 and keeps its direction.
  if (length > speed && length > 0.0f) navAgent->SetVelocity(v * (speed / length));
  navAgent->SetRadius(AGENT_RADIUS());
  return true;
}

void ZombieWalkingBase::SetMoveSpeed(float speed) {
  if (!IsInitialized()) return;
  ZombieBase::SetMoveSpeed(speed);
  SetNavigationMaxSpeed(speed);
}

// Unlike StopNavigation, this leaves the agent enabled and the obstacle alone. When a check fails,
// isNavMoving keeps its value.
void ZombieWalkingBase::PauseNavigation() {
  if (!isNavMoving || !explorer || !explorer->sceneObject()->activeInHierarchy() || !Enabled(navAgent.Get()) ||
      !IsOnNavMesh()) {
    return;
  }
  navAgent->SetStopped(true);
  isNavMoving = false;
  navAgent->SetVelocity({});
}

// Undoes both a pause and a full stop. A disabled agent is enabled again only when its explorer is
// on the mesh; otherwise isNavMoving stays false and a later call tries again. A successful resume
// picks a new destination, so a caller with its own goal must set it afterwards.
void ZombieWalkingBase::ResumeNavigation() {
  if (isNavMoving || !explorer || !navAgent) return;
  if (navObstacle) navObstacle->SetEnabled(false);
  const bool active = explorer->sceneObject()->activeInHierarchy();
  if (navAgent->enabled() && active) {
    navAgent->SetStopped(false);
    isNavMoving = true;
  } else if (!navAgent->enabled() && active && IsOnNavMesh()) {
    navAgent->SetEnabled(true);
    navAgent->SetStopped(false);
    isNavMoving = true;
  }
  if (active && navAgent->enabled()) ChooseDestination();
}

void ZombieWalkingBase::StopNavigation() {
  if (navAgent) navAgent->SetEnabled(false);
  if (navObstacle) navObstacle->SetEnabled(true);
  isNavMoving = false;
}

// Tests the explorer's position rather than the agent, so it also answers while the agent is
// disabled, as ResumeNavigation needs.
bool ZombieWalkingBase::IsOnNavMesh() const {
  hm::Vector3 ignored;
  return explorer && NearestOnMesh(explorer->position(), 0.1f, ignored);
}

hm::NavAgent* ZombieWalkingBase::LiftingAgent() const {
  hm::NavAgent* agent = navAgent.Get();
  return Enabled(agent) && agent->isOnNavMesh() ? agent : nullptr;
}

bool ZombieWalkingBase::IsMovable() const {
  return Enabled(navAgent.Get()) && explorer &&
         hm::Vector3::Distance(transform()->position(), explorer->position()) > STOPPING_DISTANCE();
}

// A forced call snaps the body onto the explorer even with the agent disabled. Otherwise the step
// uses 1.5 times the agent's speed, so a trailing body catches up: at speed 2 and a step of 0.02 s
// it may cover 0.06 while the explorer walks 0.04.
void ZombieWalkingBase::UpdateNavigationPosition(bool force, float timeStep, bool /*useRigidBody*/) {
  if (!explorer) return;
  const hm::Vector3 target = explorer->position();
  if (force) {
    transform()->SetPosition(target);
    return;
  }
  if (!Enabled(navAgent.Get())) return;
  const float step = navAgent->speed() * 1.5f * timeStep;
  transform()->SetPosition(hm::Vector3::MoveTowards(transform()->position(), target, step));
}

// The rotation is copied even when a disabled agent keeps the position from changing, so a turn
// made on the body alone is lost at the next call.
void ZombieWalkingBase::UpdateNavigation(bool force, float timeStep, bool useRigidBody) {
  UpdateNavigationPosition(force, timeStep, useRigidBody);
  if (explorer) transform()->SetRotation(explorer->rotation());
}

// Turns by a share of the remaining angle, timeStep * 10, so a step of 0.02 s covers a fifth of it
// and the turn slows as it closes. A direction straight up or down flattens to nothing and is
// ignored, as it gives no heading.
void ZombieWalkingBase::TurnToward(const hm::Vector3& direction, float minimumAngle, float timeStep) {
  const hm::Vector3 flat = Flat(direction);
  if (flat.Magnitude() <= 0.0f) return;
  if (hm::Vector3::Angle(transform()->forward(), flat) <= minimumAngle) return;
  const hm::Quaternion look = hm::Quaternion::LookRotation(flat);
  transform()->SetRotation(hm::Quaternion::Slerp(transform()->rotation(), look, timeStep * 10.0f));
}

void ZombieWalkingBase::RotateTowardsVictim(float timeStep, bool /*useRigidBody*/) {
  if (curVictim) TurnToward(curVictim->transform()->position() - transform()->position(), 10.0f, timeStep);
}

void ZombieWalkingBase::RotateTowardsPlayer(float timeStep, bool /*useRigidBody*/) {
  TurnToward(OriginalDestination() - transform()->position(), 15.0f, timeStep);
}

// True means the body was more than 30 degrees off and has been turned part of the way, so a
// caller can repeat until it gets false.
bool ZombieWalkingBase::CheckAndRotateToWayPoint(const hm::Transform& wayPoint, float timeStep, bool /*useRigidBody*/) {
  const hm::Vector3 facing = wayPoint.forward();
  if (facing.Magnitude() <= 0.0f || transform()->forward().Magnitude() <= 0.0f) return false;
  if (hm::Vector3::Angle(transform()->forward(), facing) <= 30.0f) return false;
  const hm::Quaternion look = hm::Quaternion::LookRotation(facing);
  transform()->SetRotation(hm::Quaternion::Slerp(transform()->rotation(), look, timeStep * 10.0f));
  return true;
}

hm::Vector3 ZombieWalkingBase::OriginalDestination() const {
  return ZombieServices::Current().TargetPositionZombie().position;
}

// Without a spread this is the target itself. Otherwise it is a point on a circle round the
// target, at an angle drawn from the spread's range and measured from world forward. With a radius
// of 4 it lies 2.0 away in Endless and AR and 2.8 in other missions, before it is moved onto the
// mesh.
hm::Vector3 ZombieWalkingBase::ShuffledDestination() const {
  const ZombieServices& battle = ZombieServices::Current();
  const ZombieServices::Spread spread = battle.PlayerSpread();
  const hm::Vector3 origin = OriginalDestination();
  if (!spread.on) return origin;
  const HSystem* system = HSystem::instance();
  const MissionType mission = system ? system->missiontype : MissionType::Normal;
  const float factor = mission == MissionType::Endless || mission == MissionType::AR ? 0.5f : 0.7f;
  const float angle = hm::Random::Engine().Range(spread.minimumX, spread.maximumX);
  const hm::Vector3 dir = hm::Quaternion::Euler(0.0f, angle, 0.0f) * hm::Vector3::Forward();
  hm::Vector3 point = origin + dir * (factor * battle.TargetPositionZombie().radius);
  return NearestOnMesh(point, 0.5f, point) ? point : origin;
}

hm::Vector3 ZombieWalkingBase::ShuffledTarget() const {
  hm::Random& random = hm::Random::Engine();
  const float distance = random.Range(0.0f, curTargetPosRadius);
  const auto angle = static_cast<float>(random.Range(0, 360));
  const hm::Vector3 dir = hm::Quaternion::Euler(0.0f, angle, 0.0f) * hm::Vector3::Forward();
  hm::Vector3 point = CurTargetPos + dir * distance;
  return NearestOnMesh(point, 0.5f, point) ? point : CurTargetPos;
}

void ZombieWalkingBase::OnTriggerEnter(hm::Collider* other) {
  if (!other) return;
  hm::SceneObject* object = other->sceneObject();
  if (object->CompareTag("fence")) {
    if (auto* obstacle = object->GetComponent<ObstacleBase>()) AttackObstacle(*obstacle);
  } else {
    BreakWindowOrTube(*object);
  }
}

void ZombieWalkingBase::AttackObstacle(ObstacleBase& obstacle) {
  if (obstacle.State == ObstacleState::Down) return;
  stopbyobstacle = true;
  curObs = &obstacle;
  obstacle.AddToStuckList(*this);
  if (navObstacle) navObstacle->SetEnabled(true);
  // The pause has to come before the agent is disabled: PauseNavigation skips a disabled agent, so
  // isNavMoving would stay true and make ResumeNavigation return at once.
  PauseNavigation();
  if (navAgent) navAgent->SetEnabled(false);
  Attack(ZombieServices::Current().PlayerObject(), ZombieModel::None);
}

void ZombieWalkingBase::ObstacleDown() {
  if (!stateManager() || stateManager()->currentState != ZombieState::Attack) curObs = nullptr;
  Move();
}

void ZombieWalkingBase::Dead(ZombiePart part, AnimSkill skill, AnimStrength strength, Skill_Type skillType) {
  if (!isDeadAlready && explorer) explorer->sceneObject()->SetActive(false);
  ZombieBase::Dead(part, skill, strength, skillType);
}

// The references are cleared because the pool may hand the same explorer to another zombie, which
// this one must no longer steer. A second call finds no explorer and goes straight to the base.
void ZombieWalkingBase::Despawn(bool force) {
  if (explorer) {
    hm::ObjectPool& pool = ExplorerPool();
    pool.Despawn(explorer->sceneObject());
    explorer->SetPosition(ZombieServices::Current().HiddenPlace());
  }
  explorer = nullptr;
  navAgent = nullptr;
  navObstacle = nullptr;
  ZombieBase::Despawn(force);
}

void ZombieWalkingBase::SetWayPoint(hm::Transform* wayPoint) { curWayPoint = wayPoint; }

void ZombieWalkingBase::DropPart(ZombiePart part, const hm::Vector3& direction) {
  ZombieBase::DropPart(part, direction);
  PauseNavigation();
}

// stopDelay has three ranges: below -100 no wait has begun, above zero the wait is running, and in
// between it is over. With steps of 0.2 s inside the distance, the first four calls leave 0.5,
// 0.3, 0.1 and -0.1 and return false, and the fifth returns true. An explorer at STOPPING_DISTANCE
// or farther resets the timer.
bool ZombieWalkingBase::IsStopable(float timeStep) {
  if (!navAgent || !navAgent->enabled() || !explorer) {
    stopDelay = -0.1f;
    return false;
  }
  // During the wait the distance is measured from where the body stood when it began, so small
  // moves of the body do not restart it.
  const hm::Vector3 from = stopDelay > 0.0f ? stopMarker : transform()->position();
  if (hm::Vector3::Distance(from, explorer->position()) >= STOPPING_DISTANCE()) {
    stopDelay = std::numeric_limits<float>::lowest();
    return false;
  }
  if (stopDelay < -100.0f) {
    stopDelay = STOP_DELAY_PERIOD;
    stopMarker = transform()->position();
    return false;
  }
  if (stopDelay > 0.0f) {
    stopDelay -= timeStep;
    return false;
  }
  return true;
}

void ZombieWalkingBase::StrikeWhenReached(float timeStep, bool useRigidBody) {
  ZombieStateManager* manager = stateManager();
  if (!manager || manager->IsLock()) return;
  StopNavigation();
  if (!IsSafeToChangeState()) return;
  // The forced snap also copies the explorer's rotation, so the turn to the player must follow it.
  // The result is written back to the explorer, or the next UpdateNavigation would undo it.
  UpdateNavigation(true, timeStep, false);
  RotateTowardsPlayer(timeStep, useRigidBody);
  if (explorer) explorer->SetRotation(transform()->rotation());
  Attack(ZombieServices::Current().PlayerObject(), ZombieModel::None);
}

void ZombieWalkingBase::HeadForWayPointOrTarget() {
  if (!navAgent) return;
  if (curWayPoint) {
    navAgent->SetDestination(curWayPoint->position());
  } else if (curBehavior == ZombieBehavior::Move) {
    navAgent->SetDestination(ShuffledTarget());
  } else {
    navAgent->SetDestination(ShuffledDestination());
  }
}

void ZombieWalkingBase::WarpTo(const hm::Vector3& position) {
  if (navAgent) navAgent->Warp(position);
  transform()->SetPosition(position);
}

void ZombieWalkingBase::UpdateAnimated() {
  if (livingState == ZombieLivingState::ZOMBIE_DESPAWNED || livingState == ZombieLivingState::ZOMBIE_INIT_PENDING ||
      !IsInitialized() || !isStartedAction) {
    return;
  }
  UpdateCommon();
  // A state change may replace the animation manager while it runs: keep it alive until it returns.
  if (const std::shared_ptr<AnimationManager> running = animManager) running->Update();
}

bool ZombieWalkingBase::HeldByObstacle() const { return curObs && curObs->State == ObstacleState::Normal; }

// The turn to the victim comes last and does not depend on the behaviour, so outside Attack, with
// no obstacle holding it, the body turns to the player and then to the victim in one call.
void ZombieWalkingBase::FaceStrikeTarget(float timeStep, bool useRigidBody) {
  const bool onVictim = curBehavior == ZombieBehavior::Attack && curVictim;
  if (!HeldByObstacle() && !onVictim) RotateTowardsPlayer(timeStep, useRigidBody);
  if (curVictim) RotateTowardsVictim(timeStep, useRigidBody);
}

void ZombieWalkingBase::LeaveObstacleAndStop() {
  if (curObs) curObs->RemoveFromStuckList(*this);
  curObs = nullptr;
  stopbyobstacle = false;
  StopNavigation();
}

}  // namespace VIrizuzu
