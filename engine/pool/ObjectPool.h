#pragma once
// Object pools: instances of a template (or clones of a live object) handed out by Spawn and taken
// back by Despawn instead of being created and destroyed. A pool is a component; its object's
// transform is the root under which despawned instances rest, inactive. Pools register by name in
// the PoolRegistry while they are awake.
//
// Spawn reuses a despawned instance of the same source when there is one (else makes a new one),
// places it, parents it under `parent` (the pool's root when null), activates it and then calls
// Component::OnSpawned on every active component of its tree. Despawn calls OnDespawned on them,
// moves the instance back under the root and deactivates it. Despawning an object this pool did not
// spawn destroys it (end of frame, with a warning); despawning an instance that is already
// despawned does nothing.
//
// Template properties: "poolName" (default: the object's name) and
// "preload": [{"template": "Prefab/X", "count": 5}].
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Quaternion.h"
#include "engine/core/math/Vector.h"

namespace hm {

class Template;

class ObjectPool final : public Component {
 public:
  ObjectPool() = default;
  ObjectPool(const ObjectPool&) = delete;

  const std::string& poolName() const { return poolName_; }
  // Renames it in the registry too.
  void SetPoolName(std::string name);
  Transform* root() const { return transform(); }

  // --- spawning: null (logged) when the source cannot be made ---
  SceneObject* Spawn(std::shared_ptr<const Template> source, Vector3 position, Quaternion rotation,
                     Transform* parent = nullptr);
  SceneObject* Spawn(std::string_view templatePath, Vector3 position, Quaternion rotation,
                     Transform* parent = nullptr);
  // A live object kept out of play as the original; instances are its clones.
  SceneObject* Spawn(SceneObject& original, Vector3 position, Quaternion rotation, Transform* parent = nullptr);

  // True when it went back to the pool. `notify` false skips the OnDespawned calls.
  bool Despawn(SceneObject* object, bool notify = true);
  // Despawns after `seconds` of scaled time, unless it was despawned (or despawned and spawned
  // again) meanwhile; a foreign object is destroyed then, if it still exists.
  void DespawnAfter(SceneObject* object, float seconds);
  void DespawnAll();
  // Destroys every instance (spawned or not), drops pending timed despawns and forgets the sources.
  void Clear();

  // Makes despawned instances until the pool holds `count` of this source; returns how many it made.
  int Preload(std::shared_ptr<const Template> source, int count);
  int Preload(std::string_view templatePath, int count);
  int Preload(SceneObject& original, int count);

  bool IsSpawned(const SceneObject* object) const;
  bool IsSpawned(const Transform* transform) const;
  // Spawned instances that still exist, in spawn order.
  std::vector<SceneObject*> spawned() const;
  std::size_t spawnedCount() const { return spawned().size(); }
  std::size_t despawnedCount() const;  // instances resting in the pool

  void Awake() override;
  void OnDestroy() override;
  void ReadProperties(const nlohmann::json& props, PropertyContext& ctx) override;

 private:
  struct Source {
    std::size_t index = 0;  // in sources_
    const void* key = nullptr;
    std::shared_ptr<const Template> asset;  // or
    Ref<SceneObject> original;
    std::string label;                      // for log lines
    std::vector<Ref<SceneObject>> idle;     // despawned instances, newest last
    std::size_t made = 0;                   // instances made and not destroyed by the pool
  };
  struct Instance {
    Ref<SceneObject> object;
    std::size_t source = 0;
    bool spawned = false;
    std::uint32_t generation = 0;  // bumped at every spawn; stale timed despawns compare it
  };
  struct PendingPreload {
    std::string path;
    int count;
  };

  Source* SourceFor(std::shared_ptr<const Template> asset);
  Source* SourceFor(SceneObject& original);
  SceneObject* SpawnFrom(Source* source, Vector3 position, Quaternion rotation, Transform* parent);
  SceneObject* Make(Source& source, const Vector3* position, const Quaternion* rotation, Transform* parent);
  SceneObject* TakeIdle(Source& source);
  int PreloadFrom(Source* source, int count);
  std::size_t LiveCount(const Source& source) const;
  Instance* Find(const SceneObject* object);
  const Instance* Find(const SceneObject* object) const;

  std::string poolName_;
  bool registered_ = false;
  std::deque<Source> sources_;  // a deque: spawn callbacks may add sources while one is in use
  // By object address, checked against the Ref (an address may be reused once its object is gone).
  std::unordered_map<const SceneObject*, Instance> instances_;
  mutable std::vector<Ref<SceneObject>> spawned_;
  std::vector<PendingPreload> preloads_;
};

// Pools of the current World by name.
class PoolRegistry {
 public:
  // The first awake pool with that name; null when there is none.
  static ObjectPool* Find(std::string_view name);
  static bool Contains(std::string_view name) { return Find(name) != nullptr; }
  // A new root object `name` with a pool of that name (or the existing pool of that name).
  static ObjectPool* Create(std::string name);
  static std::vector<ObjectPool*> all();

 private:
  friend class ObjectPool;
  static void Add(ObjectPool* pool);
  static void Remove(ObjectPool* pool);
};

// Registers the "ObjectPool" component for templates. Idempotent.
void RegisterPoolComponents();

}  // namespace hm
