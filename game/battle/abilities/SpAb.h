#pragma once
// The special abilities: area attacks on zombies (fire and its variants, ice, lightning). An
// ability picks the zombies around a centre, orders them and hands each to the zombie's ability
// effect, which deals the damage; the player owns, fires and cools them down.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/math/Vector.h"
#include "game/config/ConfigSkill.h"
#include "game/world/ZombieTypes.h"

namespace hm {
class SceneObject;
}

namespace VIrizuzu {

class PlayerController;
class ZombieBase;

enum class SpAbStatus : int32_t { Ready = 0, Cooldown = 1 };

class SpAb {
 public:
  using OnfinishedUserSpAb = hm::Event<>;

  virtual ~SpAb() = default;

  OnfinishedUserSpAb onfinishedUserSpAb;
  Skill_Type skilltype = Skill_Type::None;
  std::vector<ZombieSkillAffect> zombiesAffected;
  SpAbStatus status = SpAbStatus::Ready;
  float timeElapsed = 0.0f;

  // The summed settings are shared with HSystem, so the battle's changes to them reach the ability.
  const std::shared_ptr<SkillSpAbConfig>& fireSpABConfig() const { return config_; }
  void fireSpABConfig(std::shared_ptr<SkillSpAbConfig> config) { config_ = std::move(config); }
  int32_t timeCooldown() const { return timeCooldown_; }
  void timeCooldown(int32_t seconds) { timeCooldown_ = seconds; }

  virtual void Initialize() = 0;
  // `behitObject` is the object the ability struck (a zombie's, or none).
  virtual void FindZombies(hm::SceneObject* behitObject, hm::Vector3 pointHit) = 0;
  virtual void OnFirstHit(hm::SceneObject* behitObject, hm::Vector3 pointHit) = 0;
  virtual void OnFirstHit() = 0;
  // The cooldown: at most one whole second is counted per call.
  virtual void OnUpdate(float deltaTime);
  virtual void OnLastHit() {}
  virtual bool isEnoughMana(int32_t /*curMana*/) const { return true; }

  const std::vector<ZombieSkillAffect>& GetListZombieAffected() const { return zombiesAffected; }

 protected:
  // Ready, no cooldown; logs when the settings are missing.
  void FinishInitialize();
  // The battle's spawned zombies in the pool's order (gone entries skipped).
  static std::vector<ZombieBase*> SpawnedZombies();
  static PlayerController* Player();
  // The kind's effect of `step` from the effect pool at `at`; nothing for an empty path.
  void SpawnStepEffect(StepSkill step, hm::Vector3 at) const;

 private:
  std::shared_ptr<SkillSpAbConfig> config_;
  int32_t timeCooldown_ = 0;
};

// Every fire kind: the zombies strictly inside the radius, nearest first.
class SpAbArea : public SpAb {
 public:
  void Initialize() override;
  void Initialize(Skill_Type aniSkill);
  void FindZombies(hm::SceneObject* behitObject, hm::Vector3 pointHit) override;
  void OnFirstHit(hm::SceneObject* behitObject, hm::Vector3 pointHit) override;
  void OnFirstHit() override;
  // How many of the nearest zombies of one hit fall as ragdolls on this device.
  static int32_t RagdollCount();
};

// A freeze of every zombie in range, in the pool's order.
class SpAbIce : public SpAb {
 public:
  void Initialize() override;
  void Initialize(Skill_Type aniSkill);
  void FindZombies(hm::SceneObject* behitObject, hm::Vector3 pointHit) override;
  void OnFirstHit(hm::SceneObject* behitObject, hm::Vector3 pointHit) override;
  void OnFirstHit() override;
};

// A chain of the `numChain` zombies nearest to the player, joined by line effects.
class SpAbLightning : public SpAb {
 public:
  void Initialize() override;
  void FindZombies(hm::SceneObject* behitObject, hm::Vector3 pointHit) override;
  void OnFirstHit(hm::SceneObject* behitObject, hm::Vector3 pointHit) override;
  void OnFirstHit() override;
};

// The ability kind's name ("Fire", "Lightning", ...).
const char* SkillTypeName(Skill_Type type);

}  // namespace VIrizuzu
