#pragma once
// The shared impact effects of a battle scene: the registry of pre-placed effect objects that hits
// move and burst again (instead of spawning), their base and concrete kinds, and the controller
// that switches particle systems off once their particles have died.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/framework/ManualSingletonMono.h"

// Particle systems are declared ahead: the render and physics modules cannot share a unit here.
namespace hm {
class ParticleSystem;
struct Particle;
}  // namespace hm

namespace VIrizuzu {

// Base of the shared impact effects; both operations do nothing here.
class EnvHitEff : public hm::Component {
 public:
  virtual void Emit() {}
  virtual void Play() {}
};

// An impact effect made of named particle systems (children of the effect object, found by name
// when it wakes). Each step either emits a count at once or starts the system ("played").
class ImpactEffect : public EnvHitEff {
 public:
  struct Step {
    std::string system;
    int count = 0;  // 0: played
  };
  ImpactEffect() = default;
  ImpactEffect(std::vector<Step> emit, std::vector<Step> play) : emitSteps_(std::move(emit)), playSteps_(std::move(play)) {}

  void Awake() override;
  void Emit() override { Run(emitSteps_); }
  void Play() override { Run(playSteps_); }
  // A copy from the effect pool bursts by itself once it is placed (the dispatcher emits only the
  // scene's shared impacts) and goes back to the pool once its particles are gone.
  void OnSpawned() override { burstWhenPlaced_ = true; }
  void OnDespawned() override { burstWhenPlaced_ = pooledBurst_ = false; }
  void Update() override;
  // The system of a step, once the effect has woken; null when the effect has no such child.
  hm::ParticleSystem* System(std::string_view name) const;

 protected:
  std::vector<Step> emitSteps_;
  std::vector<Step> playSteps_;

 private:
  void Run(const std::vector<Step>& steps);
  std::vector<std::pair<std::string, hm::Ref<hm::SceneObject>>> systems_;  // objects of the systems
  bool burstWhenPlaced_ = false;
  bool pooledBurst_ = false;  // a pool's copy that burst and still shows
};

class Eff_BulletHitWall : public ImpactEffect {
 public:
  Eff_BulletHitWall();
};
class Eff_BulletHitWall_01 : public ImpactEffect {
 public:
  Eff_BulletHitWall_01();
};
class Eff_BulletHitWall_02 : public ImpactEffect {
 public:
  Eff_BulletHitWall_02();
};
class Eff_BulletHitWall_Far : public ImpactEffect {
 public:
  Eff_BulletHitWall_Far();
};
class Eff_BulletHitWall_Metal_Far : public ImpactEffect {
 public:
  Eff_BulletHitWall_Metal_Far();
};
class Eff_BulletHitGround_01 : public ImpactEffect {
 public:
  Eff_BulletHitGround_01();
};
class Eff_BulletHitGround_02 : public ImpactEffect {
 public:
  Eff_BulletHitGround_02();
};
class Eff_BulletHitShield : public ImpactEffect {
 public:
  Eff_BulletHitShield();
};
// The near and far blood effects; only the authored effect differs. The counts are settable.
class Eff_BeShot : public ImpactEffect {
 public:
  int bl01 = 1, bl02 = 5, bl03 = 1;
  Eff_BeShot();
  void Emit() override;
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;
};
class Eff_BeShot_01 : public Eff_BeShot {};
class Eff_BeShot_02 : public Eff_BeShot {};

// Pre-placed shared effects of the current battle scene.
class ParticleEffects : public hm::Component {
 public:
  hm::Ref<hm::SceneObject> effBulletTrail, effBulletTrailDrone;
  hm::Ref<EnvHitEff> effBulletHitWall, effBulletHitWall_Far, effBulletHitWall_Metal_Far, effBulletHitWall_01,
      effBulletHitWall_02, effBulletHitGround_01, effBulletHitGround_02;
  hm::Ref<EnvHitEff> effBeShot_01, effBeShot_02;
  hm::Ref<EnvHitEff> effBulletHitShield, effBulletHitZombieProtected;
  hm::Ref<EnvHitEff> effBossTrollAttack, effBossTrollPowAttack, effZombieServantDead, effTrollHowl,
      effBeShot_Pumpkin_01;
  hm::Ref<hm::SceneObject> effect_Focus_PvP, effect_Health_PvP;

  // The current scene's registry, searched for again once the stored one is gone; null without one.
  static ParticleEffects* instance();

  void Awake() override;
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;

 private:
  static hm::Ref<ParticleEffects>& Slot();
};

// Switches particle systems on and, once none of their particles lives, off again.
class ParticleActivatonController : public GFramework::ManualSingletonMono<ParticleActivatonController> {
 public:
  static constexpr int kHelperSize = 100;

  int count = 0;
  std::vector<hm::Ref<hm::SceneObject>> particleSystem;  // the objects of the systems switched on
  std::vector<hm::Particle> particleHelper;             // kHelperSize records, reused

  ParticleActivatonController();
  ParticleActivatonController(const ParticleActivatonController& other);
  ~ParticleActivatonController() override;

  // Through the instance when there is one; else the system is only switched on.
  static void ActiveOrOn(hm::ParticleSystem* sys);

  void Start() override { particleSystem.reserve(50); }
  void Update() override;
  void Active(hm::ParticleSystem* sys);
  bool IsAlive(const hm::ParticleSystem* sys);
};

void RegisterHitEffectComponents();

}  // namespace VIrizuzu
