/*
 * Drives a flying zombie that rides its route to the end and strikes there, then keeps its
 * distance from the player by itself. Each frame Behave measures that distance and dispatches on
 * the manager's state. OnAttack leaves the strike when the player is too far or too near and picks
 * the substate, FOLLOW or AVOID, that OnMove then carries out; targetReached tells the idle state
 * whether to strike or move. Hits arrive through BeHitDelay, which chooses the ragdoll push before
 * it reports the death.
 */
#include "game/zombies/route/ZombieDesmodus.h"

#include <algorithm>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "game/world/HRoute.h"
#include "game/config/ConfigUpgradeWeapon.h"
#include "game/config/ConfigWeapon.h"
#include "game/shell/HSystem.h"
#include "game/zombies/AnimationManager.h"
#include "game/zombies/RagdollEffect.h"
#include "game/zombies/ZombieRagdoll.h"
#include "game/zombies/ZombieSbApEffControl.h"
#include "game/zombies/ZombieServices.h"
#include "game/zombies/ZombieSpecialStateManagers.h"
#include "game/zombies/route/RouteMovers.h"

namespace VIrizuzu {
namespace {

constexpr float kDeadTimeout = 3.5f;

// True when the two share at least one bit, so a combined flag matches on a part of it.
bool Has(RagdollState states, RagdollState flag) {
  return (static_cast<int32_t>(states) & static_cast<int32_t>(flag)) != 0;
}

// Gives a zero vector for a length too small to normalise, so a hit without direction yields no
// force instead of an invalid one.
hm::Vector3 Unit(const hm::Vector3& v) { return v.Magnitude() <= 1e-5f ? hm::Vector3{} : v.Normalized(); }

hm::Vector3 Flat(hm::Vector3 v) {
  v.y = 0.0f;
  return v;
}

bool InAR() {
  const HSystem* system = HSystem::instance();
  return system && system->missiontype == MissionType::AR;
}

}  // namespace

void ZombieDesmodus::CacheStateManager() { SetStateManager<ZombieDesmodusStateManager>(); }

void ZombieDesmodus::SetRoute(HRoute* given) { route = given; }

void ZombieDesmodus::SetRoute(int32_t index) {
  FlyRouteManager* routes = FlyRouteManager::instance();
  // With a null route OnMove counts the flight as finished on its first step and strikes from
  // where the body is.
  route = routes ? routes->GetRoute(index) : nullptr;
}

void ZombieDesmodus::FitCollider() {
  auto* box = sceneObject()->GetComponent<hm::BoxCollider>();
  if (!box) return;
  // The box depends on the x scale alone; a scale of exactly 1 takes the second, longer box.
  if (transform()->localScale().x > 1.0f) {
    box->SetCenter({0.0f, 0.25f, 0.0f});
    box->SetSize({1.0f, 0.6f, 1.5f});
  } else {
    box->SetCenter({0.0f, 0.1f, 0.7f});
    box->SetSize({1.0f, 0.8f, 2.6f});
  }
}

void ZombieDesmodus::InitFirstStep() {
  targetReached = false;
  routeFactor = 0.0f;
  routeWarned_ = false;
  // IDLE makes OnMove hold still once the route is done; OnAttack is what replaces it with FOLLOW
  // or AVOID.
  moveSubstate = MOVE_SUBSTATE::IDLE;
  idleDelayCounter = 0.0f;
  myRagdollState = RagdollState::All;
  FitCollider();
}

bool ZombieDesmodus::StartAction(AppearanceType appearance, const hm::Vector3& position, float headingDegrees) {
  if (!ZombieBase::StartAction(appearance, position, headingDegrees)) return false;
  // Only the position is taken from the route here; the orientation follows with the first route
  // step in OnMove.
  if (const HRoute* path = route.Get(); path && path->isValid()) transform()->SetPosition(path->GetPositionOnRoute(0.0f));
  Move();
  SetMoveSpeed(originalSpeed);
  willStartAction = false;
  livingState = ZombieLivingState::ZOMBIE_LIVING;
  // Turns the colliders back on, since OnDead switches them off in this mission type and the body
  // may be started again.
  if (InAR()) SetChildColliders(true);
  return true;
}

void ZombieDesmodus::SetChildColliders(bool enabled) {
  for (hm::Collider* collider : sceneObject()->GetComponentsInChildren<hm::Collider>(true)) collider->SetEnabled(enabled);
}

void ZombieDesmodus::OnPlayerReached() { AttackPlayerIfFree(ZombieModel::Desmodus, true); }

void ZombieDesmodus::CallOnMissPartChange() {
  ZombieBase::CallOnMissPartChange();
  if (ZombieStateManager* manager = stateManager()) manager->SetMoveSpeed(moveSpeed);
}

void ZombieDesmodus::FllowPlayer(const hm::Vector3& /*oldPosition*/, const hm::Vector3& /*newPosition*/) {
  // The positions are not used. Clearing the flag and the locks is enough to make the idle state
  // choose Move over another strike.
  targetReached = false;
  if (ZombieStateManager* manager = stateManager()) manager->UnLockAll();
}

// ---- per frame ----

void ZombieDesmodus::Update() {
  if (!ReadyToAct()) return;
  UpdateCommon();
  EndOverdueDeath(kDeadTimeout);
  // Behave dereferences the manager without a check, so it must exist from here on.
  if (!stateManager()) return;
  Behave(hm::Time::deltaTime());
  if (const std::shared_ptr<AnimationManager> running = animManager) running->Update();
}

void ZombieDesmodus::Behave(float timeStep) {
  ZombieStateManager& manager = *stateManager();
  const hm::SceneObject* playerObject = ZombieServices::Current().PlayerObject();
  const hm::Vector3 player = playerObject ? playerObject->transform()->position() : hm::Vector3{};
  const float distance = hm::Vector3::Distance(transform()->position(), player);
  switch (manager.currentState) {
    case ZombieState::Idle:
      if (targetReached) {
        OnPlayerReached();
      } else {
        Move();
      }
      break;
    case ZombieState::Move: OnMove(timeStep, player, distance); break;
    case ZombieState::Attack: OnAttack(player, distance); break;
    case ZombieState::Dead: OnDead(); break;
    default: break;
  }
}

void ZombieDesmodus::OnMove(float timeStep, const hm::Vector3& player, float distance) {
  // A paused animation halts the route flight and the hover countdown alike.
  if (isAnimPause) return;
  hm::Transform& body = *transform();
  if (routeFactor < 1.0f) {
    const HRoute* path = route.Get();
    // Clamped so that the factor stops on exactly 1, after which this branch is no longer entered.
    routeFactor = std::clamp(
        routeFactor + RouteProgress(path, timeStep, moveSpeed, routeWarned_, "ZombieDesmodus " + sceneObject()->name()),
        0.0f, 1.0f);
    if (path && path->isValid()) {
      body.SetPositionAndRotation(path->GetPositionOnRoute(routeFactor), path->GetOrientationOnRoute(routeFactor));
    }
    // The end of the route counts as reaching the player without a distance test. The substates
    // below begin on a later call at the earliest.
    if (routeFactor >= 1.0f) {
      targetReached = true;
      OnPlayerReached();
    }
    return;
  }
  const hm::Vector3 at = body.position();
  // Free flight runs at half the move speed: speed 4 over 0.02 s gives 0.04.
  const float step = 0.5f * moveSpeed * timeStep;
  switch (moveSubstate) {
    case MOVE_SUBSTATE::AVOID: {
      // Faces away from the player while retreating. The guard skips the turn when both points
      // coincide and there is no direction.
      if ((at - player).SqrMagnitude() > 1e-10f) body.SetRotation(hm::Quaternion::LookRotation(at - player));
      if (distance < kAvoidUntil) {
        // Retreats horizontally and so keeps its height, although the distance tested includes the
        // height difference.
        const hm::Vector3 away = Flat(at - player);
        if (away.Magnitude() > 1e-5f) body.SetPosition(at + away.Normalized() * step);
      } else {
        // Zeroed so that FOLLOW starts at once instead of hovering first.
        idleDelayCounter = 0.0f;
        moveSubstate = MOVE_SUBSTATE::FOLLOW;
      }
      break;
    }
    case MOVE_SUBSTATE::FOLLOW: {
      // Hovers in place until the delay set by OnAttack has run out; neither turn nor move happens
      // meanwhile.
      if (idleDelayCounter > 0.0f) {
        idleDelayCounter -= timeStep;
        break;
      }
      if ((player - at).SqrMagnitude() > 1e-10f) body.SetRotation(hm::Quaternion::LookRotation(player - at));
      if (distance > kFollowAbove) {
        // The target point has the body's own height, so the flight stays level, and MoveTowards
        // cannot overshoot it.
        body.SetPosition(hm::Vector3::MoveTowards(at, {player.x, at.y, player.z}, step));
      } else {
        targetReached = true;
        OnPlayerReached();
      }
      break;
    }
    case MOVE_SUBSTATE::IDLE: break;
  }
}

void ZombieDesmodus::OnAttack(const hm::Vector3& player, float distance) {
  const hm::Vector3 at = transform()->position();
  if ((player - at).SqrMagnitude() > 1e-10f) transform()->SetRotation(hm::Quaternion::LookRotation(player - at));
  if (distance > kFollowAbove) {
    // The flag must be cleared before going idle, or Behave would strike again instead of calling
    // Move. Between the two distance limits the attack simply goes on.
    targetReached = false;
    // The chase waits this long, so a player who steps back is not followed at once.
    idleDelayCounter = kHoverSeconds;
    moveSubstate = MOVE_SUBSTATE::FOLLOW;
    Idle();
  }
  if (distance < kAvoidBelow) {
    targetReached = false;
    moveSubstate = MOVE_SUBSTATE::AVOID;
    Idle();
  }
}

void ZombieDesmodus::OnDead() {
  ZombieStateManager& manager = *stateManager();
  // This runs on every frame of the dead state. prevState serves as the mark that the ragdoll was
  // already applied, and the result is kept in a local because the mark is set just below.
  const bool first = manager.prevState != ZombieState::Dead;
  if (first) {
    ApplyRagdoll(RagdollBoneType::Desmodus);
    manager.prevState = ZombieState::Dead;
  }
  // The burst check is repeated each frame, while the mod explosion can come only on the first and
  // only if the body did not burst.
  if (!DespawnIfBurst(isDeadByIceExplosion) && first) ExplodeIfModFires();
  if (InAR() && !isDespawned) SetChildColliders(false);
}

// ---- the delayed hit ----

std::shared_ptr<RagdollEffect> ZombieDesmodus::ChoosePush(const PushInput& in, const hm::Vector3& hitPoint,
                                                          const hm::Vector3& direction) {
  const hm::Vector3 unit = Unit(direction);
  auto push = std::make_shared<RagdollEffect>();
  push->type = RagdollEffectType::Force;
  push->forcePoint = hitPoint;
  // The first matching case wins: special state, then a shotgun within its range, then a normal
  // death. A gun force of 300 pushes with 3 in the special state, with 300 from a near shotgun and
  // with 3 from that shotgun if the zombie is slowed. A shotgun out of range falls through to the
  // normal case if that flag is set.
  if (Has(in.states, RagdollState::DeadSpecialState) && in.specialState) {
    push->force = unit * (in.gunForce / 100.0f);
  } else if (Has(in.states, RagdollState::DeadByShortGun) && in.shotgun && in.playerDistance <= in.gunDistance) {
    push->force = unit * (in.slowed ? in.gunForce / 100.0f : in.gunForce);
  } else if (Has(in.states, RagdollState::DeadNormally)) {
    push->force = unit * (in.slowed ? kSlowedPush : kNormalPush);
    // Moves the point one unit back against the shot: a hit at (0, 1, 5) along (0, 0, 1) pushes
    // from (0, 1, 4).
    push->forcePoint = hitPoint - unit;
  } else {
    // No push chosen; BeHitDelay then keeps the effect already in place.
    return nullptr;
  }
  return push;
}

void ZombieDesmodus::BeHitDelay(const hm::Vector3& hitPoint, const hm::Vector3& direction, ShowHPType barKind,
                                const std::vector<ZombiePart>& hitParts) {
  // Copied so that work on the hit list during the handling cannot change it, even if the caller
  // passed _beHitPart itself.
  const std::vector<ZombiePart> parts = hitParts;
  if (!isDead()) {
    ReactToHitsAlive(parts, barKind);
  } else if (!isDeadByIceExplosion) {
    if (zombieSbApEffControl) zombieSbApEffControl->DeActiveEffect();
    ZombieServices& battle = ZombieServices::Current();
    PushInput in;
    in.states = myRagdollState;
    in.specialState = isSpecicalState();
    in.slowed = beingSlow;
    if (const auto gun = battle.CurrentGun()) {
      in.shotgun = static_cast<GunType>(gun->gunType) == GunType::ShotGun;
      in.gunForce = gun->ragdollForce;
      in.gunDistance = static_cast<float>(gun->ragdollDistance);
    }
    const hm::SceneObject* player = battle.PlayerObject();
    // Without a player the distance is 0, which counts as within shotgun range.
    in.playerDistance = player ? hm::Vector3::Distance(player->transform()->position(), transform()->position()) : 0.0f;
    // Stored before Dead is called, so the effect is in place when the dead state applies the
    // ragdoll.
    if (auto push = ChoosePush(in, hitPoint, direction)) myRagdollEff = std::move(push);
    if (barKind == ShowHPType::Total && !isDeadAlready) QueueHPBar(0.0f, ShowHPType::Total);
    // The last part hit is reported as the cause of death, or None for an empty list.
    Dead(parts.empty() ? ZombiePart::None : parts.back(), AnimSkill::None, AnimStrength::Normal);
    _beHitPart.clear();
  }
  // Recorded on every path, also after a death by ice explosion, which skips both branches above.
  saveOldHPBulletHit = curTotalHP();
}

}  // namespace VIrizuzu
