#pragma once
// Placement of a SceneObject: local position, rotation and scale relative to its parent, and the
// ordered list of children. Left-handed, Y up, Z forward, degrees (math/Quaternion.h).
// World values are computed from the chain of parents when read.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/math/Matrix4x4.h"
#include "engine/core/math/Quaternion.h"
#include "engine/core/math/Vector.h"

namespace hm {

class SceneObject;

enum class Space { World, Self };

class ChainPrefetch;

class Component;

class Transform : public RefTarget {
 public:
  explicit Transform(SceneObject& owner) : object_(&owner), stamp_(NextStamp()) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  SceneObject* sceneObject() const { return object_; }
  const std::string& name() const;

  // --- local placement ---
  Vector3 localPosition() const { return localPosition_; }
  void SetLocalPosition(Vector3 p) { Put(localPosition_, p); }
  Quaternion localRotation() const { return localRotation_; }
  void SetLocalRotation(Quaternion q) { Put(localRotation_, q); }
  Vector3 localEulerAngles() const { return localRotation_.EulerAngles(); }
  void SetLocalEulerAngles(Vector3 degrees) { Put(localRotation_, Quaternion::Euler(degrees)); }
  Vector3 localScale() const { return localScale_; }
  void SetLocalScale(Vector3 s) { Put(localScale_, s); }

  // --- world placement ---
  Vector3 position() const;
  void SetPosition(Vector3 p);
  Quaternion rotation() const;
  void SetRotation(Quaternion q);
  void SetPositionAndRotation(Vector3 p, Quaternion q);
  Vector3 eulerAngles() const { return rotation().EulerAngles(); }
  void SetEulerAngles(Vector3 degrees) { SetRotation(Quaternion::Euler(degrees)); }
  // The world scale as far as a vector can hold it (exact without rotated, non-uniform parents).
  Vector3 lossyScale() const;
  // position(), rotation() and lossyScale() from one walk up the parents, each bit for bit the same.
  void WorldPlacement(Vector3& position, Quaternion& rotation, Vector3& scale) const;
  Matrix4x4 localToWorldMatrix() const;
  Matrix4x4 worldToLocalMatrix() const { return localToWorldMatrix().Inverse(); }

  Vector3 forward() const { return rotation() * Vector3::Forward(); }
  Vector3 right() const { return rotation() * Vector3::Right(); }
  Vector3 up() const { return rotation() * Vector3::Up(); }
  void SetForward(Vector3 direction) { SetRotation(Quaternion::LookRotation(direction)); }

  // --- moving ---
  void Translate(Vector3 delta, Space relativeTo = Space::Self);
  void Rotate(Vector3 eulerDegrees, Space relativeTo = Space::Self);
  void Rotate(Vector3 axis, float degrees, Space relativeTo = Space::Self);
  void RotateAround(Vector3 point, Vector3 axis, float degrees);
  // Turns forward towards the point, with up as close to `worldUp` as it can be.
  void LookAt(Vector3 worldPosition, Vector3 worldUp = Vector3::Up());
  void LookAt(const Transform& target, Vector3 worldUp = Vector3::Up()) { LookAt(target.position(), worldUp); }

  // --- conversions ---
  Vector3 TransformPoint(Vector3 local) const;        // position, rotation and scale
  Vector3 InverseTransformPoint(Vector3 world) const;
  Vector3 TransformDirection(Vector3 local) const;    // rotation only
  Vector3 InverseTransformDirection(Vector3 world) const;
  Vector3 TransformVector(Vector3 local) const;       // rotation and scale
  Vector3 InverseTransformVector(Vector3 world) const;

  // --- hierarchy ---
  Transform* parent() const { return parent_; }
  // Null makes it a root of its scene. worldPositionStays keeps the world placement (the local
  // values change); otherwise the local values are kept. A parent inside its own subtree is refused.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  Transform* root() const;
  std::size_t childCount() const { return children_.size(); }
  Transform* GetChild(std::size_t index) const;  // null when out of range
  const std::vector<Transform*>& children() const { return children_; }
  // A direct child by name, or a path of names "A/B/C" below this one; null when absent.
  Transform* Find(std::string_view path) const;
  bool IsChildOf(const Transform& ancestor) const;  // true for itself too
  std::size_t GetSiblingIndex() const;
  void SetSiblingIndex(std::size_t index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  void DetachChildren();

  // Asks the cache for the local placement and its stamp ahead of a write: a crowd's bones lie all
  // over the heap, and the placement never shares a cache line with the object's start.
  void PrefetchPlacement() const {
    __builtin_prefetch(&localPosition_, 1);
    __builtin_prefetch(&stamp_, 1);
  }

  // --- change stamps ---
  // Stamps come from one rising count: a transform takes a new one when it is made and whenever its
  // local placement or its parent really changes (setting the same value keeps it). What reads a
  // chain of transforms can keep the count it saw and skip its work while no stamp on the chain is
  // newer (ChainStamp).
  std::uint64_t stamp() const { return stamp_; }
  // The newest stamp of this transform and its ancestors. Kept on each transform until a stamp on
  // its chain moves, so a still chain answers without a walk (hit tests and anchors ask each frame).
  std::uint64_t ChainStamp() const { return chainStamp_ != 0 ? chainStamp_ : FindChainStamp(); }
  // The newest stamp given so far.
  static std::uint64_t LatestStamp() { return s_lastStamp; }
  // Rises whenever a kept chain stamp is forgotten. While it stands, a chain stamp read (and so
  // kept) since is still the answer, and what rests on it can skip even the look at the transform.
  static std::uint64_t ChainsForgotten() { return s_forgotten; }
  // Wakes the component's Update (Component::WakeUpdate) once, at the next new stamp on this chain:
  // what rests on where the chain puts things. Asking twice before the wake counts once.
  void WakeOnMove(Component& sleeper) const;

 private:
  friend class World;
  friend class ChainPrefetch;
  void Unlink();  // removes from the parent's children (destroy path)
  // The world runs on one thread; the count is the engine's own and only rises.
  static std::uint64_t NextStamp() { return ++s_lastStamp; }
  // A new stamp for this transform: the kept chain stamps of it and everything below are stale.
  void Restamp() {
    stamp_ = NextStamp();
    if (chainStamp_ != 0) ForgetChain();
  }
  void ForgetChain();
  std::uint64_t FindChainStamp() const;
  // Stores a new value, stamping only a real change (bit for bit, so a zero's sign counts).
  template <class T>
  void Put(T& field, const T& value) {
    if (std::memcmp(&field, &value, sizeof(T)) == 0) return;
    field = value;
    Restamp();
  }
  inline static std::uint64_t s_lastStamp = 0;
  inline static std::uint64_t s_forgotten = 0;

  SceneObject* object_;
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  Vector3 localPosition_{};
  Quaternion localRotation_ = Quaternion::Identity();
  Vector3 localScale_ = Vector3::One();
  std::uint64_t stamp_;
  // ChainStamp's answer, 0 while unknown. Known here means known on every ancestor too, so
  // forgetting stops at the first transform below that does not know it.
  mutable std::uint64_t chainStamp_ = 0;
  mutable bool watched_ = false;  // some component waits for this chain to move (WakeOnMove)
};

// What a walk up from a transform to its root reads (each link's parent and local placement),
// noted on one walk and asked of the cache ahead of the next, so the links' misses overlap instead
// of coming one after another. Only a hint: a chain changed or freed since costs time, never a
// wrong answer, as the addresses are only prefetched, never read.
class ChainPrefetch {
 public:
  // Forgets the last walk and notes the one up from `from`.
  void Note(const Transform* from);
  // One more address the reader will touch next time (an object it reaches before the walk).
  void Add(const void* address) {
    if (count_ < kLines) lines_[count_++] = address;
  }
  void Issue() const {
    for (std::size_t i = 0; i < count_; ++i) __builtin_prefetch(lines_[i]);
  }

 private:
  static constexpr std::size_t kLines = 48;
  const void* lines_[kLines] = {};
  std::size_t count_ = 0;
};

}  // namespace hm
