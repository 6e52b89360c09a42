#pragma once
// The companion drone: a small flying gun beside the player. One machine flies it (hovering near
// the player, or holding a stand-off point near its target), another works its gun (waiting,
// bursts, reloading). Its shots go through the battle's shot resolution like the player's.
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Vector.h"
#include "game/zombies/StateMachine.h"

namespace hm {
class ParticleSystem;
class Transform;
}  // namespace hm

namespace VIrizuzu {

class ZombieBase;
struct ModDroneRecord;

class Drone : public hm::Component {
 public:
  static constexpr int32_t STATE_IDLE = 0, STATE_MOVE = 1, STATE_ATTACK = 2, STATE_COOLDOWN = 3;
  static constexpr float MIN_ATTACK_RANGE = 3.0f;
  static constexpr uint32_t kSceneryMask = 1u << 14;
  static constexpr float kSightCheckEvery = 0.1f;
  static constexpr float kTurnLimit = 40.0f;   // degrees between the body and the target for the gun to turn
  static constexpr float kUpLimit = 84.0f;     // the gun stays at least this far from the body's up axis
  static constexpr float kFireCone = 45.0f;    // degrees between the muzzle and the target to fire

  Drone();
  ~Drone() override;

  hm::Ref<hm::SceneObject> actor;
  hm::Ref<hm::Transform> gunOb;
  hm::Ref<hm::Transform> gun;
  hm::Ref<hm::SceneObject> smoke;
  hm::Ref<hm::ParticleSystem> flash;
  std::unique_ptr<StateMachine> sm, smGun;
  float timer = 0.0f, timerGun = 0.0f;
  int32_t bullets = 0, shootingCount = 0;
  float LockRange = 15.0f, AttackRange = 3.0f, IdleTime = 1.0f, MoveTime = 2.0f, ReloadTime = 8.0f;
  float FireSpeed = 0.3f, Accleration = 3.0f, MoveSpeed = 5.0f;
  int32_t AttackNum = 20, ClipSize = 1200, Damage = 10;
  float DRONE_HEIGHT = 0.6f;
  hm::Ref<ZombieBase> target;
  hm::Vector3 attack_dir, target_pos, velocity, look_dir;
  std::shared_ptr<const ModDroneRecord> config;
  bool nearground = false;
  float lasttimecheck = 0.0f;

  // The shot: muzzle, aim point, damage. By default the battle HUD's shot resolution.
  std::function<void(hm::Transform&, hm::Vector3, int32_t)> fire;
  // The zombie to attack: by default the battle's nearest to the player within `LockRange`.
  std::function<ZombieBase*(const Drone&)> pickTarget;

  void setConfig(std::shared_ptr<const ModDroneRecord> rec);
  int32_t damage() const { return Damage; }
  bool SeePlayer() const;

  void Start() override;
  void Update() override;
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;
  void OnTriggerStay(hm::Collider* other) override;

  void LockTarget();
  void LockPos();
  void CheckZombieOutOfSign();
  void update_movement(float deltaTime);
  // Whether a muzzle fires at a target: within `range` of the target's position and at most
  // 45 degrees between the muzzle's forward and its head.
  static bool CanFire(hm::Vector3 muzzle, hm::Vector3 forward, hm::Vector3 head, hm::Vector3 targetPos, float range);
  // Damage per shot: `percent` of the gun's damage, truncated.
  static int32_t ShotDamage(int32_t percent, int32_t gunDamage);

 private:
  void StateIdle(StateMachine& m, StateMachine::Phase phase);
  void StateMove(StateMachine& m, StateMachine::Phase phase);
  void StateGunIdle(StateMachine& m, StateMachine::Phase phase);
  void StateAttack(StateMachine& m, StateMachine::Phase phase);
  void StateCooldown(StateMachine& m, StateMachine::Phase phase);
  void Aim(float deltaTime, hm::Vector3 toHead);
  void Shoot();
  void AttachTrail();
  hm::Vector3 HeadOf(ZombieBase& zombie) const;
  static hm::Transform* PlayerRig();
};

}  // namespace VIrizuzu
