/*
 * Box queries and growth, done axis by axis on the two corners derived from centre and half-size.
 * Growing to fit a point or another box rebuilds centre and extents through SetMinMax, and the
 * distance query clamps the point into the box first.
 */
#include "engine/core/math/Bounds.h"

#include <utility>

namespace hm {

void Bounds::SetMinMax(Vector3 lo, Vector3 hi) {
  extents = (hi - lo) * 0.5f;
  center = lo + extents;
}

bool Bounds::Contains(Vector3 p) const {
  const Vector3 lo = min();
  const Vector3 hi = max();
  return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
}

void Bounds::Encapsulate(Vector3 point) {
  SetMinMax(Vector3::Min(min(), point), Vector3::Max(max(), point));
}

void Bounds::Encapsulate(const Bounds& other) {
  Encapsulate(other.min());
  Encapsulate(other.max());
}

void Bounds::Expand(float amount) { extents += Vector3::One() * (amount * 0.5f); }
void Bounds::Expand(Vector3 amount) { extents += amount * 0.5f; }

bool Bounds::Intersects(const Bounds& o) const {
  const Vector3 lo = min(), hi = max(), olo = o.min(), ohi = o.max();
  return lo.x <= ohi.x && hi.x >= olo.x && lo.y <= ohi.y && hi.y >= olo.y && lo.z <= ohi.z &&
         hi.z >= olo.z;
}

// Keeps the stretch of the ray inside the slabs tested so far as tNear..tFar and misses once it is
// empty. Starting tNear at 0 drops hits behind the origin. For x faces at 1 and 3, origin x 0 and
// direction x 2, that axis gives 0.5..1.5.
bool Bounds::IntersectRay(Vector3 origin, Vector3 direction, float* distance) const {
  const Vector3 lo = min(), hi = max();
  float tNear = 0.0f;
  float tFar = Mathf::Infinity;
  for (int axis = 0; axis < 3; ++axis) {
    const float o = origin[axis];
    const float d = direction[axis];
    if (d == 0.0f) {
      if (o < lo[axis] || o > hi[axis]) return false;  // parallel and outside this slab
      continue;
    }
    float t0 = (lo[axis] - o) / d;
    float t1 = (hi[axis] - o) / d;
    if (t0 > t1) std::swap(t0, t1);
    tNear = Mathf::Max(tNear, t0);
    tFar = Mathf::Min(tFar, t1);
    if (tNear > tFar) return false;
  }
  if (distance) *distance = tNear;
  return true;
}

Vector3 Bounds::ClosestPoint(Vector3 p) const { return Vector3::Min(Vector3::Max(p, min()), max()); }

float Bounds::SqrDistance(Vector3 p) const { return (ClosestPoint(p) - p).SqrMagnitude(); }

}  // namespace hm
