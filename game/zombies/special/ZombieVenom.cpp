/*
 * Steps a venom spitter through the states of a shared walking state manager. Each physics step
 * ZombieUpdate measures whether the player is reached and whether a way point is, then hands Idle
 * and Move to their own methods. A walk that comes within spitting range stops in Idle, which
 * starts the throw, and ThrowDone launches the pooled projectile. Death skips any long clip:
 * DeadEffect deals the burst's damage and the body despawns in the same branch. The wait at way
 * points and the pause before walking are kept in fields between steps.
 */
#include "game/zombies/special/ZombieVenom.h"

#include <nlohmann/json.hpp>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/nav/NavAgent.h"
#include "game/world/SoundManager.h"
#include "game/zombies/Victim.h"
#include "game/zombies/ZombieServices.h"
#include "game/zombies/ZombieWalk.h"
#include "game/zombies/ZombieWalkStateManager.h"
#include "game/world/EffectPoolManager.h"
#include "game/zombies/kinds/ObstacleBase.h"
#include "game/zombies/kinds/ZombiePoolManager.h"
#include "game/zombies/special/OBThrowByZombie.h"

namespace VIrizuzu {
namespace {

// Vectors shorter than 1e-5 give a zero vector instead of a division by almost nothing, so callers
// must be ready for a direction of no length.
hm::Vector3 Direction(const hm::Vector3& v) {
  const float length = v.Magnitude();
  return length > 1e-5f ? v / length : hm::Vector3{};
}

// Walkers are measured at their feet: a body leaning away still stands in the burst.
hm::Vector3 BurstPosition(const ZombieBase& zombie) {
  if (dynamic_cast<const ZombieWalk*>(&zombie)) {
    if (const hm::Transform* feet = zombie.transform()->Find(ZombieWalk::kFeetBone)) return feet->position();
  }
  return zombie.transform()->position();
}

}  // namespace

// A property that is absent or of the wrong type leaves the field's default, such as a distance of
// 4.
void ZombieVenom::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  ZombieSpecialWalker::ReadProperties(props, ctx);
  if (const auto it = props.find("mouth"); it != props.end() && it->is_string()) ctx.ResolveRef(*it, mouth);
  if (const auto it = props.find("effectVenom"); it != props.end() && it->is_string()) effectVenom = *it;
  if (const auto it = props.find("distance"); it != props.end() && it->is_number()) distance = it->get<float>();
  if (const auto it = props.find("explosionrange"); it != props.end() && it->is_number()) explosionrange = *it;
}

void ZombieVenom::CacheStateManager() { SetStateManager<ZombieWalkStateManager>(); }

// Replaces the base step without calling it, so moveSpeed is not set to 1 here. It readies one
// pooled instance of the spit effect, if one is named.
void ZombieVenom::InitFirstStep() {
  if (effectVenom.empty()) return;
  if (EffectPoolManager* effects = EffectPoolManager::instance()) effects->InitEff(effectVenom, 1);
}

// Tube and container jumps share one clip; a type not listed here plays no appearance.
AnimAppearType ZombieVenom::PlayedAppearance(AppearanceType appearance) {
  switch (appearance) {
    case AppearanceType::ClimbUp: return AnimAppearType::ClimbUp;
    case AppearanceType::Falldown: return AnimAppearType::FallDown;
    case AppearanceType::Jump: return AnimAppearType::JumpLeft;
    case AppearanceType::CreepOut: return AnimAppearType::CreepOut;
    case AppearanceType::Jump_Window_1: return AnimAppearType::Jump_Window1;
    case AppearanceType::Jump_Window_2: return AnimAppearType::Jump_Window2;
    case AppearanceType::Jump_Window_3: return AnimAppearType::Jump_Window3;
    case AppearanceType::Jump_Window_4: return AnimAppearType::Jump_Window4;
    case AppearanceType::Jump_Tube:
    case AppearanceType::Jump_Container: return AnimAppearType::Jump_Tube;
    case AppearanceType::Jump_Lancan: return AnimAppearType::Jump_Lancan;
    default: return AnimAppearType::None;
  }
}

bool ZombieVenom::StartAction(AppearanceType appearance, const hm::Vector3& position, float headingDegrees) {
  return StartWalking(appearance, position, headingDegrees, PlayedAppearance(appearance), true);
}

void ZombieVenom::ChooseDestination() {
  if (!navAgent) return;
  navAgent->SetDestination(curBehavior == ZombieBehavior::Move ? ShuffledTarget() : ShuffledDestination());
}

// The agent is warped along with the transform, so that it does not go on navigating from the old
// place.
void ZombieVenom::Teleport(const hm::Vector3& position) {
  if (navAgent) navAgent->Warp(position);
  transform()->SetPosition(position);
}

// Passes the pace on to navigation too, since the agent moves by its own maximum speed.
void ZombieVenom::SetMoveSpeed(float speed) {
  ZombieSpecialWalker::SetMoveSpeed(speed);
  SetNavigationMaxSpeed(speed);
}

void ZombieVenom::CallOnMissPartChange() {
  ResumeNavigation();
  ZombieSpecialWalker::CallOnMissPartChange();
}

// A zombie that has lost a part no longer spits. The range is compared in squares to spare a root:
// at a distance of 4 the limit is 16, so an offset of (3, 0, 2), which gives 13, is inside, while
// exactly 4 away is not.
bool ZombieVenom::CanThrow() const {
  const hm::SceneObject* player = ZombieServices::Current().PlayerObject();
  if (!player || misspart != ZombiePart::None) return false;
  return InRange((player->transform()->position() - transform()->position()).SqrMagnitude(), distance);
}

void ZombieVenom::ThrowDone() {
  ZombieSpecialWalker::ThrowDone();
  if (effectVenom.empty()) return;
  EffectPoolManager* effects = EffectPoolManager::instance();
  hm::SceneObject* spit = effects ? effects->SpawnEff(effectVenom) : nullptr;
  auto* thrown = spit ? spit->GetComponent<OBThrowByZombie>() : nullptr;
  // With no effect name, no pool or no throwing component the throw still ends in the base class,
  // but nothing is launched.
  if (!thrown) return;
  thrown->Create(this, 0);
  if (!mouth && !warnedMouth_) {
    hm::LogError("venom zombie: its template has no mouth; it spits from its head height");
    warnedMouth_ = true;
  }
  const hm::Vector3 from = mouth ? mouth->transform()->position() : transform()->position() + hm::Vector3{0, 1.6f, 0};
  // The spit must be at the mouth before it is turned and thrown, because a pooled object may lie
  // where it was last used.
  spit->transform()->SetPosition(from);
  hm::SceneObject* player = ZombieServices::Current().PlayerObject();
  if (player) {
    const hm::Vector3 toward = Direction(player->transform()->position() - transform()->position());
    // A zero direction, when both stand on the same spot, would give no valid facing, so the spit
    // keeps its own.
    if (toward.Magnitude() > 0.0f) spit->transform()->SetForward(toward);
  }
  // The damage is set before the launch, so the spit carries this zombie's value from the start of
  // its flight.
  thrown->damage = damage;
  thrown->ZombieThrow(from, ZombieServices::Current().TargetPositionZombie().position + hm::Vector3{0, 1.0f, 0});
}

// Only chooses the victims and harms none of them, so the whole list is settled before the first
// one burns.
std::vector<ZombieVenom::BurstHit> ZombieVenom::BurstList(const std::vector<ZombieBase*>& zombies,
                                                          const hm::Vector3& at, float range, const ZombieBase* self) {
  std::vector<BurstHit> hits;
  for (ZombieBase* zombie : zombies) {
    if (!zombie || zombie == self || !zombie->IsInitialized() || zombie->isDead() || zombie->isDeadAlready ||
        zombie->IsBoss()) {
      continue;
    }
    // A zombie exactly at the range is spared: with a range of 3, one at 2.9 burns and one at 3.0
    // does not.
    if (hm::Vector3::Distance(BurstPosition(*zombie), at) >= range) continue;
    // A policeman takes half of its total health, rounded down, so 301 gives 150; the others take
    // all of it.
    const int32_t fire = zombie->ZOMBIE_TYPE() == ZombieModel::Policeman ? zombie->totalHP / 2 : zombie->totalHP;
    // The size is read before the new hit is added: the first three see 0, 1 and 2 and fall as
    // ragdolls, and the fourth sees 3 and does not. This caps the physics cost of one burst.
    hits.push_back({zombie, fire, static_cast<int32_t>(hits.size()) < kRagdollsPerBurst});
  }
  return hits;
}

void ZombieVenom::DeadEffect() {
  const hm::Vector3 at = transform()->position();
  if (hm::World* world = hm::World::Current()) {
    if (auto* pool = world->FindObjectOfType<ZombiePoolManager>()) {
      // Works on a copy of the pool's list, so that zombies dying in the loop below may change the
      // pool without upsetting the iteration.
      std::vector<ZombieBase*> spawned;
      for (const hm::Ref<ZombieBase>& z : pool->zombiesSpawned) spawned.push_back(z.Get());
      for (const BurstHit& hit : BurstList(spawned, at, explosionrange, this)) {
        hit.zombie->BeHitSkill(ZombiePart::None, AnimSkill::Fire, hit.damage, at,
                               Direction(hit.zombie->transform()->position() - at), Skill_Type::FireEnvir, hit.ragdoll,
                               nullptr, nullptr, false, false);
      }
    }
  }
  ZombieServices& battle = ZombieServices::Current();
  // The player is hurt only inside the burst's range, while the victim on the next line is hurt
  // without a distance test.
  if (hm::Vector3::Distance(battle.TargetPositionZombie().position, at) < explosionrange) battle.PlayerBeHitBy(damage, ZOMBIE_TYPE(), this, nullptr);
  if (Victim* victim = battle.BattleVictim()) victim->DecreaseHP(damage, this);
}

// Called on every step spent at a way point. Without a loop the behaviour is finished and the next
// one applies. With one, the first call at 20 seconds sets the timer to 25 and stands the zombie
// still, later calls do nothing, and the first call past 25 clears the timer and moves on. Zero
// marks that no wait is running.
void ZombieVenom::HandleTargetReached() {
  if (loopPos.empty()) {
    EndActionEffect();
    ApplyNextBehavior();
    return;
  }
  const float now = hm::Time::time();
  if (timemovetonextpos == 0.0f) {
    timemovetonextpos = now + 5.0f;
    Idle();
    PauseNavigation();
  } else if (now > timemovetonextpos) {
    timemovetonextpos = 0.0f;
    MoveNextPos();
  }
}

void ZombieVenom::ZombieUpdate(float timeStep) {
  ZombieStateManager& manager = *stateManager();
  const ZombieServices::TargetPoint target = ZombieServices::Current().TargetPositionZombie();
  // Distances are taken from the explorer where there is one, otherwise from the body itself.
  const hm::Vector3 from = explorer ? explorer->position() : transform()->position();
  const bool reached = hm::Vector3::Distance(from, target.position) < target.radius;
  const bool arrived = curBehavior == ZombieBehavior::Move && explorer &&
                       hm::Vector3::Distance(explorer->position(), CurTargetPos) < 1.1f * curTargetPosRadius;
  switch (manager.currentState) {
    case ZombieState::Idle: OnIdle(timeStep, reached, arrived); break;
    case ZombieState::Move: OnMove(timeStep, reached, arrived); break;
    case ZombieState::Attack: {
      // The victim comes first when the behaviour is to attack it. A zombie held by an obstacle
      // does not turn towards the player.
      const bool victimAttack = curBehavior == ZombieBehavior::Attack && curVictim;
      if (victimAttack) {
        RotateTowardsVictim(timeStep, true);
      } else if (!HeldByObstacle()) {
        RotateTowardsPlayer(timeStep, true);
      }
      break;
    }
    case ZombieState::BeHit:
    case ZombieState::Appear:
      PauseNavigation();
      // Renewed on every step of these states, so the full 0.2 seconds still lie ahead when Idle
      // begins to count them down.
      moveDelay = 0.2f;
      break;
    case ZombieState::ChangeState:
      // Lying down it needs a long, low box.
      if (manager.currentStateManager == StateManagerID::Crawl) {
        if (auto* box = sceneObject()->GetComponent<hm::BoxCollider>()) box->SetSize({1.0f, 2.0f, 2.5f});
      }
      break;
    case ZombieState::Throw:
      RotateTowardsPlayer(timeStep, true);
      StopNavigation();
      break;
    case ZombieState::Dead:
      // Marking prevState is what makes EnterDead return false on any later dead step.
      if (EnterDead()) manager.prevState = ZombieState::Dead;
      // A death by ice or an instant kill removes the body without the venom burst, so nobody near
      // it is hurt.
      if (!DespawnIfBurst()) {
        DeadEffect();
        if (EffectPoolManager* effects = EffectPoolManager::instance()) {
          if (hm::SceneObject* burst = effects->SpawnEff(kBurstEffect)) burst->transform()->SetPosition(transform()->position());
        }
        if (SoundManager* sounds = SoundManager::Live()) sounds->ZombieExplosivePart(partDead);
        // Comes last, because the burst, its effect and its sound still read this body's position
        // and dead part.
        Despawn(false);
      }
      break;
    default: break;
  }
}

// The order of the tests is the order of priority: obstacle or victim, way point, reaching the
// player, spitting, waiting, then walking. Standing zombies and AR bonus ones stop before all of
// these.
void ZombieVenom::OnIdle(float timeStep, bool reached, bool arrived) {
  ZombieStateManager& manager = *stateManager();
  if (manager.prevState == ZombieState::Appear) {
    ResumeNavigation();
    manager.prevState = ZombieState::Idle;
  }
  if (curBehavior == ZombieBehavior::Stand || isARBonus) return;
  if (HeldByObstacle() || (curBehavior == ZombieBehavior::Attack && curVictim)) {
    // The lock keeps a new attack from starting over one that has not finished.
    if (!manager.IsLock()) Attack(ZombieServices::Current().PlayerObject(), ZombieModel::None);
  } else if (arrived) {
    HandleTargetReached();
  } else if (reached) {
    OnPlayerReached(timeStep);
  } else if (IsSafeToChangeState() && CanThrow()) {
    // Tested before moveDelay, so the pause set by OnMove does not hold back the spit.
    Throw();
    UpdateNavigation(true, timeStep, true);
    PauseNavigation();
  } else if (moveDelay > 0.0f) {
    // Counts down by the physics step: a delay of 1.0 at 0.02 per step lasts about 50 steps, with
    // the zombie turning to the player meanwhile.
    moveDelay -= timeStep;
    RotateTowardsPlayer(timeStep, true);
  } else if (IsSafeToChangeState()) {
    ResumeNavigation();
    if (IsMovable()) Move();
  }
}

void ZombieVenom::OnMove(float timeStep, bool reached, bool arrived) {
  // Set on each step, so a paused animation holds the body still and the pace returns by itself
  // afterwards.
  SetNavigationMaxSpeed(isAnimPause ? 0.0f : moveSpeed);
  if (reached) {
    OnPlayerReached(timeStep);
  } else if (IsSafeToChangeState() && (CanThrow() || IsStopable(timeStep))) {
    // Does not throw from the walk: it stands first, and the next Idle step makes the throw. If it
    // stopped for being stuck instead, moveDelay keeps it from walking straight on.
    Idle();
    PauseNavigation();
    moveDelay = MOVE_DELAY_PERIOD;
  } else if (arrived) {
    HandleTargetReached();
  } else {
    UpdateNavigation(false, timeStep, true);
  }
}

}  // namespace VIrizuzu
