#pragma once
// The moving damage volumes of the flame thrower and the shock-wave gun, launched from the muzzle
// with the shot's damage rolled once, and the tint of the muzzle-flash light.
#include <array>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Color.h"
#include "engine/core/math/Vector.h"

namespace hm {
class Light;
}

namespace VIrizuzu {

struct SkillHitSource;
class ZombieBase;

class Flame : public hm::Component {
 public:
  static constexpr float DAMAGE_PERCENT_ONFIRE = 0.4f;
  static constexpr float HITSHOT_PERCENT = 0.1f;
  static constexpr std::array<int32_t, 3> ONFIRE_ANIM_PERCENT{33, 66, 100};
  static constexpr int32_t kMaxContacts = 2;

  hm::Vector3 fromPoint, toPoint, direction;
  float currentTime = 0.0f;
  float lifeTime = 0.6f;
  float speed = 2.0f;
  int32_t damage = 0;
  bool isCrit = false;
  int32_t hitcounter = 0;
  bool freezeBySkin = false;
  // What the burning zombies read and add their kills to; a fresh one for every flame.
  std::shared_ptr<SkillHitSource> source;

  void Init(hm::Vector3 des, int32_t dmg, bool crit, bool freezebyskin);
  void AddKill();
  int32_t kills() const;
  void Update() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnTriggerEnter(hm::Collider* other) override;
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;

  // The burning clip for a roll k in 1..100: the first threshold at least k (0 if none).
  static int32_t OnFireAnimIndex(int32_t k);

 private:
  void HitZombie(ZombieBase& zombie);
  bool counted_ = false;
};

class ShockWave : public hm::Component {
 public:
  enum class eShockWave : int32_t { Init = 0, Move = 1, Destroy = 2 };

  eShockWave currentState = eShockWave::Init;
  hm::Vector3 move;
  float currentTime = 0.0f;
  float lifeTime = 0.5f;
  float speed = 2.0f;
  int32_t damage = 0;
  bool isCrit = false;
  bool freezeBySkin = false;
  std::shared_ptr<SkillHitSource> source;

  void Init(hm::Vector3 des, int32_t dmg, bool crit, bool freezebyskin);
  void AddKill();
  int32_t kills() const;
  void Update() override;
  void OnTriggerEnter(hm::Collider* other) override;
  void OnCollisionEnter(const hm::Collision& collision) override;
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;
};

class FlashLightColor : public hm::Component {
 public:
  hm::Ref<hm::Light> FlashLight;
  std::vector<hm::Color> FlashColor;

  void SetColor(uint8_t indexColor);
  // "r:g:b:a" with each part 0..255; anything else falls back to the indexed colour.
  void SetColor(std::string_view colorData, uint8_t indexColor);
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;
};

// Back to the effect pool (or just switched off when the pool does not know it).
void DespawnEffect(hm::SceneObject& object);
// Reported once by a projectile that ends: its kills as one multi-kill.
void ReportProjectileKills(int32_t kills);

void RegisterShotProjectileComponents();

}  // namespace VIrizuzu
