/*
 * Drives a walker that throws flasks from a small reused set and can be swapped for a half body
 * when it bursts. ZombieUpdate picks a handler by state; OnMove looks for a clear line and stops,
 * OnIdle starts the throw, and two AttackDone calls then put the flask in the hand and release it.
 * attackStep and indexPoison tie these steps together, so a hit or death has to drop or hide the
 * flasks. With attackAfterAppear set it throws from its spot, and the code here that would resume
 * its navigation is skipped.
 */
#include "game/zombies/special/ZombieScientist.h"

#include <nlohmann/json.hpp>

#include "engine/assets/Template.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/NavObstacle.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/pool/ObjectPool.h"
#include "engine/render/Camera.h"
#include "game/zombies/FastCollider.h"
#include "game/zombies/ZombieRagdoll.h"
#include "game/zombies/ZombieServices.h"
#include "game/zombies/ZombieSpecialStateManagers.h"
#include "game/world/EffectPoolManager.h"
#include "game/zombies/special/OBThrowByZombie.h"

namespace VIrizuzu {
namespace {

// A missing key or a value that is not a string gives the fallback. ReadProperties passes the
// field's own value, so such a key leaves the field as it was.
std::string ReadText(const nlohmann::json& props, const char* key, const std::string& fallback) {
  const auto it = props.find(key);
  return it != props.end() && it->is_string() ? it->get<std::string>() : fallback;
}

void Preload(const std::string& path, int32_t count) {
  if (path.empty()) return;
  if (EffectPoolManager* effects = EffectPoolManager::instance()) effects->InitOneTime(path, count);
}

}  // namespace

void ZombieScientist::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  ZombieSpecialWalker::ReadProperties(props, ctx);
  if (const auto it = props.find("distance"); it != props.end() && it->is_number()) distance = it->get<float>();
  boomExplore = ReadText(props, "boomExplore", boomExplore);
  poisonExplore = ReadText(props, "poisonExplore", poisonExplore);
  for (const auto& [key, ref] : {std::pair{"leftHand", &leftHand}, {"FullModel", &FullModel}, {"HalfModel", &HalfModel}}) {
    if (const auto it = props.find(key); it != props.end() && it->is_string()) ctx.ResolveRef(*it, *ref);
  }
}

void ZombieScientist::Awake() {
  ZombieSpecialWalker::Awake();
  Preload(boomExplore, 5);
  Preload(poisonExplore, 3);
}

void ZombieScientist::CacheStateManager() { SetStateManager<ZombieScientistStateManager>(); }

// Gives null for an index out of range, a flask object that is gone, or one without the throw
// component. Callers rely on this check instead of indexing goPoisons themselves.
OBThrowByZombie* ZombieScientist::Flask(int32_t index) const {
  if (index < 0 || index >= static_cast<int32_t>(goPoisons.size())) return nullptr;
  hm::SceneObject* flask = goPoisons[static_cast<std::size_t>(index)].Get();
  return flask ? flask->GetComponent<OBThrowByZombie>() : nullptr;
}

void ZombieScientist::MakeFlasks() {
  // References to destroyed flasks are dropped first, so a list holding nothing but dead ones
  // counts as empty and is filled again. If any flask survives, the set is reused as it is.
  std::erase_if(goPoisons, [](const hm::Ref<hm::SceneObject>& f) { return !f; });
  if (!goPoisons.empty()) return;
  const auto source = hm::Template::Load(kPoisonTemplate);
  if (!source) {
    // Static, so the message is logged once for all scientists, unlike warnedModels_, which is
    // kept per scientist.
    static bool warned = false;
    if (!warned) hm::LogError(std::string("scientist: no flask template \"") + kPoisonTemplate + "\"; it throws nothing");
    warned = true;
    return;
  }
  for (int32_t i = 0; i < NUMBER_OF_POISON; ++i) {
    hm::SceneObject* flask = source->Instantiate(*hm::World::Current());
    if (!flask) continue;
    flask->transform()->SetLocalScale(transform()->localScale());
    // Flasks wait inactive until they are needed.
    flask->SetActive(false);
    goPoisons.emplace_back(flask);
  }
}

bool ZombieScientist::StartAction(AppearanceType appearance, const hm::Vector3& position, float headingDegrees) {
  // Appearances other than ClimbUp are treated as Normal before the base sees them.
  if (appearance != AppearanceType::Normal && appearance != AppearanceType::ClimbUp) appearance = AppearanceType::Normal;
  if (!ZombieBase::StartAction(appearance, position, headingDegrees)) return false;
  // Sight, throw step and models are put back to their starting values here, so a scientist
  // started again does not carry on a half-finished throw or keep its burst body.
  isSeePlayer = false;
  MakeFlasks();
  hasPoison = false;
  attackStep = 0;
  if (FullModel) FullModel->SetActive(true);
  if (HalfModel) HalfModel->SetActive(false);
  if ((!FullModel || !HalfModel) && !warnedModels_) {
    hm::LogError("scientist: its template lacks its full or half model; the burst swaps nothing for it");
    warnedModels_ = true;
  }
  Appear(appearance == AppearanceType::ClimbUp ? AnimAppearType::ClimbUp : AnimAppearType::None);
  InitNavigation();
  // Follows InitNavigation because this override also sends the speed to navigation.
  SetMoveSpeed(originalSpeed);
  willStartAction = false;
  livingState = ZombieLivingState::ZOMBIE_LIVING;
  return true;
}

void ZombieScientist::InitNavigation() {
  if (!attackAfterAppear) {
    ZombieSpecialWalker::InitNavigation();
    return;
  }
  // Throwing from where it appeared: the explorer stays at its feet and never walks.
  if (!BorrowExplorer(transform()->position())) return;
  // navAgent is used unchecked, so a true result from BorrowExplorer has to mean that an agent is
  // present.
  navAgent->SetStopped(true);
  isNavMoving = false;
}

void ZombieScientist::ChooseDestination() {
  if (navAgent) navAgent->SetDestination(OriginalDestination());
}

void ZombieScientist::SetMoveSpeed(float speed) {
  ZombieSpecialWalker::SetMoveSpeed(speed);
  SetNavigationMaxSpeed(speed);
}

void ZombieScientist::CallOnMissPartChange() {
  // A scientist throwing from its spot must not be set walking by the loss of a part.
  if (!attackAfterAppear) ResumeNavigation();
  ZombieSpecialWalker::CallOnMissPartChange();
}

// With attackAfterAppear set, neither range nor sight matters. Otherwise it needs a player within
// `distance` of the body and an earlier sighting; InRange is handed the squared length, which
// spares a square root.
bool ZombieScientist::CanThrow() const {
  if (attackAfterAppear) return true;
  const hm::SceneObject* player = ZombieServices::Current().PlayerObject();
  if (!player) return false;
  const hm::Vector3 d = player->transform()->position() - transform()->position();
  return InRange(d.SqrMagnitude(), distance) && isSeePlayer;
}

void ZombieScientist::ThrowPoison() {
  if (ZombieStateManager* manager = stateManager()) manager->Throw(AnimAttackType::Throw_Poison);
}

// lastTimeCheckSeePlayer holds the time before which no new test is made, not the time of the last
// one: a test at 10 s stores 10 + kSightPeriod, and calls up to that moment return at once. The
// range argument is ignored.
void ZombieScientist::CheckSeePlayer(float /*range*/) {
  const float now = hm::Time::time();
  if (now <= lastTimeCheckSeePlayer) return;
  lastTimeCheckSeePlayer = now + kSightPeriod;
  isSeePlayer = !isBehindWall(kSightRadius);
}

// Sweeps a sphere from the main camera to the head against the wall layer alone, so a gap narrower
// than the sphere counts as blocked. Without a camera the answer is false, which CheckSeePlayer
// turns into a sighting.
bool ZombieScientist::isBehindWall(float radius) const {
  const hm::Camera* camera = hm::Camera::main();
  if (!camera) return false;
  const hm::Vector3 from = camera->transform()->position();
  const hm::Vector3 head = headCollider ? headCollider->transform()->position()
                                        : transform()->position() + hm::Vector3{0.0f, 1.6f, 0.0f};
  const hm::Vector3 toward = head - from;
  const float length = toward.Magnitude();
  // Avoids dividing by zero when the camera is exactly at the head.
  if (length <= 0.0f) return false;
  hm::RaycastHit hit;
  return hm::Physics::SphereCast(from, radius, toward / length, hit, length, 1u << kWallLayer);
}

void ZombieScientist::RotateTowardsPlayer(float timeStep, bool useRigidBody) {
  (void)useRigidBody;
  hm::Vector3 toward = OriginalDestination() - transform()->position();
  // Turning stays level, so a player above or below does not tilt the body.
  toward.y = 0.0f;
  if (toward.Magnitude() <= 0.0f) return;
  // Within 5 degrees it leaves the facing alone. Beyond that, each step covers 10 * timeStep of
  // the remaining angle: at 0.02 s that is a fifth, so 50 degrees off turns by 10.
  if (hm::Vector3::Angle(transform()->forward(), toward) <= 5.0f) return;
  const hm::Quaternion turned =
      hm::Quaternion::Slerp(transform()->rotation(), hm::Quaternion::LookRotation(toward), 10.0f * timeStep);
  // The explorer gets the same rotation, keeping it and the body facing the same way.
  if (explorer) explorer->SetRotation(turned);
  transform()->SetRotation(turned);
}

// Each throw takes two calls: the first puts the flask in the hand, the second lets it go. The
// step advances even when there is no flask, so the sequence cannot stick.
void ZombieScientist::AttackDone() {
  if (attackStep == 0) {
    PreparePoison();
    attackStep = 1;
  } else {
    ShootPoison();
    attackStep = 0;
  }
}

void ZombieScientist::PreparePoison() {
  OBThrowByZombie* flask = Flask(indexPoison);
  if (!flask) return;
  hm::Transform* hand = leftHand ? leftHand->transform() : nullptr;
  if (!hand && !warnedHand_) {
    hm::LogError("scientist: its template has no left hand; the flask is held at its root");
    warnedHand_ = true;
  }
  hm::Transform* body = flask->transform();
  // Parenting comes before the local position and rotation, which are relative to the hand.
  body->SetParent(hand ? hand : transform(), false);
  body->SetLocalPosition(poisonPos);
  body->SetLocalRotation(hm::Quaternion::Identity());
  flask->Create(this, static_cast<int32_t>(rightAimBoss));
  hasPoison = true;
}

void ZombieScientist::ShootPoison() {
  if (OBThrowByZombie* flask = Flask(indexPoison)) {
    // Detached before the throw, so the hand's further movement no longer carries the flask.
    flask->transform()->SetParent(nullptr);
    const hm::Vector3 target = ZombieServices::Current().TargetPositionZombie().position;
    // When the scientist stands more than kFlatThrowHeight above the target, amountY is set to
    // zero.
    if (transform()->position().y - target.y > kFlatThrowHeight) flask->amountY = 0.0f;
    flask->damage = damage;
    flask->ZombieThrow(flask->transform()->position(), target + hm::Vector3{0.0f, 1.0f, 0.0f});
  }
  // Moves to the next flask even if this one was missing, and wraps: with three flasks, index 2
  // gives (2 + 1) % 3 = 0. The empty check prevents a modulo by zero.
  if (!goPoisons.empty()) indexPoison = (indexPoison + 1) % static_cast<int32_t>(goPoisons.size());
  hasPoison = false;
}

// Acts only between the two AttackDone calls. Clearing attackStep makes repeated calls during
// BeHit do nothing, and the next throw starts from PreparePoison again with the same index.
void ZombieScientist::DropPoison() {
  if (attackStep <= 0) return;
  attackStep = 0;
  if (OBThrowByZombie* flask = Flask(indexPoison)) flask->Drop();
}

// Covers the whole set, including flasks already thrown, so those vanish too when the scientist
// dies.
void ZombieScientist::HideAllPoisions() {
  for (std::size_t i = 0; i < goPoisons.size(); ++i) {
    OBThrowByZombie* flask = Flask(static_cast<int32_t>(i));
    if (!flask) continue;
    flask->sceneObject()->SetActive(false);
    flask->OBDead();
  }
}

void ZombieScientist::SetSlowMotion(float animationSpeed) {
  ZombieSpecialWalker::SetSlowMotion(animationSpeed);
  if (!Flask(indexPoison)) return;
  for (std::size_t i = 0; i < goPoisons.size(); ++i) {
    // Thrown flasks are slowed as well, to keep pace with the scientist; ResumeSlowMotion sets
    // them back to 1.
    if (OBThrowByZombie* flask = Flask(static_cast<int32_t>(i))) flask->speedTweener = animationSpeed;
  }
}

void ZombieScientist::ResumeSlowMotion() {
  ZombieSpecialWalker::ResumeSlowMotion();
  if (!Flask(indexPoison)) return;
  for (std::size_t i = 0; i < goPoisons.size(); ++i) {
    if (OBThrowByZombie* flask = Flask(static_cast<int32_t>(i))) flask->speedTweener = 1.0f;
  }
}

void ZombieScientist::ExploseAfter(float wait) {
  // The lambda captures nothing and takes its values as parameters, because a coroutine copies
  // parameters into its own frame while captures would die with the temporary lambda. The
  // reference is tested after the wait, since the scientist may be gone by then.
  StartRoutine([](hm::Ref<ZombieScientist> self, float seconds) -> hm::Routine {
    co_await hm::WaitSeconds(seconds);
    if (self) self->Burst();
  }(hm::Ref<ZombieScientist>(this), wait));
}

void ZombieScientist::Burst() {
  const hm::Vector3 scale = transform()->lossyScale();
  if (!boomExplore.empty()) {
    EffectPoolManager* effects = EffectPoolManager::instance();
    if (hm::SceneObject* burst = effects ? effects->SpawnEff(boomExplore) : nullptr) {
      // Our effects are made at world size: the burst grows with the scientist only.
      burst->transform()->SetLocalScale(scale);
      // Raised by half the x scale: at scale 1.2 the effect sits 0.6 above the root.
      burst->transform()->SetPosition(transform()->position() + hm::Vector3{0.0f, 0.5f * scale.x, 0.0f});
    }
  }
  if (FullModel) FullModel->SetActive(false);
  // The levels of detail of the whole body go with it.
  for (const auto& mesh : skinnedMesh) {
    if (mesh) mesh->SetActive(false);
  }
  if (HalfModel) HalfModel->SetActive(true);
}

void ZombieScientist::ZombieUpdate(float timeStep) {
  ZombieStateManager& manager = *stateManager();
  const ZombieServices::TargetPoint target = ZombieServices::Current().TargetPositionZombie();
  // Reach is measured from the explorer when there is one, and from the body otherwise.
  const hm::Vector3 from = explorer ? explorer->position() : transform()->position();
  const float d = hm::Vector3::Distance(from, target.position);
  const bool reached = d < target.radius;
  switch (manager.currentState) {
    case ZombieState::Idle: OnIdle(timeStep, reached); break;
    case ZombieState::Move: OnMove(timeStep, reached, d); break;
    case ZombieState::Attack:
      if (!HeldByObstacle()) RotateTowardsPlayer(timeStep, true);
      break;
    case ZombieState::BeHit:
      // A hit between the two throw steps would otherwise leave the flask in the hand.
      DropPoison();
      PauseNavigation();
      moveDelay = 0.2f;
      break;
    case ZombieState::Appear:
      PauseNavigation();
      moveDelay = 0.2f;
      break;
    case ZombieState::Dead: OnDead(); break;
    default: break;
  }
}

// The order of the branches is the priority: an obstacle, then a player in reach, then a throw,
// then the wait, then walking. As the throw is tested before moveDelay, a scientist that can throw
// does not sit out the delay.
void ZombieScientist::OnIdle(float timeStep, bool reached) {
  ZombieStateManager& manager = *stateManager();
  if (manager.prevState == ZombieState::Appear) {
    if (!attackAfterAppear) ResumeNavigation();
    manager.prevState = ZombieState::Idle;
  }
  if (HeldByObstacle()) {
    if (!manager.IsLock()) Attack(ZombieServices::Current().PlayerObject(), ZombieModel::None);
  } else if (reached) {
    OnPlayerReached(timeStep);
  } else if (IsSafeToChangeState() && CanThrow()) {
    ThrowPoison();
    if (!attackAfterAppear) UpdateNavigation(true, timeStep, true);
    // Comes last, after any navigation update, so that it stands still for the throw.
    PauseNavigation();
  } else if (moveDelay > 0.0f) {
    moveDelay -= timeStep;
    RotateTowardsPlayer(timeStep, true);
  } else if (IsSafeToChangeState()) {
    // With attackAfterAppear set, CanThrow is always true, so a safe state normally ends in the
    // throw branch and does not get here.
    if (!attackAfterAppear) ResumeNavigation();
    if (IsMovable()) Move();
  }
}

void ZombieScientist::OnMove(float timeStep, bool reached, float targetDistance) {
  SetNavigationMaxSpeed(isAnimPause ? 0.0f : moveSpeed);
  // Tested before the stop below, so a sighting made in this frame can end the walk at once. Once
  // isSeePlayer is true no further test is made here, and the sighting holds even if the player
  // goes behind a wall.
  if (targetDistance <= distance && !isSeePlayer) CheckSeePlayer(distance);
  if (reached) {
    OnPlayerReached(timeStep);
  } else if (IsSafeToChangeState() && (CanThrow() || IsStopable(timeStep))) {
    // Only stops here; the throw itself starts from OnIdle.
    Idle();
    PauseNavigation();
    moveDelay = MOVE_DELAY_PERIOD;
  } else if (!attackAfterAppear) {
    UpdateNavigation(false, timeStep, true);
  }
}

void ZombieScientist::OnDead() {
  ZombieStateManager& manager = *stateManager();
  // Kept before prevState is overwritten, because RagdollOnDeath needs the state that came before
  // death.
  const ZombieState before = manager.prevState;
  const bool first = EnterDead();
  if (first) {
    HideAllPoisions();
    if (RagdollOnDeath(before)) ApplyRagdoll(RagdollBoneType::HumanBone);
    manager.prevState = ZombieState::Dead;
  }
  // The despawn test runs on each dead frame, the mod explosion on the first one alone, and only
  // if the body was not despawned.
  if (!DespawnIfBurst() && first) ExplodeIfModFires();
}

}  // namespace VIrizuzu
