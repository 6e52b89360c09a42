/*
 * Loads one template per zombie kind, spawns and recycles pooled copies, and runs the queries and
 * commands that span many zombies. Loading walks kSources in order, takes a template from the
 * built-in resources or a region bundle, and Keep stores the asset beside an inactive instance.
 * SpawnZombieType needs that template first; it spawns from the asset, activates the copy,
 * initialises it and adds it to zombiesSpawned. Counting, distance checks, chained hits and mass
 * commands read zombiesSpawned, while Zombies reads the pool itself, so despawning has to keep the
 * two in step.
 */
#include "game/zombies/kinds/ZombiePoolManager.h"
#include "game/zombies/special/ZombieSinger.h"

#include <algorithm>
#include <limits>
#include <string>
#include <utility>

#include "engine/assets/Template.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/pool/ObjectPool.h"
#include "game/shell/HSystem.h"
#include "game/zombies/ZombieBase.h"
#include "game/zombies/ZombieEquipment.h"
#include "game/zombies/ZombiePartDetectOnHit.h"
#include "game/zombies/ZombieSbApEffControl.h"
#include "game/zombies/ZombieDissolve.h"
#include "game/zombies/MeshDynamicCutting.h"
#include "game/zombies/ZombieServices.h"
#include "game/world/EffectPoolManager.h"

namespace VIrizuzu {
namespace {

using ZM = ZombieModel;

// The order is the order of loading.
constexpr ZombiePoolManager::TemplateSource kSources[] = {
    {ZM::Homeless, nullptr, "Prefab/Zombie/MaleZombieHigh_NoAnimator", true},
    {ZM::Machinist, nullptr, "Prefab/Zombie/MaleZombieMachinist_NoAnimator", true},
    {ZM::Venom, nullptr, "Prefab/Zombie/MaleZombieVenom_NoAnimator", true},
    {ZM::Policeman, nullptr, "Prefab/Zombie/ZombiePoliceman_NoAnimator", true},
    {ZM::Dog, nullptr, "Prefab/Zombie/MaleZombieDog_NoAnimator", true},
    {ZM::Boomer, nullptr, "Prefab/Zombie/Z_Bombmer", true},
    {ZM::Desmodus, nullptr, "Prefab/Zombie/Z_Desmodus", true},
    {ZM::CrawlCeiling, nullptr, "Prefab/Zombie/MaleZombieCrawl_NoAnimator", false},
    {ZM::Toad, nullptr, "Prefab/Zombie/Z_Toad", true},
    {ZM::Scientist, nullptr, "Prefab/Zombie/Z_Scientist_NoAnimator", true},
    {ZM::Rocky, "Slum_V1_zombies", "MaleZombieBoss1_NoAnimator", false},
    {ZM::Troll, "Zombie_boss_troll", "Z_Troll", false},
    {ZM::Chief, nullptr, "Prefab/Zombie/Zombie_Chief", false},
    {ZM::Queen, nullptr, "Prefab/Zombie/Zombie_Queen", false},
    {ZM::Singer, "Harbour_zombies", "Z_Singer", false},
    {ZM::Sailor, "Harbour_zombies", "Z_Sailor", false},
    {ZM::GiantSnake, "Railroad_zombies", "Giant_Snake", false},
    {ZM::Butcher, "EVR_TrainStation_001_zombies", "Z_Boss_Butcher_NoAnimator", false},
};

// The region kinds that also come built in, for when their region bundle is not loaded.
constexpr std::pair<ZM, const char*> kBuiltInCopies[] = {
    {ZM::Singer, "Prefab/Zombie/Z_Singer"},
    {ZM::Rocky, "Prefab/Zombie/MaleZombieBoss1_NoAnimator"},
    {ZM::Butcher, "Prefab/Zombie/Z_Boss_Butcher_NoAnimator"},
    {ZM::Troll, "Prefab/Zombie/Z_Troll"},
    {ZM::Sailor, "Prefab/Zombie/Z_Sailor"},
    {ZM::GiantSnake, "Prefab/Zombie/Giant_Snake"},
};

const char* BuiltInCopy(ZombieModel kind) {
  for (const auto& [k, path] : kBuiltInCopies) {
    if (k == kind) return path;
  }
  return nullptr;
}

std::size_t Index(ZombieModel kind) { return static_cast<std::size_t>(kind); }
// The index is unsigned, so a negative kind would wrap to a huge number and fail this test too. It
// guards the per-kind arrays against out-of-range access.
bool ValidKind(ZombieModel kind) { return Index(kind) < ZombiePoolManager::kKinds; }

bool Living(const ZombieBase& zombie) { return zombie.livingState == ZombieLivingState::ZOMBIE_LIVING; }

}  // namespace

// The row lives in a static table, so the pointer stays valid and the caller does not own it.
const ZombiePoolManager::TemplateSource* ZombiePoolManager::SourceOf(ZombieModel kind) {
  const auto it = std::find_if(std::begin(kSources), std::end(kSources), [&](const auto& s) { return s.kind == kind; });
  return it == std::end(kSources) ? nullptr : &*it;
}

void ZombiePoolManager::Start() {
  zombiesSpawned.clear();
  pool = hm::PoolRegistry::Find(kPoolName);
  if (!pool) hm::LogWarning("ZombiePools not found");
}

// Looks the pool up again whenever the reference is empty, so a pool that was not there at Start
// is still found later.
hm::ObjectPool* ZombiePoolManager::Pool() {
  if (!pool) pool = hm::PoolRegistry::Find(kPoolName);
  return pool.Get();
}

// Tests the instance, not the asset. Keep sets both and ClearZombiePrefabs drops both, which is
// why SpawnZombieType may use the asset after this test alone.
bool ZombiePoolManager::HasTemplate(ZombieModel kind) const {
  return ValidKind(kind) && zombiePrefabs[Index(kind)];
}

// A kind already loaded is skipped whatever the flags say. Otherwise it is skipped when
// availability is checked, the battle allows none of it, and endless play does not ask for it.
// With a maximum of 0 in an endless mission, Machinist still loads because its row has
// endlessLoads set, while Rocky does not.
bool ZombiePoolManager::ShouldSkip(ZombieModel kind, bool checkAvailable, bool isEndless) const {
  if (HasTemplate(kind)) return true;
  return checkAvailable && ZombieServices::Current().MaxZombieSpawnInBattle(kind) <= 0 && !isEndless;
}

void ZombiePoolManager::LoadZombiePrefabs(bool checkAvailable) {
  const HSystem* system = HSystem::instance();
  // Without a system object the mission counts as Normal, so the endless exception does not apply.
  const MissionType mission = system ? system->missiontype : MissionType::Normal;
  const bool endless = mission == MissionType::Endless || mission == MissionType::AR;
  for (const TemplateSource& source : kSources) {
    const bool isEndless = endless && source.endlessLoads;
    if (source.bundle) {
      LoadZombiePrefabCDN(source.kind, source.bundle, source.name, checkAvailable, isEndless);
    } else {
      LoadZombiePrefab(source.kind, source.name, checkAvailable, isEndless);
    }
  }
}

void ZombiePoolManager::LoadZombiePrefab(ZombieModel zombieType, std::string_view resourcePath, bool checkAvailable,
                                         bool isEndless) {
  if (!ValidKind(zombieType) || ShouldSkip(zombieType, checkAvailable, isEndless)) return;
  // Template::Load refuses unsafe paths and answers none for missing ones.
  auto asset = hm::Template::Load(resourcePath);
  if (!asset) {
    hm::LogWarning("Zombie template missing: " + std::string(resourcePath));
    return;
  }
  // Built-in templates have their meshes prepared at load; those from a region bundle are kept
  // without that step.
  Keep(zombieType, std::move(asset), true);
}

void ZombiePoolManager::LoadZombiePrefabCDN(ZombieModel zombieType, std::string_view bundleName,
                                            std::string_view prefabName, bool checkAvailable, bool isEndless) {
  if (!ValidKind(zombieType) || ShouldSkip(zombieType, checkAvailable, isEndless)) return;
  auto asset = ZombieServices::Current().LoadRegionZombie(bundleName, prefabName);
  if (asset) {
    Keep(zombieType, std::move(asset), false);
    return;
  }
  // A kind with a built-in copy still comes when its region bundle is not loaded.
  if (const char* builtIn = BuiltInCopy(zombieType)) {
    hm::LogInfo("Zombie template " + std::string(prefabName) + ": no region bundle " + std::string(bundleName) +
                "; the built-in copy is used");
    // Goes through the built-in loader, so the skip test runs once more and the meshes are
    // prepared as for any built-in template.
    LoadZombiePrefab(zombieType, builtIn, checkAvailable, isEndless);
  }
}

// Nothing is stored until an instance exists. If there is no world or instantiation fails,
// HasTemplate stays false and a later load can try again.
void ZombiePoolManager::Keep(ZombieModel kind, std::shared_ptr<const hm::Template> asset, bool prepareMeshes) {
  hm::World* world = hm::World::Current();
  if (!world) return;
  hm::SceneObject* instance = asset->Instantiate(*world, transform());
  if (!instance) return;
  // Templates stay out of play; the pool clones them and activates the clones.
  instance->SetActive(false);
  // Moved only after Instantiate has used it; from here on the array shares ownership of the
  // asset.
  zombiePrefabsAsset[Index(kind)] = std::move(asset);
  zombiePrefabs[Index(kind)] = instance->transform();
  if (prepareMeshes) {
    if (auto* zombie = instance->GetComponent<ZombieBase>()) zombie->InitMeshes();
  }
}

void ZombiePoolManager::ClearZombiePrefabs() {
  const ZombieServices& services = ZombieServices::Current();
  for (std::size_t i = 0; i < kKinds; ++i) {
    if (!zombiePrefabs[i] || services.MaxZombieSpawnInBattle(static_cast<ZombieModel>(i)) != 0) continue;
    hm::World::Current()->Destroy(zombiePrefabs[i]->sceneObject());
    // Both entries are emptied at once, so HasTemplate turns false immediately and the kind can be
    // loaded again for a later battle.
    zombiePrefabs[i] = nullptr;
    zombiePrefabsAsset[i].reset();
  }
}

// Returns null when the kind has no template, the pool is not found or the pool gives no object.
// Health bias and id matter only when needInit is set, since they go to Init alone.
hm::Transform* ZombiePoolManager::SpawnZombieType(ZombieModel zombieType, int32_t zombieId, const hm::Vector3& position,
                                                  bool needInit, float biasHealth) {
  if (!HasTemplate(zombieType)) return nullptr;
  hm::ObjectPool* zombies = Pool();
  if (!zombies) return nullptr;
  // Copies come from the asset: a zombie's components are built, not cloned from a live object.
  hm::SceneObject* instance = zombies->Spawn(zombiePrefabsAsset[Index(zombieType)], position, hm::Quaternion::Identity());
  if (!instance) return nullptr;
  const TemplateSource* source = SourceOf(zombieType);
  if (auto* zombie = instance->GetComponent<ZombieBase>(); zombie && !zombie->meshesReady) {
    // The flag stays on the copy when it goes back to the pool, so a reused copy does not go
    // through this step again. It is set for bundle kinds too, though InitMeshes is not called for
    // them here.
    zombie->meshesReady = true;
    if (source && !source->bundle) zombie->InitMeshes();
  }
  if (!instance->activeSelf()) instance->SetActive(true);
  // Set again after activation, so the copy stands at the requested position whatever activation
  // did to it.
  instance->transform()->SetPosition(position);
  // A copy returned here is not in zombiesSpawned: Zombies lists it, but the living count, the
  // distance check and the mass commands do not see it until it is initialised by a later spawn.
  if (!needInit) return instance->transform();
  if (auto* zombie = instance->GetComponent<ZombieBase>()) {
    zombie->Init(zombieId, biasHealth);
    // A re-initialised zombie may still be listed; list it once.
    const bool listed = std::any_of(zombiesSpawned.begin(), zombiesSpawned.end(),
                                    [&](const hm::Ref<ZombieBase>& z) { return z.Get() == zombie; });
    if (!listed) zombiesSpawned.emplace_back(zombie);
  }
  return instance->transform();
}

void ZombiePoolManager::DeSpawnZombie(hm::Transform* zombie) {
  hm::ObjectPool* zombies = Pool();
  // An object that is not currently spawned is ignored, so despawning the same zombie twice does
  // no harm.
  if (!zombie || !zombies || !zombies->IsSpawned(zombie)) return;
  auto* base = zombie->sceneObject()->GetComponent<ZombieBase>();
  zombies->Despawn(zombie->sceneObject());
  // Also sweeps out entries whose zombie is gone. If the object had no ZombieBase, base is null
  // and only those empty entries go.
  std::erase_if(zombiesSpawned, [&](const hm::Ref<ZombieBase>& z) { return !z || z.Get() == base; });
}

// Hands the zombies back to the pool for reuse, where DeSpawnAll destroys the objects outright.
void ZombiePoolManager::DeSpawnAllZombie() {
  zombiesSpawned.clear();
  if (hm::ObjectPool* zombies = Pool()) zombies->DespawnAll();
}

void ZombiePoolManager::DeSpawnAll() {
  zombiesSpawned.clear();
  hm::ObjectPool* zombies = Pool();
  hm::World* world = hm::World::Current();
  if (!zombies || !world) return;
  for (hm::SceneObject* object : zombies->spawned()) world->DestroyImmediate(object);
}

void ZombiePoolManager::ClearPool() {
  zombiesSpawned.clear();
  if (hm::ObjectPool* zombies = Pool()) zombies->Clear();
  ClearOther();
}

void ZombiePoolManager::ClearOther() {
  hm::World* world = hm::World::Current();
  if (!world) return;
  // Walks a copy of the child list, because destroying children may change the original. The
  // templates hang under the same transform, so the name test is what decides that they stay.
  const std::vector<hm::Transform*> children = transform()->children();
  for (hm::Transform* child : children) {
    if (child->sceneObject()->name().find("Poison") != std::string::npos) world->Destroy(child->sceneObject());
  }
}

// The list is rebuilt on each call in one shared vector, so the returned reference shows new
// contents after the next call. It takes in dead zombies as long as the pool still counts them as
// spawned.
const std::vector<ZombieBase*>& ZombiePoolManager::Zombies() {
  listZombies.clear();
  if (hm::ObjectPool* zombies = Pool()) {
    for (hm::SceneObject* object : zombies->spawned()) {
      if (auto* zombie = object->GetComponent<ZombieBase>()) listZombies.push_back(zombie);
    }
  }
  return listZombies;
}

int32_t ZombiePoolManager::NumOfActiveZombie() const {
  return static_cast<int32_t>(std::count_if(zombiesSpawned.begin(), zombiesSpawned.end(),
                                            [](const hm::Ref<ZombieBase>& z) { return z && Living(*z); }));
}

bool ZombiePoolManager::IsZombieNearThisPos(const hm::Vector3& pos, float distance) const {
  return std::any_of(zombiesSpawned.begin(), zombiesSpawned.end(), [&](const hm::Ref<ZombieBase>& z) {
    // The comparison is strict: a zombie exactly at the given distance is not near, and a distance
    // of 0 matches nothing.
    return z && Living(*z) && hm::Vector3::Distance(z->transform()->position(), pos) < distance;
  });
}

// Builds a chain of hits in order. Each hop is measured from the zombie before it, not from the
// first hit: with distance 5, zombies 4 and 8 away on one line are both reached, by two hops of 4.
// The first hit uses up one of numberHit, so 3 allows two hops. The returned list is reused by the
// next call.
const std::vector<ZombiePartDetectOnHit*>& ZombiePoolManager::GetListColliderLighting(ZombiePartDetectOnHit& firstHit,
                                                                                       int32_t numberHit,
                                                                                       float distance) {
  hitLighting.clear();
  for (const auto& zombie : zombiesSpawned) {
    // The flag marks zombies already in the chain; leftovers from the previous call would shut
    // them out of this one.
    if (zombie) zombie->lighting = false;
  }
  if (firstHit.part == ZombiePart::Stone || firstHit.part == ZombiePart::Enviroment) {
    // Scenery has no zombie to mark, but it still heads the list and the chain starts from its
    // position.
    hitLighting.push_back(&firstHit);
  } else if (hm::SceneObject* root = firstHit.Root()) {
    if (auto* zombie = root->GetComponent<ZombieBase>()) {
      zombie->lighting = true;
      hitLighting.push_back(&firstHit);
    }
  }
  hm::Vector3 from = firstHit.transform()->position();
  for (int32_t round = 1; round < numberHit; ++round) {
    ZombieBase* nearest = nullptr;
    // Starting from the limit makes one strict comparison serve both as range check and as nearest
    // search; on a tie the zombie listed earlier wins.
    float best = distance;
    for (const auto& zombie : zombiesSpawned) {
      if (!zombie || zombie->lighting) continue;
      const float d = hm::Vector3::Distance(zombie->transform()->position(), from);
      if (d < best) {
        best = d;
        nearest = zombie.Get();
      }
    }
    if (!nearest) break;
    nearest->lighting = true;
    // A zombie without a body part adds no entry, yet it uses up a hop and the chain goes on from
    // it.
    if (nearest->bodyPart) hitLighting.push_back(nearest->bodyPart.Get());
    from = nearest->transform()->position();
  }
  return hitLighting;
}

void ZombiePoolManager::ZombieHearShot() {
  // Iterates over a copy, so a reaction that adds or removes zombies cannot invalidate the loop.
  for (const auto& zombie : std::vector<hm::Ref<ZombieBase>>(zombiesSpawned)) {
    if (zombie && Living(*zombie)) zombie->HearShot();
  }
}

void ZombiePoolManager::AllZombiesAngry() {
  for (const auto& zombie : std::vector<hm::Ref<ZombieBase>>(zombiesSpawned)) {
    if (!zombie || !Living(*zombie)) continue;
    // The cast gives null for other kinds, which get a speed factor of 1.5 in place of the
    // singer's own reaction.
    if (auto* singer = dynamic_cast<ZombieSinger*>(zombie.Get())) {
      singer->Angry();
    } else {
      zombie->SetMoveSpeedFactor(1.5f);
    }
  }
}

void ZombiePoolManager::KillAllActiveZombies() {
  for (const auto& zombie : std::vector<hm::Ref<ZombieBase>>(zombiesSpawned)) {
    if (!zombie) continue;
    // Desmodus is killed in its initialised state, the others while living; a zombie in another
    // state is left alone.
    const ZombieLivingState wanted = zombie->ZOMBIE_TYPE() == ZombieModel::Desmodus
                                         ? ZombieLivingState::ZOMBIE_INITIALIZED
                                         : ZombieLivingState::ZOMBIE_LIVING;
    if (zombie->livingState != wanted) continue;
    const hm::Vector3 at = zombie->transform()->position();
    // Death comes through the ordinary skill hit with 10000000 damage, not by despawning, and the
    // zombie's own position serves for both points.
    zombie->BeHitSkill(ZombiePart::None, AnimSkill::Fire, 10000000, at, at, Skill_Type::None, false, nullptr, nullptr,
                       false, false);
  }
}

void RegisterZombiePoolComponents() {
  hm::RegisterPoolComponents();
  hm::ComponentRegistry::Register<ZombiePartDetectOnHit>("ZombiePartDetectOnHit");
  hm::ComponentRegistry::Register<ZombieSbApEffControl>("ZombieSbApEffControl");
  RegisterZombieDissolveComponents();
  RegisterMeshCuttingComponents();
  RegisterEquipmentComponents();
  hm::ComponentRegistry::Register<ZombiePoolManager>("ZombiePoolManager");
  hm::ComponentRegistry::Register<EffectPoolManager>("EffectPoolManager");
  hm::ComponentRegistry::Register<AutoDespawn>("AutoDespawn");
}

}  // namespace VIrizuzu
