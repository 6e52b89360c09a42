/*
 * Runs two zombies that walk up to the player and burst. ZombieUpdate picks a step by state; once
 * the target is within reach, OnPlayerReached calls BoomExplore, which kills the walker. DeadDone
 * then starts AutoDestroy, whose routine ends in Despawn, and only there does the burst appear and
 * hurt the player. Bullets and skills lead to the same death through BeHitDelay, BeHitSkill and
 * ReduceHPBySkill. The flags isDeadAlready, isDestroying and isDespawned keep these stages from
 * running twice, and the toad adds a hop that owns its height.
 */
#include "game/zombies/special/ZombieBoomer.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/NavObstacle.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "game/config/ConfigSkill.h"
#include "game/shell/HSystem.h"
#include "game/zombies/ZombieEquipment.h"
#include "game/zombies/ZombieSbApEffControl.h"
#include "game/zombies/ZombieServices.h"
#include "game/zombies/ZombieSpecialStateManagers.h"
#include "game/world/EffectPoolManager.h"
#include "game/zombies/kinds/ObstacleBase.h"
#include "game/zombies/kinds/ZombiePoolManager.h"

namespace VIrizuzu {
namespace {

// Subtracts in 64 bits and clamps, so no damage value can overflow: 50 less 80 gives 0, and a
// large negative damage stops at the int32 maximum.
int32_t MinusFloor0(int32_t hp, int32_t damage) {
  const int64_t left = static_cast<int64_t>(hp) - damage;
  return static_cast<int32_t>(std::clamp<int64_t>(left, 0, std::numeric_limits<int32_t>::max()));
}

// A limb already at 0 is skipped, so numOfDeadPart counts it once. A limb with 20 left that takes
// 30 drops to 0 and adds one; the next hit adds nothing.
void SkillLimb(int32_t& hp, int32_t damage, int32_t& numOfDeadPart) {
  if (hp <= 0) return;
  hp = MinusFloor0(hp, damage);
  if (hp == 0) ++numOfDeadPart;
}

// Parts are single bits, so the drawn number is a shift: a draw of 3 gives the part with value 8.
ZombiePart RandomBodyPart() { return static_cast<ZombiePart>(1 << hm::Random::Engine().Range(1, 11)); }

std::string ReadText(const nlohmann::json& props, const char* key, const std::string& fallback) {
  const auto it = props.find(key);
  return it != props.end() && it->is_string() ? it->get<std::string>() : fallback;
}

float ReadNumber(const nlohmann::json& props, const char* key, float fallback) {
  const auto it = props.find(key);
  return it != props.end() && it->is_number() ? it->get<float>() : fallback;
}

// A hop that lifts the toad up to its height and sets it down every half second.
hm::AnimationCurve DefaultHop() {
  hm::AnimationCurve hop({{0.0f, 0.0f, 4.0f, 4.0f}, {0.25f, 1.0f, 0.0f, 0.0f}, {0.5f, 0.0f, -4.0f, -4.0f}});
  // Without looping the curve would stay at its last key. With it, 0.75 s reads like 0.25 s, the
  // top of the next hop.
  hop.postWrapMode = hm::CurveWrap::Loop;
  return hop;
}

}  // namespace

// ---- shared by boomer and toad ----

void ZombieBurstWalker::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  ZombieSpecialWalker::ReadProperties(props, ctx);
  alphaDistance = ReadNumber(props, "alphaDistance", alphaDistance);
  rangeExplore = ReadNumber(props, "rangeExplore", rangeExplore);
  boomExplore = ReadText(props, "boomExplore", boomExplore);
  if (const auto it = props.find("EffBeginDead"); it != props.end() && it->is_string()) ctx.ResolveRef(*it, EffBeginDead);
}

// Announces the burst effect to the pool before Despawn first needs it. An empty path means no
// burst effect, and Despawn checks for that as well.
void ZombieBurstWalker::Awake() {
  ZombieSpecialWalker::Awake();
  if (boomExplore.empty()) return;
  if (EffectPoolManager* effects = EffectPoolManager::instance()) effects->InitOneTime(boomExplore, 5);
}

void ZombieBurstWalker::ChooseDestination() {
  if (navAgent) navAgent->SetDestination(OriginalDestination());
}

bool ZombieBurstWalker::StartAction(AppearanceType appearance, const hm::Vector3& position, float headingDegrees) {
  if (!StartWalking(appearance, position, headingDegrees, AnimAppearType::None, false)) return false;
  // Cleared at each start, since Despawn still reads the flag and one left over from an earlier
  // life would count the next burst as the walker's own blast.
  selfExplore = false;
  return true;
}

// Runs on each frame the target is within reach in the idle or move state. Navigation stops at
// once, but the blast waits until the state may change, so a walker that is busy stands still and
// tries again on the next frame.
void ZombieBurstWalker::OnPlayerReached(float timeStep) {
  ZombieStateManager* manager = stateManager();
  if (!manager || manager->IsLock()) return;
  StopNavigation();
  if (!IsSafeToChangeState()) return;
  UpdateNavigation(true, timeStep, false);
  RotateTowardsPlayer(timeStep, false);
  // The explorer takes over the new heading, so that body and navigation helper agree.
  if (explorer) explorer->SetRotation(transform()->rotation());
  // Only a boomer's own blast always reaches the player; a toad's burst keeps to its range.
  BoomExplore(ZOMBIE_TYPE() == ZombieModel::Boomer);
}

// Kills the walker but neither shows the burst nor deals damage; both wait for Despawn. The
// parameter is kept in selfExplore for the range test made there. On a walker that is already dead
// only the colliders are cached again.
void ZombieBurstWalker::BoomExplore(bool self) {
  if (!isDeadAlready) {
    selfExplore = self;
    // The collider goes off first, and the pool caches the active colliders at the end, when the
    // walker is already marked as dead.
    if (auto* collider = sceneObject()->GetComponent<hm::Collider>()) collider->SetEnabled(false);
    livingState = ZombieLivingState::ZOMBIE_DYING;
    timeDead = hm::Time::time();
    ZombieServices::Current().ReallyDead(*this);
    isDeadAlready = true;
    if (ZombieStateManager* manager = stateManager()) {
      manager->Dead(ZombiePart::BodyBelow, AnimSkill::None, AnimStrength::Normal);
    }
  }
  HSystem* system = HSystem::instance();
  if (system && system->zombilePool) system->zombilePool->CacheActiveColliders();
}

// Plays the effect of the beginning death, then despawns after the wait. isDestroying is set at
// once, so a second DeadDone during the wait is refused.
void ZombieBurstWalker::AutoDestroy(float wait) {
  if (EffBeginDead) {
    EffBeginDead->SetActive(true);
    if (auto* particles = EffBeginDead->GetComponent<hm::ParticleSystem>()) particles->Play();
  }
  isDestroying = true;
  // The lambda captures nothing and takes its data as parameters: parameters are copied into the
  // coroutine's frame, while captures would vanish with the temporary lambda at the first wait.
  StartRoutine([](hm::Ref<ZombieBurstWalker> self, float seconds) -> hm::Routine {
    if (seconds > 0.0f) {
      co_await hm::WaitSeconds(seconds);
    } else {
      // With no wait the walker still lives until the next frame, so the caller's own work on it
      // can finish.
      co_await hm::NextFrame{};
    }
    // The walker may have been destroyed during the wait.
    if (!self) co_return;
    self->Despawn(false);
    self->isDestroying = false;
  }(hm::Ref<ZombieBurstWalker>(this), wait));
}

// The place where the burst happens, whatever killed the walker: nothing here asks for the cause
// of death. Effect and damage come before the base's despawn and only while isDespawned is false,
// so a repeated call does not hurt the player again.
void ZombieBurstWalker::Despawn(bool force) {
  if (!isDespawned) {
    const hm::Vector3 at = transform()->position();
    if (!boomExplore.empty()) {
      EffectPoolManager* effects = EffectPoolManager::instance();
      if (hm::SceneObject* burst = effects ? effects->SpawnEff(boomExplore) : nullptr) burst->transform()->SetPosition(at);
    }
    ZombieServices& battle = ZombieServices::Current();
    const float distance = hm::Vector3::Distance(at, battle.TargetPositionZombie().position);
    // The distance is measured now, not when the death began, so a player who ran off during the
    // wait is judged by the new position.
    if (BurstHurts(distance, rangeExplore, selfExplore)) battle.PlayerBeHitBy(damage, ZOMBIE_TYPE(), this, nullptr);
  }
  ZombieSpecialWalker::Despawn(force);
}

// A bullet's delayed reaction: no ragdoll push for a dying body, and no count of hits.
void ZombieBurstWalker::BeHitDelay(const hm::Vector3& /*hitPoint*/, const hm::Vector3& /*direction*/,
                                   ShowHPType barKind, const std::vector<ZombiePart>& hitParts) {
  // Copied because the caller might pass _beHitPart itself, which is cleared below.
  const std::vector<ZombiePart> parts = hitParts;
  if (!isDead()) {
    ReactToHitsAlive(parts, barKind);
  } else if (!isDeadByIceExplosion) {
    if (zombieSbApEffControl) zombieSbApEffControl->DeActiveEffect();
    // The bar drops to zero only for the hit that kills; later hits on the corpse queue nothing.
    if (barKind == ShowHPType::Total && !isDeadAlready) QueueHPBar(0.0f, ShowHPType::Total);
    Dead(parts.empty() ? ZombiePart::None : parts.back(), AnimSkill::None, AnimStrength::Normal);
    _beHitPart.clear();
  }
  // Stored for living and dead alike, as the health after this hit.
  saveOldHPBulletHit = curTotalHP();
}

// Skill damage without the base's shield, minimum, numbers or ragdoll push; only the killing hit
// rewards, so a later hit on the corpse repeats no gift, score, combo or kill count.
void ZombieBurstWalker::BeHitSkill(ZombiePart part, AnimSkill skill, int32_t damage, const hm::Vector3& point,
                                   const hm::Vector3& /*direction*/, Skill_Type skillType, bool /*ragdoll*/,
                                   const std::shared_ptr<SkillHitSource>& shockWave, const std::shared_ptr<SkillHitSource>& flame,
                                   bool /*arrow*/, bool freezeBySkin) {
  // The parameter hides the member of the same name, which is the walker's blast damage. Head,
  // body, limbs and total each lose the full amount; it is not shared out among them.
  curHeadHP = MinusFloor0(curHeadHP, damage);
  curBodyHP = MinusFloor0(curBodyHP, damage);
  for (int32_t* limb : {&curLArmHP, &curRArmHP, &curLLegHP, &curRLegHP}) SkillLimb(*limb, damage, numOfDeadPart);
  SetCurTotalHP(MinusFloor0(curTotalHP(), damage));
  if (isDead()) {
    if (zombieSbApEffControl) zombieSbApEffControl->DeActiveEffect();
    // Read before Dead is called, so that nothing Dead does to the flag can change the answer.
    const bool killingHit = !isDeadAlready;
    if (killingHit) QueueHPBar(0.0f, ShowHPType::Total);
    // The qualified name calls the base's version directly, past any override.
    ZombieBase::Dead(ZombiePart::None, skill, AnimStrength::Normal, skillType);
    if (killingHit) {
      ZombieServices::Current().KillRewards(*this);
      if (shockWave) shockWave->AddKill();
      if (flame) flame->AddKill();
    }
    return;
  }
  // A walker that is already frozen neither burns, flinches nor freezes anew; only its health bar
  // follows the hit.
  if (!beingFrozen) {
    HSystem* system = HSystem::instance();
    const auto ice = freezeBySkin && system ? system->GetTotalIceSkill() : nullptr;
    // A weapon skin that freezes replaces the flinch and the fire reaction with ice that lasts the
    // skin's own freeze time.
    if (ice && zombieSbApEffControl) {
      zombieSbApEffControl->InitializeSpAb(*ice, point, Skill_Type::Ice, true,
                                           ZombieServices::Current().GunSkinFreezeTime());
    } else {
      if (skillType == Skill_Type::FireEnvir && BurnsOnGroundFire()) CatchFire(damage);
      // The mini grenade's fire makes the walker flinch at a random part, whatever part and skill
      // the caller named.
      if (skillType == Skill_Type::FireMiniGrenade) {
        part = RandomBodyPart();
        skill = AnimSkill::None;
      }
      if (ZombieStateManager* manager = stateManager()) manager->BeHit(part, skill, false);
    }
  }
  // The bar takes a fraction: 150 of 200 left gives 0.75. The test prevents a division by zero.
  if (totalHP > 0) QueueHPBar(static_cast<float>(curTotalHP()) / static_cast<float>(totalHP), ShowHPType::Total);
}

// Plain loss of health: no flinch, no rewards and no bar. A hat takes the head's share of the
// damage, but body, limbs and total still lose the full amount.
void ZombieBurstWalker::ReduceHPBySkill(AnimSkill skill, int32_t damage) {
  if (zombieEquipment && zombieEquipment->hasHat) {
    zombieEquipment->BeHit(damage, EquipType::Hat);
  } else {
    curHeadHP = MinusFloor0(curHeadHP, damage);
  }
  curBodyHP = MinusFloor0(curBodyHP, damage);
  for (int32_t* limb : {&curLArmHP, &curRArmHP, &curLLegHP, &curRLegHP}) SkillLimb(*limb, damage, numOfDeadPart);
  SetCurTotalHP(MinusFloor0(curTotalHP(), damage));
  if (!isDead()) return;
  if (zombieSbApEffControl) zombieSbApEffControl->DeActiveEffect();
  Dead(ZombiePart::None, skill, AnimStrength::Normal);
}

void ZombieBurstWalker::OnDeadStep() {
  ZombieStateManager& manager = *stateManager();
  const bool first = EnterDead();
  if (first) manager.prevState = ZombieState::Dead;
  // The order matters: DespawnIfBurst must be asked on each dead frame, whereas the modifier's
  // explosion gets its chance on the first one only, and not if the walker has just despawned.
  if (!DespawnIfBurst() && first) ExplodeIfModFires();
}

// ---- boomer ----

void ZombieBoomer::CacheStateManager() { SetStateManager<ZombieBoomerStateManager>(); }

// Stands in front of an obstacle that is still up. stopbyobstacle keeps IdleStep from walking on
// until ObstacleDown clears it.
void ZombieBoomer::AttackObstacle(ObstacleBase& obstacle) {
  if (obstacle.State == ObstacleState::Down) return;
  stopbyobstacle = true;
  curObs = &obstacle;
  obstacle.AddToStuckList(*this);
  // The walker changes from a moving agent into an obstacle that others must walk round.
  // Navigation is paused while the agent is still enabled.
  if (navObstacle) navObstacle->SetEnabled(true);
  PauseNavigation();
  if (navAgent) navAgent->SetEnabled(false);
  Idle();
}

void ZombieBoomer::ObstacleDown() {
  ZombieBurstWalker::ObstacleDown();
  stopbyobstacle = false;
}

// Lets the death animation play out before the burst. Calls for a walker that is not dying, or
// whose end is already under way, are ignored.
void ZombieBoomer::DeadDone(float animationLength) {
  if (livingState != ZombieLivingState::ZOMBIE_DYING || isDestroying) return;
  timeDestroying = animationLength;
  float extra = 0.0f;
  if (beingSlow) {
    const ZombieServices& battle = ZombieServices::Current();
    const float left = battle.RageTime() - battle.RageTimeSpent();
    // During slow motion the corpse also waits for the rest of it: with a rage time of 10 s and 4
    // s spent, 6 s are added to the animation's length. A remainder of zero, below zero or of the
    // full length adds nothing.
    extra = left > 0.0f && left < battle.RageTime() ? left : 0.0f;
  }
  AutoDestroy(extra + animationLength);
}

// Shared by boomer and toad. Reaching the player comes first, even during a wait; then the wait
// runs down while the walker turns to the player; only then does it walk again, unless an obstacle
// holds it.
void ZombieBurstWalker::IdleStep(ZombieStateManager& manager, bool reached, float timeStep) {
  // The first idle frame after appearing drops the wait that the boomer's appear state sets, so it
  // starts at once.
  if (manager.prevState == ZombieState::Appear) {
    ResumeNavigation();
    moveDelay = 0.0f;
    manager.prevState = ZombieState::Idle;
  }
  if (reached) {
    OnPlayerReached(timeStep);
  } else if (moveDelay > 0.0f) {
    moveDelay -= timeStep;
    RotateTowardsPlayer(timeStep, true);
  } else if (IsSafeToChangeState() && !stopbyobstacle) {
    ResumeNavigation();
    if (IsMovable()) {
      Move();
      OnStartMoving();
    }
  }
}

// Returns true only when the walker really moved on this frame; the toad needs that to know
// whether its height must be written again. Without a stopWait the old moveDelay stays.
bool ZombieBurstWalker::MoveStep(bool reached, float timeStep, std::optional<float> stopWait) {
  if (reached) {
    OnPlayerReached(timeStep);
    return false;
  }
  if (IsSafeToChangeState() && IsStopable(timeStep)) {
    Idle();
    PauseNavigation();
    if (stopWait) moveDelay = *stopWait;
    return false;
  }
  UpdateNavigation(false, timeStep, true);
  return true;
}

void ZombieBoomer::OnStartMoving() { stopDelay = -std::numeric_limits<float>::infinity(); }

void ZombieBoomer::ZombieUpdate(float timeStep) {
  ZombieStateManager& manager = *stateManager();
  const ZombieServices::TargetPoint target = ZombieServices::Current().TargetPositionZombie();
  const float distance = hm::Vector3::Distance(transform()->position(), target.position);
  const bool reached = WithinReach(distance, alphaDistance, target.radius);
  switch (manager.currentState) {
    case ZombieState::Idle: IdleStep(manager, reached, timeStep); break;
    case ZombieState::Move:
      // A paused animation sets the speed to 0 but still runs the step, so reaching the player is
      // noticed all the same.
      SetNavigationMaxSpeed(isAnimPause ? 0.0f : moveSpeed);
      MoveStep(reached, timeStep, MOVE_DELAY_PERIOD);
      break;
    case ZombieState::Attack: RotateTowardsPlayer(timeStep, true); break;
    case ZombieState::Dead: OnDeadStep(); break;
    case ZombieState::BeHit:
    case ZombieState::Appear:
      // Set on each frame of these states, so the 0.2 s wait begins to run down only when the
      // walker is idle again.
      PauseNavigation();
      moveDelay = 0.2f;
      break;
    default: break;
  }
}

// ---- toad ----

ZombieToad::ZombieToad() : curve(DefaultHop()) {}

void ZombieToad::CacheStateManager() { SetStateManager<ZombieToadStateManager>(); }

void ZombieToad::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  ZombieBurstWalker::ReadProperties(props, ctx);
  if (const auto it = props.find("curve"); it != props.end()) {
    std::string error;
    // An unreadable curve is logged and leaves the hop from the constructor in place.
    if (auto read = hm::AnimationCurve::FromJson(*it, &error)) {
      curve = std::move(*read);
    } else {
      hm::LogError("toad " + ctx.source() + ": hop curve unreadable (" + error + "); the default hop");
    }
  }
  if (const auto it = props.find("myShadow"); it != props.end() && it->is_string()) ctx.ResolveRef(*it, myShadow);
}

// Returns true only when the speed changed. Differences below 0.001 are ignored, so the agent is
// not written anew on each frame.
bool ZombieToad::SetNavigationMaxSpeed(float maxSpeed) {
  if (!navAgent || std::abs(navAgent->speed() - maxSpeed) < 0.001f) return false;
  navAgent->SetSpeed(maxSpeed);
  const hm::Vector3 v = navAgent->velocity();
  const float length = v.Magnitude();
  // Cuts the present velocity too, so the toad does not glide on above the new limit: moving at 3
  // with a limit of 1 is scaled by a third, and a limit of 0 stops it.
  if (length > maxSpeed && length > 0.0f) navAgent->SetVelocity(v * (maxSpeed / length));
  navAgent->SetRadius(AGENT_RADIUS());
  navAgent->SetAcceleration(kAcceleration);
  return true;
}

void ZombieToad::ApplyHop(float h) {
  if (myShadow) {
    hm::Transform* shadowAt = myShadow->transform();
    const hm::Vector3 local = shadowAt->localPosition();
    // In the toad's own units, so that a squat (scaled) toad's shadow stays on the ground too.
    const float scaleY = transform()->localScale().y;
    // Takes the hop's height off again, because the shadow moves with the toad. At scale 0.5 the
    // local offset doubles to cover the same world distance; a scale of 0 or less counts as 1.
    shadowAt->SetLocalPosition({local.x, (kShadowLift - h) / (scaleY > 0.0f ? scaleY : 1.0f), local.z});
  }
  const hm::Vector3 at = transform()->position();
  // Only the height is replaced, so x and z stay where navigation put them.
  transform()->SetPosition({at.x, h, at.z});
}

// Starts the curve from its beginning with a new random height between 0.5 and 1.5, so hops
// differ.
void ZombieToad::BeginHop() {
  timeJump = 0.0f;
  height = hm::Random::Engine().Range(0.5f, 1.5f);
}

// Ends the hop at its start position, over the explorer's ground, so the toad does not hang in the
// air while the obstacle holds it.
void ZombieToad::AttackObstacle(ObstacleBase& obstacle) {
  ZombieBurstWalker::AttackObstacle(obstacle);
  timeJump = 0.0f;
  ApplyHop(HopHeight(0.0f, explorer ? explorer->position().y : transform()->position().y));
}

// The obstacle is forgotten unless an attack is still running. The locks are released before Move
// is called.
void ZombieToad::ObstacleDown() {
  ZombieStateManager* manager = stateManager();
  if (!manager || manager->currentState != ZombieState::Attack) curObs = nullptr;
  if (manager) manager->UnLockAll();
  Move();
  stopbyobstacle = false;
}

// Bursts on the next frame without playing out the animation, whose length is only recorded; the
// boomer waits for it.
void ZombieToad::DeadDone(float animationLength) {
  if (livingState != ZombieLivingState::ZOMBIE_DYING || isDestroying) return;
  timeDestroying = animationLength;
  AutoDestroy(0.0f);
}

void ZombieToad::ZombieUpdate(float timeStep) {
  ZombieStateManager& manager = *stateManager();
  const ZombieServices::TargetPoint target = ZombieServices::Current().TargetPositionZombie();
  const float distance = hm::Vector3::Distance(transform()->position(), target.position);
  const bool reached = WithinReach(distance, alphaDistance, target.radius);
  switch (manager.currentState) {
    // The wait is counted down, so a toad that flinched by itself hops on again.
    case ZombieState::Idle: IdleStep(manager, reached, timeStep); break;
    case ZombieState::Move: {
      float hop = transform()->position().y;
      // While the animation is paused timeJump stands still, so the hop later goes on from the
      // same point.
      if (isAnimPause) {
        SetNavigationMaxSpeed(0.0f);
      } else {
        SetNavigationMaxSpeed(moveSpeed);
        timeJump += timeStep;
        hop = HopHeight(timeJump, explorer ? explorer->position().y : 0.0f);
        ApplyHop(hop);
      }
      // The walk follows the explorer over the ground; the hop keeps the height.
      if (MoveStep(reached, timeStep, std::nullopt)) ApplyHop(hop);
      break;
    }
    case ZombieState::Attack: RotateTowardsPlayer(timeStep, true); break;
    case ZombieState::BeHit:
      PauseNavigation();
      moveDelay = 0.2f;
      break;
    case ZombieState::Dead: OnDeadStep(); break;
    case ZombieState::Appear:
    case ZombieState::Stand: PauseNavigation(); break;
    default: break;
  }
}

}  // namespace VIrizuzu
