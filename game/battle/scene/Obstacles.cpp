/*
 * Gives the barriers their hit shakes and their ways of giving way, and runs the two shields that
 * react to bullets. A hit on a barrier restarts a tween and notes when the shake must end; Update
 * switches the tween off after that time. Down then opens, topples, slides or rolls up the barrier
 * and calls GoDown of the shared base. Where Down reuses the shake tween, Update must leave it
 * alone once the barrier is no longer Normal. The switch sphere instead runs a state machine that
 * a bullet starts and timers carry back to its idle state.
 */
#include "game/battle/scene/Obstacles.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/assets/TemplateProperties.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavObstacle.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/PropertyTween.h"
#include "game/world/effects/ControlEffectObject.h"
#include "game/world/EffectID.h"
#include "game/world/SoundManager.h"
#include "game/world/SceneFx.h"
#include "game/world/SceneJson.h"
#include "game/zombies/ShotCasts.h"
#include "game/config/util/HUtilAssets.h"
#include "game/zombies/StateMachine.h"
#include "game/zombies/ZombieBase.h"

namespace VIrizuzu {
namespace {


// Both ends are set before the reset, so the run starts from the new values and not from those of
// an earlier hit.
template <class Tween, class V>
void Restart(Tween& tween, V from, V to) {
  tween.from = from;
  tween.to = to;
  tween.ResetToBeginning();
  tween.PlayForward();
}

// `until` is a moment on the game clock, not a duration. A hit at 10.0 with TimeShake 0.2 lets the
// tween run until the clock has passed 10.2, and a further hit moves that moment on.
void StopShake(hm::PropertyTween* tween, float until) {
  if (tween && tween->enabled() && hm::Time::time() > until) tween->SetEnabled(false);
}

// The qualified name calls the base version directly. A plain virtual call would land in the
// derived ReadProperties that called this and recurse without end.
void ReadObstacle(ObstacleBase& obstacle, const nlohmann::json& props, hm::PropertyContext& ctx) {
  obstacle.ObstacleBase::ReadProperties(props, ctx);
}

}  // namespace

// --- door ---

void ObstacleDoor::Start() {
  if (shakeeffect) shakeeffect->SetEnabled(false);
  InitLayer();
}

void ObstacleDoor::Update() {
  const auto* box = sceneObject()->GetComponent<hm::BoxCollider>();
  // Opening uses the same tween as the shake, so the time limit applies only while the door is
  // Normal; otherwise it could cut the opening short.
  if (box && box->enabled() && State == ObstacleState::Normal) StopShake(shakeeffect.Get(), timeEffect);
}

void ObstacleDoor::PlayHitEffect() {
  hm::RotationTween* tween = shakeeffect.Get();
  if (!tween) return;
  const hm::Vector3 now = transform()->localEulerAngles();
  // Swings to both sides of the present angle: a yaw of 90 with a ShakeDir yaw of 2 goes from 88
  // to 92.
  Restart(*tween, now - ShakeDir, now + ShakeDir);
  timeEffect = hm::Time::time() + TimeShake;
}

hm::Vector3 ObstacleDoor::PushDirection() const {
  const hm::Vector3 forward = ForcePoint ? ForcePoint->forward() : transform()->forward();
  // The first zombie still held there: one that died at the door no longer pushes it.
  for (const auto& zombie : stuckZombies) {
    if (!zombie || zombie->isDeadAlready || zombie->isDespawned) continue;
    // The first living zombie decides alone, and the door falls the way it faces. At 180 degrees
    // from the forward direction the push is reversed; at exactly 90 it is kept.
    return hm::Vector3::Angle(zombie->transform()->forward(), forward) > 90.0f ? forward * -1.0f : forward;
  }
  return forward;
}

// Ends the door in one of two ways: Open turns it to OpenRot by tween, Down releases it to physics
// with a push. Both then play the kick sound, call GoDown and take the partner door along.
void ObstacleDoor::Down() {
  if (downEffect == DownEffect::Open) {
    if (hm::RotationTween* tween = shakeeffect.Get()) {
      // The shake's tween is borrowed for the opening, so its style must be Once for the door to
      // come to rest at OpenRot.
      tween->style = hm::TweenStyle::Once;
      tween->duration = TimeOpen;
      Restart(*tween, transform()->localEulerAngles(), OpenRot);
    }
  } else {
    if (Obj) {
      if (auto* other = Obj->GetComponent<hm::BoxCollider>()) other->SetEnabled(false);
    }
    // A shake still running would go on setting the rotation while physics moves the door.
    if (shakeeffect) shakeeffect->SetEnabled(false);
    if (auto* box = sceneObject()->GetComponent<hm::BoxCollider>()) {
      // The falling door gets its own box size and becomes solid, as a trigger would pass through
      // what it meets.
      box->SetSize(BoxSize);
      box->SetIsTrigger(false);
    }
    if (auto* body = sceneObject()->GetComponent<hm::Rigidbody>()) {
      // A kinematic body doesn't respond to forces, so this must come before the push.
      body->SetIsKinematic(false);
      const hm::Vector3 at = ForcePoint ? ForcePoint->position() : transform()->position();
      // Pushing at ForcePoint, when it lies off the centre of mass, makes the door turn as well as
      // move.
      body->AddForceAtPosition(PushDirection() * Force, at);
    }
    if (auto* nav = sceneObject()->GetComponent<hm::NavObstacle>()) nav->SetEnabled(false);
  }
  SceneFx::PlaySound(EffectID::DoorKick);
  GoDown();
  // GoDown comes first because two doors may name each other: the Normal test ends the exchange
  // once this door has left that state.
  if (ObstacleDoor* other = otherDoor.Get(); other && other->State == ObstacleState::Normal) other->Down();
}

void ObstacleDoor::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  ReadObstacle(*this, props, ctx);
  hm::ReadRef(props, "shakeeffect", ctx, shakeeffect);
  hm::ReadRef(props, "ForcePoint", ctx, ForcePoint);
  hm::ReadRef(props, "Obj", ctx, Obj);
  hm::ReadRef(props, "otherDoor", ctx, otherDoor);
  Force = props.value("Force", Force);
  TimeShake = props.value("TimeShake", TimeShake);
  TimeOpen = props.value("TimeOpen", TimeOpen);
  ShakeDir = SceneJson::Vec(props, "ShakeDir", ShakeDir);
  OpenRot = SceneJson::Vec(props, "OpenRot", OpenRot);
  BoxSize = SceneJson::Vec(props, "BoxSize", BoxSize);
  // Only 2 selects the physical fall; another number opens the door. A missing key also gives
  // Open, whereas the values above keep their current setting.
  downEffect = props.value("downEffect", 1) == 2 ? DownEffect::Down : DownEffect::Open;
}

// --- fence ---

void ObstacleFence::Start() {
  if (shakeeffect) shakeeffect->SetEnabled(false);
  InitLayer();
}

void ObstacleFence::Update() { StopShake(shakeeffect.Get(), timeEffect); }

void ObstacleFence::PlayHitEffect() {
  hm::RotationTween* tween = shakeeffect.Get();
  if (!tween) return;
  const hm::Vector3 now = transform()->localEulerAngles();
  // The fence leans 3 degrees to one side of its present angle, unlike the door, which swings both
  // ways.
  Restart(*tween, now, now + hm::Vector3{0.0f, 0.0f, 3.0f});
  timeEffect = hm::Time::time() + TimeShake;
}

void ObstacleFence::Down() {
  GoDown();
  // The collider goes off before the push, so the falling fence no longer collides with anything
  // through it.
  if (auto* collider = sceneObject()->GetComponent<hm::Collider>()) collider->SetEnabled(false);
  auto* body = sceneObject()->GetComponent<hm::Rigidbody>();
  // A fence may stand without a body until it falls; one already there is reused.
  if (!body) body = sceneObject()->AddComponent<hm::Rigidbody>();
  body->SetMass(kMass);
  const hm::Vector3 forward = ForcePoint ? ForcePoint->forward() : transform()->forward();
  const hm::Vector3 at = ForcePoint ? ForcePoint->position() : transform()->position();
  body->AddForceAtPosition(forward * kPush, at);
}

void ObstacleFence::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  ReadObstacle(*this, props, ctx);
  hm::ReadRef(props, "shakeeffect", ctx, shakeeffect);
  hm::ReadRef(props, "ForcePoint", ctx, ForcePoint);
  TimeShake = props.value("TimeShake", TimeShake);
}

// --- prison door ---

void ObstaclePrisonDoor::Start() {
  if (shakeeffect) shakeeffect->SetEnabled(false);
  InitLayer();
}

void ObstaclePrisonDoor::Update() {
  // Sliding open uses the shake's tween too, so the limit applies only while the door is Normal.
  if (State == ObstacleState::Normal) StopShake(shakeeffect.Get(), timeEffect);
}

void ObstaclePrisonDoor::PlayHitEffect() {
  hm::PositionTween* tween = shakeeffect.Get();
  if (!tween) return;
  const hm::Vector3 now = transform()->localPosition();
  // moveDir is an offset from the present position, while moveTarget in Down is a local position
  // in itself.
  Restart(*tween, now, now + moveDir);
  timeEffect = hm::Time::time() + TimeShake;
}

void ObstaclePrisonDoor::Down() {
  if (hm::PositionTween* tween = shakeeffect.Get()) {
    // Once makes the door stop at moveTarget instead of moving back and forth as a shake may.
    // Without a tween the door goes down with no movement.
    tween->style = hm::TweenStyle::Once;
    tween->duration = TimeOpen;
    Restart(*tween, transform()->localPosition(), moveTarget);
  }
  GoDown();
}

void ObstaclePrisonDoor::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  ReadObstacle(*this, props, ctx);
  hm::ReadRef(props, "shakeeffect", ctx, shakeeffect);
  moveDir = SceneJson::Vec(props, "moveDir", moveDir);
  moveTarget = SceneJson::Vec(props, "moveTarget", moveTarget);
  TimeShake = props.value("TimeShake", TimeShake);
  TimeOpen = props.value("TimeOpen", TimeOpen);
}

// --- roll-up door ---

void ObstacleScrollDoor::Start() {
  if (shakeeffect) shakeeffect->SetEnabled(false);
  if (scrollup) scrollup->SetEnabled(false);
  InitLayer();
}

// Needs no state test, because the roll-up has a tween of its own that this never touches.
void ObstacleScrollDoor::Update() { StopShake(shakeeffect.Get(), timeEffect); }

void ObstacleScrollDoor::PlayHitEffect() {
  hm::RotationTween* tween = shakeeffect.Get();
  if (!tween) return;
  const hm::Vector3 now = transform()->localEulerAngles();
  // The tilt runs between fixed angles of 6 and -6 and keeps only yaw and roll from the present
  // pose, so hits in quick succession don't add up to a growing tilt.
  Restart(*tween, hm::Vector3{6.0f, now.y, now.z}, hm::Vector3{-6.0f, now.y, now.z});
  timeEffect = hm::Time::time() + TimeShake;
}

void ObstacleScrollDoor::Down() {
  GoDown();
  // Plays between the ends already set on the tween; no new ones are given here.
  if (scrollup) scrollup->PlayForward();
}

void ObstacleScrollDoor::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  ReadObstacle(*this, props, ctx);
  hm::ReadRef(props, "shakeeffect", ctx, shakeeffect);
  hm::ReadRef(props, "scrollup", ctx, scrollup);
  TimeShake = props.value("TimeShake", TimeShake);
}

// --- shield switcher ---

void ShieldSwitcher::SetShieldWidth(float u) {
  // Maps progress 0 to 1 onto a width that grows fast and then eases in: 0.5 gives 0.5 * 1.5 =
  // 0.75, and 1 gives 1. Only x changes; height and depth stay at full size.
  if (shield) shield->transform()->SetLocalScale({u * (2.0f - u), 1.0f, 1.0f});
}

// Registers the states and enters IDLE last, because its handler must exist by then. The sphere is
// hidden first and shown again by that entry.
void ShieldSwitcher::Start() {
  if (sphere) sphere->SetActive(false);
  if (sphereCol) sphereCol->SetEnabled(false);
  sm = std::make_shared<StateMachine>(this);
  using Phase = StateMachine::Phase;
  const auto id = [](State s) { return static_cast<int32_t>(s); };
  sm->RegisterState(id(State::IDLE), [this](StateMachine&, Phase phase) {
    // Entering shows the sphere and lets it be hit; leaving hides it and turns its collider off.
    // The shield is only hidden here, as FADE_IN is what shows it.
    const bool on = phase == Phase::Enter;
    if (phase == Phase::Update) return;
    if (on && shield) shield->SetActive(false);
    if (sphere) sphere->SetActive(on);
    if (sphereCol) sphereCol->SetEnabled(on);
  }, false);
  sm->RegisterState(id(State::FADE_IN), [this, id](StateMachine& m, Phase phase) {
    if (phase == Phase::Enter) {
      timer = 0.0f;
      if (shield) {
        shield->SetActive(true);
        // Zero scale keeps the shield from showing at full size before the first update widens it.
        // With FADE_TIME 0.5, the width is 0.75 after 0.25 s.
        shield->transform()->SetLocalScale(hm::Vector3::Zero());
      }
    } else if (phase == Phase::Update) {
      timer += m.deltaTime();
      SetShieldWidth(std::clamp(timer / FADE_TIME, 0.0f, 1.0f));
      if (timer >= FADE_TIME) m.SwitchState(id(State::SHIELD));
    }
  }, false);
  // Only counts time, with the shield left at full width. With the default times a hit keeps the
  // sphere away for about 0.5 + 4 + 0.5 = 5 seconds.
  sm->RegisterState(id(State::SHIELD), [this, id](StateMachine& m, Phase phase) {
    if (phase == Phase::Enter) timer = 0.0f;
    if (phase != Phase::Update) return;
    timer += m.deltaTime();
    if (timer >= SHIELD_TIME) m.SwitchState(id(State::FADE_OUT));
  }, false);
  sm->RegisterState(id(State::FADE_OUT), [this, id](StateMachine& m, Phase phase) {
    if (phase == Phase::Enter) {
      timer = 0.0f;
      if (shield) shield->transform()->SetLocalScale(hm::Vector3::One());
    } else if (phase == Phase::Update) {
      timer += m.deltaTime();
      // Runs the same curve backwards, so the shield narrows slowly at first and fast at the end:
      // after 0.25 s of 0.5 it is still 0.75 wide. IDLE then hides it at zero width.
      SetShieldWidth(1.0f - std::clamp(timer / FADE_TIME, 0.0f, 1.0f));
      if (timer >= FADE_TIME) m.SwitchState(id(State::IDLE));
    }
  }, false);
  sm->RegisterState(id(State::COOLING), [](StateMachine&, Phase) {}, false);
  sm->SwitchState(id(State::IDLE));
}

void ShieldSwitcher::Update() {
  if (sm) sm->Update(hm::Time::deltaTime());
}

// Reports IDLE while Start has not yet built the machine.
ShieldSwitcher::State ShieldSwitcher::state() const {
  return sm ? static_cast<State>(sm->cur_state()) : State::IDLE;
}

// Counts only in IDLE, so hits while the shield is rising, standing or closing neither restart nor
// prolong it.
void ShieldSwitcher::OnBulletHit() {
  if (sm && sm->IsCurrentState(static_cast<int32_t>(State::IDLE))) sm->SwitchState(static_cast<int32_t>(State::FADE_IN));
}

void ShieldSwitcher::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  hm::ReadRef(props, "shield", ctx, shield);
  hm::ReadRef(props, "sphere", ctx, sphere);
  hm::ReadRef(props, "sphereCol", ctx, sphereCol);
  FADE_TIME = props.value("FADE_TIME", FADE_TIME);
  SHIELD_TIME = props.value("SHIELD_TIME", SHIELD_TIME);
}

// --- bubble ---

void BiolabShield::OnBulletHit() {
  if (ControlEffectObject* effects = ControlEffectObject::instance()) {
    // The effect is attached to the bubble's parent when it has one, otherwise to the bubble
    // itself. The point comes from the shared last bullet hit, which must be filled in before this
    // call. The sound plays even without the effect controller.
    hm::Transform* parent = transform()->parent();
    effects->HitProtectedZombie(parent ? parent : transform(), BulletHitEvent::last.posHit);
  }
  SceneFx::PlaySound(EffectID::TrollProtected);
}

}  // namespace VIrizuzu
