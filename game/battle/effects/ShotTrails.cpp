/*
 * Moves two visible shot trails, each driven by a small state machine that its Init restarts.
 * MyTrail homes on a zombie part, lifts its child along a curve to draw an arc, and deals its hit
 * when the computed flight time has passed. SmokeTrail leaves the movement to a tween and only
 * counts down its own lifetime. Both go back through the gun that launched them, so Init must be
 * given that gun.
 */
#include "game/battle/effects/ShotTrails.h"

#include <nlohmann/json.hpp>

#include "engine/assets/TemplateProperties.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/battle/gun/GunController.h"
#include "game/battle/hud/MainUIEvent.h"
#include "game/config/ConfigWeapon.h"
#include "game/zombies/ZombiePartDetectOnHit.h"

namespace VIrizuzu {

using hm::Vector3;

void MyTrail::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  speed = props.value("speed", speed);
  hm::ReadRef(props, "child", ctx, child);
  if (const auto it = props.find("curve"); it != props.end()) {
    // A curve that cannot be read leaves the present one in place.
    if (auto read = hm::AnimationCurve::FromJson(*it)) curve = std::move(*read);
  }
}

void MyTrail::Init(GunController* gun, ZombiePartDetectOnHit* target, Vector3 des, bool freezebyskin) {
  gunController = gun;
  part = target;
  const float d = Vector3::Distance(transform()->position(), des);
  // Fixed at launch from the starting distance: 20 units at speed 40 take 0.5 seconds, even if the
  // target moves meanwhile.
  duration = speed > 0.0f ? d / speed : 0.0f;
  if (d > 0.0f) transform()->SetForward(des - transform()->position());
  // A random roll about the flight axis, so missiles of one volley arc apart.
  const hm::Quaternion local = transform()->localRotation();
  transform()->Rotate(Vector3(local.x, local.y, hm::Random::Engine().Range(0.0f, 360.0f)));
  currentState = TrailState::Start;
  timeMove = 0.0f;
  height = d * kHeightPerUnit;
  freezeBySkin = freezebyskin;
}

void MyTrail::Update() {
  const float dt = hm::Time::deltaTime();
  switch (currentState) {
    case TrailState::Start:
      currentState = TrailState::Move;
      timeMove = 0.0f;
      // Moves in the same Update, so no frame is lost at the muzzle.
      Move(dt);
      break;
    case TrailState::Move: Move(dt); break;
    case TrailState::Stop:
      timeMove += dt;
      if (timeMove >= kLingerSeconds) {
        currentState = TrailState::Finish;
        FinishMove();
      }
      break;
    case TrailState::Finish: FinishMove(); break;
    case TrailState::None: break;
  }
}

// Arrival is decided by time, not distance. The target is looked up again each frame; once it is
// gone the missile flies straight on and hits nothing.
void MyTrail::Move(float dt) {
  timeMove += dt;
  ZombiePartDetectOnHit* target = part.Get();
  if (timeMove >= duration) {
    // Kept because timeMove restarts here to time the linger, while the arc below still needs the
    // flight time.
    const float flown = timeMove;
    // Leaving the Move state here ensures the hit is dealt once.
    currentState = TrailState::Stop;
    timeMove = 0.0f;
    if (target) {
      if (MainUIEvent* ui = MainUIEvent::Existing()) {
        ui->BulletHitZombie(GunType::AutoAim, target, nullptr, 0, freezeBySkin, target->transform()->position(), {}, {},
                            0.0f);
      }
    }
    // The arc is drawn at its end point on the frame of arrival.
    if (hm::Transform* lifted = child.Get()) {
      const float t = duration > 0.0f ? flown / duration : 1.0f;
      lifted->SetLocalPosition({0.0f, curve.Evaluate(t) * height, 0.0f});
    }
  } else if (hm::Transform* lifted = child.Get()) {
    // duration is above zero here, since timeMove is not negative and is still below it.
    lifted->SetLocalPosition({0.0f, curve.Evaluate(timeMove / duration) * height, 0.0f});
  }
  if (target) {
    // MoveTowards stops at the target and does not overshoot it.
    transform()->SetPosition(Vector3::MoveTowards(transform()->position(), target->transform()->position(), speed * dt));
  } else {
    transform()->Translate(transform()->forward() * (speed * dt), hm::Space::World);
  }
}

void MyTrail::FinishMove() {
  currentState = TrailState::None;
  if (GunController* gun = gunController.Get()) {
    gun->Despawn(sceneObject());
  } else {
    sceneObject()->SetActive(false);
  }
}

void SmokeTrail::ReadProperties(const nlohmann::json& props, hm::PropertyContext& /*ctx*/) {
  speed = props.value("speed", speed);
}

void SmokeTrail::Init(GunController* gun, Vector3 des) {
  currentState = eState::Start;
  gunController = gun;
  // A reused trail may still have its old tween, which would pull against the new one.
  tweener.Kill();
  // The path is scaled by kReach, and the duration is taken from that scaled distance, so speed
  // stays the average speed.
  const Vector3 target = transform()->position() + (des - transform()->position()) * kReach;
  const float d = Vector3::Distance(transform()->position(), target);
  duration = speed > 0.0f ? d / speed : 0.0f;
  tweener = hm::Tweens::Move(*transform(), target, duration).SetEase(hm::Ease::OutSine);
}

void SmokeTrail::Update() {
  switch (currentState) {
    case eState::Start:
      currentState = eState::Moving;
      lifeTime = 0.0f;
      break;
    case eState::Moving:
      lifeTime += hm::Time::deltaTime();
      // Runs on its own clock, whether or not the tween has finished.
      if (lifeTime >= kLifeSeconds) currentState = eState::TimeOut;
      break;
    case eState::TimeOut:
      FinishMove();
      currentState = eState::None;
      break;
    case eState::None: break;
  }
}

// Stops the tween from moving an object that has been switched off.
void SmokeTrail::OnDisable() { tweener.Kill(); }

void SmokeTrail::FinishMove() {
  if (GunController* gun = gunController.Get()) gun->Despawn(sceneObject());
}

void RegisterShotTrailComponents() {
  hm::ComponentRegistry::Register<MyTrail>("MyTrail");
  hm::ComponentRegistry::Register<SmokeTrail>("SmokeTrail");
}

}  // namespace VIrizuzu
