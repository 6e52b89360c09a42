/*
 * Replays shared impact effects by name-driven steps and switches their particle systems off when
 * they run dry. An effect caches its child systems in Awake; Emit or Play then walks a step list,
 * has each system's object activated and bursts or starts it. The activation controller lists
 * those objects and deactivates each once no particle lives, so a system must be activated again
 * before every use. Copies from the pool burst on their first Update and return themselves, while
 * the registry hands out the scene's own effects.
 */
#include "game/world/effects/HitEffects.h"

#include <nlohmann/json.hpp>

#include "engine/assets/TemplateProperties.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/pool/ObjectPool.h"
#include "engine/render/ParticleSystem.h"
#include "game/world/EffectPoolManager.h"

namespace VIrizuzu {

using Step = ImpactEffect::Step;

// Only children that carry a particle system are recorded; a step whose child is absent is later
// skipped by Run. The object is kept rather than the component, so a destroyed child reads as
// null.
void ImpactEffect::Awake() {
  systems_.clear();
  for (const auto* steps : {&emitSteps_, &playSteps_}) {
    for (const Step& step : *steps) {
      // A name may stand in both lists, as "bloodSplatPlacer" does in Eff_BeShot, and is recorded
      // once.
      if (System(step.system)) continue;
      hm::Transform* child = transform()->Find(step.system);
      if (child && child->sceneObject()->GetComponent<hm::ParticleSystem>()) {
        systems_.emplace_back(step.system, child->sceneObject());
      }
    }
  }
}

hm::ParticleSystem* ImpactEffect::System(std::string_view name) const {
  for (const auto& [n, sys] : systems_) {
    if (n == name) return sys ? sys->GetComponent<hm::ParticleSystem>() : nullptr;
  }
  return nullptr;
}

// Bursting waits for the first Update after OnSpawned, which lets the spawner position the copy
// first. Effects placed in the scene have neither flag set, so they pass through here untouched
// and are never despawned.
void ImpactEffect::Update() {
  if (burstWhenPlaced_) {
    burstWhenPlaced_ = false;
    pooledBurst_ = true;
    Emit();
    return;
  }
  if (!pooledBurst_) return;
  // One active, living system keeps the copy out. A system whose object was destroyed, or switched
  // off by the activation controller, counts as finished.
  for (const auto& [name, object] : systems_) {
    const hm::ParticleSystem* sys = object ? object->GetComponent<hm::ParticleSystem>() : nullptr;
    if (sys && object->activeInHierarchy() && sys->IsAlive(false)) return;
  }
  // Cleared before the despawn, so without a pool the attempt is not repeated each frame.
  pooledBurst_ = false;
  if (hm::ObjectPool* effects = hm::PoolRegistry::Find(EffectPoolManager::kPoolName)) effects->Despawn(sceneObject());
}

void ImpactEffect::Run(const std::vector<Step>& steps) {
  for (const Step& step : steps) {
    hm::ParticleSystem* sys = System(step.system);
    if (!sys) continue;
    // Must come before the burst: the controller may have switched this object off after its last
    // particles died.
    ParticleActivatonController::ActiveOrOn(sys);
    // {"spawn", 5} emits five particles at once, while {"smoke", 0} starts the system and leaves
    // emission to its own settings.
    if (step.count > 0) {
      sys->Emit(step.count);
    } else {
      sys->Play(false);
    }
  }
}

// The second list is empty for all the bullet impacts down to the shield, so Play() does nothing
// on them.
Eff_BulletHitWall::Eff_BulletHitWall()
    : ImpactEffect({{"bulletHole", 1}, {"sflash", 1}, {"smoke", 0}, {"spawn", 5}, {"spawn_b", 3}}, {}) {}
Eff_BulletHitWall_01::Eff_BulletHitWall_01()
    : ImpactEffect({{"sflash", 1}, {"smoke", 2}, {"spawn", 5}, {"spawn_b", 5}}, {}) {}
Eff_BulletHitWall_02::Eff_BulletHitWall_02()
    : ImpactEffect({{"sflash", 1}, {"smoke", 2}, {"spawn", 5}, {"spawn_wall", 1}}, {}) {}
// Step names must equal the child names letter for letter. "spawm" here and "spawn" above are
// different keys, and a name that finds no child drops its step without a message.
Eff_BulletHitWall_Far::Eff_BulletHitWall_Far()
    : ImpactEffect({{"bulletHole", 1}, {"sflash", 1}, {"smoke", 0}, {"spawm", 5}, {"spawm_b", 5}, {"spawm_c", 7}}, {}) {}
Eff_BulletHitWall_Metal_Far::Eff_BulletHitWall_Metal_Far()
    : ImpactEffect({{"sflash", 1}, {"smoke", 4}, {"spawm", 7}, {"spawm_wall", 1}}, {}) {}
Eff_BulletHitGround_01::Eff_BulletHitGround_01()
    : ImpactEffect({{"bulletHole", 1}, {"sflash", 2}, {"smoke", 3}, {"smoke1", 3}, {"smoke2", 3}, {"smoke3", 3},
                    {"smoke_v", 3}, {"spawn", 5}, {"spawn_b", 5}, {"spawn_b2", 5}},
                   {}) {}
Eff_BulletHitGround_02::Eff_BulletHitGround_02()
    : ImpactEffect({{"bulletHole", 1}, {"smoke", 0}, {"smoke1", 0}, {"smoke2", 0}, {"spawn", 0}}, {}) {}
Eff_BulletHitShield::Eff_BulletHitShield()
    : ImpactEffect({{"sflash", 1}, {"smoke", 1}, {"spawm", 5}, {"spawm_b", 5}}, {}) {}

// Awake looks up children from these lists, so a system named only in Emit below would not be
// found.
Eff_BeShot::Eff_BeShot()
    : ImpactEffect({{"bloodSplatPlacer", 1}, {"splashyBloodDrops", 5}, {"splash", 1}},
                   {{"bloodSplatPlacer", 0}, {"splashyBloodDrops", 0}}) {}

void Eff_BeShot::Emit() {
  // Rebuilt on every burst, so changed counts take effect with the next hit. With bl01 = 1, bl02 =
  // 0 and bl03 = 1, two steps remain.
  emitSteps_ = {{"bloodSplatPlacer", bl01}, {"splashyBloodDrops", bl02}, {"splash", bl03}};
  // A count of 0 or less emits nothing (it must not turn into a played system).
  std::erase_if(emitSteps_, [](const Step& s) { return s.count <= 0; });
  ImpactEffect::Emit();
}

void Eff_BeShot::ReadProperties(const nlohmann::json& props, hm::PropertyContext& /*ctx*/) {
  bl01 = props.value("bl01", bl01);
  bl02 = props.value("bl02", bl02);
  bl03 = props.value("bl03", bl03);
}

// ---- registry ----

hm::Ref<ParticleEffects>& ParticleEffects::Slot() {
  // One slot for the whole process, outliving any scene; its reference empties when the registry
  // object is destroyed, which makes instance() search again.
  static hm::Ref<ParticleEffects> registry;
  return registry;
}

ParticleEffects* ParticleEffects::instance() {
  // Searching here lets callers get the registry before its Awake has run. A failed search leaves
  // the slot empty, so the next call tries again.
  if (!Slot()) {
    hm::World* world = hm::World::Current();
    Slot() = world ? world->FindObjectOfType<ParticleEffects>() : nullptr;
  }
  return Slot().Get();
}

// The first registry wins and a later one destroys its whole object, not just this component. If
// instance() already stored this one, neither branch applies.
void ParticleEffects::Awake() {
  if (!Slot()) {
    Slot() = this;
  } else if (Slot().Get() != this) {
    world()->Destroy(sceneObject());
  }
}

void ParticleEffects::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  hm::ReadRef(props, "effBulletTrail", ctx, effBulletTrail);
  hm::ReadRef(props, "effBulletTrailDrone", ctx, effBulletTrailDrone);
  // A new EnvHitEff slot needs a row here or it stays unset. The scene-object references have
  // another type and are read separately.
  const std::pair<const char*, hm::Ref<EnvHitEff>*> slots[] = {
      {"effBulletHitWall", &effBulletHitWall},
      {"effBulletHitWall_Far", &effBulletHitWall_Far},
      {"effBulletHitWall_Metal_Far", &effBulletHitWall_Metal_Far},
      {"effBulletHitWall_01", &effBulletHitWall_01},
      {"effBulletHitWall_02", &effBulletHitWall_02},
      {"effBulletHitGround_01", &effBulletHitGround_01},
      {"effBulletHitGround_02", &effBulletHitGround_02},
      {"effBeShot_01", &effBeShot_01},
      {"effBeShot_02", &effBeShot_02},
      {"effBulletHitShield", &effBulletHitShield},
      {"effBulletHitZombieProtected", &effBulletHitZombieProtected},
      {"effBossTrollAttack", &effBossTrollAttack},
      {"effBossTrollPowAttack", &effBossTrollPowAttack},
      {"effZombieServantDead", &effZombieServantDead},
      {"effTrollHowl", &effTrollHowl},
      {"effBeShot_Pumpkin_01", &effBeShot_Pumpkin_01},
  };
  for (const auto& [key, slot] : slots) hm::ReadRef(props, key, ctx, *slot);
  hm::ReadRef(props, "effect_Focus_PvP", ctx, effect_Focus_PvP);
  hm::ReadRef(props, "effect_Health_PvP", ctx, effect_Health_PvP);
}

// ---- particle activation ----

void ParticleActivatonController::ActiveOrOn(hm::ParticleSystem* sys) {
  if (!sys) return;
  if (auto* controller = instance()) {
    controller->Active(sys);
  } else {
    // Without a controller nothing here switches the object off again.
    sys->sceneObject()->SetActive(true);
  }
}

// Defined here, like the copy constructor and destructor, because the vector of hm::Particle needs
// the complete type, which the header only declares.
ParticleActivatonController::ParticleActivatonController() : particleHelper(kHelperSize) {}
// The copy gets its own fresh buffer, since the records are scratch data, but shares the listed
// objects.
ParticleActivatonController::ParticleActivatonController(const ParticleActivatonController& other)
    : ManualSingletonMono(other), count(other.count), particleSystem(other.particleSystem),
      particleHelper(kHelperSize) {}
ParticleActivatonController::~ParticleActivatonController() = default;

void ParticleActivatonController::Active(hm::ParticleSystem* sys) {
  if (!sys) return;
  sys->sceneObject()->SetActive(true);
  // Listed once: a shared effect re-emitted every frame would otherwise grow the list per hit.
  for (const auto& listed : particleSystem) {
    if (listed.Get() == sys->sceneObject()) return;
  }
  particleSystem.emplace_back(sys->sceneObject());
}

bool ParticleActivatonController::IsAlive(const hm::ParticleSystem* sys) {
  // A system played this frame, or one that emits over time, may have no particle yet.
  if (sys->isEmitting()) return true;
  // The buffer is overwritten on each call, so nothing in it may be relied on afterwards.
  const int n = sys->GetParticles(particleHelper);
  for (int i = 0; i < n; ++i) {
    if (particleHelper[static_cast<std::size_t>(i)].remainingLifetime > 0.0f) return true;
  }
  return false;
}

void ParticleActivatonController::Update() {
  // Holds the size before this frame's removals.
  count = static_cast<int>(particleSystem.size());
  // Runs backwards so that erasing shifts only entries already visited: of three, removing index 1
  // moves the checked index 2 down and index 0 is still next.
  for (int i = count - 1; i >= 0; --i) {
    const auto at = particleSystem.begin() + i;
    hm::SceneObject* object = at->Get();
    const hm::ParticleSystem* sys = object ? object->GetComponent<hm::ParticleSystem>() : nullptr;
    // Gone, or switched off by someone else: the entry is dropped and the object left as it is.
    if (!sys || !object->activeInHierarchy()) {
      particleSystem.erase(at);
    } else if (!IsAlive(sys)) {
      object->SetActive(false);
      particleSystem.erase(at);
    }
  }
}

// ImpactEffect and Eff_BeShot are not registered here; they serve as bases of the concrete kinds.
void RegisterHitEffectComponents() {
  hm::ComponentRegistry::Register<ParticleEffects>("ParticleEffects");
  hm::ComponentRegistry::Register<ParticleActivatonController>("ParticleActivatonController");
  hm::ComponentRegistry::Register<Eff_BulletHitWall>("Eff_BulletHitWall");
  hm::ComponentRegistry::Register<Eff_BulletHitWall_01>("Eff_BulletHitWall_01");
  hm::ComponentRegistry::Register<Eff_BulletHitWall_02>("Eff_BulletHitWall_02");
  hm::ComponentRegistry::Register<Eff_BulletHitWall_Far>("Eff_BulletHitWall_Far");
  hm::ComponentRegistry::Register<Eff_BulletHitWall_Metal_Far>("Eff_BulletHitWall_Metal_Far");
  hm::ComponentRegistry::Register<Eff_BulletHitGround_01>("Eff_BulletHitGround_01");
  hm::ComponentRegistry::Register<Eff_BulletHitGround_02>("Eff_BulletHitGround_02");
  hm::ComponentRegistry::Register<Eff_BulletHitShield>("Eff_BulletHitShield");
  hm::ComponentRegistry::Register<Eff_BeShot_01>("Eff_BeShot_01");
  hm::ComponentRegistry::Register<Eff_BeShot_02>("Eff_BeShot_02");
}

}  // namespace VIrizuzu
