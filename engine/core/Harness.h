#pragma once
// Engine test support: a fresh current World on a manual real clock, stepped with a fixed delta.
// Later modules add their own feeding (touches, keys) on top of `world()`.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/World.h"

namespace hm {

class ManualRealClock;

class Harness {
 public:
  static constexpr float kDefaultDelta = 1.0f / 60.0f;

  Harness();
  ~Harness();
  Harness(const Harness&) = delete;
  Harness& operator=(const Harness&) = delete;

  World& world() { return *world_; }
  // Runs `frames` frames of `delta` seconds each; real time advances by the same amount.
  void Step(int frames = 1, float delta = kDefaultDelta);
  // Moves real time on without running a frame (a stall, or time spent in the background).
  void AdvanceRealTime(double seconds);

  SceneObject* Create(std::string name, Transform* parent = nullptr);
  SceneObject* Find(std::string_view name) const { return world_->FindObject(name); }
  template <class T>
  std::vector<T*> FindAll(bool includeInactive = false) const {
    return world_->FindObjectsOfType<T>(includeInactive);
  }
  template <class T>
  T* FindOne(bool includeInactive = false) const { return world_->FindObjectOfType<T>(includeInactive); }

 private:
  ManualRealClock* clock_;  // owned by the world
  std::unique_ptr<World> world_;
};

}  // namespace hm
