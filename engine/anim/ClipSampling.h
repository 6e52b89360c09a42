#pragma once
// Internal to the animation module: wrapping playback time into a clip, finding the events a
// stretch of playback passes, and mixing weighted clip poses onto bones.
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Quaternion.h"
#include "engine/core/math/Vector.h"

namespace hm {
class Component;
class Transform;
}

namespace hm::detail {

// The first of `state`, `clip`, `fallback` that is not Default; Once when all are.
WrapMode ResolveWrap(WrapMode state, WrapMode clip, WrapMode fallback = WrapMode::Default);
bool Repeats(WrapMode mode);  // Loop and PingPong
// Time inside the clip for a playback time that may run past either end.
float WrapClipTime(float time, float length, WrapMode mode);
// Appends every event that playback moving from `from` to `to` passes, in the order passed.
// Each instant of playback belongs to one frame only ([from, to) going forwards), so an event is
// reported once per pass of the clip, wraps included; at most kMaxPasses passes per call.
// `fresh`: playback starts at `from` (after a play, rewind or a time set from outside), so the
// passes behind it were never played and their end points at `from` are not reported.
inline constexpr int kMaxPasses = 64;
void SweepEvents(const AnimationClip& clip, float from, float to, WrapMode mode, bool fresh,
                 std::vector<AnimationEvent>& out);

// Sends each event by name to `owner`'s object, with `current` pointing at it meanwhile. Stops
// when a handler destroyed `owner` and then returns false.
bool DeliverEvents(Component& owner, const std::vector<AnimationEvent>& events, const AnimationEvent*& current);

// Accumulates weighted clip poses per bone and writes the normalised result. A property that no
// contribution animates keeps its value.
class PoseMixer {
 public:
  // A slot per curve of the clip, -1 for a missing bone; `repeats` when two curves drive one
  // property of one bone (they are averaged, so the clip cannot be written directly).
  struct Binding : std::vector<int> {
    bool repeats = false;
  };

  Binding Bind(Transform& root, const AnimationClip& clip);
  void Reset();  // forgets every bone (the bindings made so far become stale)
  void Begin();
  void Add(const AnimationClip& clip, const Binding& binding, float localTime, float weight);
  void Apply();
  // The pose of one clip alone, written straight to the bones: what Begin, Add at any weight and
  // Apply give for a single clip without repeats. `objectsFreed` is the bones' world's count
  // (World::objectsFreed): while it stands, the bones found for the last write are used again.
  void Write(const AnimationClip& clip, const Binding& binding, float localTime, std::uint64_t objectsFreed);

 private:
  struct Slot {
    Vector3 position{};
    float positionWeight = 0.0f;
    Quaternion rotation{0.0f, 0.0f, 0.0f, 0.0f};
    float rotationWeight = 0.0f;
    Vector3 scale{};
    float scaleWeight = 0.0f;
  };
  void AddRotation(Slot& slot, Quaternion q, float weight);
  void ResolveTargets(std::uint64_t objectsFreed);
  // Each slot's bone, kept apart from the sums: a write of one clip reads only these, and a
  // crowd's thousands of bones then share cache lines.
  std::vector<Ref<Transform>> bones_;
  std::vector<Slot> slots_;
  std::vector<Transform*> targets_;  // each slot's bone for a write, none once destroyed
  bool targetsFresh_ = false;        // targets_ match bones_ as of resolvedAt_
  std::uint64_t resolvedAt_ = 0;
  std::unordered_map<std::string, int> byPath_;
};

}  // namespace hm::detail
