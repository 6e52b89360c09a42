/*
 * Moves a walking zombie through its life, one fixed step at a time. StartAction sets up collider,
 * appear animation and navigation, after which FixedUpdate calls ZombieUpdate, which measures the
 * distances and branches on the state manager's currentState. The branches request animations,
 * strikes and navigation changes; the animation's reports then change currentState for a later
 * step, except around a way-point jump, where this code sets it itself. Collider, shadow and agent
 * are altered while the zombie appears or jumps and have to be put back afterwards.
 */
#include "game/zombies/ZombieWalk.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavAgent.h"
#include "engine/physics/Collider.h"
#include "game/zombies/AnimationManager.h"
#include "game/zombies/ZombieCrawlStateManager.h"
#include "game/zombies/ZombieRagdoll.h"
#include "game/zombies/ZombieEquipment.h"
#include "game/zombies/ZombieServices.h"
#include "game/zombies/ZombieWalkStateManager.h"
#include "game/zombies/kinds/ObstacleBase.h"
#include "game/zombies/kinds/ZombiePlacement.h"

namespace VIrizuzu {
namespace {

const hm::Vector3 kStandingSize{1, 2, 1};
const hm::Vector3 kLyingSize{1, 2, 2};
const hm::Vector3 kFallingSize{1, 9, 1};
const hm::Vector3 kCenter{0, 1.05f, 0};

struct AppearRow {
  hm::Vector3 size;
  AnimAppearType animation;
  bool followFeet;
};

AppearRow AppearanceOf(AppearanceType appearance) {
  switch (appearance) {
    case AppearanceType::ClimbUp: return {kLyingSize, AnimAppearType::ClimbUp, false};
    case AppearanceType::Falldown: return {kFallingSize, AnimAppearType::FallDown, false};
    case AppearanceType::Jump: return {kStandingSize, AnimAppearType::JumpLeft, false};
    case AppearanceType::CreepOut: return {kLyingSize, AnimAppearType::CreepOut, false};
    case AppearanceType::Jump_Window_1: return {kStandingSize, AnimAppearType::Jump_Window1, true};
    case AppearanceType::Jump_Window_2: return {kStandingSize, AnimAppearType::Jump_Window2, true};
    case AppearanceType::Jump_Window_3: return {kStandingSize, AnimAppearType::Jump_Window3, true};
    case AppearanceType::Jump_Window_4: return {kStandingSize, AnimAppearType::Jump_Window4, true};
    case AppearanceType::Jump_Tube: return {kStandingSize, AnimAppearType::Jump_Tube, true};
    case AppearanceType::Jump_Container: return {kStandingSize, AnimAppearType::Jump_Container, true};
    case AppearanceType::Jump_Lancan: return {kStandingSize, AnimAppearType::Jump_Lancan, true};
    default: return {kStandingSize, AnimAppearType::None, false};
  }
}

bool HidesShadow(AppearanceType a) {
  return ZombieKinds::isJumpWindowAppear(a) || a == AppearanceType::Jump_Tube || a == AppearanceType::Jump_Container ||
         a == AppearanceType::Jump_Lancan;
}

hm::Transform* ShadowOf(const hm::Transform& root) {
  for (hm::Transform* child : root.children()) {
    if (child->sceneObject()->name() == "Shadow") return child;
  }
  return nullptr;
}

}  // namespace

float ZombieWalk::AGENT_RADIUS() const {
  // A shield or a fast run needs the wider berth.
  const bool shield = zombieEquipment && zombieEquipment->hasShield;
  // The or is evaluated before the conditional: without a shield a speed of 2.5 gives 0.3 and 3.0
  // gives 0.4; with a shield it is 0.4 at any speed.
  return shield || (navAgent && navAgent->speed() > 2.5f) ? 0.4f : 0.3f;
}

void ZombieWalk::CacheStateManager() { SetStateManager<ZombieWalkStateManager>(); }

void ZombieWalk::InitSecondStep() {
  if (zombieEquipment && zombieEquipment->hasShield) {
    SetStateManager<ZombieShieldStateManager>();
  } else {
    CacheStateManager();
  }
}

void ZombieWalk::CheckHideShadow(AppearanceType appearance) {
  hm::Transform* found = ShadowOf(*transform());
  if (!found) return;
  // Undoes the move FollowFeet may have made in an earlier appearance; that one sets the shadow's
  // world position, which leaves a local offset behind.
  found->SetLocalPosition({0, 0.05f, 0});
  found->sceneObject()->SetActive(!HidesShadow(appearance));
}

void ZombieWalk::SetColliderSize(const hm::Vector3& size) {
  if (auto* box = sceneObject()->GetComponent<hm::BoxCollider>()) box->SetSize(size);
}

void ZombieWalk::SetColliderCenter(const hm::Vector3& center) {
  if (auto* box = sceneObject()->GetComponent<hm::BoxCollider>()) box->SetCenter(center);
}

bool ZombieWalk::StartAction(AppearanceType appearance, const hm::Vector3& position, float headingDegrees) {
  CheckHideShadow(appearance);
  if (!ZombieBase::StartAction(appearance, position, headingDegrees)) return false;
  moveDelay = hm::Random::Engine().Range(0.0f, 0.2f);
  isUpdateColliderWhenAppear = false;
  SetColliderCenter(kCenter);
  const AppearRow row = AppearanceOf(appearance);
  SetColliderSize(row.size);
  isUpdateColliderWhenAppear = row.followFeet;
  Appear(row.animation);
  InitNavigation();
  SetMoveSpeed(originalSpeed);
  ApplyNextBehavior();
  willStartAction = false;
  livingState = ZombieLivingState::ZOMBIE_LIVING;
  // The zombie is passed as a parameter because the coroutine frame keeps its parameters, while a
  // capture would live in the lambda, which is gone after this statement. The Ref is tested after
  // the wait since the zombie may have been destroyed within the 0.1 seconds.
  StartRoutine([](hm::Ref<ZombieWalk> self) -> hm::Routine {
    co_await hm::WaitSeconds(0.1);
    if (!self) co_return;
    if (hm::Transform* shadowChild = ShadowOf(*self->transform())) shadowChild->sceneObject()->SetActive(true);
  }(hm::Ref<ZombieWalk>(this)));
  return true;
}

void ZombieWalk::FixedUpdate() {
  if (!ReadyToAct()) return;
  ZombieUpdate(hm::Time::fixedDeltaTime(), true);
  FixedUpdateCommon();
}

void ZombieWalk::HandleTargetReached() {
  if (ArriveAtTarget()) {
    Idle();
    PauseNavigation();
  }
}

// Starts the jump at a way point. The state is set here without waiting for the animation's
// report; otherwise the next step would run OnMove again and could jump a second time. The
// Disappear lock makes the walker's manager refuse requests and hits until it enters idle after
// the jump.
void ZombieWalk::JumpDown(const hm::Transform& wayPoint) {
  ZombieStateManager* manager = stateManager();
  if (!manager) return;
  manager->SetLock(AnimLock::Disappear);
  manager->currentState = ZombieState::StepUpFenceAndJump;
  if (animManager) {
    animManager->SetInteger("CurrentStatus", static_cast<int32_t>(ZombieState::StepUpFenceAndJump));
    const auto* point = wayPoint.sceneObject()->GetComponent<ZombieWayPoint>();
    const int32_t jump = point ? ZombieWayPoint::JumpType(point->ActionType) : 0;
    if (jump != 0) animManager->SetInteger("JumpType", jump);
  }
  // The agent must not steer the root while the animation carries the body; the JumpEnd branch of
  // ZombieUpdate switches it on again.
  if (navAgent) navAgent->SetEnabled(false);
}

// Brings the root to where the jump animation left the feet. The feet position is read first,
// because the bone hangs below the root and moves with it. Clearing curWayPoint keeps the same
// point from setting off another jump.
void ZombieWalk::JumpEndTransform() {
  const hm::Transform* feet = transform()->Find(kFeetBone);
  const hm::Vector3 at = feet ? feet->position() : transform()->position();
  transform()->SetPosition(at);
  if (explorer) {
    explorer->SetPosition(at + explorer->forward());
  }
  curWayPoint = nullptr;
}

void ZombieWalk::FollowFeet(bool withShadow) {
  const hm::Transform* feet = transform()->Find(kFeetBone);
  if (!feet) return;
  const hm::Vector3 world = feet->position();
  // Works in local space: with the root unrotated and unscaled at (3, 0, 2) and the feet at (3, 0,
  // 5), the centre becomes (0, 1.05, 3).
  SetColliderCenter(transform()->InverseTransformPoint(world + hm::Vector3{0, kCenter.y, 0}));
  if (!withShadow) return;
  if (hm::Transform* shadowChild = ShadowOf(*transform())) shadowChild->SetPosition({world.x, 0.01f, world.z});
}

void ZombieWalk::OnIdle(float timeStep, float distance, float reach, bool targetReached) {
  ZombieStateManager& manager = *stateManager();
  // The first idle step after appearing gives the collider its standing size; changing prevState
  // makes this happen once.
  if (manager.prevState == ZombieState::Appear) {
    SetColliderSize(kStandingSize);
    manager.prevState = ZombieState::Idle;
  }
  if (curBehavior == ZombieBehavior::Stand || isARBonus) return;
  // The order ranks the choices: a blocking obstacle or victim comes before an arrived target,
  // then a target in reach, and after those the start delay and walking off.
  if (HeldByObstacle() || (curBehavior == ZombieBehavior::Attack && curVictim)) {
    if (!manager.IsLock()) Attack(ZombieServices::Current().PlayerObject(), ZombieModel::None);
  } else if (targetReached) {
    HandleTargetReached();
  } else if (distance < reach) {
    StrikeWhenReached(timeStep, true);
  } else if (moveDelay > 0.0f) {
    moveDelay -= timeStep;
  } else if (IsSafeToChangeState()) {
    ResumeNavigation();
    if (IsMovable()) {
      Move();
      stopDelay = -std::numeric_limits<float>::infinity();
    }
  }
}

void ZombieWalk::OnMove(float timeStep, bool useRigidBody, float distance, float reach, bool nearWayPoint,
                        bool targetReached) {
  // A paused animation gets speed 0, so that the zombie does not slide.
  SetNavigationMaxSpeed(isAnimPause ? 0.0f : moveSpeed);
  if (nearWayPoint) {
    if (!CheckAndRotateToWayPoint(*curWayPoint, timeStep, useRigidBody)) JumpDown(*curWayPoint);
  } else if (distance < reach) {
    StrikeWhenReached(timeStep, useRigidBody);
  } else if (IsSafeToChangeState() && IsStopable(timeStep) && !justjumped && !stopbyobstacle) {
    Idle();
    PauseNavigation();
    // OnIdle counts this down before it lets the zombie walk again, so a stop lasts about half a
    // second or more.
    moveDelay = MOVE_DELAY_PERIOD;
  } else if (targetReached) {
    HandleTargetReached();
  } else {
    UpdateNavigation(false, timeStep, useRigidBody);
  }
}

void ZombieWalk::OnDead() {
  ZombieStateManager& manager = *stateManager();
  // currentState stays Dead over many steps; prevState, set to Dead at the end, marks the work
  // below as done.
  if (manager.prevState == ZombieState::Dead) return;
  justjumped = false;
  LeaveObstacleAndStop();
  // Low performance skips the ragdoll for an ordinary death, but not for one that interrupts a
  // change, an appearance or a jump.
  const bool specialBefore = manager.prevState == ZombieState::ChangeState || manager.prevState == ZombieState::Appear ||
                             manager.prevState == ZombieState::StepUpFenceAndJump;
  if (!ZombieServices::Current().LowPerformance() || specialBefore || isSpecicalState()) {
    ApplyRagdoll(RagdollBoneType::HumanBone);
  }
  if (!DespawnIfBurst(beingFrozen)) ExplodeIfModFires();
  manager.prevState = ZombieState::Dead;
}

void ZombieWalk::ZombieUpdate(float timeStep, bool useRigidBody) {
  ZombieStateManager* manager = stateManager();
  if (!manager) return;
  const ZombieServices::TargetPoint target = ZombieServices::Current().TargetPositionZombie();
  const float distance = hm::Vector3::Distance(transform()->position(), target.position);
  const bool nearWayPoint =
      curWayPoint && explorer && hm::Vector3::Distance(explorer->position(), curWayPoint->position()) < 0.2f;
  // The explorer is measured here, not the zombie's own transform; a radius of 2 counts as reached
  // below 2.2.
  const bool targetReached = curBehavior == ZombieBehavior::Move && explorer &&
                             hm::Vector3::Distance(explorer->position(), CurTargetPos) < 1.1f * curTargetPosRadius;
  EndOverdueDeath(kDeadTimeout);
  switch (manager->currentState) {
    case ZombieState::Idle: OnIdle(timeStep, distance, target.radius, targetReached); break;
    case ZombieState::Move: OnMove(timeStep, useRigidBody, distance, target.radius, nearWayPoint, targetReached); break;
    case ZombieState::Attack: FaceStrikeTarget(timeStep, useRigidBody); break;
    case ZombieState::BeHit:
      PauseNavigation();
      // Set again in each step of the hit, so the full 0.2 seconds begin when idle returns.
      moveDelay = 0.2f;
      break;
    case ZombieState::Dead: OnDead(); break;
    case ZombieState::ChangeState:
      if (manager->currentStateManager == StateManagerID::Crawl) SetColliderSize(kLyingSize);
      PauseNavigation();
      break;
    case ZombieState::Appear:
      PauseNavigation();
      moveDelay = 0.2f;
      if (isUpdateColliderWhenAppear) FollowFeet(true);
      break;
    case ZombieState::StepUpFenceAndJump: FollowFeet(false); break;
    // The manager sets this state after it has moved the root to the feet. The agent has to be
    // enabled before it gets a destination, and the collider goes back from the feet offset to its
    // normal place.
    case ZombieState::JumpEnd:
      justjumped = true;
      manager->currentState = ZombieState::Move;
      if (animManager) animManager->SetInteger("CurrentStatus", static_cast<int32_t>(ZombieState::Move));
      if (navAgent) {
        navAgent->SetEnabled(true);
        navAgent->SetDestination(ShuffledDestination());
      }
      ResumeNavigation();
      SetColliderCenter(kCenter);
      SetColliderSize(kStandingSize);
      break;
    default: break;
  }
}

void RegisterZombieWalkComponents() {
  hm::ComponentRegistry::Register<ZombieWalk>("ZombieWalk");
  hm::ComponentRegistry::Register<ZombieMachinist>("ZombieMachinist");
  hm::ComponentRegistry::Register<ZombiePoliceman>("ZombiePoliceman");
}

}  // namespace VIrizuzu
