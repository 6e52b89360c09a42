/*
 * Runs an armour shield through protect, broken and regen phases, and keeps a marker on one weak
 * body part. Damage enters through Take, which drains the shield and breaks it at zero. Update
 * then counts the cool-down and restores full health, and every phase change goes through
 * SwitchState, which tells the listeners. The weak-point half works by polling: its Update picks a
 * matching hit detector, holds on to it and moves the marker there.
 */
#include "game/zombies/ZombieProtection.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "game/zombies/FastCollider.h"
#include "game/zombies/ZombiePartDetectOnHit.h"

namespace VIrizuzu {

ZombieBase::Protector::Protector(ZombieBase* owner, float hp, float kd, bool automatic)
    : curHp(hp), autoRegen(automatic), maxHp(hp), kooldown(kd), zombie(owner) {
  SwitchState(STATE_PROTECT);
}

// Health and cool-down are set before the event goes out, so a listener reads the new phase's
// values.
void ZombieBase::Protector::SwitchState(int state) {
  state_ = state;
  if (state == STATE_PROTECT) curHp = maxHp;
  if (state == STATE_REGEN) curKd = kooldown;
  OnStateChanged.Invoke(state);
}

// With 30 health left, a hit of 100 returns 0: the 70 left over is swallowed and the next hit is
// the first to pass in full.
float ZombieBase::Protector::Take(float dam, ZombiePart /*part*/) {
  if (state_ != STATE_PROTECT) return dam;
  curHp -= dam;
  if (curHp > 0.0f) return 0.0f;
  curHp = 0.0f;
  // The reaction starts while the state still reads STATE_PROTECT; listeners hear of the break
  // after it.
  if (zombie && zombie->stateManager()) zombie->stateManager()->BeHit(ZombiePart::None, AnimSkill::RunOutAmor, false);
  SwitchState(STATE_BROKEN);
  return 0.0f;
}

void ZombieBase::Protector::StartRegen() {
  if (state_ == STATE_BROKEN) SwitchState(STATE_REGEN);
}

void ZombieBase::Protector::RegenImmediate() {
  curKd = 0.0f;
  SwitchState(STATE_PROTECT);
}

void ZombieBase::Protector::setMaxArmor(float max) {
  // The old maximum is needed here, so maxHp is replaced last. 100 of 300 under a new maximum of
  // 500 gives 166, the fraction being cut.
  curHp = maxHp > 0.0f ? std::trunc(max / maxHp * curHp) : 0.0f;
  if (!std::isfinite(curHp)) curHp = 0.0f;
  maxHp = max;
}

// One phase change at most per call: a broken shield with autoRegen enters regen on one call and
// starts counting on the next.
void ZombieBase::Protector::Update(float step) {
  if (state_ == STATE_REGEN) {
    curKd -= step;
    if (curKd <= 0.0f) SwitchState(STATE_PROTECT);
  } else if (state_ == STATE_BROKEN && autoRegen) {
    SwitchState(STATE_REGEN);
  }
}

void ZombieBase::WeakPoints::SetDisplay(hm::Transform* marker, ZombieBase* owner) {
  weakpoint_indicator = marker;
  zombie = owner;
}

void ZombieBase::WeakPoints::SetWeakPoints(float multiplier, const std::vector<ZombiePart>& parts) {
  weakPoints = parts;
  weakPointMulti = multiplier;
}

bool ZombieBase::WeakPoints::HasWeak(ZombiePart part) const {
  return std::find(weakPoints.begin(), weakPoints.end(), part) != weakPoints.end();
}

void ZombieBase::WeakPoints::Update() {
  hm::Transform* marker = weakpoint_indicator.Get();
  if (!zombie || !marker) return;
  hm::SceneObject* markerObject = marker->sceneObject();
  if (weakPoints.empty()) {
    if (markerObject->activeInHierarchy()) markerObject->SetActive(false);
    return;
  }
  if (!markerObject->activeInHierarchy()) markerObject->SetActive(true);
  // SetWeakPoints may have replaced the list since the last call, so a detector whose part is no
  // longer weak is let go and searched for anew.
  if (hit && !HasWeak(hit->part)) hit = nullptr;
  if (!hit) {
    for (ZombiePartDetectOnHit* detector : zombie->sceneObject()->GetComponentsInChildren<ZombiePartDetectOnHit>(true)) {
      if (HasWeak(detector->part)) {
        hit = detector;
        break;
      }
    }
  }
  if (!hit) return;
  if (dynamic_position) {
    const FastCollider* collider = hit->sceneObject()->GetComponent<FastCollider>();
    if (collider && !collider->colliderNodes.empty()) marker->SetPosition(collider->colliderNodes.front().GetWorldCenter());
  }
  if (const hm::Camera* camera = hm::Camera::main()) marker->SetRotation(camera->transform()->rotation());
}

}  // namespace VIrizuzu
