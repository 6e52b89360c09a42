#pragma once
// A behaviour attached to a SceneObject. The World calls the callbacks below in the frame order
// documented in World.h:
//   Awake      once, when the object is first active (at creation, or its first activation)
//   OnEnable   each time the component becomes active and enabled (after Awake)
//   Start      once, before the first FixedUpdate/Update it gets
//   Update / LateUpdate / FixedUpdate   while active and enabled
//   OnDisable  when it stops being active and enabled (also before OnDestroy)
//   OnDestroy  when destroyed, if it was ever woken
// Accessors that mirror properties are camelCase (`enabled()`, `transform()`); operations are
// PascalCase. Routines belong to their component: they end when its object is deactivated or
// destroyed, or when the component is destroyed. Disabling the component alone does not stop them.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Ref.h"

namespace hm {

class SceneObject;
class Transform;
class World;
class Routine;
class RefRemap;
class PropertyContext;
class Collider;   // physics module
struct Collision; // physics module

// Identifies one running routine; empty when default-constructed or when starting failed.
struct RoutineHandle {
  std::uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
  friend bool operator==(RoutineHandle, RoutineHandle) = default;
};

class Component : public RefTarget {
 public:
  Component() = default;
  ~Component() override;
  Component& operator=(const Component&) = delete;

  SceneObject* sceneObject() const { return object_; }
  Transform* transform() const { return transform_; }
  World* world() const;
  const std::string& name() const;  // the object's name

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Enabled and on an object that is active in the hierarchy.
  bool isActiveAndEnabled() const;

  // --- lifecycle callbacks ---
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  // The base versions mark the class as leaving them empty, so the frame loop stops calling them.
  virtual void Update() { baseCallbacks_ |= kBaseUpdate; }
  virtual void LateUpdate() { baseCallbacks_ |= kBaseLateUpdate; }
  virtual void FixedUpdate() { baseCallbacks_ |= kBaseFixedUpdate; }
  // Back into the Update pass after RestUpdate; a component that is not resting is left as it is.
  void WakeUpdate();
  bool updateResting() const;
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationFocus(bool /*focused*/) {}
  virtual void OnApplicationQuit() {}
  virtual void OnTriggerEnter(Collider* /*other*/) {}
  virtual void OnTriggerStay(Collider* /*other*/) {}
  virtual void OnTriggerExit(Collider* /*other*/) {}
  virtual void OnCollisionEnter(const Collision& /*collision*/) {}
  virtual void OnCollisionStay(const Collision& /*collision*/) {}
  virtual void OnCollisionExit(const Collision& /*collision*/) {}
  // Object pool hooks: called when a pooled object is handed out / taken back.
  virtual void OnSpawned() {}
  virtual void OnDespawned() {}

  // --- templates and cloning ---
  // Reads this component's properties from a template; object references are child paths
  // resolved through `ctx` once the whole tree exists. Default: nothing to read.
  virtual void ReadProperties(const nlohmann::json& props, PropertyContext& ctx);
  // After `Instantiate` copied this component: re-point references into the copied tree.
  virtual void RemapRefs(const RefRemap& /*remap*/) {}

  // --- routines (Routine.h) ---
  // Runs the routine at once up to its first wait. Returns an empty handle (and logs a warning)
  // when the object is inactive.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(RoutineHandle handle);
  void StopAllRoutines();

  // --- delayed calls (scaled time; cancelled when the component is destroyed) ---
  // By name: calls the message handler `name` (Messages.h) registered for this component's type.
  void Invoke(std::string_view name, float delay);
  void InvokeRepeating(std::string_view name, float delay, float rate);
  void Invoke(std::function<void()> call, float delay);
  void InvokeRepeating(std::function<void()> call, float delay, float rate);
  void CancelInvoke();                  // every pending call of this component
  void CancelInvoke(std::string_view name);
  bool IsInvoking() const;
  bool IsInvoking(std::string_view name) const;

 protected:
  // Copies the user-visible state only (the enabled flag); used by clone functions.
  Component(const Component& other);
  // Out of the Update pass until WakeUpdate, for an Update with nothing to do until something it
  // is told of changes (LateUpdate and FixedUpdate go on). A wake before the component's turn in
  // the pass still runs it in that pass, as a change seen there would have been.
  void RestUpdate();

 private:
  friend class SceneObject;
  friend class World;
  friend class RoutineScheduler;

  SceneObject* object_ = nullptr;
  // The object's transform, which lives as long as the object: kept here, a crowd's every read of
  // it saves a trip to the object.
  Transform* transform_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enabledCalled_ = false;  // OnEnable delivered and not yet matched by OnDisable
  bool destroying_ = false;
  std::uint32_t routineCount_ = 0;
  std::uint32_t invokeCount_ = 0;
  std::size_t updateIndex_ = 0;  // slot in the World's update list, or kNoUpdateSlot once it needs none
  static constexpr std::uint8_t kBaseUpdate = 1, kBaseLateUpdate = 2, kBaseFixedUpdate = 4;
  static constexpr std::uint8_t kAllBase = kBaseUpdate | kBaseLateUpdate | kBaseFixedUpdate;
  static constexpr std::size_t kNoUpdateSlot = static_cast<std::size_t>(-1);
  std::uint8_t baseCallbacks_ = 0;  // per-frame callbacks found not overridden
};

}  // namespace hm
