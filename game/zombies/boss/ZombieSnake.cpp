/*
 * Runs the giant snake as one body that gives orders and several heads that obey through their
 * animators. An order to a head sets an animator parameter; the head's machine changes only when
 * updateState reads a known state name back. Those changes reach the body through
 * OnHeadStateChanged, which moves the head between hidingHeads and attackingHeads and raises the
 * next group. Hits come in through OnPartHit, which charges hp and knockback to the raised head
 * that was struck, while UpdateHeadHp keeps the heads' sum within the body's health. InitHeads has
 * to run before the lists are used.
 */
#include "game/zombies/boss/ZombieSnake.h"

#include <algorithm>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/anim/Animator.h"
#include "engine/assets/Template.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Messages.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "game/world/EffectID.h"
#include "game/world/SoundManager.h"
#include "game/world/SceneFx.h"
#include "game/zombies/FastCollider.h"
#include "game/config/util/HUtilAssets.h"
#include "game/zombies/ZombiePartDetectOnHit.h"
#include "game/zombies/ZombieServices.h"
#include "game/zombies/boss/BossFlow.h"
#include "game/zombies/boss/BossMachine.h"
#include "game/zombies/special/OBThrowByZombie.h"

namespace VIrizuzu {
namespace {

using Phase = StateMachine::Phase;
using S = ZombieState;
using HeadRef = hm::Ref<ZombieGiantSnakeHead>;

// A head down in its cover is in state 9 (the value climbing down has for walkers).
constexpr ZombieState kHide = ZombieState::ClimbDown;
// Both are values for the animator's "State" integer, not machine keys: writing one asks for a
// clip, and the machine follows once that clip's state name is recognised.
constexpr int32_t kRise = 1;
constexpr int32_t kGoDown = 9;

using BossMachine::Key;

template <class T>
void Shuffle(std::vector<T>& items) {
  // The index needs Range to exclude its upper bound: with three items the first draw is from 0 to
  // 2. The size is cast to int before the subtraction, so an empty list gives -1 and the loop is
  // skipped.
  for (int i = static_cast<int>(items.size()) - 1; i > 0; --i) {
    std::swap(items[static_cast<std::size_t>(i)], items[static_cast<std::size_t>(hm::Random::Engine().Range(0, i + 1))]);
  }
}

void Remove(std::vector<HeadRef>& list, const ZombieGiantSnakeHead* head) {
  list.erase(std::remove_if(list.begin(), list.end(), [&](const HeadRef& h) { return h.Get() == head; }), list.end());
}

}  // namespace

// ---- a head ----

void ZombieGiantSnakeHead::RegisterMessages() {
  static const bool once = [] {
    hm::Messages<ZombieGiantSnakeHead>::On<std::string>("OnHit", &ZombieGiantSnakeHead::OnHit);
    return true;
  }();
  (void)once;
}

void ZombieGiantSnakeHead::ReadProperties(const nlohmann::json& props, hm::PropertyContext& /*ctx*/) {
  if (const auto it = props.find("poisonTemplate"); it != props.end() && it->is_string()) {
    poisonTemplate = it->get<std::string>();
  }
}

// A name not listed here gives None, which updateState ignores, so the machine keeps its former
// state while such a clip plays.
ZombieState ZombieGiantSnakeHead::StateForName(std::string_view name) {
  if (name == "Idle_1" || name == "Idle_2") return S::Idle;
  if (name == "Die_1" || name == "Die_2") return S::Dead;
  if (name == "Behit") return S::BeHit;
  if (name == "Pre-attack") return S::Attack;
  if (name == "GetOff") return kHide;
  return S::None;
}

ZombieState ZombieGiantSnakeHead::machineState() const {
  return sm && sm->cur_state() >= 0 ? static_cast<ZombieState>(sm->cur_state()) : S::None;
}

// A preview head returns early with a machine that has only the Idle handler: it gets no marker,
// no poison, and its colliders map stays empty, so the code that uses them has to accept their
// absence.
void ZombieGiantSnakeHead::Start() {
  if (started_) return;
  started_ = true;
  RegisterMessages();
  if (!anim) anim = sceneObject()->GetComponent<hm::Animator>();
  using Head = ZombieGiantSnakeHead;
  if (isPreview) {
    sm = BossMachine::Make<Head>(this, {{S::Idle, &Head::StatePreview}});
    SetState(kRise);
    return;
  }
  sm = BossMachine::Make<Head>(this, {
      {kHide, &Head::StateHide},
      {S::Idle, &Head::StateIdle},
      {S::Dead, &Head::StateDead},
      {S::Attack, &Head::StateAttack},
      {S::BeHit, &Head::StateBeHit},
  });
  // Begins in no state, so machineState gives None until the animator first reports a known name.
  sm->SwitchState(-1);
  // The model's own marker, else the shared one.
  mark_point = transform()->Find("markpoint");
  if (!mark_point) {
    const auto source = hm::Template::Load(kMarkPointTemplate);
    if (hm::SceneObject* marker = source && hm::World::Current() ? source->Instantiate(*hm::World::Current(), transform()) : nullptr) {
      mark_point = marker->transform();
    }
  }
  ShowMarker(false);
  for (auto* part : sceneObject()->GetComponentsInChildren<ZombiePartDetectOnHit>(true)) colliders[part->part] = part;
  const auto source = hm::Template::Load(poisonTemplate);
  // Each head makes one projectile here and uses it again for its later spits, so PreparePoison
  // has to bring it back to the head before each throw.
  if (hm::SceneObject* spit = source && hm::World::Current() ? source->Instantiate(*hm::World::Current()) : nullptr) {
    poison = spit;
    spit->SetActive(false);
  }
}

// The animator is read first, so that a clip change is taken up before the machine's own update
// runs.
void ZombieGiantSnakeHead::Update() {
  if (!sm) return;
  updateState();
  sm->Update(hm::Time::deltaTime());
}

void ZombieGiantSnakeHead::updateState() {
  const hm::Animator* animator = anim.Get();
  if (!animator || !sm) return;
  const ZombieState state = StateForName(animator->GetCurrentStateName(0));
  if (state != S::None) sm->SwitchState(Key(state));
}

// Draws the clip variants; a bound of 2 gives 0 or 1. The callers do this before they set the
// trigger or state, so the numbers are in place when the animator picks its transition.
void ZombieGiantSnakeHead::RandomAnim(int32_t primary, int32_t secondary) {
  hm::Animator* animator = anim.Get();
  if (!animator) return;
  animator->SetInteger("PrimaryAnim", hm::Random::Engine().Range(0, primary));
  animator->SetInteger("SecondaryAnim", hm::Random::Engine().Range(0, secondary));
}

void ZombieGiantSnakeHead::SetState(int32_t state) {
  RandomAnim(2, 2);
  if (hm::Animator* animator = anim.Get()) animator->SetInteger("State", state);
}

void ZombieGiantSnakeHead::setAttack() {
  RandomAnim(2, 2);
  if (hm::Animator* animator = anim.Get()) animator->SetTrigger("Attack");
}

void ZombieGiantSnakeHead::setBeHit() {
  RandomAnim(2, 2);
  if (hm::Animator* animator = anim.Get()) animator->SetTrigger("BeHit");
}

void ZombieGiantSnakeHead::setDead() {
  // Asked every update until its animator dies; the burst goes off once.
  if (!deathAsked_ && mark_point) SceneFx::SpawnAt(kDeathEffect, mark_point->position() - hm::Vector3{0.0f, 1.0f, 0.0f});
  deathAsked_ = true;
  RandomAnim(2, 2);
  if (hm::Animator* animator = anim.Get()) animator->SetTrigger("Dead");
}

// Called from the idle, attack and knocked-back states but not from hiding, so a head that has no
// hp left in cover dies only after it has come up.
void ZombieGiantSnakeHead::checkHpToDead() {
  if (hp < 1) setDead();
}

bool ZombieGiantSnakeHead::isReadyToAttack() const { return machineState() == S::Idle; }

void ZombieGiantSnakeHead::setCollider(bool on) {
  for (auto& [part, detector] : colliders) {
    if (FastCollider* fast = detector ? detector->fastCollider.Get() : nullptr) fast->isActive = on;
  }
}

bool ZombieGiantSnakeHead::HasPart(const ZombiePartDetectOnHit* part) const {
  return std::any_of(colliders.begin(), colliders.end(), [&](const auto& entry) { return entry.second.Get() == part; });
}

void ZombieGiantSnakeHead::OnHit(std::string name) {
  if (name.empty() || isPreview) return;
  if (name == "hit") {
    if (ZombieGiantSnake* boss = snake.Get()) boss->AttackDone();
  } else if (name == "poison") {
    // The order matters: the throw starts from the projectile's current position, which
    // PreparePoison has just moved to the head.
    PreparePoison();
    ShootPoison();
  }
}

void ZombieGiantSnakeHead::PreparePoison() {
  hm::SceneObject* spit = poison.Get();
  ZombieGiantSnake* boss = snake.Get();
  if (!spit || !boss) return;
  const auto part = colliders.find(ZombiePart::Head);
  // Without a Head part the projectile keeps its present parent, and the zero position below is
  // then relative to that.
  if (part != colliders.end() && part->second) spit->transform()->SetParent(part->second->transform());
  spit->transform()->SetLocalPosition({});
  spit->transform()->SetLocalRotation(hm::Quaternion::Identity());
  if (auto* thrown = spit->GetComponent<OBThrowByZombie>()) thrown->Create(boss, static_cast<int32_t>(boss->rightAimBoss));
}

void ZombieGiantSnakeHead::ShootPoison() {
  if (SoundManager* sounds = SoundManager::Live()) {
    sounds->PlayAudio2D(HUtil::GetPathEffByID(static_cast<int32_t>(EffectID::fire_explosion)));
  }
  hm::SceneObject* spit = poison.Get();
  ZombieGiantSnake* boss = snake.Get();
  auto* thrown = spit ? spit->GetComponent<OBThrowByZombie>() : nullptr;
  if (!thrown || !boss) return;
  // Copied at each throw, so the spit carries the damage the boss has at that moment.
  thrown->damage = boss->damage;
  const hm::Vector3 target = ZombieServices::Current().TargetPositionZombie().position + hm::Vector3{0.0f, 1.0f, 0.0f};
  thrown->ZombieThrow(spit->transform()->position(), target);
}

// Since the head's states follow its clips, a moveSpeed of 0.5 slows its whole cycle as well as
// its looks; the body's attack timer is not scaled here.
void ZombieGiantSnakeHead::UpdateSpeed() {
  hm::Animator* animator = anim.Get();
  if (ZombieGiantSnake* boss = snake.Get(); animator && boss) animator->SetSpeed(boss->moveSpeed);
}

void ZombieGiantSnakeHead::ShowMarker(bool show) {
  if (mark_point) mark_point->sceneObject()->SetActive(show);
}

// The colliders come back when the animator reaches another known state, not at the moment the
// head is told to rise.
void ZombieGiantSnakeHead::StateHide(Phase phase) {
  if (phase == Phase::Enter) setCollider(false);
  if (phase == Phase::Exit) setCollider(true);
}

void ZombieGiantSnakeHead::StateIdle(Phase phase) {
  if (phase == Phase::Update) checkHpToDead();
}

void ZombieGiantSnakeHead::StateAttack(Phase phase) {
  switch (phase) {
    case Phase::Enter:
      // Allows one neck hit: the first takes this from 1 to 0, the second to -1, and the update
      // below then asks for the knock-back. Setting it on entry drops neck hits counted before
      // this attack.
      knockback = 1;
      ShowMarker(true);
      break;
    case Phase::Update: {
      checkHpToDead();
      const auto neck = colliders.find(ZombiePart::BodyBelow);
      FastCollider* fast = neck != colliders.end() && neck->second ? neck->second->fastCollider.Get() : nullptr;
      if (mark_point && fast && !fast->colliderNodes.empty()) {
        // The marker follows the first collider node of the neck and takes the camera's forward
        // direction, so it stays flat to the view as the neck moves.
        mark_point->SetPosition(fast->colliderNodes.front().GetWorldCenter());
        if (const hm::Camera* camera = hm::Camera::main()) {
          mark_point->SetRotation(hm::Quaternion::LookRotation(camera->transform()->forward()));
        }
      }
      if (knockback < 0) setBeHit();
      break;
    }
    case Phase::Exit:
      ShowMarker(false);
      // The update may have set the trigger again in the frames before the clip changed; one left
      // over would knock the head back in a later attack.
      if (hm::Animator* animator = anim.Get()) animator->ResetTrigger("BeHit");
      break;
  }
}

void ZombieGiantSnakeHead::StateBeHit(Phase phase) {
  if (phase == Phase::Update) checkHpToDead();
  if (phase == Phase::Exit) {
    // Sends the head to cover after a knock-back. Only this and StateAppear write kGoDown, so a
    // raised head that is not knocked back stays up until it dies.
    if (hm::Animator* animator = anim.Get()) animator->SetInteger("State", kGoDown);
  }
}

void ZombieGiantSnakeHead::StateDead(Phase phase) {
  if (phase == Phase::Enter) setCollider(false);
}

void ZombieGiantSnakeHead::StatePreview(Phase phase) {
  if (phase == Phase::Enter) {
    // The wait is drawn on entry only. Once it has run out, the attack is asked for in each update
    // until the machine leaves this state.
    timer = hm::Random::Engine().Range(1.0f, 3.0f);
  } else if (phase == Phase::Update) {
    timer -= sm->deltaTime();
    if (timer <= 0.0f) setAttack();
  }
}

// ---- the body ----

ZombieState ZombieGiantSnake::machineState() const {
  return sm && sm->cur_state() >= 0 ? static_cast<ZombieState>(sm->cur_state()) : S::None;
}

bool ZombieGiantSnake::isImmune() const { return machineState() == S::Appear; }

void ZombieGiantSnake::UpdateInit() { UpdateKindInit(); }

void ZombieGiantSnake::InitFirstStep() { moveSpeed = 1.0f; }

void ZombieGiantSnake::InitSecondStep() {
  sm = BossMachine::Make<ZombieGiantSnake>(this, {
      {S::Appear, &ZombieGiantSnake::StateAppear},
      {S::Idle, &ZombieGiantSnake::StateIdle},
      {S::Dead, &ZombieGiantSnake::StateDead},
  });
}

// The base may refuse the start, and then nothing here is touched. Clearing willStartAction keeps
// Update from starting it again, and the machine from InitSecondStep must exist by the time Appear
// is entered.
bool ZombieGiantSnake::StartAction(AppearanceType appearance, const hm::Vector3& position, float headingDegrees) {
  if (!ZombieBase::StartAction(appearance, position, headingDegrees)) return false;
  SetMoveSpeed(originalSpeed);
  BossFlow::ShowAsBoss(*this);
  willStartAction = false;
  livingState = ZombieLivingState::ZOMBIE_LIVING;
  sm->SwitchState(Key(S::Appear));
  return true;
}

void ZombieGiantSnake::Update() {
  if (willStartAction) StartAction(zombieAppType, zombieStartPos, zombieRotateY);
  if (!IsInitialized()) {
    UpdateInit();
    return;
  }
  if (livingState == ZombieLivingState::ZOMBIE_DESPAWNED || livingState == ZombieLivingState::ZOMBIE_INIT_PENDING ||
      !isStartedAction || !sm) {
    return;
  }
  sm->Update(hm::Time::deltaTime());
  // Runs after the machine, which may just have raised heads or cleared their hp, so the aim is
  // taken from the current lists.
  UpdateHeadCollider();
  UpdateCommon();
}

void ZombieGiantSnake::InitHeads(bool preview) {
  heads.clear();
  for (auto* head : sceneObject()->GetComponentsInChildren<ZombieGiantSnakeHead>(true)) heads.emplace_back(head);
  const int32_t count = static_cast<int32_t>(heads.size());
  // A pooled snake comes out again and again: each head is subscribed once.
  OnSpeedChanged.UnsubscribeAll(this);
  OnZombiePartHit.UnsubscribeAll(this);
  for (const HeadRef& ref : heads) {
    ZombieGiantSnakeHead& head = *ref;
    // The owner and the preview flag go in before Start, because Start branches on isPreview.
    head.snake = this;
    head.isPreview = preview;
    head.Start();
    OnSpeedChanged.Subscribe(this, [h = HeadRef(&head)] {
      if (h) h->UpdateSpeed();
    });
    if (preview) {
      head.hp = ZombieGiantSnakeHead::kPreviewHp;
      continue;
    }
    // Whole-number division drops the remainder: 1000 health over three heads gives 333 each, 999
    // in all. With no heads the loop does not run, so there is no division by zero.
    head.hp = totalHP / count;
    // Start has built the machine by now, so there is something to subscribe to. Old subscriptions
    // go first, or one change would be handled twice after a second appearance.
    if (head.sm) {
      head.sm->OnStateChanged.UnsubscribeAll(this);
      head.sm->OnStateChanged.Subscribe(this, [this, h = HeadRef(&head)](StateMachine& machine) {
        if (h) OnHeadStateChanged(*h, machine);
      });
    }
  }
  OnZombiePartHit.Subscribe(this, [this](ZombiePartDetectOnHit* part, int32_t damage) { OnPartHit(part, damage); });
  hidingHeads = heads;
  Shuffle(hidingHeads);
  attackingHeads.clear();
  lastHeadGotDam = nullptr;
}

// The head counts as attacking from this moment, though its animator has yet to bring it up;
// isReadyToAttack keeps it from being ordered too early. An empty hiding list gives null and
// changes nothing.
ZombieGiantSnakeHead* ZombieGiantSnake::popHead() {
  if (hidingHeads.empty()) return nullptr;
  HeadRef head = hidingHeads.back();
  hidingHeads.pop_back();
  attackingHeads.push_back(head);
  if (head) head->SetState(kRise);
  return head.Get();
}

// Negative hp counts as zero, so an overkilled head does not mask the health of the others. With
// heads at 300 and 200 and the body at 450, the excess of 50 takes the last-hit head from 200 to
// 150. It stops at zero, and what is left over is not passed to another head.
void ZombieGiantSnake::UpdateHeadHp() {
  int64_t sum = 0;
  for (const HeadRef& head : heads) {
    if (head) sum += std::max(head->hp, 0);
  }
  ZombieGiantSnakeHead* last = lastHeadGotDam.Get();
  if (sum <= curTotalHP() || !last) return;
  // Damage that reached the body without a part hit comes off the head last shot.
  const int64_t excess = sum - curTotalHP();
  last->hp = static_cast<int32_t>(std::max<int64_t>(0, last->hp - excess));
}

// Takes the first living head that has a Head part, raised ones before hidden ones; headCollider
// becomes null when neither list offers one.
void ZombieGiantSnake::UpdateHeadCollider() {
  auto aim = [](const std::vector<HeadRef>& list) -> FastCollider* {
    for (const HeadRef& head : list) {
      if (!head || head->hp <= 0) continue;
      const auto part = head->colliders.find(ZombiePart::Head);
      if (part != head->colliders.end() && part->second) return part->second->fastCollider.Get();
    }
    return nullptr;
  };
  FastCollider* fast = aim(attackingHeads);
  if (!fast) fast = aim(hidingHeads);
  headCollider = fast;
}

// Looks through raised heads only, so a hit on a hidden one changes nothing here. The struck head
// is remembered because UpdateHeadHp charges later excess to it.
void ZombieGiantSnake::OnPartHit(ZombiePartDetectOnHit* part, int32_t damage) {
  for (const HeadRef& ref : attackingHeads) {
    ZombieGiantSnakeHead* head = ref.Get();
    if (!head || !head->HasPart(part)) continue;
    lastHeadGotDam = head;
    head->hp -= damage;
    if (part->part == ZombiePart::BodyBelow) --head->knockback;
    return;
  }
}

void ZombieGiantSnake::OnHeadStateChanged(ZombieGiantSnakeHead& head, StateMachine& machine) {
  const int32_t state = machine.cur_state();
  if (state != Key(kHide) && state != Key(S::Dead)) return;
  Remove(attackingHeads, &head);
  if (state == Key(kHide)) {
    // A head sent down before it was ever raised is still in this list; removing it first keeps it
    // from being entered twice.
    Remove(hidingHeads, &head);
    hidingHeads.emplace_back(&head);
  }
  // The next group waits until the last raised head has hidden or died. Dead heads are not put
  // back, so the group shrinks: with two hidden heads, two rise. popHead takes from the back, so a
  // head that has just hidden is the first to come up again.
  if (!attackingHeads.empty()) return;
  const std::size_t rising = std::min<std::size_t>(hidingHeads.size(), kHeadsRising);
  for (std::size_t i = 0; i < rising; ++i) popHead();
}

// Only clears hp; each head then dies through its own checkHpToDead, with its own clip and burst.
void ZombieGiantSnake::KillAllHeads() {
  for (const HeadRef& head : attackingHeads) {
    if (head) head->hp = 0;
  }
}

// Includes projectiles that are not in flight, since only the reference is tested. The pointers
// are borrowed from the heads.
std::vector<hm::SceneObject*> ZombieGiantSnake::GetAllPoisons() const {
  std::vector<hm::SceneObject*> out;
  for (const HeadRef& head : attackingHeads) {
    if (head && head->poison) out.push_back(head->poison.Get());
  }
  return out;
}

void ZombieGiantSnake::StateAppear(Phase phase) {
  if (phase == Phase::Enter) {
    timer = kAppearTime;
    transform()->SetPosition(zombieStartPos);
    // Fills the hiding list that popHead draws from, so it must come before the loop below. Asking
    // for five is harmless with fewer heads, as popHead then gives null.
    InitHeads(false);
    for (int32_t i = 0; i < kHeadsAtAppear; ++i) popHead();
    if (heads.size() < kLeastHeads) {
      // The second and third heads go down at once; with fewer the snake fights with what it has.
      if (!warnedFewHeads_) hm::LogError("giant snake " + sceneObject()->name() + ": fewer than three heads");
      warnedFewHeads_ = true;
    }
    // Overwrites the rise just asked for. It goes by the order in heads, which is not shuffled;
    // with two heads only the second is sent down.
    for (std::size_t i = 1; i < std::min<std::size_t>(heads.size(), kLeastHeads); ++i) {
      if (heads[i]) heads[i]->SetState(kGoDown);
    }
  } else if (phase == Phase::Update) {
    timer -= sm->deltaTime();
    if (timer <= 0.0f) sm->SwitchState(Key(S::Idle));
  }
}

void ZombieGiantSnake::StateIdle(Phase phase) {
  if (phase == Phase::Enter) {
    // Zero makes the first attack order go out on the first idle update instead of after a full
    // interval.
    timer = 0.0f;
    return;
  }
  if (phase != Phase::Update) return;
  UpdateHeadHp();
  timer -= sm->deltaTime();
  if (timer <= 0.0f) {
    // Shuffling makes the first ready head a random one. If none is idle the timer is still
    // rewound, so the next try comes three seconds later.
    Shuffle(attackingHeads);
    const auto ready = std::find_if(attackingHeads.begin(), attackingHeads.end(),
                                    [](const HeadRef& h) { return h && h->isReadyToAttack(); });
    if (ready != attackingHeads.end()) (*ready)->setAttack();
    timer = ATTACK_TIMER;
  }
  if (isDead()) sm->SwitchState(Key(S::Dead));
}

void ZombieGiantSnake::StateDead(Phase phase) {
  if (phase != Phase::Enter) return;
  // UpdateHeadHp lowers only the last-hit head, so other raised heads may still have hp when the
  // body's health runs out.
  KillAllHeads();
  BossFlow::Die(*this, kBoomDelay, kDespawnDelay);
}

}  // namespace VIrizuzu
