// Casts and overlaps: Bullet's broadphase finds the candidate bodies, then each shape answers
// exactly (PhysicsShape::Cast / Overlaps).
#include <algorithm>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "engine/physics/BulletMath.h"
#include "engine/physics/PhysicsWorld.h"

namespace hm {
namespace {

// Collects every object whose broadphase box the ray meets, without filtering. The constructor
// fills the base fields Bullet's ray test reads; from and to must differ, since the direction is
// normalized. For a ray from (0, 0, 0) to (0, -10, 0) the signs are (0, 1, 0) and m_lambda_max is
// 10.
struct RayCollector : btBroadphaseRayCallback {
  RayCollector(const btVector3& from, const btVector3& to) {
    btVector3 dir = to - from;
    dir.normalize();
    for (int i = 0; i < 3; ++i) {
      // An axis the ray does not move along gets a huge inverse instead of a division by zero.
      m_rayDirectionInverse[i] = dir[i] == 0 ? btScalar(BT_LARGE_FLOAT) : 1 / dir[i];
      m_signs[i] = m_rayDirectionInverse[i] < 0 ? 1u : 0u;
    }
    m_lambda_max = dir.dot(to - from);
  }
  bool process(const btBroadphaseProxy* proxy) override {
    found.push_back(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    return true;
  }
  std::vector<const btCollisionObject*> found;
};

struct BoxCollector : btBroadphaseAabbCallback {
  bool process(const btBroadphaseProxy* proxy) override {
    found.push_back(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    return true;
  }
  std::vector<const btCollisionObject*> found;
};

// layer must lie in 0 to 31, as a larger shift of a 32-bit value is undefined. With mask 5 (binary
// 101), layers 0 and 2 pass and layer 1 does not.
bool InMask(std::uint32_t mask, int layer) { return ((mask >> layer) & 1u) != 0; }

// Calls visit(shape) for every usable shape of the candidates that passes the mask and trigger rule.
template <class Visit>
void ForEachCandidate(const std::vector<const btCollisionObject*>& found, std::uint32_t mask, bool hitTriggers,
                      Visit&& visit) {
  for (const btCollisionObject* o : found) {
    // User index 1 marks an object that stands for a single shape, with the shape as its user
    // pointer; on all others the pointer is the PhysicsBody. The index must be tested before the
    // cast. Triggers are visited only through this branch, as the loop below skips them.
    if (o->getUserIndex() == 1) {
      auto* s = static_cast<PhysicsShape*>(o->getUserPointer());
      if (hitTriggers && InMask(mask, s->body().layer())) visit(*s);
      continue;
    }
    const auto* body = static_cast<const PhysicsBody*>(o->getUserPointer());
    if (!InMask(mask, body->layer())) continue;
    // The broadphase only tells that the body is near, so each of its shapes is offered and the
    // visitor decides.
    for (const auto& s : body->shapes()) {
      if (s->enabled() && !s->isTrigger()) visit(*s);
    }
  }
}

}  // namespace

std::vector<PhysicsHit> PhysicsWorld::CastAll(Vector3 origin, Vector3 direction, float maxDistance, float radius,
                                              std::uint32_t layerMask, TriggerHits triggers,
                                              bool nearestOnly) const {
  std::vector<PhysicsHit> out;
  const float len = direction.Magnitude();
  // Written as negated comparisons so that NaN is rejected too, along with a zero direction and
  // negative lengths. A radius of 0 is allowed and makes a plain ray.
  if (!(len > 0.0f) || !(maxDistance >= 0.0f) || !(radius >= 0.0f)) return out;
  // Normalizing makes maxDistance a world distance: direction (0, 0, 5) with a maximum of 10
  // reaches 10 units, not 50. An infinite maximum is cut to kMaxCastDistance.
  const Vector3 dir = direction * (1.0f / len);
  const float reach = std::min(maxDistance, kMaxCastDistance);
  const btVector3 from = ToBt(origin);
  // The broadphase stops short of its end point: reach a little further so that a surface at
  // exactly the maximum distance is a candidate; the shapes cut at `reach` themselves.
  const btVector3 to = ToBt(origin + dir * (reach + 1e-3f));
  RayCollector collector(from, to);
  // The box extents widen the test by the radius, so objects the sphere would brush are found
  // although its centre line misses them.
  broadphase_->rayTest(from, to, collector, btVector3(-radius, -radius, -radius), btVector3(radius, radius, radius));
  ForEachCandidate(collector.found, layerMask, HitsTriggers(triggers), [&](const PhysicsShape& s) {
    const auto hit = s.Cast(origin, dir, reach, radius);
    if (!hit) return;
    // With nearestOnly the list never holds more than one hit, and on equal distances the first
    // one found stays. Otherwise there is one entry per shape hit, in broadphase order and not
    // sorted by distance.
    if (!nearestOnly || out.empty()) out.push_back(*hit);
    else if (hit->distance < out.front().distance) out.front() = *hit;
  });
  return out;
}

std::optional<PhysicsHit> PhysicsWorld::Raycast(Vector3 origin, Vector3 direction, float maxDistance,
                                                std::uint32_t layerMask, TriggerHits triggers) const {
  auto hits = CastAll(origin, direction, maxDistance, 0.0f, layerMask, triggers, true);
  if (hits.empty()) return std::nullopt;
  return hits.front();
}

std::vector<PhysicsHit> PhysicsWorld::RaycastAll(Vector3 origin, Vector3 direction, float maxDistance,
                                                 std::uint32_t layerMask, TriggerHits triggers) const {
  return CastAll(origin, direction, maxDistance, 0.0f, layerMask, triggers, false);
}

std::optional<PhysicsHit> PhysicsWorld::Linecast(Vector3 start, Vector3 end, std::uint32_t layerMask,
                                                 TriggerHits triggers) const {
  const Vector3 d = end - start;
  // The unnormalized difference serves as direction and its length as the limit. When start equals
  // end, the length is 0 and CastAll returns no hit.
  return Raycast(start, d, d.Magnitude(), layerMask, triggers);
}

std::optional<PhysicsHit> PhysicsWorld::SphereCast(Vector3 origin, float radius, Vector3 direction,
                                                   float maxDistance, std::uint32_t layerMask,
                                                   TriggerHits triggers) const {
  auto hits = CastAll(origin, direction, maxDistance, radius, layerMask, triggers, true);
  if (hits.empty()) return std::nullopt;
  return hits.front();
}

std::vector<PhysicsHit> PhysicsWorld::SphereCastAll(Vector3 origin, float radius, Vector3 direction,
                                                    float maxDistance, std::uint32_t layerMask,
                                                    TriggerHits triggers) const {
  return CastAll(origin, direction, maxDistance, radius, layerMask, triggers, false);
}

std::vector<PhysicsShape*> PhysicsWorld::OverlapSphere(Vector3 center, float radius, std::uint32_t layerMask,
                                                       TriggerHits triggers) const {
  std::vector<PhysicsShape*> out;
  // Unlike a sphere cast, an overlap with radius 0 finds nothing; NaN is rejected as well.
  if (!(radius > 0.0f)) return out;
  const btVector3 c = ToBt(center);
  const btVector3 r(radius, radius, radius);
  BoxCollector collector;
  // The box around the sphere is only a first cut: for radius 1 its corners lie about 1.73 from
  // the centre, so Overlaps has to confirm each shape.
  broadphase_->aabbTest(c - r, c + r, collector);
  ForEachCandidate(collector.found, layerMask, HitsTriggers(triggers), [&](const PhysicsShape& s) {
    // Results are per shape, so a body with two overlapping shapes appears twice. The cast gives
    // callers shapes they can modify, although the visitor receives them as const.
    if (s.Overlaps(center, radius)) out.push_back(const_cast<PhysicsShape*>(&s));
  });
  return out;
}

}  // namespace hm
