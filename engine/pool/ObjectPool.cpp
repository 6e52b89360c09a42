/*
 * Keeps instances of templates or live objects for reuse, and lists the pools for lookup by name.
 * Each source has its own stack of idle instances, while one map, keyed by object address, records
 * the source, spawned flag and generation of every instance. Spawning takes from the stack or
 * makes a new instance, marks it spawned, then activates and notifies it; despawning runs the
 * other way. User callbacks can run in the middle of both and may destroy objects or call back
 * into the pool, so bookkeeping is updated before them and weak references are tested after them.
 */
#include "engine/pool/ObjectPool.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/assets/Template.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace hm {

namespace {

// Every active component of the tree, held weakly: a callback may destroy another.
std::vector<Ref<Component>> ActiveComponents(SceneObject& root) {
  // The list is a snapshot: a component added by a callback is not in it, and one destroyed
  // meanwhile reads as null, so callers test each entry before use.
  std::vector<Ref<Component>> out;
  for (Component* c : root.GetComponentsInChildren<Component>()) out.emplace_back(c);
  return out;
}

// One list serves every World, so lookups filter by the current one. Being local to the function,
// it is built on first use.
std::vector<Ref<ObjectPool>>& Registered() {
  static std::vector<Ref<ObjectPool>> pools;
  return pools;
}

}  // namespace

// --- registry ---

void PoolRegistry::Add(ObjectPool* pool) {
  // A duplicate is still added. Lookups take the earliest entry, so the later pool starts to
  // answer once the first is removed.
  if (Find(pool->poolName())) LogWarning("Pool '" + pool->poolName() + "' is registered twice; the first one answers");
  Registered().emplace_back(pool);
}

void PoolRegistry::Remove(ObjectPool* pool) {
  // Also sweeps out entries whose pool no longer exists.
  std::erase_if(Registered(), [pool](const Ref<ObjectPool>& p) { return !p || p.Get() == pool; });
}

ObjectPool* PoolRegistry::Find(std::string_view name) {
  const World* world = World::Current();
  for (const Ref<ObjectPool>& p : Registered()) {
    if (p && p->world() == world && p->poolName() == name) return p.Get();
  }
  return nullptr;
}

// Returns null only when there is no current World; an existing pool of that name is returned as
// it is.
ObjectPool* PoolRegistry::Create(std::string name) {
  if (ObjectPool* existing = Find(name)) return existing;
  World* world = World::Current();
  if (!world) {
    LogWarning("Pool '" + name + "' refused: there is no World");
    return nullptr;
  }
  SceneObject* host = world->CreateObject(name);
  ObjectPool* pool = host->AddComponent<ObjectPool>();
  pool->SetPoolName(std::move(name));
  return pool;
}

std::vector<ObjectPool*> PoolRegistry::all() {
  std::vector<ObjectPool*> out;
  const World* world = World::Current();
  for (const Ref<ObjectPool>& p : Registered()) {
    if (p && p->world() == world) out.push_back(p.Get());
  }
  return out;
}

// --- ObjectPool: set-up ---

void ObjectPool::SetPoolName(std::string name) {
  poolName_ = std::move(name);
  if (registered_) {
    // Re-adding puts the pool at the end of the list, so under a shared name it ranks behind pools
    // registered earlier.
    PoolRegistry::Remove(this);
    PoolRegistry::Add(this);
  }
}

void ObjectPool::Awake() {
  // Only an empty name falls back to the object's name, so one set by SetPoolName or read from
  // properties is kept.
  if (poolName_.empty()) poolName_ = name();
  PoolRegistry::Add(this);
  registered_ = true;
  std::vector<PendingPreload> preloads;
  // The queue is emptied before any instance is made, so each queued entry is handled once.
  preloads.swap(preloads_);
  for (const PendingPreload& p : preloads) Preload(p.path, p.count);
}

void ObjectPool::OnDestroy() {
  PoolRegistry::Remove(this);
  registered_ = false;
}

void ObjectPool::ReadProperties(const nlohmann::json& props, PropertyContext& ctx) {
  Component::ReadProperties(props, ctx);
  // An absent property leaves the current name in place.
  poolName_ = props.value("poolName", poolName_);
  if (auto list = props.find("preload"); list != props.end() && list->is_array()) {
    for (const nlohmann::json& entry : *list) {
      const std::string path = entry.is_object() ? entry.value("template", std::string()) : std::string();
      // A missing count means 1. An entry that is not an object gets an empty path and a count of
      // 0, so the check below rejects it and the rest of the list still loads.
      const int count = entry.is_object() ? entry.value("count", 1) : 0;
      if (path.empty() || count < 1) {
        LogError(ctx.source() + ": pool preload entry " + entry.dump() + " needs a template and a count of 1 or more");
        continue;
      }
      // Only queued here; Awake loads the templates and makes the instances.
      preloads_.push_back({path, count});
    }
  }
}

// --- sources ---

ObjectPool::Source* ObjectPool::SourceFor(std::shared_ptr<const Template> asset) {
  // Finds the source by the template's address, or adds one. The source shares ownership of the
  // template, so that address cannot pass to another template while the source exists.
  if (!asset) return nullptr;
  for (Source& s : sources_) {
    if (s.key == asset.get()) return &s;
  }
  Source s;
  // Instances refer to their source by this index, so it must stay equal to the position in
  // sources_; entries are only appended, or all cleared together.
  s.index = sources_.size();
  s.key = asset.get();
  s.label = asset->source();
  // Moved last, because the key and label above still read from the pointer.
  s.asset = std::move(asset);
  sources_.push_back(std::move(s));
  return &sources_.back();
}

ObjectPool::Source* ObjectPool::SourceFor(SceneObject& original) {
  for (Source& s : sources_) {
    if (s.key != &original) continue;
    // Matching addresses are not enough, since the original is held weakly and its memory can be
    // reused; the Ref shows whether it is still the same object.
    if (s.original.Get() == &original) return &s;
    // Another object now lives at a gone original's address: its instances are not copies of this one.
    for (const Ref<SceneObject>& idle : s.idle) {
      if (idle) Destroy(idle.Get());
    }
    s.idle.clear();
    s.original = &original;
    s.label = original.name();
    return &s;
  }
  Source s;
  s.index = sources_.size();
  s.key = &original;
  s.original = &original;
  s.label = original.name();
  sources_.push_back(std::move(s));
  return &sources_.back();
}

// The lookup that may change the map: an entry whose object is gone is erased on the way. Do not
// call it while iterating over instances_.
ObjectPool::Instance* ObjectPool::Find(const SceneObject* object) {
  if (!object) return nullptr;
  auto it = instances_.find(object);
  if (it == instances_.end()) return nullptr;
  if (it->second.object.Get() != object) {
    instances_.erase(it);  // stale: its object was destroyed
    return nullptr;
  }
  return &it->second;
}

// Gives the same answer as the other overload but leaves a stale entry in place.
const ObjectPool::Instance* ObjectPool::Find(const SceneObject* object) const {
  if (!object) return nullptr;
  auto it = instances_.find(object);
  return it != instances_.end() && it->second.object.Get() == object ? &it->second : nullptr;
}

std::size_t ObjectPool::LiveCount(const Source& source) const {
  // Counts spawned and idle instances alike, leaving out destroyed ones whose entries are still in
  // the map.
  const std::size_t index = source.index;
  return static_cast<std::size_t>(std::count_if(instances_.begin(), instances_.end(), [index](const auto& entry) {
    return entry.second.source == index && entry.second.object;
  }));
}

// --- spawning ---

SceneObject* ObjectPool::Make(Source& source, const Vector3* position, const Quaternion* rotation,
                              Transform* parent) {
  // Creates and records an instance without marking it spawned. Position and rotation go together:
  // rotation is read whenever position is given, and PreloadFrom passes null for both.
  World& w = *world();
  SceneObject* made = nullptr;
  if (source.asset) {
    made = position ? source.asset->Instantiate(w, *position, *rotation, parent) : source.asset->Instantiate(w, parent);
  } else if (SceneObject* original = source.original.Get()) {
    made = position ? w.Instantiate(*original, *position, *rotation, parent) : w.Instantiate(*original, parent);
  }
  if (!made) {
    LogError("Pool '" + poolName_ + "': cannot make an instance of '" + source.label + "'");
    return nullptr;
  }
  Instance inst;
  inst.object = made;
  inst.source = source.index;
  // Assignment replaces any stale entry left at a reused address, so the flag and generation start
  // afresh.
  instances_[made] = std::move(inst);
  return made;
}

SceneObject* ObjectPool::TakeIdle(Source& source) {
  // Takes the most recently despawned instance first and drops entries whose object was destroyed
  // while resting.
  while (!source.idle.empty()) {
    Ref<SceneObject> candidate = std::move(source.idle.back());
    source.idle.pop_back();
    if (candidate && Find(candidate.Get())) return candidate.Get();
  }
  return nullptr;
}

// The shared end of every Spawn overload. Returns null when there is no source, when no instance
// can be made, or when the callbacks destroy the object.
SceneObject* ObjectPool::SpawnFrom(Source* source, Vector3 position, Quaternion rotation, Transform* parent) {
  if (!source) return nullptr;
  Transform* home = parent ? parent : root();
  SceneObject* object = TakeIdle(*source);
  if (object) {
    // Parent and pose are set while a reused instance is still inactive, so callbacks run by the
    // activation see it in its new place.
    object->transform()->SetParent(home, false);
    object->transform()->SetPositionAndRotation(position, rotation);
  } else {
    object = Make(*source, &position, &rotation, home);
    if (!object) return nullptr;
  }
  // Find cannot fail here: TakeIdle has checked the entry, or Make has just written it.
  Instance& inst = *Find(object);
  // Marked before activation, so a callback that despawns the object at once finds it spawned.
  inst.spawned = true;
  ++inst.generation;
  spawned_.emplace_back(object);
  const Ref<SceneObject> alive(object);
  object->SetActive(true);
  // Activation runs user code, which may have destroyed the object.
  if (!alive) return nullptr;
  for (const Ref<Component>& c : ActiveComponents(*object)) {
    if (c) c->OnSpawned();
  }
  return alive.Get();
}

SceneObject* ObjectPool::Spawn(std::shared_ptr<const Template> source, Vector3 position, Quaternion rotation,
                               Transform* parent) {
  if (!source) {
    LogError("Pool '" + poolName_ + "': spawn of no template");
    return nullptr;
  }
  return SpawnFrom(SourceFor(std::move(source)), position, rotation, parent);
}

SceneObject* ObjectPool::Spawn(std::string_view templatePath, Vector3 position, Quaternion rotation,
                               Transform* parent) {
  // Goes through Template::Load on each call; the overload taking a template skips that lookup.
  auto asset = Template::Load(templatePath);
  if (!asset) {
    LogError("Pool '" + poolName_ + "': no template at '" + std::string(templatePath) + "'");
    return nullptr;
  }
  return Spawn(std::move(asset), position, rotation, parent);
}

SceneObject* ObjectPool::Spawn(SceneObject& original, Vector3 position, Quaternion rotation, Transform* parent) {
  return SpawnFrom(SourceFor(original), position, rotation, parent);
}

// --- despawning ---

bool ObjectPool::Despawn(SceneObject* object, bool notify) {
  if (!object) return false;
  Instance* inst = Find(object);
  if (!inst) {
    LogWarning("Pool '" + poolName_ + "': '" + object->name() + "' was not spawned by this pool; destroyed");
    Destroy(object);
    return false;
  }
  // A second despawn stops here, which keeps an instance from entering the idle stack twice.
  if (!inst->spawned) return false;
  // Cleared before the callbacks, so an OnDespawned that despawns the same object again returns
  // false at the check above.
  inst->spawned = false;
  // Copied out because a callback can cause the map entry to be erased, after which inst must not
  // be used.
  const std::size_t sourceIndex = inst->source;
  std::erase_if(spawned_, [object](const Ref<SceneObject>& s) { return !s || s.Get() == object; });
  const Ref<SceneObject> alive(object);
  if (notify) {
    for (const Ref<Component>& c : ActiveComponents(*object)) {
      if (c) c->OnDespawned();
    }
    if (!alive) return false;
  }
  object->transform()->SetParent(root(), false);
  object->SetActive(false);
  if (!alive) return false;
  // Joins the idle stack only after deactivation, so callbacks run until then cannot spawn this
  // instance again.
  sources_[sourceIndex].idle.emplace_back(object);
  return true;
}

void ObjectPool::DespawnAfter(SceneObject* object, float seconds) {
  if (!object) return;
  const Instance* inst = Find(object);
  // Whether the object belongs to a current spawn is decided now, not when the timer fires.
  const bool ours = inst && inst->spawned;
  const std::uint32_t generation = ours ? inst->generation : 0;
  // The object is held weakly, so the timer does nothing if it is gone by then.
  Invoke([this, target = Ref<SceneObject>(object), ours, generation] {
    SceneObject* o = target.Get();
    if (!o) return;
    if (!ours) {
      // An object that has an entry in this pool by now, spawned or resting, is left alone.
      if (!Find(o)) Despawn(o);  // foreign: destroyed
      return;
    }
    const Instance* now = Find(o);
    // The generation ties the timer to one spawn. If it was set at generation 3 and the object was
    // despawned and spawned again, the object is at 4 and stays in play.
    if (now && now->spawned && now->generation == generation) Despawn(o);
  }, std::max(seconds, 0.0f));
}

void ObjectPool::DespawnAll() {
  // Works on a copy because each Despawn edits spawned_.
  const std::vector<SceneObject*> all = spawned();
  for (SceneObject* o : all) Despawn(o);
}

void ObjectPool::Clear() {
  // Cancelled first, so no timed despawn acts on objects from before the clear.
  CancelInvoke();
  for (auto& [address, inst] : instances_) {
    if (SceneObject* o = inst.object.Get()) Destroy(o);
  }
  // Instances hold indexes into sources_, so both must be emptied together; new sources count from
  // 0 again.
  instances_.clear();
  spawned_.clear();
  sources_.clear();
}

// --- preloading ---

int ObjectPool::PreloadFrom(Source* source, int count) {
  if (!source) return 0;
  // The index is kept so that the source is looked up again in each round, after Make may have run
  // other code.
  const std::size_t index = source->index;
  int made = 0;
  // Tops up instead of adding: with a count of 5 and 3 existing instances, spawned or idle, it
  // makes 2. A negative count counts as 0.
  for (std::size_t have = LiveCount(*source); have < static_cast<std::size_t>(std::max(count, 0)); ++have) {
    SceneObject* object = nullptr;
    {
      // Deactivated before anything wakes: a resting instance gets its first callbacks when spawned.
      World::BuildScope scope(*world());
      object = Make(sources_[index], nullptr, nullptr, root());
      if (object) object->SetActive(false);
    }
    // A source that fails once ends the loop, and the result covers only the instances made so
    // far.
    if (!object) break;
    sources_[index].idle.emplace_back(object);
    ++made;
  }
  return made;
}

int ObjectPool::Preload(std::shared_ptr<const Template> source, int count) {
  return PreloadFrom(SourceFor(std::move(source)), count);
}

int ObjectPool::Preload(std::string_view templatePath, int count) {
  auto asset = Template::Load(templatePath);
  if (!asset) {
    LogError("Pool '" + poolName_ + "': no template at '" + std::string(templatePath) + "' to preload");
    return 0;
  }
  return Preload(std::move(asset), count);
}

int ObjectPool::Preload(SceneObject& original, int count) { return PreloadFrom(SourceFor(original), count); }

// --- queries ---

bool ObjectPool::IsSpawned(const SceneObject* object) const {
  const Instance* inst = Find(object);
  return inst && inst->spawned;
}

bool ObjectPool::IsSpawned(const Transform* transform) const {
  return transform && IsSpawned(transform->sceneObject());
}

std::vector<SceneObject*> ObjectPool::spawned() const {
  // Dead references are pruned even though the method is const, which is why spawned_ is mutable.
  // Every pointer returned is therefore non-null.
  std::erase_if(spawned_, [](const Ref<SceneObject>& s) { return !s; });
  std::vector<SceneObject*> out;
  out.reserve(spawned_.size());
  for (const Ref<SceneObject>& s : spawned_) out.push_back(s.Get());
  return out;
}

std::size_t ObjectPool::despawnedCount() const {
  // Counted from the instance map, because the idle stacks may still hold references to destroyed
  // objects.
  return static_cast<std::size_t>(std::count_if(instances_.begin(), instances_.end(), [](const auto& entry) {
    return entry.second.object && !entry.second.spawned;
  }));
}

void RegisterPoolComponents() {
  // A local static is initialized once, so repeated calls register nothing more; the comma
  // expression only supplies its value.
  static const bool done = (ComponentRegistry::Register<ObjectPool>("ObjectPool"), true);
  (void)done;
}

}  // namespace hm
