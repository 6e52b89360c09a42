#pragma once
// The sniper's kill camera: the pooled bullet that carries the main camera to the kill point in
// accelerating slow motion, and the camera's drift about the bullet.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/math/Vector.h"

namespace hm {
class AudioSource;
class Transform;
}  // namespace hm

namespace VIrizuzu {

class ZombieBase;

class SniperBullet : public hm::Component {
 public:
  void Awake() override;
  void Update() override;
  void OnTriggerEnter(hm::Collider* other) override;
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;

  // Starts the flight from where the bullet stands to `des`; `z` is the zombie the camera then
  // looks at.
  void Init(hm::Vector3 des, ZombieBase* z);
  // The touch, once: the battle's sequence moves to its aftermath.
  void OnTouchZombie();

  hm::Vector3 fromPoint, toPoint, direction;
  float currentTime = 0.0f;
  hm::Ref<hm::Transform> Bullet;
  float bulletRotateSpeed = 1440.0f, bulletRotateAcc = 720.0f;
  float lifeTime = 5.0f, speed = 1.5f, accelerate = 3.0f;
  float currentspeed = 0.0f, currentrotatespeed = 0.0f;
  bool isTouchZombie = false;
  hm::Ref<ZombieBase> zombie;
  float backSpeed = 0.25f;
  float timeDelayActionState2 = 0.25f;
  float timeActionState2 = 0.0f;

 private:
  hm::Routine PlaySoundEffectDelay(float delay);
  hm::Routine ChangeTimeScaleDelay(float delay);
  hm::Routine TimeScaleProcess();
  void Fly(float deltaTime);
  void Drift(float deltaTime);

  hm::Ref<hm::AudioSource> sound_;
  hm::Vector3 ownScale_{1.0f, 1.0f, 1.0f};
};

class CameraMoveLastShot : public hm::Component {
 public:
  enum class MoveState : int32_t { FollowCamera = 0, FollowZombie = 1 };

  void Update() override;
  void SetupRange(float minx, float maxx, float miny, float maxy, float minz, float maxz);
  void SetupSpeed(float speedx, float speedy, float speedz, float accx, float accy, float accz);
  void StartMoving();
  void ChangeDirection();
  void FollowZombie();

  float minX = 0, maxX = 0, minY = 0, maxY = 0, minZ = 0, maxZ = 0;
  float speedX = 0, speedY = 0, speedZ = 0;
  float accelerateX = 0, accelerateY = 0, accelerateZ = 0;
  int32_t directX = 1, directY = 1, directZ = 1;
  float curSpeedX = 0, curSpeedY = 0, curSpeedZ = 0;
  bool isSpeedUpX = true, isSpeedUpY = true, isSpeedUpZ = true;
  hm::Vector3 cameraPos;
  float shakeRadius = 20.0f, shakeTime = 0.25f, deltaTimeShake = 0.01f;
  float endShakeTime = 0.0f, timeWaitShake = 0.0f;
  MoveState followstate = MoveState::FollowCamera;

  // One axis for one frame: its speed, its direction and whether it brakes; answers the move.
  struct Axis {
    float& curSpeed;
    float topSpeed, accelerate;
    int32_t& direct;
    bool& speedUp;
  };
  static float StepAxis(Axis axis, float position, float minimum, float maximum, float deltaTime);
};

void RegisterSniperComponents();

}  // namespace VIrizuzu
