/*
 * Spawns effects and widgets by resource path. SpawnEff is the common way in: it takes the cached
 * template for the path, loading it on a miss, and has the pool hand out a copy; the preloading,
 * health-bar and delayed bullet-hole methods go through it. Copies return through DeSpawnEff, a
 * timed routine, or AutoDespawn on the object itself. poolPathResource holds the templates that
 * loaded, missingPaths_ the paths SpawnEff gave up on, and diczbGO the bar last given to each
 * object.
 */
#include "game/world/EffectPoolManager.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/assets/AssetBundle.h"
#include "engine/assets/Template.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/pool/ObjectPool.h"
#include "game/world/HoleBulletEff.h"
#include "game/world/WorldServices.h"
#include "game/shell/HSystem.h"
#include "game/shell/loading/LoadingManager.h"
#include "game/config/ConfigSceneObject.h"
#include "game/config/registry/ConfigManager.h"
#include "game/online/BundleUtil.h"

namespace VIrizuzu {
namespace {

// Path and number of copies. The count is text that InitAllResource passes to std::stoi, which
// throws when it finds no number.
constexpr const char* kFixedPreloads[][2] = {
    {"Effects/sacredGround", "1"},
    {"Prefab/UI/BigShop/EffTextChange", "5"},
    {"Prefab/UI/HPBarZB", "5"},
    {"Prefab/UI/HoleBulletEff", "5"},
    {"Effects/FX Explosion Fireball Upward Small Ver 2", "1"},
    {"Effects/EF_ExplosionStone_01", "1"},
    {"Effects/EF_ZombiePortal", "1"},
};

// The result points into the caller's characters, so it must not outlive them.
// "Effects/sacredGround" gives "sacredGround"; a path without a slash comes back whole.
std::string_view LastSegment(std::string_view path) {
  const auto slash = path.rfind('/');
  return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

}  // namespace

// In its own file: the skill tables' enumerations clash with the zombie ones.
std::vector<std::string> SpecialAbilityEffectPaths();

void EffectPoolManager::Start() {
  hm::World::Current()->MarkPersistent(sceneObject());
  pool = hm::PoolRegistry::Find(kPoolName);
  // Without the loading driver (a scene played on its own) there are no scene changes to follow.
  if (LoadingManager* loading = LoadingManager::Existing()) {
    loading->LoadingSceneEnd.Subscribe(this, [this] {
      const HSystem* system = HSystem::instance();
      LoadingSceneEnd(system ? static_cast<int32_t>(system->curSceneID) : -1);
    });
  }
}

void EffectPoolManager::OnDestroy() {
  // The handler subscribed in Start holds a raw this, so it has to be removed before the object
  // goes.
  if (LoadingManager::IsInstanceValid()) LoadingManager::instance()->LoadingSceneEnd.UnsubscribeAll(this);
}

hm::ObjectPool* EffectPoolManager::Pool() {
  if (!pool) pool = hm::PoolRegistry::Find(kPoolName);
  // A scene without its own effect pool gets one, so shots and hits still show their effects.
  if (!pool && hm::World::Current()) pool = hm::PoolRegistry::Create(kPoolName);
  return pool.Get();
}

std::shared_ptr<const hm::Template> EffectPoolManager::LoadGameObject(std::string_view path) {
  const std::string_view name = LastSegment(path);
  // Bundles are asked for the last segment only, the built-in resources for the full path:
  // "Prefab/UI/HPBarZB" is looked up as "HPBarZB" in firstBundle, then in eventBundle. An entry
  // that is listed but does not load falls through to the next source.
  for (const auto& bundle : {BundleUtil::firstBundle, BundleUtil::eventBundle}) {
    if (bundle && bundle->Contains(name)) {
      if (auto found = hm::Template::Load(*bundle, name)) return found;
    }
  }
  return hm::Template::Load(path);
}

hm::SceneObject* EffectPoolManager::SpawnEff(std::string_view effPath) {
  hm::ObjectPool* effects = Pool();
  if (!effects) {
    hm::LogWarning("EffectPoolManager not found");
    return nullptr;
  }
  auto it = poolPathResource.find(effPath);
  if (it == poolPathResource.end()) {
    // A path with no template is reported once and then skipped quietly.
    if (missingPaths_.contains(effPath)) return nullptr;
    hm::LogWarning("Effect not preloaded: " + std::string(effPath));
    auto loaded = LoadGameObject(effPath);
    if (!loaded) {
      // SpawnEff will not try this path again by itself, but a later InitEff that loads it brings
      // it back, because poolPathResource is looked at first.
      missingPaths_.emplace(effPath);
      return nullptr;
    }
    it = poolPathResource.emplace(std::string(effPath), std::move(loaded)).first;
  }
  return effects->Spawn(it->second, {}, hm::Quaternion::Identity());
}

// Caches the template and spawns num copies; with num 0 only the template is cached. Apart from
// the Bullet_Sniper ones, the copies are left spawned, so the pool has to come up with separate
// objects; InitAllResource takes them back at its end.
void EffectPoolManager::InitEff(std::string_view path, int32_t num) {
  if (!poolPathResource.contains(path)) {
    if (auto loaded = LoadGameObject(path)) poolPathResource.emplace(std::string(path), std::move(loaded));
  }
  if (!poolPathResource.contains(path)) return;
  for (int32_t i = 0; i < num; ++i) {
    hm::SceneObject* instance = SpawnEff(path);
    if (!instance) {
      hm::LogWarning("Init SpawnEff " + std::string(path) + " exception");
      return;
    }
    if (instance->name().find("Bullet_Sniper") != std::string::npos) {
      instance->transform()->SetParent(transform());
      pool->Despawn(instance);
    }
  }
}

void EffectPoolManager::InitOneTime(std::string_view path, int32_t num) {
  if (!poolPathResource.contains(path)) InitEff(path, num);
}

void EffectPoolManager::InitAllResource() {
  hm::LogInfo("EffectPoolManager: preloading effects");
  for (const auto& [path, count] : kFixedPreloads) InitEff(path, std::stoi(count));
  ConfigManager& tables = ConfigManager::instance();
  if (const auto effects = tables.configEff()) {
    for (const auto& row : effects->GetAllConfig()) {
      if (row && row->type == "eff") InitEff(row->path, row->num);
    }
  }
  for (const std::string& path : SpecialAbilityEffectPaths()) InitEff(path, 5);
  // DespawnAll is not limited to the copies spawned above, so preloading belongs before effects
  // are in play.
  if (hm::ObjectPool* effects = Pool()) effects->DespawnAll();
}

void EffectPoolManager::DeSpawnEff(hm::Transform* effect) {
  hm::ObjectPool* effects = Pool();
  if (!effects || !effect) return;
  if (effects->IsSpawned(effect)) {
    effects->Despawn(effect->sceneObject(), false);
    return;
  }
  hm::LogWarning("Destroying an effect the pool did not spawn: " + effect->sceneObject()->name());
  hm::World::Current()->DestroyImmediate(effect->sceneObject());
}

void EffectPoolManager::DeSpawnEffByTime(hm::Transform* effect, float time) {
  hm::ObjectPool* effects = Pool();
  if (!effects || !effect) return;
  const hm::Ref<hm::SceneObject> target(effect->sceneObject());
  // The values are passed as parameters and not captured: a coroutine keeps its parameters in its
  // own frame, while captures would die with the lambda at the end of this statement. The Refs let
  // it notice after the wait that the object or the pool is gone.
  StartRoutine([](hm::Ref<hm::SceneObject> object, hm::Ref<hm::ObjectPool> owner, float seconds) -> hm::Routine {
    co_await hm::WaitSeconds(seconds);
    // Left alone when it went back (or was switched off) meanwhile.
    if (object && owner && object->activeInHierarchy()) owner->Despawn(object.Get(), false);
  }(target, pool, time));
}

hm::SceneObject* EffectPoolManager::GetHPBarFree(hm::SceneObject* go) {
  if (!go) return nullptr;
  const auto it = diczbGO.find(go);
  // A bar is reused only while it is active; one that was switched off may since have gone back to
  // the pool, so a new one is spawned. A failed spawn stores null, and the next call tries again.
  if (it != diczbGO.end() && it->second && it->second->activeInHierarchy()) return it->second.Get();
  hm::SceneObject* bar = SpawnEff(kHPBarPath);
  diczbGO[go] = bar;
  return bar;
}

void EffectPoolManager::ShowHPBarZB(hm::SceneObject* go, float valueSlider, ShowHPType type) {
  // Zero passes and is set as the fill; a negative value is dropped before any bar is spawned.
  if (valueSlider < 0.0f) return;
  hm::SceneObject* bar = GetHPBarFree(go);
  if (!bar) return;
  auto* health = bar->GetComponent<HealthBar>();
  if (!health) return;
  // A Ref put anew takes and lets go of a hold on the zombie: the same one needs neither.
  if (health->goStick.Get() != go) health->goStick = go;
  switch (type) {
    case ShowHPType::Hat: health->SetHPHat(valueSlider); break;
    case ShowHPType::Shield: health->SetHPShield(valueSlider); break;
    case ShowHPType::Victim: health->SetHPVictim(valueSlider); break;
    case ShowHPType::Total: health->SetHPZB(valueSlider); break;
  }
}

void EffectPoolManager::LoadingSceneEnd(int32_t sceneId) {
  // Start passes -1 when there is no HSystem, which keeps the assignments. Clearing only forgets
  // the bars, it does not despawn them.
  if (sceneId == 0) diczbGO.clear();
}

void EffectPoolManager::ShowHoldBullet(const hm::Vector3& pos, float r, float destroyTime, hm::SceneObject* holeGO) {
  if (!holeGO) return;
  if (auto* hole = holeGO->GetComponent<HoleBulletEff>()) hole->ShowMe(pos, r, destroyTime);
}

hm::SceneObject* EffectPoolManager::ShowHoldBullet(const hm::Vector3& pos, float r, float destroyTime, float delay) {
  hm::SceneObject* hole = SpawnEff(HoleBulletEff::kPath);
  if (!hole) return nullptr;
  // A NaN or infinite delay counts as none. A delay of 0.0005 shows the mark at once, while 0.2
  // returns it already spawned and leaves ShowMe to the routine.
  if (!std::isfinite(delay) || delay < 0.001f) {
    ShowHoldBullet(pos, r, destroyTime, hole);
    return hole;
  }
  StartRoutine([](hm::Ref<EffectPoolManager> self, hm::Ref<hm::SceneObject> mark, hm::Vector3 at, float roll,
                  float life, float wait) -> hm::Routine {
    co_await hm::WaitSeconds(wait);
    if (self && mark) self->ShowHoldBullet(at, roll, life, mark.Get());
  }(hm::Ref<EffectPoolManager>(this), hm::Ref<hm::SceneObject>(hole), pos, r, destroyTime, delay));
  return hole;
}

void EffectPoolManager::DeSpawnAllArrow() {
  hm::LogInfo("Cleanup arrows");
  hm::ObjectPool* effects = Pool();
  WorldServices::Current().RemoveAllArrowInEnv(nullptr, effects ? effects->transform() : transform());
}

void EffectPoolManager::LateUpdate() { FrameHitsIn.Invoke(); }

void AutoDespawn::Update() {
  if (currentState == state::Alive) {
    time += hm::Time::deltaTime();
    if (time >= timeAlive) {
      // Reaching the time only marks the state; the copy is returned on the following Update. With
      // timeAlive 1 and frames of 0.5 s, the second Update sets Dead and the third despawns.
      currentState = state::Dead;
      time = 0.0f;
    }
  } else if (currentState == state::Dead) {
    // The shot pop-up's own pool takes it back; until it exists, the effect pool does.
    if (auto* effects = hm::PoolRegistry::Find(EffectPoolManager::kPoolName)) effects->Despawn(sceneObject());
    currentState = state::None;
  }
}

void AutoDespawn::ReadProperties(const nlohmann::json& props, hm::PropertyContext& /*ctx*/) {
  if (const auto it = props.find("timeAlive"); it != props.end() && it->is_number()) timeAlive = it->get<float>();
}

}  // namespace VIrizuzu
