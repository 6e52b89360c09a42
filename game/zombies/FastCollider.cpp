/*
 * Tests shots and spheres against capsules that ride on bones, comparing the closest distance
 * between two segments with a radius or a sum of radii. A collider asks its capsules in list
 * order; each takes its world shape fresh from the bones or, for widened casts, from a copy kept
 * for the frame. BonePoses lets several capsules share the work on common parents, but holds
 * placements as first met, so reusing a set for current poses needs DropIfMoved first. A capsule
 * passed by out of reach keeps such a set for its next widened test in that frame.
 */
#include "game/zombies/FastCollider.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/core/math/Quaternion.h"

namespace VIrizuzu {

using hm::Vector3;

namespace {

// All or nothing: a list of two numbers, or one with a string among three entries, gives the whole
// fallback rather than a mixed point.
Vector3 ReadPoint(const nlohmann::json& node, const char* key, Vector3 fallback) {
  const auto it = node.find(key);
  if (it == node.end() || !it->is_array() || it->size() != 3) return fallback;
  for (const auto& v : *it) {
    if (!v.is_number()) return fallback;
  }
  return {(*it)[0].get<float>(), (*it)[1].get<float>(), (*it)[2].get<float>()};
}

float ReadFloat(const nlohmann::json& props, const char* key, float fallback) {
  const auto it = props.find(key);
  return it != props.end() && it->is_number() ? it->get<float>() : fallback;
}

// A 0 or 1 is a number, not a boolean, and so gives the fallback.
bool ReadBool(const nlohmann::json& props, const char* key, bool fallback) {
  const auto it = props.find(key);
  return it != props.end() && it->is_boolean() ? it->get<bool>() : fallback;
}

// The hit point pulled back toward the shot's start by twice the radius; deliberately unclamped.
Vector3 PullBack(Vector3 start, Vector3 point, float radius) {
  const Vector3 d = point - start;
  const float length = d.Magnitude();
  if (length <= 0.0f) return point;
  // With a length of 10 and a radius of 0.5 the factor is 0.9, one unit short of the point; with a
  // length of 0.5 it is -1, which puts the result behind the start.
  return start + d * (1.0f - 2.0f * radius / length);
}

}  // namespace

// Closest points of segments p1q1 and p2q2 (the classic clamped construction, with the parallel case
// taking the first segment's start).
SegmentPair ClosestSegmentPoints(Vector3 p1, Vector3 q1, Vector3 p2, Vector3 q2) {
  // A squared length up to this makes a segment a point, which keeps the divisions by a and e away
  // from zero. IsSphereOverlapped relies on that case, passing its centre as both ends.
  constexpr float kEps = 1e-12f;
  const Vector3 d1 = q1 - p1, d2 = q2 - p2, r = p1 - p2;
  const float a = Vector3::Dot(d1, d1), e = Vector3::Dot(d2, d2), f = Vector3::Dot(d2, r);
  float s = 0.0f, t = 0.0f;
  if (a <= kEps && e <= kEps) {
    s = t = 0.0f;
  } else if (a <= kEps) {
    t = std::clamp(f / e, 0.0f, 1.0f);
  } else {
    const float c = Vector3::Dot(d1, r);
    if (e <= kEps) {
      s = std::clamp(-c / a, 0.0f, 1.0f);
    } else {
      const float b = Vector3::Dot(d1, d2);
      const float denom = a * e - b * b;
      // For a shot from (0,0,0) to (10,0,0) and an axis from (5,1,0) to (5,3,0), a is 100, e is 4,
      // b is 0, c is -50 and f is -2, so s is 200 / 400 = 0.5. Then t comes to -0.5, is clamped to
      // 0, and the squared distance is 1.
      s = denom > kEps ? std::clamp((b * f - c * e) / denom, 0.0f, 1.0f) : 0.0f;
      t = (b * s + f) / e;
      if (t < 0.0f) {
        t = 0.0f;
        // With t clamped, s must be worked out again against that end of the second segment, or
        // the pair would no longer be the closest.
        s = std::clamp(-c / a, 0.0f, 1.0f);
      } else if (t > 1.0f) {
        t = 1.0f;
        s = std::clamp((b - c) / a, 0.0f, 1.0f);
      }
    }
  }
  SegmentPair out;
  out.onFirst = p1 + d1 * s;
  out.onSecond = p2 + d2 * t;
  out.sqrDistance = (out.onFirst - out.onSecond).SqrMagnitude();
  return out;
}

// ---- poses ----

std::size_t BonePoses::Keep(const hm::Transform& bone) {
  // A bone already kept returns its old entry even if it has moved since; that is what freezes a
  // set at the moment it was taken.
  if (const auto it = std::find(bones_.begin(), bones_.end(), &bone); it != bones_.end()) {
    return static_cast<std::size_t>(it - bones_.begin());
  }
  // A zombie's rig, so one set grows them once at most.
  if (bones_.empty()) {
    constexpr std::size_t kRigBones = 64;
    bones_.reserve(kRigBones);
    placements_.reserve(kRigBones);
    poses_.reserve(kRigBones);
    worked_.reserve(kRigBones);
    world_ = bone.sceneObject() ? bone.sceneObject()->world() : nullptr;
    freedAtFirst_ = world_ ? world_->objectsFreed() : 0;
  }
  const hm::Transform* parent = bone.parent();
  // The parents are kept before the bone is pushed, so a parent's index is always lower than its
  // child's and the top of the hierarchy comes first.
  const int parentAt = parent ? static_cast<int>(Keep(*parent)) : -1;
  bones_.push_back(&bone);
  placements_.push_back({parent, bone.localPosition(), bone.localRotation(), bone.localScale(), parentAt});
  poses_.emplace_back();
  worked_.push_back(0);
  return bones_.size() - 1;
}

BonePoses::Pose BonePoses::At(std::size_t index) {
  if (worked_[index]) return poses_[index];
  // This reference outlives the recursive call below because At adds no entries; a call to Keep in
  // between could move the vector's storage.
  const Placement& kept = placements_[index];
  // The local rotation's matrix columns, as Quaternion * Vector3 turns each axis.
  const hm::Quaternion q = kept.rotation;
  const Vector3 s = kept.scale;
  const float x2 = q.x * 2.0f, y2 = q.y * 2.0f, z2 = q.z * 2.0f;
  const float xx = q.x * x2, yy = q.y * y2, zz = q.z * z2;
  const float xy = q.x * y2, xz = q.x * z2, yz = q.y * z2;
  const float wx = q.w * x2, wy = q.w * y2, wz = q.w * z2;
  Pose pose{Vector3{1.0f - (yy + zz), xy + wz, xz - wy} * s.x, Vector3{xy - wz, 1.0f - (xx + zz), yz + wx} * s.y,
            Vector3{xz + wy, yz - wx, 1.0f - (xx + yy)} * s.z, kept.position, q, s};
  if (kept.parentAt >= 0) {
    const Pose above = At(static_cast<std::size_t>(kept.parentAt));
    // The origin goes through the parent's full map, while rotation and scale are also combined
    // apart for Fresh to use. An unturned parent at (5,0,0) with scale 2 puts a child offset of
    // (1,0,0) at (7,0,0), and a child scale of 3 becomes 6.
    pose = {above.Direction(pose.axisX), above.Direction(pose.axisY), above.Direction(pose.axisZ),
            above.origin + above.Direction(pose.origin), above.rotation * q, Vector3::Scale(above.scale, s)};
  }
  poses_[index] = pose;
  worked_[index] = 1;
  return pose;
}

BonePoses::Pose BonePoses::Of(const hm::Transform& bone) { return At(Keep(bone)); }

namespace {

// Compared without a tolerance, so the smallest change drops the set; a NaN never equals itself
// and drops it too.
bool Same(Vector3 a, Vector3 b) { return a.x == b.x && a.y == b.y && a.z == b.z; }
bool Same(hm::Quaternion a, hm::Quaternion b) { return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w; }

}  // namespace

// Runs the cheap checks first: the count of freed objects, then the newest stamp, and only then
// each placement. The freed count must come first, since the loop reads through the raw bone
// pointers.
void BonePoses::DropIfMoved() {
  // A bone gone frees its object first, so the pointers kept are read only while none was freed.
  // Every real change of a bone's placement or parent takes a new stamp.
  if (!bones_.empty() && (!world_ || world_->objectsFreed() != freedAtFirst_)) {
    Clear();
    return;
  }
  const std::uint64_t latest = hm::Transform::LatestStamp();
  // The stamp is shared by all transforms, so a new one may belong to an unrelated object; that is
  // why the loop still compares each kept bone.
  if (lookedAt_ == latest) return;
  lookedAt_ = latest;
  for (std::size_t i = 0; i < placements_.size(); ++i) {
    const Placement& p = placements_[i];
    const hm::Transform* bone = bones_[i];
    if (bone->parent() != p.parent || !Same(bone->localPosition(), p.position) ||
        !Same(bone->localRotation(), p.rotation) || !Same(bone->localScale(), p.scale)) {
      Clear();
      return;
    }
  }
}

void BonePoses::Clear() {
  // The vectors keep their capacity for the next fill. The world and its freed count need no
  // reset, as Keep reads them again when the first bone enters an empty set.
  bones_.clear();
  placements_.clear();
  poses_.clear();
  worked_.clear();
}

// ---- node ----

void FastColliderNode::Init(const std::string& nodeName, hm::Transform* bone) {
  name = nodeName;
  transform = bone;
  // A placeholder shape reaching one unit each way along the bone's x axis; ReadProperties falls
  // back to it for values the template lacks, while the builder replaces it whole.
  firstPt = {1.0f, 0.0f, 0.0f};
  lastPt = {-1.0f, 0.0f, 0.0f};
  radius = 0.5f;
}

Vector3 FastColliderNode::ToWorld(Vector3 local) const {
  const hm::Transform* bone = transform.Get();
  if (!bone) return local;
  return bone->position() + bone->rotation() * MulVec3(local, bone->lossyScale());
}

Vector3 FastColliderNode::GetWorldFirstPt() const { return ToWorld(firstPt); }
Vector3 FastColliderNode::GetWorldLastPt() const { return ToWorld(lastPt); }
Vector3 FastColliderNode::GetWorldCenter() const { return ToWorld((firstPt + lastPt) * 0.5f); }

float FastColliderNode::GetWorldRadius() const {
  const hm::Transform* bone = transform.Get();
  // Only the x scale widens the capsule, so a radius of 0.5 under a scale of (2,1,1) becomes 1,
  // and under (1,2,1) stays 0.5.
  return bone ? radius * bone->lossyScale().x : radius;
}

void FastColliderNode::Refresh(BonePoses* poses) {
  const World w = Fresh(poses);
  wFirstPt = w.first;
  wLastPt = w.last;
  wRadius = w.radius;
}

FastColliderNode::World FastColliderNode::Fresh(BonePoses* poses) const {
  const hm::Transform* bone = transform.Get();
  // Without a bone the local values are used as world values, so the capsule stays testable near
  // the world's origin.
  if (!bone) return {firstPt, lastPt, radius};
  if (poses) {
    const BonePoses::Pose pose = poses->Of(*bone);
    return {pose.origin + pose.rotation * MulVec3(firstPt, pose.scale),
            pose.origin + pose.rotation * MulVec3(lastPt, pose.scale), radius * pose.scale.x};
  }
  // One walk up the bone's parents for all three, with the same steps as Transform's own getters.
  Vector3 position = bone->localPosition();
  hm::Quaternion rotation = bone->localRotation();
  Vector3 scale = bone->localScale();
  for (const hm::Transform* t = bone->parent(); t; t = t->parent()) {
    const hm::Quaternion q = t->localRotation();
    const Vector3 s = t->localScale();
    // The offset gathered so far is in this parent's frame, so the parent's scale and turn apply
    // to it before the parent's own offset is added.
    position = q * Vector3::Scale(s, position) + t->localPosition();
    rotation = q * rotation;
    scale = Vector3::Scale(s, scale);
  }
  return {position + rotation * MulVec3(firstPt, scale), position + rotation * MulVec3(lastPt, scale),
          radius * scale.x};
}

bool FastColliderNode::IsLineSegmentIntersect(Vector3 start, Vector3 end, Vector3& point, BonePoses* poses) const {
  const World w = Fresh(poses);
  const SegmentPair pair = ClosestSegmentPoints(start, end, w.first, w.last);
  // Written on a miss as well, and not pulled back on a hit: it is the spot on the shot nearest
  // the capsule's axis.
  point = pair.onFirst;
  return pair.sqrDistance < w.radius * w.radius;
}

bool FastColliderNode::IsSphereOverlapped(Vector3 centre, float sphereRadius) const {
  const World w = Fresh();
  const float r = w.radius + sphereRadius;
  // The comparison is strict: with both radii 0.5 a distance of 0.9 overlaps (0.81 < 1), while
  // exactly 1 does not.
  return ClosestSegmentPoints(centre, centre, w.first, w.last).sqrDistance < r * r;
}

bool FastColliderNode::IsCylindricalIntersect(Vector3 start, Vector3 end, float castRadius, Vector3& point,
                                              Vector3& colliderPoint, BonePoses* poses) {
  const int64_t frame = hm::Time::frameCount();
  // The frame's first test fixes the world shape, and later tests reuse it even if the bones have
  // moved in between. A set left from an earlier frame is dropped unread.
  if (curFrame != frame) {
    passedBy.reset();
    Refresh(poses);
    curFrame = frame;
  } else if (passedBy) {
    // The stored shape is still the old one here, because PassBy marked the frame without working
    // anything out. The kept bones are used instead of `poses`, so the result matches the moment
    // of the pass.
    Refresh(passedBy.get());
    passedBy.reset();
  }
  const SegmentPair pair = ClosestSegmentPoints(start, end, wFirstPt, wLastPt);
  const float r = wRadius + castRadius;
  if (!(pair.sqrDistance < r * r)) {
    point = pair.onFirst;
    colliderPoint = pair.onSecond;
    return false;
  }
  // Both outputs get the same point, pulled back by the capsule's radius alone; the cast's radius
  // counts only in the test above.
  point = colliderPoint = PullBack(start, pair.onFirst, wRadius);
  return true;
}

bool FastColliderNode::PassBy(const std::shared_ptr<BonePoses>& asNow) {
  const int64_t frame = hm::Time::frameCount();
  if (curFrame == frame) return true;
  if (const hm::Transform* bone = transform.Get()) asNow->Take(*bone);
  passedBy = asNow;
  // Marking the frame now makes the next PassBy return true and the next test read passedBy, so
  // both fields must be set together.
  curFrame = frame;
  return false;
}

bool FastColliderNode::SimulateIsCylindricalIntersect(Vector3 start, Vector3 end, float castRadius, Vector3& point,
                                                      Vector3& colliderPoint) {
  Refresh();
  // The shape was just read from the live bones; a set left here would make the frame's next
  // widened test go back to older ones.
  passedBy.reset();
  const SegmentPair pair = ClosestSegmentPoints(start, end, wFirstPt, wLastPt);
  const float r = wRadius + castRadius;
  point = pair.onFirst;
  colliderPoint = pair.onSecond;
  if (!(pair.sqrDistance < r * r)) return false;
  point = PullBack(start, pair.onFirst, wRadius);
  colliderPoint = PullBack(start, pair.onSecond, wRadius);
  return true;
}

// ---- collider ----

void FastCollider::ReadProperties(const nlohmann::json& props, hm::PropertyContext& /*ctx*/) {
  isPart = ReadBool(props, "isPart", isPart);
  isActive = ReadBool(props, "isActive", isActive);
  isWall = ReadBool(props, "isWall", isWall);
  radiusLeg = ReadFloat(props, "radiusLeg", radiusLeg);
  radiusArm = ReadFloat(props, "radiusArm", radiusArm);
  radiusHead = ReadFloat(props, "radiusHead", radiusHead);
  radiusBody = ReadFloat(props, "radiusBody", radiusBody);
  const auto it = props.find("nodes");
  if (it == props.end()) return;
  if (!it->is_array()) {
    hm::LogWarning("FastCollider: \"nodes\" is not a list; no capsules");
    return;
  }
  // Capsules are added to those already in the list, and entries that are not objects are skipped
  // without a message.
  for (const auto& entry : *it) {
    if (!entry.is_object()) continue;
    FastColliderNode node;
    node.Init(entry.value("name", std::string("Node ") + std::to_string(colliderNodes.size())), transform());
    node.firstPt = ReadPoint(entry, "firstPt", node.firstPt);
    node.lastPt = ReadPoint(entry, "lastPt", node.lastPt);
    node.radius = ReadFloat(entry, "radius", node.radius);
    colliderNodes.push_back(std::move(node));
  }
}

void FastCollider::BeHit(hm::SceneObject* bullet) {
  // Listeners can read the bullet from hitObjects only while Invoke runs, as the list is emptied
  // right after.
  hitObjects.push_back(bullet);
  if (OnCollide.Count() > 0) OnCollide.Invoke(this);
  hitObjects.clear();
}

bool FastCollider::IsLineSegmentIntersect(Vector3 start, Vector3 end, Vector3& point, BonePoses* poses) const {
  point = Vector3::Zero();
  if (!isActive) return false;
  // The first capsule hit in list order ends the search, even if a later one lies nearer the
  // start.
  for (const FastColliderNode& node : colliderNodes) {
    if (node.IsLineSegmentIntersect(start, end, point, poses)) return true;
  }
  // Each missed capsule has written its closest point, so the output is set back to zero.
  point = Vector3::Zero();
  return false;
}

bool FastCollider::IsSphereOverlapped(Vector3 centre, float sphereRadius) const {
  if (!isActive) return false;
  return std::ranges::any_of(colliderNodes,
                             [&](const FastColliderNode& node) { return node.IsSphereOverlapped(centre, sphereRadius); });
}

bool FastCollider::IsCylindricalIntersect(Vector3 start, Vector3 end, float castRadius, Vector3& point,
                                          Vector3& colliderPoint, BonePoses* poses) {
  // After a miss the outputs hold the closest points of the last capsule tested; they stay zero
  // only if the collider is inactive or has no capsules.
  point = colliderPoint = Vector3::Zero();
  if (!isActive) return false;
  // A wall is tested against the bare line, so a wide cast can graze past it without a hit.
  const float r = isWall ? 0.0f : castRadius;
  for (FastColliderNode& node : colliderNodes) {
    if (node.IsCylindricalIntersect(start, end, r, point, colliderPoint, poses)) return true;
  }
  return false;
}

bool FastCollider::IsCylindricalIntersectOutOfReach(Vector3 start, Vector3 end, float castRadius, Vector3& point,
                                                    Vector3& colliderPoint, const std::shared_ptr<BonePoses>& asNow) {
  point = colliderPoint = Vector3::Zero();
  if (!isActive) return false;
  const float r = isWall ? 0.0f : castRadius;
  for (FastColliderNode& node : colliderNodes) {
    // PassBy has to come first: when it returns false the capsule has just stored `asNow` and is
    // not tested. When it returns true the frame is already marked, so the test needs no poses of
    // its own.
    if (node.PassBy(asNow) && node.IsCylindricalIntersect(start, end, r, point, colliderPoint)) return true;
  }
  return false;
}

bool FastCollider::SimulateIsCylindricalIntersect(Vector3 start, Vector3 end, float castRadius, Vector3& point,
                                                  Vector3& colliderPoint) {
  point = colliderPoint = Vector3::Zero();
  for (FastColliderNode& node : colliderNodes) {
    node.SimulateIsCylindricalIntersect(start, end, castRadius, point, colliderPoint);
  }
  return false;
}

void RegisterFastColliderComponents() {
  hm::ComponentRegistry::Register<FastCollider>("FastCollider");
}

}  // namespace VIrizuzu
