/*
 * Spawns the battle's props from a pool, tracks their hit colliders and carries out what happens
 * when one is destroyed. PlaceBattleProps chooses the props, the CreateEnvironment overloads turn
 * a table row into a kind and a position, and SpawnItem does the pool work. A finished
 * ControlDynamicObject comes back through DestroyEnvironment. Spawning and destroying both end by
 * refreshing the zombie pool's collider cache.
 */
#include "game/battle/scene/HEnvironment.h"

#include <charconv>

#include <nlohmann/json.hpp>

#include "engine/assets/Template.h"
#include "engine/assets/TemplateProperties.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/pool/ObjectPool.h"
#include "game/world/SoundManager.h"
#include "game/battle/BattleEventServices.h"
#include "game/battle/scene/ControlDynamicObject.h"
#include "game/world/SceneFx.h"
#include "game/battle/scene/SceneServices.h"
#include "game/zombies/FastCollider.h"
#include "game/config/ConfigSceneObject.h"
#include "game/config/registry/ConfigManager.h"
#include "game/config/util/HUtilAssets.h"
#include "game/shell/HSystem.h"
#include "game/zombies/ZombiePartDetectOnHit.h"
#include "game/world/EffectPoolManager.h"
#include "game/zombies/kinds/ZombiePoolManager.h"

namespace VIrizuzu {

void HEnvironment::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  hm::ReadRef(props, "environmentPool", ctx, environmentPool);
  if (const auto it = props.find("itemPrefabs"); it != props.end() && it->is_array()) {
    itemPrefabs.clear();
    // An entry that is not text becomes an empty path instead of being dropped, because the index
    // is the prop kind: with a null in second place, the third entry still has index 2. SpawnItem
    // refuses empty paths.
    for (const auto& path : *it) itemPrefabs.push_back(path.is_string() ? path.get<std::string>() : std::string());
  }
}

hm::ObjectPool* HEnvironment::Pool() {
  if (!environmentPool) environmentPool = sceneObject()->GetComponent<hm::ObjectPool>();
  return environmentPool.Get();
}

std::shared_ptr<ConfigEnvironmentPosition> HEnvironment::Table() const {
  return ConfigManager::instance().configEnvironmentPosition();
}

uint16_t HEnvironment::SceneId() const {
  const HSystem* system = HSystem::instance();
  return system ? static_cast<uint16_t>(system->curSceneID) : uint16_t{0};
}

void HEnvironment::RefreshColliderCache() const {
  const HSystem* system = HSystem::instance();
  if (ZombiePoolManager* pool = system ? system->zombilePool.Get() : nullptr) pool->CacheActiveColliders();
}

hm::SceneObject* HEnvironment::SpawnItem(int32_t index, hm::Vector3 position, hm::Quaternion rotation) {
  hm::ObjectPool* pool = Pool();
  // The order matters: the range is checked before the path at that index is read.
  if (index < 0 || static_cast<std::size_t>(index) >= itemPrefabs.size() || itemPrefabs[index].empty() || !pool) {
    hm::LogError("HEnvironment: no template or pool for prop kind " + std::to_string(index));
    return nullptr;
  }
  if (loaded_.size() < itemPrefabs.size()) loaded_.resize(itemPrefabs.size());
  auto& asset = loaded_[static_cast<std::size_t>(index)];
  // Each kind is loaded at its first spawn and kept for later ones; a failed load stays empty and
  // is tried again next time.
  if (!asset) asset = EffectPoolManager::LoadGameObject(itemPrefabs[index]);
  if (!asset) {
    hm::LogError("HEnvironment: missing prop template " + itemPrefabs[index]);
    return nullptr;
  }
  // Props go under the first child, the same one StillHaveObjectOnMap looks through, so that child
  // must stay first.
  hm::Transform* group = transform()->childCount() > 0 ? transform()->GetChild(0) : nullptr;
  hm::SceneObject* prop = pool->Spawn(asset, position, rotation, group);
  if (!prop) return nullptr;
  if (auto* part = prop->GetComponentInChildren<ZombiePartDetectOnHit>()) {
    part->Init();
    if (part->fastCollider) fastColliderSpawned.push_back(part->fastCollider);
  } else {
    hm::LogWarning("HEnvironment: prop without a hit part cannot be shot: " + itemPrefabs[index]);
  }
  return prop;
}

// The other overloads end here. Init is what wakes the prop, which otherwise stays in its idle
// state and ignores its timers.
hm::SceneObject* HEnvironment::CreateEnvironment(eEnvironment value, hm::Vector3 position) {
  const auto yaw = static_cast<float>(hm::Random::Engine().Range(0, 360));
  hm::SceneObject* prop = SpawnItem(static_cast<int32_t>(value), position, hm::Quaternion::Euler(0.0f, yaw, 0.0f));
  if (!prop) return nullptr;
  if (auto* control = prop->GetComponent<ControlDynamicObject>()) {
    control->Init(eDynamicObject::Environment);
  } else {
    hm::LogError("HEnvironment: prop without ControlDynamicObject: " + prop->name());
  }
  // Comes after the spawn so that the new prop's collider can be part of the cache.
  RefreshColliderCache();
  return prop;
}

hm::SceneObject* HEnvironment::CreateEnvironment() {
  const auto table = Table();
  const auto row = table ? table->GetRadomPosition(SceneId()) : nullptr;
  return row ? CreateEnvironment(row->typeEnviroment, row->position) : nullptr;
}

hm::SceneObject* HEnvironment::CreateEnvironment(uint16_t id) {
  const auto table = Table();
  const auto row = table ? table->GetConfigById(id) : nullptr;
  if (!row) {
    hm::LogWarning("HEnvironment: no environment row " + std::to_string(id));
    return nullptr;
  }
  return CreateEnvironment(row->typeEnviroment, row->position);
}

hm::SceneObject* HEnvironment::CreateEventObject() {
  // Only while the event runs with a destroy-the-object task.
  const auto table = BattleEventServices::Current().EventObjectPositions();
  const auto row = table ? table->GetRadomPosition(SceneId()) : nullptr;
  if (!row) return nullptr;
  // Must come before the row's kind and position are used on the next line.
  row->ParseData();
  return CreateEnvironment(row->typeEnviroment, row->position);
}

// Called by a prop at the end of its environment path. The number passed with each quest count
// equals the prop's enum value: 1 for the fuel tank, 2 for nitrogen, 3 for the event object.
void HEnvironment::DestroyEnvironment(hm::SceneObject* environment, eTypeDynamicObject type) {
  if (!environment) return;
  // Read before any despawn, since the pool may reuse or move the object afterwards.
  const hm::Vector3 at = environment->transform()->position();
  SceneServices& services = SceneServices::Current();
  switch (type) {
    case eTypeDynamicObject::FuelTank:
      SceneFx::PlaySound(EffectID::Grenades_Explose);
      services.UseFireEnvirSpAb(at);
      services.CountEventQuest(kQuestDestroy, 1, 1);
      Despawn(environment);
      break;
    case eTypeDynamicObject::LiquidNitrogen:
      services.UseNovaSpAb(at);
      services.CountEventQuest(kQuestDestroy, 1, 2);
      Despawn(environment);
      break;
    case eTypeDynamicObject::EventObject:
      SceneFx::PlaySound(EffectID::Firework_Lunarnewyear);
      services.CountEventQuest(kQuestDestroy, 1, 3);
      // The routine holds a Ref rather than a plain pointer, so if the object is gone when the
      // wait ends, nothing is despawned.
      StartRoutine(Despawn(hm::Ref<hm::SceneObject>(environment), kEventObjectStays));
      break;
    case eTypeDynamicObject::Gift: break;
  }
  RefreshColliderCache();
}

void HEnvironment::Despawn(hm::SceneObject* object) {
  if (!object) return;
  if (auto* part = object->GetComponentInChildren<ZombiePartDetectOnHit>(true)) {
    FastCollider* collider = part->fastCollider.Get();
    // Drops this prop's collider and, in the same pass, entries whose collider no longer exists.
    std::erase_if(fastColliderSpawned, [&](const hm::Ref<FastCollider>& c) { return !c || c.Get() == collider; });
  }
  if (hm::ObjectPool* pool = Pool()) pool->Despawn(object);
}

hm::Routine HEnvironment::Despawn(hm::Ref<hm::SceneObject> object, float time) {
  co_await hm::WaitSeconds{time};
  if (object) Despawn(object.Get());
}

void HEnvironment::DespawnAll() {
  // Every tracked collider belongs to a pooled prop, so the list is emptied along with the pool.
  fastColliderSpawned.clear();
  if (hm::ObjectPool* pool = Pool()) pool->DespawnAll();
}

bool HEnvironment::StillHaveObjectOnMap() const {
  const hm::Transform* group = transform()->childCount() > 0 ? transform()->GetChild(0) : nullptr;
  if (!group) return false;
  for (const hm::Transform* child : group->children()) {
    // Inactive children do not count as props on the map.
    if (child->sceneObject()->activeSelf()) return true;
  }
  return false;
}

// Splits the list at each bar and keeps the pieces that are whole numbers fitting 16 bits.
// "3|12||70000" gives 3 and 12: the empty piece is passed over silently, and 70000 is skipped with
// a warning because it overflows.
std::vector<uint16_t> HEnvironment::ParseIds(const std::string& list) {
  std::vector<uint16_t> ids;
  std::size_t start = 0;
  // Equality is allowed so that an empty list or a trailing bar yields one empty piece, which adds
  // nothing.
  while (start <= list.size()) {
    const std::size_t bar = list.find('|', start);
    const std::size_t end = bar == std::string::npos ? list.size() : bar;
    uint16_t id = 0;
    const char* first = list.data() + start;
    const char* last = list.data() + end;
    const auto [ptr, ec] = std::from_chars(first, last, id);
    // Requiring the parse to end at the piece's end rejects text such as "12a", which would
    // otherwise count as 12.
    if (ec == std::errc() && ptr == last && first != last) {
      ids.push_back(id);
    } else if (first != last) {
      hm::LogWarning("HEnvironment: skipped prop entry '" + std::string(first, last) + "'");
    }
    if (bar == std::string::npos) break;
    start = bar + 1;
  }
  return ids;
}

// AR battles get no props at all. Endless battles get one random prop and others the listed ones,
// and both may add an event object.
void HEnvironment::PlaceBattleProps(const std::string& numberEnvironment, bool endless, bool ar) {
  if (ar) return;
  if (endless) {
    CreateEnvironment();
  } else {
    for (const uint16_t id : ParseIds(numberEnvironment)) CreateEnvironment(id);
  }
  CreateEventObject();
}

void HEnvironment::RefillEndless() {
  // Adds a single prop, and only once none is active, so repeated calls do not pile props up.
  if (!StillHaveObjectOnMap()) CreateEnvironment();
}

}  // namespace VIrizuzu
