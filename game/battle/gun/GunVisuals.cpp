// What the player sees of a shot: pooled trails and missiles from the muzzle, the projectiles of
// the flame thrower, the shock-wave gun and the crossbow, the sniper's blood effects, and the
// meshes and flash of the gun.
#include <algorithm>

#include "engine/assets/Template.h"
#include "engine/assets/TemplateTree.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Physics.h"
#include "engine/pool/ObjectPool.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/PropertyTween.h"
#include "game/battle/BattleEventServices.h"
#include "game/battle/BattleScene.h"
#include "game/battle/effects/Arrow.h"
#include "game/battle/effects/ShotProjectiles.h"
#include "game/battle/effects/ShotTrails.h"
#include "game/world/effects/SoundRing.h"
#include "game/battle/gun/GunAnimEvents.h"
#include "game/battle/gun/GunController.h"
#include "game/config/ConfigWeapon.h"
#include "game/config/ConfigUpgradeWeapon.h"
#include "game/config/registry/ConfigManager.h"
#include "game/framework/ProfileView.h"
#include "game/world/EffectPoolManager.h"
#include "game/world/effects/BulletTrail.h"

namespace VIrizuzu {

using hm::Vector3;

namespace {

// The pool is handed a rotation with every spawn, so the template's own angles have to be read out
// here. A root without a rotation spawns unrotated.
hm::Quaternion TemplateRotation(const hm::Template& source) {
  const auto& euler = source.root().rotation;
  return euler ? hm::Quaternion::Euler(*euler) : hm::Quaternion::Identity();
}

}  // namespace

// Without a muzzle object the gun's own position serves, so trails and projectiles still have a
// starting point.
Vector3 GunController::MuzzlePosition() const {
  const hm::SceneObject* muzzle = obFire.Get();
  return muzzle ? muzzle->transform()->position() : transform()->position();
}

// Readies the trail pool, the templates and the effects of one gun type. The shock-wave, flame and
// arrow paths are set in the switch, and SpawnEffAt shows nothing for an empty path, so this has
// to run before such a gun fires. Templates already held are kept when it runs again.
void GunController::PrepareShotEffects(GunType type) {
  // The pool is shared by name: an existing one is reused, and only when none is found is it
  // created.
  if (!spawnPool) spawnPool = hm::PoolRegistry::Find(kTrailPoolName);
  if (!spawnPool) spawnPool = hm::PoolRegistry::Create(kTrailPoolName);
  if (!smokeTrail) smokeTrail = hm::Template::Load(kSmokeTrailPath);
  if (myTrail.empty()) LoadTrailTemplates();
  EffectPoolManager* manager = EffectPoolManager::instance();
  // Preloaded copies go straight back to the pool: they wait there until a shot spawns them.
  const auto preload = [manager](const std::string& path, int32_t count) {
    if (!manager || path.empty()) return;
    hm::ObjectPool* pool = hm::PoolRegistry::Find(EffectPoolManager::kPoolName);
    // Notes what is already live in the shared effect pool, so that only the copies made by
    // InitOneTime go back. With 3 effects playing and 10 new copies left spawned, the loop below
    // returns the 10; without this list it would cut off the 3 as well.
    const std::vector<hm::SceneObject*> before = pool ? pool->spawned() : std::vector<hm::SceneObject*>{};
    manager->InitOneTime(path, count);
    // The pool may come into being during InitOneTime, so it is looked up again. The list is then
    // empty and every spawned object counts as new.
    if (!pool) pool = hm::PoolRegistry::Find(EffectPoolManager::kPoolName);
    if (!pool) return;
    for (hm::SceneObject* object : pool->spawned()) {
      if (std::ranges::find(before, object) == before.end()) pool->Despawn(object, false);
    }
  };
  const auto warm = [this](const std::shared_ptr<const hm::Template>& source, int count) {
    hm::ObjectPool* pool = spawnPool.Get();
    if (!pool || !source) return;
    // All copies are taken before any is returned. Returning each one at once would let the pool
    // hand out the same copy again, and it would hold one instead of `count`. DespawnAll then
    // empties the whole trail pool, trails in flight included, so warming belongs before the
    // shooting.
    for (int i = 0; i < count; ++i) SpawnTrail(source, {});
    pool->DespawnAll();
  };
  switch (type) {
    case GunType::ShotGun: warm(smokeTrail, 10); break;
    case GunType::AutoAim: warm(myTrail.empty() ? nullptr : myTrail.front(), 20); break;
    case GunType::Lightning: preload(strEffectLighting, 35); break;
    case GunType::ShockWave:
      strEffectShockWave = "Effects/EF_ShockWave";
      preload(strEffectShockWave, 10);
      break;
    case GunType::Flame:
      strEffectFlame = "Effects/EF_Flame";
      preload(strEffectFlame, 10);
      break;
    case GunType::Sniper:
      preload(strBulletSniper, 1);
      preload(strHeadshotSniper, 2);
      preload(strBloodPool, 2);
      // The sniper's blood is a single instance, not a pooled one: made once, kept inactive, then
      // moved and shown by SpawnBloodSniper. While it lives, a further call does not make another.
      if (!effectBlood) {
        if (auto blood = hm::Template::Load(strBloodSniper); blood && hm::World::Current()) {
          effectBlood = blood->Instantiate(*hm::World::Current());
          effectBlood->SetActive(false);
        }
      }
      break;
    case GunType::Crossbow:
      strEffectArrow = "Effects/EF_Arrow";
      strEffectArrowInEnv = "Effects/Arrow";
      preload(strEffectArrow, 10);
      preload(strEffectArrowInEnv, 10);
      break;
    default: break;
  }
}

// The standard trail takes the first slot, the one warmed for AutoAim guns; any further entries
// stay for SpawnMyTrail to choose from. A failed load leaves the list as it was.
void GunController::LoadTrailTemplates() {
  if (auto standard = hm::Template::Load(kDefaultTrailPath)) {
    if (myTrail.empty()) myTrail.push_back(std::move(standard));
    else myTrail.front() = std::move(standard);
  }
}

hm::SceneObject* GunController::SpawnTrail(const std::shared_ptr<const hm::Template>& source, Vector3 position) {
  // Looks for the pool but does not create it; that is left to PrepareShotEffects. Until a pool
  // exists the result is null, which callers have to expect.
  if (!spawnPool) spawnPool = hm::PoolRegistry::Find(kTrailPoolName);
  hm::ObjectPool* pool = spawnPool.Get();
  if (!pool || !source) return nullptr;
  return pool->Spawn(source, position, TemplateRotation(*source));
}

hm::SceneObject* GunController::SpawnMyTrail(Vector3 position) {
  if (myTrail.empty()) return nullptr;
  // With three trails the draw is Range(0, 3), whose upper bound must be exclusive for the index
  // to stay valid. A single trail needs no draw.
  const std::size_t at =
      myTrail.size() > 1 ? static_cast<std::size_t>(hm::Random::Engine().Range(0, static_cast<int>(myTrail.size()))) : 0;
  return SpawnTrail(myTrail[at], position);
}

hm::SceneObject* GunController::SpawnSmokeTrail(Vector3 position) { return SpawnTrail(smokeTrail, position); }

void GunController::Despawn(hm::SceneObject* object) {
  if (!object) return;
  hm::ObjectPool* pool = spawnPool.Get();
  // An object the trail pool does not list as spawned, or one that outlived the pool, is only
  // hidden; it is neither returned nor destroyed.
  if (pool && pool->IsSpawned(object)) pool->Despawn(object);
  else object->SetActive(false);
}

void GunController::AutoAimEffectMove(ZombiePartDetectOnHit* part, Vector3 des, bool freezeBySkin) {
  hm::SceneObject* missile = SpawnMyTrail(MuzzlePosition());
  if (MyTrail* trail = missile ? missile->GetComponent<MyTrail>() : nullptr) trail->Init(this, part, des, freezeBySkin);
}

void GunController::SmokeTrailEffectMove(Vector3 des) {
  hm::SceneObject* smoke = SpawnSmokeTrail(MuzzlePosition());
  if (SmokeTrail* trail = smoke ? smoke->GetComponent<SmokeTrail>() : nullptr) trail->Init(this, des);
}

// The common way to the pooled effects. Null means an empty path, no effect manager, or a path
// that has failed before, so each caller checks the object before asking for its component.
hm::SceneObject* GunController::SpawnEffAt(const std::string& path, Vector3 position) {
  EffectPoolManager* effects = EffectPoolManager::instance();
  if (path.empty() || !effects) return nullptr;
  // A path that failed once is not tried again by this controller, which keeps a missing effect
  // from being looked up and logged at every shot.
  if (std::ranges::find(warnedPaths_, path) != warnedPaths_.end()) return nullptr;
  hm::SceneObject* object = effects->SpawnEff(path);
  if (!object) {
    // Once per path: a missing effect is skipped for the rest of the battle.
    hm::LogWarning("GunController: no effect at " + path + "; its shots show nothing");
    warnedPaths_.push_back(path);
    return nullptr;
  }
  object->transform()->SetPosition(position);
  return object;
}

hm::SceneObject* GunController::SpawnShockWave(Vector3 position) { return SpawnEffAt(strEffectShockWave, position); }
hm::SceneObject* GunController::SpawnFlame(Vector3 position) { return SpawnEffAt(strEffectFlame, position); }
hm::SceneObject* GunController::SpawnArrow(Vector3 position) { return SpawnEffAt(strEffectArrow, position); }
hm::SceneObject* GunController::SpawnSniper(Vector3 position) { return SpawnEffAt(strBulletSniper, position); }

void GunController::ShockWaveEffectMove(Vector3 des, bool freezeBySkin) {
  hm::SceneObject* object = SpawnShockWave(MuzzlePosition());
  ShockWave* wave = object ? object->GetComponent<ShockWave>() : nullptr;
  // Checked before the damage is worked out, so a missing effect costs no damage roll and does not
  // set off the sound ring.
  if (!wave) return;
  bool crit = false;
  // Damage and crit are settled at launch and travel with the wave, so what happens to the gun
  // during the flight does not change the values handed over. The flame and the arrow work the
  // same way.
  const int32_t dmg = GetDamage(crit);
  wave->Init(des, dmg, crit, freezeBySkin);
  if (EF_GunSoundRing_01* ring = rings.Get()) ring->testPlay = true;
}

void GunController::FlameEffectMove(Vector3 des, bool freezeBySkin) {
  hm::SceneObject* object = SpawnFlame(MuzzlePosition());
  Flame* flame = object ? object->GetComponent<Flame>() : nullptr;
  if (!flame) return;
  bool crit = false;
  const int32_t dmg = GetDamage(crit);
  flame->Init(des, dmg, crit, freezeBySkin);
}

void GunController::ArrowEffectMove(Vector3 des, bool freezeBySkin) {
  hm::SceneObject* object = SpawnArrow(MuzzlePosition());
  Arrow* arrow = object ? object->GetComponent<Arrow>() : nullptr;
  if (!arrow) return;
  bool crit = false;
  const int32_t dmg = GetDamage(crit);
  arrow->Init(des, dmg, crit, freezeBySkin);
}

void GunController::BulletBurstEffect(Vector3 des) {
  const auto item = gunConfig ? ConfigManager::instance().configItem()->GetConfigByID(gunConfig->idItem) : nullptr;
  if (!item) return;
  // Only the live event's skins list a burst, each by its skin's index (0 is the gun's own look).
  const std::vector<std::string> bursts = BattleEventServices::Current().SkinBulletEffects(item->picName);
  if (bursts.empty()) return;
  const int32_t skin = ProfileView::Current().GunSkinIndex(item->picName);
  // With three entries, skin 2 takes bursts[2], while skin 3 lies outside the list and shows
  // nothing. The sign is tested first because the cast would turn a negative index into a huge
  // one.
  if (skin <= 0 || static_cast<std::size_t>(skin) >= bursts.size()) return;
  const std::string& path = bursts[static_cast<std::size_t>(skin)];
  if (path.empty()) return;
  // The burst starts at the muzzle; the point that was hit goes only to Init.
  hm::SceneObject* object = SpawnEffAt(path, MuzzlePosition());
  if (auto* burst = object ? object->GetComponent<Eff_BulletBurst_Skin>() : nullptr) burst->Init(des);
}

// Every call moves the same object, so a second hit takes the blood away from the first. It is
// null unless PrepareShotEffects has run for a sniper and its template loaded.
hm::SceneObject* GunController::SpawnBloodSniper(Vector3 position) {
  hm::SceneObject* blood = effectBlood.Get();
  if (!blood) return nullptr;
  blood->transform()->SetPosition(position);
  blood->SetActive(true);
  return blood;
}

void GunController::PlayEffectHeadShotSniper(Vector3 position) {
  if (hm::SceneObject* effect = SpawnEffAt(strHeadshotSniper, position)) effect->SetActive(true);
}

void GunController::PlayEffectBloodPool(Vector3 position, float delay) { StartRoutine(BloodPool(position, delay)); }

// The parameters are taken by value because the routine outlives the call that started it; a
// reference could dangle after the wait.
hm::Routine GunController::BloodPool(Vector3 position, float delay) {
  co_await hm::WaitSeconds(delay);
  hm::SceneObject* pool = SpawnEffAt(strBloodPool, position);
  if (!pool) co_return;
  Vector3 origin = position;
  Vector3 kept = position;
  // Read after the delay, so the pool goes where the part lies by then and not where it was hit.
  // Without a part the given position stands.
  if (hm::Transform* part = lastHitZombiePart.Get()) origin = kept = part->position();
  hm::RaycastHit hit;
  Vector3 at = origin;
  // Looks for a surface up to one unit below, then up to one unit above in case the part has sunk
  // under it. A part at height 0.4 over a floor at 0 puts the pool at 0; if neither ray hits, the
  // pool stays at the starting point.
  if (hm::Physics::Raycast(origin, Vector3::Down(), hit, 1.0f)) {
    at = hit.point;
  } else if (hm::Physics::Raycast(kept, Vector3::Up(), hit, 1.0f)) {
    at = hit.point;
  }
  pool->transform()->SetPosition(at);
  pool->SetActive(true);
  pool->transform()->SetLocalScale(Vector3::One());
  if (auto* tween = pool->GetComponent<hm::ScaleTween>()) {
    // A pooled object may come back with its tween already run, so the tween is rewound before it
    // plays again.
    tween->ResetToBeginning();
    tween->PlayForward();
  }
}

// The gun's mesh is switched through its scene object, the hand through its renderers. The hand's
// object therefore stays active, along with the gun mounted under it.
void GunController::ShowHandandGun(bool show) {
  GunAnimEvent* event = gunModelChild ? gunModelChild->GetComponent<GunAnimEvent>() : nullptr;
  if (event && event->gunMesh) event->gunMesh->sceneObject()->SetActive(show);
  if (event) event->HideMesh(show);
  if (hm::SceneObject* hand = handModel.Get()) {
    for (hm::MeshRenderer* mesh : hand->GetComponentsInChildren<hm::MeshRenderer>(true)) {
      // Only the hand's own meshes: the gun under the mount was handled above.
      if (gunModelChild && mesh->transform()->IsChildOf(*gunModelChild->transform())) continue;
      mesh->SetEnabled(show);
    }
  }
}

bool GunController::GetGunMulBarrel() const {
  const GunAnimEvent* event = gunModelChild ? gunModelChild->GetComponent<GunAnimEvent>() : nullptr;
  return event && event->isGunMultBarrel;
}

// Draws one barrel at random, so two calls for the same shot may differ; keep the result if it is
// needed twice. Null means no model, no event component, no barrels or an empty entry.
hm::Transform* GunController::GetPosGunBarrel() const {
  const GunAnimEvent* event = gunModelChild ? gunModelChild->GetComponent<GunAnimEvent>() : nullptr;
  if (!event || event->lsGunBarrel.empty()) return nullptr;
  const auto at = static_cast<std::size_t>(hm::Random::Engine().Range(0, static_cast<int>(event->lsGunBarrel.size())));
  return event->lsGunBarrel[at].Get();
}

void GunController::UpdateEnvLightToPlayer() {
  hm::SceneObject* flash = enviromentFlashEF.Get();
  if (!flash) return;
  if (hm::Transform* parent = flash->transform()->parent()) {
    // The flash's parent is moved, so the flash keeps its offset from it. Without a target object
    // the world origin is used. The height is capped at 0: a target at 1.2 gives 0, one at -0.5
    // stays there.
    Vector3 target = TargetPositionZombie::instance() ? TargetPositionZombie::instance()->transform()->position() : Vector3{};
    if (target.y > 0.0f) target.y = 0.0f;
    parent->SetPosition(target);
  }
  // Only the children are switched off; the flash object keeps its own state.
  for (std::size_t i = 0; i < flash->transform()->childCount(); ++i) flash->transform()->GetChild(i)->sceneObject()->SetActive(false);
}

}  // namespace VIrizuzu
