/*
 * Drives a boss from its model's animator instead of from direct state changes. A request only
 * sets a trigger; once the animator's first layer has reached the matching state, UpdateState
 * finds its name in the boss's table and moves the phase machine there. Update keeps a fixed
 * order: the mirror, then the machine's step, then the shared frame work. TakeAnimator has to run
 * before triggers have any effect, and FinishStart closes a boss's start. The remaining helpers
 * cover turning, slow motion and the objects a boss holds and throws.
 */
#include "game/zombies/boss/ZombieAnimatorBoss.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/assets/Template.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/core/math/Quaternion.h"
#include "game/world/effects/EffectScripts.h"
#include "game/zombies/ZombieProtection.h"
#include "game/zombies/ZombieServices.h"
#include "game/zombies/boss/BossFlow.h"
#include "game/zombies/special/OBThrowByZombie.h"

namespace VIrizuzu {

bool ZombieAnimatorBoss::isImmune() const {
  return sm && sm->IsCurrentState(static_cast<int32_t>(ZombieState::Appear));
}

// A negative machine state is reported as None, the same as a machine that has not been built.
ZombieState ZombieAnimatorBoss::machineState() const {
  return sm && sm->cur_state() >= 0 ? static_cast<ZombieState>(sm->cur_state()) : ZombieState::None;
}

void ZombieAnimatorBoss::PlayAppearance() {
  // The trigger is set after the controller is assigned again, so it acts on the restarted
  // animator.
  if (hm::Animator* a = animator.Get()) a->SetController(a->controller());
  Trigger(ZombieState::Appear);
}

void ZombieAnimatorBoss::Trigger(ZombieState state) {
  hm::Animator* a = animator.Get();
  if (!a) return;
  const std::string_view name = TriggerName(state);
  if (!name.empty()) a->SetTrigger(name);
}

void ZombieAnimatorBoss::UpdateState() {
  const hm::Animator* a = animator.Get();
  if (!a || !sm) return;
  const std::string& current = a->GetCurrentStateName(0);
  // The first row with the name wins. A name missing from the table leaves the machine in its
  // present phase.
  for (const MirrorName& row : MirrorNames()) {
    if (row.name != current) continue;
    if (row.state >= 0) {
      // Repeated on each updated frame while the animator stays in this state, not only on
      // arrival. The same holds for OnMirrorStep below, so an override must bear repeated calls.
      sm->SwitchState(row.state);
    } else {
      OnMirrorStep(row.step);
    }
    return;
  }
}

// With an animator only the trigger is set here, and the machine enters Dead later, when the
// mirror sees that state. Without one the machine is switched directly.
void ZombieAnimatorBoss::OnDead() {
  if (animator) {
    Trigger(ZombieState::Dead);
    return;
  }
  // Content without an animator would never reach the dead state, and the battle never its end.
  if (!warnedNoAnimator_) hm::LogError("boss " + sceneObject()->name() + ": no animator; its death is played at once");
  // Shared with TakeAnimator: a boss already reported there is not logged a second time.
  warnedNoAnimator_ = true;
  if (sm) sm->SwitchState(static_cast<int32_t>(ZombieState::Dead));
}

void ZombieAnimatorBoss::OnSpeed() {
  // Playback follows the walking speed: a moveSpeed of 1.5 against an originalSpeed of 3 plays at
  // 0.5. The test on originalSpeed keeps the division away from zero.
  if (animator && originalSpeed > 0.0f) animator->SetSpeed(moveSpeed / originalSpeed);
}

void ZombieAnimatorBoss::OnProtectorStateChanged(int state) {
  if (state == Protector::STATE_BROKEN) Trigger(ZombieState::BeHit);
}

void ZombieAnimatorBoss::Update() {
  if (!ReadyToAct()) return;
  // Mirrored first, so the machine's step below already runs in the phase the animator has
  // reached.
  UpdateState();
  if (sm) sm->Update(hm::Time::deltaTime());
  UpdateCommon();
}

void ZombieAnimatorBoss::SetSlowMotion(float speed) {
  ZombieWalkingBase::SetSlowMotion(speed);
  SlowHeld(speed);
}

void ZombieAnimatorBoss::ResumeSlowMotion() {
  ZombieWalkingBase::ResumeSlowMotion();
  SlowHeld(1.0f);
}

void ZombieAnimatorBoss::FreezeZombie() {
  ZombieWalkingBase::FreezeZombie();
  // Goes through the virtual SetSlowMotion, so SlowHeld also reaches what the boss holds.
  if (freezesAsSlowMotion) SetSlowMotion(kFrozenSpeed);
}

void ZombieAnimatorBoss::UnfreezeZombie() {
  if (freezesAsSlowMotion) ResumeSlowMotion();
  ZombieWalkingBase::UnfreezeZombie();
}

void ZombieAnimatorBoss::TurnTowardPoint(const hm::Vector3& point, float deltaTime) {
  const hm::Vector3 d = point - transform()->position();
  const hm::Vector3 f = transform()->forward();
  // A point at the boss's own position gives no direction to normalise or to look along.
  if (d.Magnitude() * f.Magnitude() < 1e-15f) return;
  // Rounding can push the dot product slightly past 1, where acos has no result.
  const float cosine = std::clamp(hm::Vector3::Dot(d.Normalized(), f.Normalized()), -1.0f, 1.0f);
  if (std::acos(cosine) * 57.29578f <= 2.5f) return;
  const hm::Quaternion look = hm::Quaternion::LookRotation(d);
  // A share of the remaining angle, so the turn slows as it closes. At 60 frames a second the
  // share is about 0.042: 30 degrees off turns by about 1.25 in one frame.
  transform()->SetRotation(hm::Quaternion::Slerp(transform()->rotation(), look, deltaTime * 2.5f));
}

void ZombieAnimatorBoss::SlowThrown(const std::vector<hm::Ref<hm::SceneObject>>& objects, float speed) {
  for (const auto& object : objects) {
    if (auto* thrown = object ? object->GetComponent<OBThrowByZombie>() : nullptr) thrown->SlowMotion(speed);
  }
}

OBThrowByZombie* ZombieAnimatorBoss::Thrown(const std::vector<hm::Ref<hm::SceneObject>>& objects, int32_t index) {
  if (index < 0 || index >= static_cast<int32_t>(objects.size())) return nullptr;
  hm::SceneObject* object = objects[static_cast<std::size_t>(index)].Get();
  return object ? object->GetComponent<OBThrowByZombie>() : nullptr;
}

void ZombieAnimatorBoss::MakeThrown(std::vector<hm::Ref<hm::SceneObject>>& objects, const char* templatePath,
                                    int32_t count) {
  // Empty references go first, so the size below counts usable copies and lost ones are made
  // again.
  std::erase_if(objects, [](const hm::Ref<hm::SceneObject>& o) { return !o; });
  for (const auto& object : objects) object->SetActive(false);
  if (static_cast<int32_t>(objects.size()) >= count) return;
  const auto source = hm::Template::Load(templatePath);
  hm::World* world = hm::World::Current();
  if (!source || !world) {
    // One flag for the whole program, not one for each boss or template.
    static bool warned = false;
    if (!warned) hm::LogError(std::string("boss: no thrown-object template \"") + templatePath + "\"; it throws nothing");
    warned = true;
    return;
  }
  while (static_cast<int32_t>(objects.size()) < count) {
    hm::SceneObject* copy = source->Instantiate(*world);
    // A failed copy ends the loop, which could otherwise run forever. The list is then shorter
    // than count, and Thrown answers null for the missing indices.
    if (!copy) return;
    copy->SetActive(false);
    objects.emplace_back(copy);
  }
}

void ZombieAnimatorBoss::HoldThrown(OBThrowByZombie& thrown, hm::Transform* hand) {
  hm::Transform* body = thrown.transform();
  body->SetParent(hand ? hand : transform(), false);
  // Set after the parent, because these values are relative to it.
  body->SetLocalPosition({});
  body->SetLocalRotation(hm::Quaternion::Identity());
  body->SetLocalScale({1.0f, 1.0f, 1.0f});
  thrown.Create(this, static_cast<int32_t>(rightAimBoss));
}

void ZombieAnimatorBoss::ThrowAtTarget(OBThrowByZombie& thrown) {
  // Taken off the hand first, so the arm's animation no longer carries it during the flight.
  thrown.transform()->SetParent(nullptr);
  thrown.damage = damage;
  const hm::Vector3 target = ZombieServices::Current().TargetPositionZombie().position;
  thrown.ZombieThrow(thrown.transform()->position(), target + hm::Vector3{0.0f, 1.0f, 0.0f});
}

void ZombieAnimatorBoss::TakeAnimator() {
  animator = sceneObject()->GetComponentInChildren<hm::Animator>(true);
  if (!animator && !warnedNoAnimator_) {
    hm::LogError("boss " + sceneObject()->name() + ": no animator; it stands where it is");
    warnedNoAnimator_ = true;
  }
  if (hm::Animator* a = animator.Get()) a->SetEnabled(true);
  // Old subscriptions are removed first, so a boss started for another life does not answer one
  // death twice.
  OnZombieDie.UnsubscribeAll(this);
  OnSpeedChanged.UnsubscribeAll(this);
  OnZombieDie.Subscribe(this, [this] { OnDead(); });
  OnSpeedChanged.Subscribe(this, [this] { OnSpeed(); });
}

void ZombieAnimatorBoss::MakeShield(bool autoRegen, bool stagger) {
  BossFlow::StartShield(*this, autoRegen);
  // Comes after StartShield because it needs protector to exist.
  if (stagger) protector->OnStateChanged.Subscribe(this, [this](int state) { OnProtectorStateChanged(state); });
}

void ZombieAnimatorBoss::FinishStart() {
  BossFlow::TakeRole(*this);
  ZombieServices::Current().ShowBossBar();
  willStartAction = false;
  livingState = ZombieLivingState::ZOMBIE_LIVING;
}

void ZombieAnimatorBoss::BossDeath(float boomDelay, float despawnDelay) {
  BossFlow::Die(*this, boomDelay, despawnDelay);
}

namespace {
// Searches depth first: a child's whole subtree is tried before its next sibling, which decides
// between objects of the same name. The starting transform itself is not compared, and null means
// no match.
hm::Transform* FindIn(hm::Transform& at, std::string_view name) {
  for (hm::Transform* child : at.children()) {
    if (child->sceneObject()->name() == name) return child;
    if (hm::Transform* found = FindIn(*child, name)) return found;
  }
  return nullptr;
}
}  // namespace

hm::Transform* ZombieAnimatorBoss::FindBelow(std::string_view name) const { return FindIn(*transform(), name); }

}  // namespace VIrizuzu
