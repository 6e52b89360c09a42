#pragma once
// The World owns every scene object, the loaded scenes and the frame loop. There is one current
// World (the design's singleton): the newest one constructed; the harness makes a fresh one per test.
//
// One frame (Step / Frame), in this order:
//   1. time advances (delta clamped to maximumDeltaTime, then scaled)
//   2. systems: OnInput
//   3. pending Start calls
//   4. fixed steps: as many as the accumulated scaled time holds (at most maximumDeltaTime's worth);
//      each runs every FixedUpdate, then systems' OnFixedStep (the physics step)
//   5. Update of every active and enabled component, then systems' OnUpdate
//   6. delayed calls (Invoke) that are due
//   7. routines resumed (next frame, timed, condition and routine waits)
//   8. LateUpdate, then systems' OnLateUpdate
//   9. systems: OnRender
//  10. routines waiting for the end of the frame
//  11. deferred destroys (including delayed ones that are due)
//  12. a requested scene switch (the scene builder runs here)
// Components added during a frame get their Start (and first Update) from the next frame on.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace hm {

class Transform;
class RoutineScheduler;
class InvokeScheduler;
class RealClock;
class RefRemap;
struct Vector3;
struct Quaternion;

// A set of root objects loaded together. The persistent scene holds the objects that survive switches.
class Scene {
 public:
  const std::string& name() const { return name_; }
  int buildIndex() const { return buildIndex_; }  // -1 for the start-up and persistent scenes
  bool isLoaded() const { return loaded_; }
  const std::vector<SceneObject*>& roots() const { return roots_; }
  std::size_t rootCount() const { return roots_.size(); }

 private:
  friend class World;
  friend class Transform;
  std::string name_;
  int buildIndex_ = -1;
  bool loaded_ = true;
  std::vector<SceneObject*> roots_;
};

// Engine modules (input, physics, render, audio, net) plug into the frame through this.
class EngineSystem {
 public:
  virtual ~EngineSystem() = default;
  virtual void OnInput(World&) {}
  virtual void OnFixedStep(World&, float /*fixedDeltaTime*/) {}
  virtual void OnUpdate(World&) {}
  virtual void OnLateUpdate(World&) {}
  virtual void OnRender(World&) {}
  // The scene about to be unloaded (its objects are still alive), and the one just built.
  virtual void OnSceneUnloading(World&, Scene&) {}
  virtual void OnSceneLoaded(World&, Scene&) {}
};

// Builds the objects of a scene being loaded (the asset module reads scene files; tests use a lambda).
// Objects created while it runs go into `scene`. Returns false when the scene cannot be built.
using SceneBuilder = std::function<bool(World&, Scene& scene)>;

enum class LoadSceneMode { Single, Additive };

// Asynchronous scene load: progress reaches 0.9 and stays there until activation is allowed; the
// switch then happens at the end of a frame and the operation is done.
class SceneLoadOperation {
 public:
  float progress() const { return progress_; }
  bool isDone() const { return done_; }
  bool allowSceneActivation() const { return allowActivation_; }
  void SetAllowSceneActivation(bool allow) { allowActivation_ = allow; }

 private:
  friend class World;
  float progress_ = 0.0f;
  bool done_ = false;
  bool allowActivation_ = true;
  bool failed_ = false;
};

class World {
 public:
  explicit World(std::unique_ptr<RealClock> clock = nullptr);  // null: the steady clock
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // The current World, or null when none exists.
  static World* Current();

  // --- frames ---
  void Step(float deltaTime);  // one frame with the given unscaled delta (headless, tests)
  void Frame();                // one frame timed by the real clock
  RealClock& realClock() { return *clock_; }

  // --- objects ---
  // A new active root object in the active scene (or the scene being built), or a child of `parent`.
  SceneObject* CreateObject(std::string name, Transform* parent = nullptr);
  // Ends the object (with its children) or the component at the end of this frame, or at the end of
  // the first frame at least `delay` scaled seconds later. Until then it keeps working.
  void Destroy(SceneObject* object, float delay = 0.0f);
  void Destroy(Component* component, float delay = 0.0f);
  // Ends it now: OnDisable / OnDestroy run, then every Ref to it reads as none.
  void DestroyImmediate(SceneObject* object);
  void DestroyImmediate(Component* component);
  // Destroys (deferred) every root object of every scene whose name is not in `keep`.
  void DestroyAllRootsExcept(const std::unordered_set<std::string>& keep);

  // Copies a live object tree (name + "(Clone)"), copying each component through its registered
  // clone function and re-pointing references into the copy. Components of unregistered or
  // non-copyable types are left out with a warning.
  SceneObject* Instantiate(const SceneObject& original, Transform* parent = nullptr);
  SceneObject* Instantiate(const SceneObject& original, const Vector3& position,
                           const Quaternion& rotation, Transform* parent = nullptr);

  // While a BuildScope lives, new components are not woken; the scope's end wakes them all in
  // creation order (so a whole tree exists before any Awake). Scopes nest.
  class BuildScope {
   public:
    explicit BuildScope(World& world);
    ~BuildScope();
    BuildScope(const BuildScope&) = delete;
    BuildScope& operator=(const BuildScope&) = delete;
   private:
    World& world_;
  };

  // --- look-ups (loaded scenes in load order, then the persistent scene; depth first) ---
  template <class T> std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
    std::vector<void*> found;
    CollectAll(&detail::CastTo<T>, includeInactive, found, false);
    std::vector<T*> out;
    out.reserve(found.size());
    for (void* p : found) out.push_back(static_cast<T*>(p));
    return out;
  }
  template <class T> T* FindObjectOfType(bool includeInactive = false) const {
    return static_cast<T*>(FindFirst(&detail::CastTo<T>, includeInactive));
  }
  // First active object with this name; a name with '/' is a path from a root ("A/B/C").
  SceneObject* FindObject(std::string_view name) const;
  SceneObject* FindWithTag(std::string_view tag) const;
  std::vector<SceneObject*> FindObjectsWithTag(std::string_view tag) const;
  // Every object (active or not) in every scene, depth first.
  std::vector<SceneObject*> AllObjects() const;
  std::size_t objectCount() const { return objects_.size(); }
  // How many objects the world has freed so far: a pointer taken from a Ref while this stood
  // still points at a live object yet.
  std::uint64_t objectsFreed() const { return objectsFreed_; }

  // --- scenes ---
  // Scene names by build index (the scene list of the content).
  void SetSceneList(std::vector<std::string> names);
  const std::vector<std::string>& sceneList() const { return sceneList_; }
  void SetSceneBuilder(SceneBuilder builder) { builder_ = std::move(builder); }
  // Requests a switch at the end of this frame. Unknown scenes are logged, ignored and answered
  // false, so a caller can fall back.
  bool LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
  bool LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
  std::shared_ptr<SceneLoadOperation> LoadSceneAsync(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
  std::shared_ptr<SceneLoadOperation> LoadSceneAsync(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
  Scene& activeScene() const { return *activeScene_; }
  Scene& persistentScene() const { return *persistent_; }
  // Loaded scenes in load order (not the persistent one).
  std::vector<Scene*> loadedScenes() const;
  // Moves the object's root into the persistent scene.
  void MarkPersistent(SceneObject* object);
  // A persistent root that an engine module keeps its per-World state on (physics, navigation,
  // tweens): a restart (DestroyAllRootsExcept) never takes it.
  SceneObject* CreateEngineHost(std::string name);
  bool IsEngineHost(const SceneObject* object) const { return engineHosts_.contains(object); }

  // --- systems ---
  void AddSystem(EngineSystem* system);  // not owned; called in the order added
  void RemoveSystem(EngineSystem* system);

  // --- application events, delivered to every component of every active object ---
  void SendApplicationPause(bool paused);
  void SendApplicationFocus(bool focused);
  void SendApplicationQuit();
  // Ends the run after this frame; `exitCode` becomes the process exit code (the first request wins).
  void RequestQuit(int exitCode = 0) {
    if (!quitRequested_) exitCode_ = exitCode;
    quitRequested_ = true;
  }
  bool quitRequested() const { return quitRequested_; }
  int exitCode() const { return exitCode_; }

  // --- time (read through Time.h) ---
  struct TimeState {
    float deltaTime = 0.0f;
    float unscaledDeltaTime = 0.0f;
    double time = 0.0;
    double unscaledTime = 0.0;
    double fixedTime = 0.0;
    float timeScale = 1.0f;
    float fixedDeltaTime = 0.02f;
    float maximumDeltaTime = 1.0f / 3.0f;
    std::int64_t frameCount = 0;
    bool inFixedStep = false;
    double startRealTime = 0.0;
    // The wall clock as the frame's first ClockPass::OfFrame read it, and from which source.
    struct WallReading {
      std::int64_t frame = -1;
      const void* source = nullptr;
      std::uint64_t handMoves = 0;
      std::int64_t utcTicks = 0;
    } wall;
  };
  const TimeState& timeState() const { return time_; }
  TimeState& mutableTimeState() { return time_; }
  double realtimeSinceStartup() const;

  RoutineScheduler& routines() { return *routines_; }
  InvokeScheduler& invokes() { return *invokes_; }

 private:
  friend class SceneObject;
  friend class Component;
  friend class Transform;

  void CollectAll(detail::ComponentCaster cast, bool includeInactive, std::vector<void*>& out,
                  bool firstOnly) const;
  void* FindFirst(detail::ComponentCaster cast, bool includeInactive) const;
  // Object bookkeeping (SceneObject, Component and Transform call these).
  void OnComponentAttached(Component* c);
  void Sync(Component* c);  // brings Awake / OnEnable / OnDisable in line with the current state
  void PropagateActive(SceneObject* object);
  void AddRoot(SceneObject* object, Scene* scene);
  void RemoveRoot(SceneObject* object);
  void MoveRoot(SceneObject* object, std::size_t index);
  void SetSceneOfTree(SceneObject* object, Scene* scene);
  void DestroyTree(SceneObject* object);
  void DestroyComponentNow(Component* c);
  void FreeObject(SceneObject* object);
  SceneObject* CloneTree(const SceneObject& original, Transform* parent, RefRemap& remap,
                         std::vector<std::pair<const Component*, Component*>>& copies);
  void EndBuild();
  void RunStarts();
  void RunFixedSteps();
  template <void (Component::*Callback)(), std::uint8_t BaseBit>
  void RunUpdates();
  void RunDeferredDestroys();
  void RunSceneSwitch();
  bool SwitchScene(int buildIndex, LoadSceneMode mode);
  void UnloadScene(Scene* scene);
  void CompactUpdateList();
  void ReleaseUpdateSlot(Component& c);
  void SetUpdateRest(const Component& c, bool resting);
  void WatchChain(const Transform& t, Component& sleeper);
  void WakeChainWatchers(const Transform& t);
  bool UpdateResting(const Component& c) const;
  // Brings slot i's bits in `due_` up to date with the slot.
  void MarkDue(std::size_t i);
  void RebuildDue(std::size_t from);
  // Copies into the component's slot whether its per-frame callbacks may run; called at every
  // change of started, enabled-called or destroying.
  void SyncUpdateSlot(const Component& c);
  template <class Answers>
  void ForgetMisses(Answers answers);
  template <class Fn> void ForEachSystem(Fn fn);
  std::shared_ptr<SceneLoadOperation> Request(int buildIndex, LoadSceneMode mode, bool async);
  bool RequestSync(int buildIndex, LoadSceneMode mode);
  bool IsInSceneList(int buildIndex) const;  // logs an index outside the list

  struct PendingDestroy {
    Ref<RefTarget> target;
    bool isObject;
    double dueTime;  // scaled time
  };
  struct PendingLoad {
    int buildIndex;
    LoadSceneMode mode;
    std::shared_ptr<SceneLoadOperation> op;
  };

  World* previous_;
  std::unique_ptr<RealClock> clock_;
  TimeState time_;
  double fixedAccumulator_ = 0.0;
  double lastFrameReal_ = 0.0;
  std::vector<std::unique_ptr<SceneObject>> objects_;
  // A component's slot, with the per-frame callbacks it is known to leave empty: the loop skips
  // those without touching the component.
  struct UpdateSlot {
    Component* component = nullptr;
    std::uint8_t skip = 0;
    std::uint8_t rest = 0;  // callbacks put to rest by the component, until it wakes
    // Started, enabled and not being destroyed: the update passes read this instead of the
    // component, since most slots are of pooled objects lying inactive and each read of one is a
    // cache miss.
    bool runs = false;
  };
  std::vector<UpdateSlot> updateList_;   // attach order; null holes until compacted
  // Per callback (Update, LateUpdate, FixedUpdate), a bit per slot: it runs and its callback is
  // not known empty. The passes hop from set bit to set bit, as most slots are of screens put
  // away and pooled objects, and stepping over them one by one was half of a lobby frame.
  std::vector<std::uint64_t> due_[3];
  // Components waiting for a chain to move (Transform::WakeOnMove), by the chain's lowest transform.
  std::vector<std::pair<const Transform*, Ref<Component>>> chainWatches_;
  // A search over every object for a type that is not there is a whole walk of the world, and
  // games ask for absent singletons every frame. Such a miss holds until the type can be found:
  // a component of it attached, a root holding it added, an object holding it made active (for
  // active-only searches), or a scene added (the epoch).
  std::uint64_t findableEpoch_ = 0;
  std::uint64_t objectsFreed_ = 0;
  struct FindMiss {
    detail::ComponentCaster cast;
    bool includeInactive;
    std::uint64_t epoch;
  };
  mutable std::vector<FindMiss> findMisses_;
  bool updateListDirty_ = false;
  std::vector<Ref<Component>> pendingStart_;
  std::vector<Ref<Component>> pendingWake_;  // held back by a BuildScope
  int buildDepth_ = 0;
  std::vector<PendingDestroy> pendingDestroy_;
  std::vector<std::unique_ptr<Scene>> scenes_;  // loaded scenes in load order
  std::unique_ptr<Scene> persistent_;
  std::unordered_set<const SceneObject*> engineHosts_;
  Scene* activeScene_ = nullptr;
  Scene* buildingScene_ = nullptr;
  std::vector<std::string> sceneList_;
  SceneBuilder builder_;
  std::vector<PendingLoad> pendingLoads_;
  std::vector<EngineSystem*> systems_;  // null holes for systems removed during a pass
  int systemPasses_ = 0;                // passes over systems_ in progress
  std::unique_ptr<RoutineScheduler> routines_;
  std::unique_ptr<InvokeScheduler> invokes_;
  bool quitRequested_ = false;
  int exitCode_ = 0;
};

// Short forms on the current World.
SceneObject* CreateObject(std::string name, Transform* parent = nullptr);
void Destroy(SceneObject* object, float delay = 0.0f);
void Destroy(Component* component, float delay = 0.0f);
void DestroyImmediate(SceneObject* object);
void DestroyImmediate(Component* component);

}  // namespace hm
