/*
 * Keeps each transform's placement relative to its parent and derives world values by walking the
 * parent links. Going from local to world climbs from the transform to the root, applying scale,
 * then rotation, then position at each level; going back undoes those steps from the root down.
 * World setters convert through the parent and store a local value with Put. Reparenting, sibling
 * order and the chain stamps that reveal movement above a transform work on the same links, with
 * the World holding the list of roots.
 */
#include "engine/core/Transform.h"
#include "engine/core/TransformSteps.h"

#include <algorithm>
#include <array>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

namespace hm {
namespace {

// A zero scale has no inverse, so it answers 0 instead of infinity: scale (2, 0, 1) inverts to
// (0.5, 0, 1), and a point's flattened axis comes back as 0.
float SafeInverse(float s) { return s == 0.0f ? 0.0f : 1.0f / s; }
Vector3 InverseScale(Vector3 s) { return {SafeInverse(s.x), SafeInverse(s.y), SafeInverse(s.z)}; }

// Most UI objects neither turn nor scale: leaving those steps out gives the same point (only a
// zero's sign may differ), and the UI's hit tests and anchors run these for every widget each frame.
bool Unturned(const Quaternion& q) { return q.x == 0.0f && q.y == 0.0f && q.z == 0.0f; }
bool Unscaled(const Vector3& s) { return s.x == 1.0f && s.y == 1.0f && s.z == 1.0f; }

// This transform and its ancestors, root first.
std::vector<const Transform*> ChainFromRoot(const Transform* t) {
  std::vector<const Transform*> chain;
  for (; t; t = t->parent()) chain.push_back(t);
  std::reverse(chain.begin(), chain.end());
  return chain;
}

// `step` on this transform and its ancestors, root first; shallow chains stay on the stack, as
// every set position of a walker asks for one.
template <class Step>
void FromRoot(const Transform* t, Step step) {
  constexpr std::size_t kShallow = 32;
  std::array<const Transform*, kShallow> shallow{};
  std::size_t n = 0;
  for (const Transform* p = t; p && n < kShallow; p = p->parent()) shallow[n++] = p;
  // A chain of exactly 32 still fits, as its last entry has no parent. With 33 the array is full
  // and the last entry does have one, so the walk starts over with a heap list.
  if (n == kShallow && shallow[n - 1]->parent()) {
    for (const Transform* deep : ChainFromRoot(t)) step(*deep);
    return;
  }
  for (std::size_t i = n; i > 0; --i) step(*shallow[i - 1]);
}

}  // namespace

const std::string& Transform::name() const { return object_->name(); }

Vector3 Transform::position() const {
  return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(Vector3 p) {
  Put(localPosition_, parent_ ? parent_->InverseTransformPoint(p) : p);
}

Quaternion Transform::rotation() const {
  Quaternion q = localRotation_;
  // Each ancestor multiplies from the left, giving root * ... * parent * local.
  for (const Transform* t = parent_; t; t = t->parent_) q = t->localRotation_ * q;
  return q;
}

void Transform::SetRotation(Quaternion q) {
  // Solves parentRotation * local = q for the local rotation.
  Put(localRotation_, parent_ ? Quaternion::Inverse(parent_->rotation()) * q : q);
}

void Transform::SetPositionAndRotation(Vector3 p, Quaternion q) {
  SetPosition(p);
  SetRotation(q);
}

Vector3 Transform::lossyScale() const {
  Vector3 s = localScale_;
  // Multiplies axis by axis and ignores rotation, so under a turned, unevenly scaled ancestor the
  // result is only an approximation.
  for (const Transform* t = parent_; t; t = t->parent_) s = Vector3::Scale(t->localScale_, s);
  return s;
}

void Transform::WorldPlacement(Vector3& position, Quaternion& rotation, Vector3& scale) const {
  // The steps of TransformPoint (from the parent up), rotation() and lossyScale(), interleaved.
  position = localPosition_;
  rotation = localRotation_;
  scale = localScale_;
  for (const Transform* t = parent_; t; t = t->parent_) {
    // The order matters: with a parent at (10, 0, 0) scaled by 2, local (1, 0, 0) becomes (2, 0,
    // 0) and then (12, 0, 0). Shifting first would give 22.
    if (!Unscaled(t->localScale_)) position = Vector3::Scale(t->localScale_, position);
    if (!Unturned(t->localRotation_)) position = t->localRotation_ * position;
    position = position + t->localPosition_;
    rotation = t->localRotation_ * rotation;
    scale = Vector3::Scale(t->localScale_, scale);
  }
}

Matrix4x4 Transform::localToWorldMatrix() const {
  const Matrix4x4 local = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
  return parent_ ? parent_->localToWorldMatrix() * local : local;
}

void Transform::Translate(Vector3 delta, Space relativeTo) {
  // Self turns the delta but does not scale it, so the distance moved stays in world units.
  SetPosition(position() + (relativeTo == Space::Self ? TransformDirection(delta) : delta));
}

void Transform::Rotate(Vector3 eulerDegrees, Space relativeTo) {
  const Quaternion q = Quaternion::Euler(eulerDegrees);
  // Multiplying on the right turns about the object's own axes; the world case multiplies on the
  // left.
  if (relativeTo == Space::Self) Put(localRotation_, localRotation_ * q);
  else SetRotation(q * rotation());
}

void Transform::Rotate(Vector3 axis, float degrees, Space relativeTo) {
  const Quaternion q = Quaternion::AngleAxis(degrees, axis);
  if (relativeTo == Space::Self) Put(localRotation_, localRotation_ * q);
  else SetRotation(q * rotation());
}

void Transform::RotateAround(Vector3 point, Vector3 axis, float degrees) {
  const Quaternion q = Quaternion::AngleAxis(degrees, axis);
  // Turns the offset from the point, then adds the point back. Around (2, 0, 0), half a turn about
  // Y takes (3, 0, 0) to (1, 0, 0).
  SetPosition(point + q * (position() - point));
  SetRotation(q * rotation());
}

void Transform::LookAt(Vector3 worldPosition, Vector3 worldUp) {
  const Vector3 direction = worldPosition - position();
  // A target practically at this position gives no direction, so the rotation is left alone.
  if (direction.SqrMagnitude() < Vector3::kEpsilon * Vector3::kEpsilon) return;
  SetRotation(Quaternion::LookRotation(direction, worldUp));
}

Vector3 Transform::TransformPoint(Vector3 v) const {
  for (const Transform* t = this; t; t = t->parent_) {
    if (!Unscaled(t->localScale_)) v = Vector3::Scale(t->localScale_, v);
    if (!Unturned(t->localRotation_)) v = t->localRotation_ * v;
    v = v + t->localPosition_;
  }
  return v;
}

// Undoes one level in reverse: position, rotation, then scale. With position (10, 0, 0) and scale
// 2, the point (12, 0, 0) becomes (2, 0, 0) and then (1, 0, 0).
Vector3 ParentPointToLocal(const Transform& t, Vector3 v) {
  v = v - t.localPosition();
  if (const Quaternion q = t.localRotation(); !Unturned(q)) v = Quaternion::Inverse(q) * v;
  if (const Vector3 s = t.localScale(); !Unscaled(s)) v = Vector3::Scale(InverseScale(s), v);
  return v;
}

Vector3 Transform::InverseTransformPoint(Vector3 v) const {
  // Root first, because the root's step is the last one TransformPoint applies.
  FromRoot(this, [&v](const Transform& t) { v = ParentPointToLocal(t, v); });
  return v;
}

Vector3 Transform::TransformDirection(Vector3 v) const { return rotation() * v; }

Vector3 Transform::InverseTransformDirection(Vector3 v) const {
  return Quaternion::Inverse(rotation()) * v;
}

// Like TransformPoint without the positions: a vector is turned and scaled but not shifted.
Vector3 Transform::TransformVector(Vector3 v) const {
  for (const Transform* t = this; t; t = t->parent_) {
    v = t->localRotation_ * Vector3::Scale(t->localScale_, v);
  }
  return v;
}

Vector3 Transform::InverseTransformVector(Vector3 v) const {
  FromRoot(this, [&v](const Transform& t) {
    v = Vector3::Scale(InverseScale(t.localScale_), Quaternion::Inverse(t.localRotation_) * v);
  });
  return v;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == parent_) return;
  // IsChildOf counts the transform itself, so this also refuses making it its own parent.
  if (parent && parent->IsChildOf(*this)) {
    LogWarning("'" + name() + "' cannot become a child of its own descendant '" + parent->name() + "'");
    return;
  }
  if (parent && parent->object_->world() != object_->world()) {
    LogWarning("'" + name() + "' cannot take a parent from another world");
    return;
  }
  // Read before Unlink, while the old parent chain still defines them.
  const Vector3 worldPos = position();
  const Quaternion worldRot = rotation();
  const Vector3 worldScale = lossyScale();

  World& world = *object_->world();
  Unlink();
  parent_ = parent;
  Restamp();
  SceneObject::Reshaped();
  if (parent) {
    parent->children_.push_back(this);
    world.SetSceneOfTree(object_, parent->object_->scene());
  } else {
    world.AddRoot(object_, object_->scene());
  }
  if (worldPositionStays) {
    SetPosition(worldPos);
    SetRotation(worldRot);
    // Divides out the new parent's scale per axis: world 6 under a parent of 2 is stored as 3. An
    // axis where the parent's scale is 0 becomes 0.
    Put(localScale_, parent ? Vector3::Scale(worldScale, InverseScale(parent->lossyScale())) : worldScale);
  }
  world.PropagateActive(object_);
}

// Leaves the transform in no list at all, so the caller must then add it to a parent or to the
// roots.
void Transform::Unlink() {
  if (parent_) {
    std::erase(parent_->children_, this);
    parent_ = nullptr;
  } else {
    object_->world()->RemoveRoot(object_);
  }
}

std::uint64_t Transform::FindChainStamp() const {
  // The newest stamp on the chain wins, so a change to any ancestor shows here.
  chainStamp_ = parent_ ? std::max(stamp_, parent_->ChainStamp()) : stamp_;
  return chainStamp_;
}

void Transform::WakeOnMove(Component& sleeper) const {
  ChainStamp();  // kept, so that a new stamp on the chain forgets it here and tells
  object_->world()->WatchChain(*this, sleeper);
}

void Transform::ForgetChain() {
  chainStamp_ = 0;
  ++s_forgotten;
  if (watched_) [[unlikely]] object_->world()->WakeChainWatchers(*this);
  for (Transform* child : children_) {
    // A stamp of 0 means nothing is kept. Finding a stamp asks the parent first, so below such a
    // child there is nothing to forget and its branch is skipped.
    if (child->chainStamp_ != 0) child->ForgetChain();
  }
}

Transform* Transform::root() const {
  const Transform* t = this;
  while (t->parent_) t = t->parent_;
  return const_cast<Transform*>(t);
}

Transform* Transform::GetChild(std::size_t index) const {
  return index < children_.size() ? children_[index] : nullptr;
}

// Empty parts are skipped, so "a//b" equals "a/b", while "" and "/" give null. The first child
// with a matching name is taken without going back: if two are called "a" and only the second
// holds "b", "a/b" finds nothing.
Transform* Transform::Find(std::string_view path) const {
  const Transform* at = this;
  while (!path.empty()) {
    const std::size_t slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    if (part.empty()) continue;
    const Transform* next = nullptr;
    for (const Transform* child : at->children_) {
      if (child->name() == part) { next = child; break; }
    }
    if (!next) return nullptr;
    at = next;
  }
  return at == this ? nullptr : const_cast<Transform*>(at);
}

bool Transform::IsChildOf(const Transform& ancestor) const {
  for (const Transform* t = this; t; t = t->parent_) {
    if (t == &ancestor) return true;
  }
  return false;
}

std::size_t Transform::GetSiblingIndex() const {
  if (parent_) {
    const auto& list = parent_->children_;
    return static_cast<std::size_t>(std::find(list.begin(), list.end(), this) - list.begin());
  }
  const Scene* scene = object_->scene();
  if (!scene) return 0;
  const auto& roots = scene->roots();
  return static_cast<std::size_t>(std::find(roots.begin(), roots.end(), object_) - roots.begin());
}

namespace {
template <class T>
void MoveTo(std::vector<T*>& list, T* item, std::size_t index) {
  auto it = std::find(list.begin(), list.end(), item);
  if (it == list.end()) return;
  list.erase(it);
  // The index counts in the list without the item and is capped at its end: in A, B, C, moving A
  // to 1 gives B, A, C and to 9 gives B, C, A.
  list.insert(list.begin() + static_cast<std::ptrdiff_t>(std::min(index, list.size())), item);
}
}  // namespace

void Transform::SetSiblingIndex(std::size_t index) {
  if (parent_) MoveTo(parent_->children_, this, index);
  else if (object_->scene()) object_->world()->MoveRoot(object_, index);
}

// The cast gives the largest index, which MoveTo caps to the end of a parent's list.
void Transform::SetAsLastSibling() { SetSiblingIndex(static_cast<std::size_t>(-1)); }

void ChainPrefetch::Note(const Transform* from) {
  count_ = 0;
  // Takes three addresses per transform and stops when a full set no longer fits.
  for (const Transform* t = from; t && count_ + 3 <= kLines; t = t->parent_) {
    lines_[count_++] = &t->parent_;
    lines_[count_++] = &t->localPosition_;
    // The address of the scale's last byte, so the cache line where the scale ends is noted too.
    lines_[count_++] = reinterpret_cast<const char*>(&t->localScale_) + sizeof(t->localScale_) - 1;
  }
}

// Each SetParent call removes the child from children_, so the loop rereads the back instead of
// iterating over a changing list.
void Transform::DetachChildren() {
  while (!children_.empty()) children_.back()->SetParent(nullptr, true);
}

}  // namespace hm
