/*
 * Flies the bullet of the sniper's kill camera to its target, controls slow motion on the way, and
 * drifts the main camera around it. The battle's playingLastShotSniperStep steers both time and
 * movement: 1 is the flight, 2 the touch, 3 the aftermath with the zombies moving again. Init must
 * run before a flight, as it sets the path and resets what the last one left. OnTouchZombie ends
 * the flight and stops the camera's drift, while the bullet object goes on moving slowly as the
 * camera's parent.
 */
#include "game/battle/sniper/SniperBullet.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/assets/TemplateProperties.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/math/Quaternion.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "game/battle/Gameplay.h"
#include "game/battle/player/PlayerController.h"
#include "game/shell/HSystem.h"
#include "game/zombies/ZombieBase.h"
#include "game/zombies/ZombiePartDetectOnHit.h"

namespace VIrizuzu {

using hm::Vector3;

namespace {

constexpr float kTopSlowMotion = 0.15f;

Gameplay* Battle() { return Gameplay::Existing(); }

int32_t Step() {
  const Gameplay* battle = Battle();
  // Without a battle the step reads -1, for which Update does nothing.
  return battle ? battle->playingLastShotSniperStep : -1;
}

CameraMoveLastShot* MainCameraMove() {
  HSystem* sys = HSystem::IsInstanceValid() ? HSystem::instance() : nullptr;
  PlayerController* player = sys ? sys->player.Get() : nullptr;
  hm::Camera* camera = player ? player->mainCamera.Get() : nullptr;
  return camera ? camera->sceneObject()->GetComponent<CameraMoveLastShot>() : nullptr;
}

}  // namespace

// --- the bullet ---

void SniperBullet::Awake() {
  sound_ = sceneObject()->GetComponent<hm::AudioSource>();
  // Kept at wake-up so Init can restore it after a spawn or reparenting has changed the scale.
  ownScale_ = transform()->localScale();
}

void SniperBullet::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  hm::ReadRef(props, "Bullet", ctx, Bullet);
  bulletRotateSpeed = props.value("bulletRotateSpeed", bulletRotateSpeed);
  bulletRotateAcc = props.value("bulletRotateAcc", bulletRotateAcc);
  lifeTime = props.value("lifeTime", lifeTime);
  speed = props.value("speed", speed);
  accelerate = props.value("accelerate", accelerate);
}

void SniperBullet::Init(Vector3 des, ZombieBase* z) {
  zombie = z;
  if (hm::Transform* model = Bullet.Get()) model->sceneObject()->SetActive(true);
  fromPoint = transform()->position();
  toPoint = des;
  // Not normalized, so speed counts whole paths per second and the flight lasts equally long at
  // any range. At speed 1.5 a path of 40 is flown at 60 units per second, one of 100 at 150.
  direction = des - fromPoint;
  currentTime = lifeTime;
  // A zero vector gives no direction to look along; the bullet then keeps its rotation.
  if (direction.SqrMagnitude() > 0.0f) transform()->SetRotation(hm::Quaternion::LookRotation(direction));
  // The template's own scale: its local frame is in centimetres, the camera's offsets with it.
  transform()->SetLocalScale(ownScale_);
  // The object is reused, and a flag left from the last flight would make OnTouchZombie return at
  // once.
  isTouchZombie = false;
  currentspeed = 0.0f;
  currentrotatespeed = 0.0f;
  const HSystem* sys = HSystem::IsInstanceValid() ? HSystem::instance() : nullptr;
  if (sys && sys->userData.isEnableSoundEffect) StartRoutine(PlaySoundEffectDelay(0.05f));
  StartRoutine(ChangeTimeScaleDelay(0.04f));
}

hm::Routine SniperBullet::PlaySoundEffectDelay(float delay) {
  co_await hm::WaitSeconds(delay);
  if (hm::AudioSource* source = sound_.Get()) source->Play();
}

hm::Routine SniperBullet::ChangeTimeScaleDelay(float delay) {
  co_await hm::WaitSeconds(delay);
  // Leaves when the touch moves the step on, or when the top is reached. The gain is 3 times
  // deltaTime per frame: at a steady 0.01 the scale goes 0.05, 0.08, 0.11, 0.14, 0.17, so it can
  // end slightly above 0.15.
  while (Step() == 1 && hm::Time::timeScale() < kTopSlowMotion) {
    const HSystem* sys = HSystem::IsInstanceValid() ? HSystem::instance() : nullptr;
    // Outside the action phase the scale is left alone, but the loop keeps waiting and resumes the
    // climb afterwards.
    if (sys && sys->gameCurState() == GameState::GAME_STATE_ACTION_PHRASE) {
      hm::Time::SetTimeScale(hm::Time::timeScale() + kTopSlowMotion * 20.0f * hm::Time::deltaTime());
    }
    co_await hm::NextFrame{};
  }
}

void SniperBullet::Update() {
  const float dt = hm::Time::deltaTime();
  switch (Step()) {
    case 1: Fly(dt); break;
    case 2: case 3: Drift(dt); break;
    default: break;
  }
}

void SniperBullet::Fly(float dt) {
  const HSystem* sys = HSystem::IsInstanceValid() ? HSystem::instance() : nullptr;
  const hm::SceneObject* playerObject = sys ? sys->playerObject.Get() : nullptr;
  const Vector3 here = transform()->position();
  bool touch = Vector3::Distance(here, toPoint) < 1.0f;
  if (!touch && playerObject) {
    const Vector3 eye = playerObject->transform()->position();
    // Catches a fast bullet that steps past the 1-unit sphere in one frame, by comparing distances
    // from the player. With the target 50 away, a bullet at 49.5 gives -0.5 and touches; one at 48
    // gives -2 and flies on.
    touch = Vector3::Distance(here, eye) - Vector3::Distance(toPoint, eye) > -1.0f;
  }
  if (touch) {
    OnTouchZombie();
    return;
  }
  if (currentrotatespeed < bulletRotateSpeed) currentrotatespeed += hm::Time::time() * bulletRotateAcc;
  if (hm::Transform* model = Bullet.Get()) {
    Vector3 euler = model->localRotation().EulerAngles();
    euler.z += currentrotatespeed * dt;
    model->SetLocalRotation(hm::Quaternion::Euler(euler));
  }
  // With the default values the top speed of 1.5 is reached after 0.5 s of game time, with about
  // 0.375 of the path flown; the whole path takes roughly 0.9 s.
  if (currentspeed < speed) currentspeed += dt * accelerate;
  transform()->SetPosition(here + direction * (currentspeed * dt));
}

void SniperBullet::Drift(float dt) {
  // Holds the view still for timeDelayActionState2 after the touch before turning to the zombie.
  if (hm::Time::time() < timeActionState2) return;
  ZombieBase* z = zombie.Get();
  if (!z || z->isDespawned) return;
  const ZombiePartDetectOnHit* body = z->bodyPart.Get();
  const Vector3 look = (body ? body->transform()->position() : z->transform()->position()) - transform()->position();
  if (look.SqrMagnitude() > 0.0f) {
    // Turns by a share of the remaining angle per frame, so the view eases in. The camera is a
    // child of this object and turns with it.
    transform()->SetRotation(hm::Quaternion::Slerp(transform()->rotation(), hm::Quaternion::LookRotation(look), dt * 2.5f));
  }
  // Backs away along the world's negative z, whichever way the bullet faces.
  transform()->SetPosition(transform()->position() + Vector3{0.0f, 0.0f, -1.0f} * (backSpeed * dt));
}

void SniperBullet::OnTriggerEnter(hm::Collider* other) {
  if (other && other->sceneObject()->CompareTag("Zombie")) OnTouchZombie();
}

void SniperBullet::OnTouchZombie() {
  // Both the distance test in Fly and the trigger can report the touch; the second report must not
  // restart the time sequence.
  if (isTouchZombie) return;
  if (hm::AudioSource* source = sound_.Get()) source->Stop();
  isTouchZombie = true;
  // Hides the model alone. The object stays active because it carries the camera and still runs
  // Drift and the routine below.
  if (hm::Transform* model = Bullet.Get()) model->sceneObject()->SetActive(false);
  timeActionState2 = hm::Time::time() + timeDelayActionState2;
  if (CameraMoveLastShot* camera = MainCameraMove()) camera->FollowZombie();
  if (Gameplay* battle = Battle()) battle->playingLastShotSniperStep = 2;
  hm::LogInfo("sniper: the bullet reached its zombie");
  StartRoutine(TimeScaleProcess());
}

// Normal speed for the impact, then the zombies are released and seen at quarter speed, then
// normal speed again. The step is 3 before they resume.
hm::Routine SniperBullet::TimeScaleProcess() {
  hm::Time::SetTimeScale(1.0f);
  co_await hm::WaitSeconds(0.1f);
  if (Gameplay* battle = Battle()) {
    battle->playingLastShotSniperStep = 3;
    battle->ResumeAllZombie();
  }
  hm::Time::SetTimeScale(0.25f);
  co_await hm::WaitSeconds(1.5f);
  hm::Time::SetTimeScale(1.0f);
}

// --- the camera's drift ---

void CameraMoveLastShot::SetupRange(float minx, float maxx, float miny, float maxy, float minz, float maxz) {
  minX = minx, maxX = maxx, minY = miny, maxY = maxy, minZ = minz, maxZ = maxz;
}

void CameraMoveLastShot::SetupSpeed(float speedx, float speedy, float speedz, float accx, float accy, float accz) {
  speedX = speedx, speedY = speedy, speedZ = speedz;
  accelerateX = accx, accelerateY = accy, accelerateZ = accz;
}

void CameraMoveLastShot::StartMoving() {
  followstate = MoveState::FollowCamera;
  ChangeDirection();
}

void CameraMoveLastShot::ChangeDirection() {
  const Vector3 p = transform()->localPosition();
  // Heads for the far side of the middle: in a range of -20 to 20, x at 5 starts downward, while x
  // at exactly 0 starts upward.
  directX = p.x > (minX + maxX) / 2.0f ? -1 : 1;
  directY = p.y > (minY + maxY) / 2.0f ? -1 : 1;
  directZ = p.z > (minZ + maxZ) / 2.0f ? -1 : 1;
  curSpeedX = curSpeedY = curSpeedZ = 0.0f;
  isSpeedUpX = isSpeedUpY = isSpeedUpZ = true;
}

// Leaving FollowCamera makes Update return early, so the camera keeps its local place and moves
// with the bullet alone.
void CameraMoveLastShot::FollowZombie() {
  followstate = MoveState::FollowZombie;
  cameraPos = transform()->localPosition();
  endShakeTime = hm::Time::time() + shakeTime;
  timeWaitShake = 0.0f;
}

// Axis is passed by value but holds references, so changes to speed, direction and braking reach
// the component's members.
float CameraMoveLastShot::StepAxis(Axis a, float position, float minimum, float maximum, float dt) {
  if (a.speedUp) {
    if (a.curSpeed < a.topSpeed) a.curSpeed += dt * a.accelerate;
  } else if (a.curSpeed > 0.0f) {
    a.curSpeed -= dt * a.accelerate;
  } else if (a.direct != 0) {
    // Reached once braking has used up the speed; the axis turns and accelerates from about zero,
    // which avoids a jerk at the edge.
    a.direct = -a.direct;
    a.speedUp = true;
  }
  position += a.curSpeed * static_cast<float>(a.direct) * dt;
  // Passing a limit starts the braking and does not clamp, so the range is overshot: at speed 250
  // with 600 of braking, by about 52 units. The direction is part of the test so that an axis
  // already on its way back from outside can speed up.
  if ((a.direct == 1 && position > maximum) || (a.direct == -1 && position < minimum)) a.speedUp = false;
  return position;
}

void CameraMoveLastShot::Update() {
  if (followstate != MoveState::FollowCamera) return;
  const float dt = hm::Time::deltaTime();
  Vector3 p = transform()->localPosition();
  p.x = StepAxis({curSpeedX, speedX, accelerateX, directX, isSpeedUpX}, p.x, minX, maxX, dt);
  p.y = StepAxis({curSpeedY, speedY, accelerateY, directY, isSpeedUpY}, p.y, minY, maxY, dt);
  p.z = StepAxis({curSpeedZ, speedZ, accelerateZ, directZ, isSpeedUpZ}, p.z, minZ, maxZ, dt);
  transform()->SetLocalPosition(p);
}

void RegisterSniperComponents() {
  hm::ComponentRegistry::Register<SniperBullet>("SniperBullet");
  hm::ComponentRegistry::Register<CameraMoveLastShot>("CameraMoveLastShot");
}

}  // namespace VIrizuzu
