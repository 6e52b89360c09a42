/*
 * Turns gameplay requests that pass the lock bits into writes of animation variables, and hands
 * the state changes an animation reports to the concrete manager. A request fills nextState and
 * its parameter fields, and UpdateState consumes them in one go; currentState is left for the
 * animation's report to change. Binding has a fixed order: the zombie's AnimationManager is
 * created or reset first, ResetRequestFields then picks up the raw pointer to it, and
 * InitCurrentLayer comes last because a class pushes its fields through that pointer.
 */
#include "game/zombies/ZombieStateManager.h"

#include <bit>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/zombies/AnimationManager.h"
#include "game/zombies/ZombieBase.h"

namespace VIrizuzu {
namespace {

constexpr int kMoveTypeFirst = 1;
constexpr int kMoveTypeLast = 9;

// The animation set a zombie kind plays; `walkerSet` is the set of the manager class for the
// walking kinds (walk, crawl or shield).
AnimGlobalState AnimSetOfKind(ZombieModel kind, AnimGlobalState walkerSet, bool& known) {
  known = true;
  switch (kind) {
    case ZombieModel::Homeless:
    case ZombieModel::Machinist:
    case ZombieModel::Venom:
    case ZombieModel::Policeman:
      // A walking kind keeps a crawl or shield set, so the same zombie can change set with its
      // manager; every other walkerSet falls back to Walk.
      return walkerSet == AnimGlobalState::Crawl || walkerSet == AnimGlobalState::BringShield ? walkerSet
                                                                                              : AnimGlobalState::Walk;
    case ZombieModel::CrawlCeiling: return AnimGlobalState::CrawlCeiling;
    case ZombieModel::Rocky: return AnimGlobalState::Boss;
    case ZombieModel::Dog: return AnimGlobalState::Dog;
    case ZombieModel::Desmodus: return AnimGlobalState::Desmodus;
    case ZombieModel::Boomer: return AnimGlobalState::Boomer;
    case ZombieModel::Troll: return AnimGlobalState::Troll;
    case ZombieModel::Toad: return AnimGlobalState::Toad;
    case ZombieModel::Butcher: return AnimGlobalState::Butcher;
    case ZombieModel::Scientist: return AnimGlobalState::Scientist;
    case ZombieModel::Chief: return AnimGlobalState::Chief;
    case ZombieModel::Queen: return AnimGlobalState::Queen;
    case ZombieModel::Singer: return AnimGlobalState::Singer;
    case ZombieModel::Sailor: return AnimGlobalState::Sailor;
    // SetHandler does not use the Walk returned here: with known false it creates no animation
    // manager and logs no error.
    default: known = false; return AnimGlobalState::Walk;
  }
}

int32_t AsInt(ZombieState s) { return static_cast<int32_t>(s); }

}  // namespace

ZombieStateManager::~ZombieStateManager() = default;

void ZombieStateManager::SetHandler(ZombieBase& z) {
  zombie = &z;
  // The old animation manager goes before a new one is made, so a zombie whose kind has no set
  // ends up with none rather than with a stale one.
  if (z.animManager) {
    z.animManager->Deactive();
    z.animManager.reset();
  }
  bool known = false;
  const AnimGlobalState set = AnimSetOfKind(z.GetZombieType(), AnimKind(), known);
  if (known && AnimationLoader::IsSlot(static_cast<int32_t>(set))) {
    z.animManager = std::make_shared<AnimationManager>(set, z.sceneObject());
  } else if (known) {
    hm::LogError("Zombie kind " + std::to_string(static_cast<int32_t>(z.GetZombieType())) +
                 " has no animation set " + std::to_string(static_cast<int32_t>(set)));
  }
  Subscribe();
  ResetRequestFields();
  InitCurrentLayer();
}

// Keeps the AnimationManager object and resets it to this class's set, where SetHandler replaces
// it; no new subscription is made here.
void ZombieStateManager::ReuseHandler(ZombieBase& z) {
  zombie = &z;
  if (z.animManager) z.animManager->Reset(AnimKind(), z.sceneObject());
  ResetRequestFields();
  InitCurrentLayer();
}

// The manager must already be held by a shared_ptr when this runs: from inside a constructor
// weak_from_this() would give an empty pointer and the callback would do nothing.
void ZombieStateManager::Subscribe() {
  AnimationManager* manager = zombie ? zombie->animManager.get() : nullptr;
  if (!manager) return;
  if (stateChangedToken_) manager->OnStateChanged.Unsubscribe(stateChangedToken_);
  // Weak: a manager dropped while its animation lives must not be called.
  stateChangedToken_ = manager->OnStateChanged.Subscribe(
      [self = weak_from_this()](const AnimationInfo& previous, const AnimationInfo& current) {
        // The locked pointer keeps this manager alive until the callback returns, even when
        // OnStateChanged makes the zombie replace it, as the change to crawling does.
        if (const auto alive = self.lock()) {
          alive->currentAnimationInfo = std::make_shared<const AnimationInfo>(current);
          alive->OnStateChanged(previous, current);
        }
      });
}

void ZombieStateManager::ResetRequestFields() {
  curLock = 0;
  actionSkill = AnimSkill::None;
  actionStrength = AnimStrength::Normal;
  animManager = zombie ? zombie->animManager.get() : nullptr;
  prevState = ZombieState::None;
  currentState = ZombieState::Idle;
  nextState = ZombieState::None;
  attackType = AnimAttackType::None;
  appearType = AnimAppearType::None;
  moveType = hm::Random::Engine().Range(kMoveTypeFirst, kMoveTypeLast + 1);
  deadType = AnimDeadType::None;
}

void ZombieStateManager::PushLayerVariables(bool withDeadType) {
  if (animManager) {
    animManager->SetInteger("CurrentStatus", AsInt(currentState));
    animManager->SetInteger("ActionPart", GetPartNum(actionPart));
    animManager->SetInteger("ActionSkill", static_cast<int32_t>(actionSkill));
    animManager->SetFloat("ActionStrength", static_cast<float>(actionStrength));
    animManager->SetInteger("CurrentState", static_cast<int32_t>(currentStateManager));
    animManager->SetInteger("NextState", static_cast<int32_t>(nextStateManager));
    animManager->SetInteger("AppearType", static_cast<int32_t>(appearType));
    animManager->SetInteger("MoveType", moveType);
    if (withDeadType) animManager->SetInteger("DeadType", static_cast<int32_t>(deadType));
  }
  // Comes last because it is virtual and may write over what was just pushed: the walker's version
  // draws a new moveType and writes MoveType again.
  SetMoveSpeed(zombie ? zombie->moveSpeed : 0.0f);
}

void ZombieStateManager::Appear(AnimAppearType type) {
  if (animManager) animManager->InitAppearState(type);
}

void ZombieStateManager::RequestAttack(ZombieState state, AnimAttackType type) {
  if (IsLock()) return;
  nextState = state;
  attackType = type;
  SetLock(AnimLock::Attacking);
  UpdateState();
}

void ZombieStateManager::UpdateState() {
  const ZombieState state = nextState;
  // Cleared before the animManager test, so a request without an animation is dropped instead of
  // staying pending; a leftover nextState would make the walker refuse its later requests.
  nextState = ZombieState::None;
  if (!animManager) return;
  AnimationManager& m = *animManager;
  switch (state) {
    case ZombieState::None: break;
    case ZombieState::Idle:
    case ZombieState::Move:
    case ZombieState::Jump:
      m.SetInteger("CurrentStatus", AsInt(state));
      m.SetInteger("MoveType", moveType);
      break;
    case ZombieState::Attack:
    case ZombieState::Throw:
    case ZombieState::Buff:
    case ZombieState::Howl:
      m.SetInteger("CurrentStatus", AsInt(state));
      m.SetInteger("AttackType", static_cast<int32_t>(attackType));
      break;
    case ZombieState::BeHit:
      // During a way-point jump CurrentStatus has to keep its jump value, so a hit writes nothing.
      if (currentState == ZombieState::StepUpFenceAndJump || currentState == ZombieState::JumpEnd) break;
      m.SetInteger("CurrentStatus", AsInt(ZombieState::BeHit));
      m.SetInteger("ActionPart", GetPartNum(actionPart));
      m.SetInteger("ActionSkill", static_cast<int32_t>(actionSkill));
      m.SetFloat("ActionStrength", static_cast<float>(actionStrength));
      break;
    case ZombieState::Dead:
      m.SetInteger("CurrentStatus", AsInt(ZombieState::Dead));
      m.SetInteger("ActionPart", GetPartNum(actionPart));
      m.SetInteger("ActionSkill", static_cast<int32_t>(actionSkill));
      m.SetInteger("DeadType", static_cast<int32_t>(deadType));
      m.SetFloat("ActionStrength", static_cast<float>(actionStrength));
      break;
    case ZombieState::ChangeState:
      m.SetInteger("CurrentStatus", AsInt(ZombieState::ChangeState));
      m.SetInteger("NextState", static_cast<int32_t>(nextStateManager));
      break;
    case ZombieState::Appear:
      m.SetInteger("CurrentStatus", AsInt(ZombieState::Appear));
      m.SetInteger("AppearType", static_cast<int32_t>(appearType));
      break;
    case ZombieState::ClimbUp:
    case ZombieState::ClimbDown:
    case ZombieState::Run:
    case ZombieState::Increase:
    case ZombieState::PowHit:
    case ZombieState::MoveBack:
    case ZombieState::PowFail:
    case ZombieState::HowlBack:
    case ZombieState::WaitingToAttack: m.SetInteger("CurrentStatus", AsInt(state)); break;
    default: break;  // Stand and above write nothing
  }
}

void ZombieStateManager::Deactive() {
  if (zombie && zombie->animManager) {
    zombie->animManager->Deactive();
    zombie->animManager.reset();
  }
  animManager = nullptr;
}

void ZombieStateManager::SetAnimationSpeed(float speed) {
  if (animManager) animManager->SetAnimationSpeed(speed);
}

// An attackSpeed of 1500 gives a wait of 1.5 seconds. The routine holds a shared_ptr to this
// manager, so it can still unlock it if the zombie has taken another manager meanwhile.
void ZombieStateManager::WaitForAttackDone() {
  if (!zombie) return;
  zombie->StartRoutine(AttackDoneAfter(shared_from_this(), zombie->attackSpeed / 1000.0));
}

hm::Routine ZombieStateManager::AttackDoneAfter(std::shared_ptr<ZombieStateManager> self, double seconds) {
  co_await hm::WaitSeconds(seconds);
  self->UnLock(AnimLock::Attacking);
}

// The shield bits are masked out first, so a hit on shield and head together still counts as a
// body hit.
bool ZombieStateManager::IsZombiePart(ZombiePart part) {
  return (static_cast<int32_t>(part) & ~static_cast<int32_t>(ZombiePart::Shield)) != 0;
}

int32_t ZombieStateManager::GetPartNum(ZombiePart part) {
  const auto value = static_cast<int32_t>(part);
  // Zero and negative values leave here; cast to unsigned, -1 would have a width of 32. For the
  // rest, 4 (binary 100) gives 3, and 5 (binary 101) gives 3 as well, since lower bits do not
  // count.
  if (value < 1) return 0;
  return std::bit_width(static_cast<uint32_t>(value));
}

}  // namespace VIrizuzu
