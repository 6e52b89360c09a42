/*
 * Reduces a swept sphere to a ray by growing the target shape by the sphere's radius, then solving
 * for where the ray enters it. Cast picks a routine by shape kind; that routine first rejects
 * origins inside the grown shape, then asks the Ray helpers for the entry distance, compares it
 * with maxT and converts the sphere centre at that distance into a contact point on the ungrown
 * surface. The helpers assume a unit direction, so their parameter is a distance. ClosestPoint and
 * HalfBounds answer from the same Primitive fields, and nothing here keeps state.
 */
#include "engine/physics/ShapeGeometry.h"

#include <algorithm>
#include <cmath>

namespace hm::geom {
namespace {

// Compared with squared lengths in the segment and capsule code, but with a plain direction
// component in RayBox.
constexpr btScalar kParallel = btScalar(1e-12);

btVector3 Axis(int i) {
  btVector3 v(0, 0, 0);
  v[i] = 1;
  return v;
}

// Projects q onto the line and clamps the fraction to the segment. With a=(0,0,0), b=(0,2,0),
// q=(1,3,0) the fraction is 6/4, clamped to 1, which gives b.
btVector3 ClosestOnSegment(const btVector3& a, const btVector3& b, const btVector3& q) {
  const btVector3 ab = b - a;
  const btScalar len2 = ab.length2();
  // A segment of almost no length counts as the point a, which also avoids dividing by zero.
  if (len2 <= kParallel) return a;
  const btScalar s = std::clamp((q - a).dot(ab) / len2, btScalar(0), btScalar(1));
  return a + ab * s;
}

// A point inside the box comes back unchanged. The half extents must not be negative, because
// std::clamp needs its low bound at or below its high one.
btVector3 ClampToBox(const btVector3& h, const btVector3& q) {
  return {std::clamp(q.x(), -h.x(), h.x()), std::clamp(q.y(), -h.y(), h.y()),
          std::clamp(q.z(), -h.z(), h.z())};
}

// Entry distance into a sphere for an origin outside it; a grazing ray (one touching point) misses.
std::optional<btScalar> RaySphere(const btVector3& o, const btVector3& d, const btVector3& c,
                                  btScalar r) {
  const btVector3 m = o - c;
  const btScalar b = m.dot(d);
  const btScalar cc = m.length2() - r * r;
  // Outside and heading away: both roots would lie behind the origin.
  if (cc > 0 && b > 0) return std::nullopt;
  const btScalar disc = b * b - cc;
  if (disc <= 0) return std::nullopt;
  // The smaller root of t*t + 2*b*t + cc = 0 is the entry. From (-5,0,0) along +x at a unit sphere
  // on the origin, b=-5 and cc=24, so disc=1 and t=4.
  const btScalar t = -b - std::sqrt(disc);
  if (t < 0) return std::nullopt;
  return t;
}

// Splits the ray into parts along and across the axis, so that the side becomes a circle test in
// the plane across it. The end spheres are tried only when the side gives no hit between a and b.
std::optional<btScalar> RayCapsule(const btVector3& o, const btVector3& d, const btVector3& a,
                                   const btVector3& b, btScalar r) {
  const btVector3 ab = b - a;
  const btScalar len = ab.length();
  if (len <= btScalar(1e-6)) return RaySphere(o, d, a, r);
  const btVector3 n = ab / len;
  const btVector3 m = o - a;
  const btScalar mAx = m.dot(n);
  const btScalar dAx = d.dot(n);
  const btVector3 mP = m - n * mAx;
  const btVector3 dP = d - n * dAx;
  const btScalar aa = dP.length2();
  // A ray running along the axis has no usable part across it and can enter only through an end
  // sphere.
  if (aa > kParallel) {
    const btScalar bb = mP.dot(dP);
    const btScalar cc = mP.length2() - r * r;
    const btScalar disc = bb * bb - aa * cc;
    if (disc > 0) {
      const btScalar t = (-bb - std::sqrt(disc)) / aa;
      const btScalar y = mAx + t * dAx;
      // The endless cylinder contains the whole capsule, so an entry into it that lies between the
      // ends is the first contact and the spheres need no test.
      if (t >= 0 && y >= 0 && y <= len) return t;
    }
  }
  const auto ta = RaySphere(o, d, a, r);
  const auto tb = RaySphere(o, d, b, r);
  if (ta && tb) return std::min(*ta, *tb);
  return ta ? ta : tb;
}

// The axis names the pair of faces that was entered; CastBox takes the sign of the normal from the
// ray direction.
struct BoxEntry {
  btScalar t;
  int axis;
};

// Slab test for an origin outside the box; rays through an edge or along a face miss.
std::optional<BoxEntry> RayBox(const btVector3& o, const btVector3& d, const btVector3& h) {
  // The ray is inside the box between its latest slab entry and its earliest slab exit. For unit
  // half extents, o=(-3,0,0) and d=(0.8,0.6,0), x is entered at 2.5 but y is left at about 1.67,
  // so the ray misses.
  btScalar tmin = -BT_LARGE_FLOAT;
  btScalar tmax = BT_LARGE_FLOAT;
  int enter = -1;
  for (int i = 0; i < 3; ++i) {
    // A ray parallel to this slab never crosses its faces: it either misses outright or is not
    // limited by this axis.
    if (std::abs(d[i]) < kParallel) {
      if (std::abs(o[i]) >= h[i]) return std::nullopt;
      continue;
    }
    btScalar t1 = (-h[i] - o[i]) / d[i];
    btScalar t2 = (h[i] - o[i]) / d[i];
    if (t1 > t2) std::swap(t1, t2);
    if (t1 > tmin) {
      tmin = t1;
      enter = i;
    }
    tmax = std::min(tmax, t2);
  }
  if (enter < 0 || tmin >= tmax || tmin < 0) return std::nullopt;
  return BoxEntry{tmin, enter};
}

// A box grown by r is the union of three slab-grown boxes and twelve edge capsules.
std::optional<btScalar> RayRoundedBox(const btVector3& o, const btVector3& d, const btVector3& h,
                                      btScalar r) {
  // For an origin outside all the pieces, the nearest entry into one of them is the entry into
  // their union. CastBox makes sure of that before calling.
  std::optional<btScalar> best;
  auto keep = [&best](std::optional<btScalar> t) {
    if (t && (!best || *t < *best)) best = t;
  };
  for (int i = 0; i < 3; ++i) {
    btVector3 grown = h;
    grown[i] += r;
    if (const auto e = RayBox(o, d, grown)) keep(e->t);
  }
  // Edges along axis k sit at the four sign combinations of the other two axes. The capsules'
  // round ends also cover the box corners.
  for (int k = 0; k < 3; ++k) {
    const int i = (k + 1) % 3;
    const int j = (k + 2) % 3;
    for (int si = -1; si <= 1; si += 2) {
      for (int sj = -1; sj <= 1; sj += 2) {
        btVector3 a(0, 0, 0);
        a[i] = h[i] * btScalar(si);
        a[j] = h[j] * btScalar(sj);
        btVector3 b = a;
        a[k] = -h[k];
        b[k] = h[k];
        keep(RayCapsule(o, d, a, b, r));
      }
    }
  }
  return best;
}

std::optional<LocalHit> CastSphere(const Primitive& p, const btVector3& o, const btVector3& d,
                                   btScalar maxT, btScalar inflate) {
  const btScalar r = p.radius + inflate;
  if (r <= 0 || o.length2() < r * r) return std::nullopt;
  const auto t = RaySphere(o, d, btVector3(0, 0, 0), r);
  if (!t || *t > maxT) return std::nullopt;
  const btVector3 n = (o + d * *t).normalized();
  // The distance is that of the moving centre, but the point lies on the original sphere. With
  // radius 1, inflate 0.5 and a start at (-5,0,0) along +x, t is 3.5 and the point is (-1,0,0).
  return LocalHit{*t, n * p.radius, n};
}

std::optional<LocalHit> CastCapsule(const Primitive& p, const btVector3& o, const btVector3& d,
                                    btScalar maxT, btScalar inflate) {
  const btScalar r = p.radius + inflate;
  const btVector3 a = Axis(p.axis) * -p.halfSegment;
  const btVector3 b = Axis(p.axis) * p.halfSegment;
  if (r <= 0 || (o - ClosestOnSegment(a, b, o)).length2() < r * r) return std::nullopt;
  const auto t = RayCapsule(o, d, a, b, r);
  if (!t || *t > maxT) return std::nullopt;
  const btVector3 c = o + d * *t;
  // The axis point nearest the stopped centre gives the right normal for both the side and the
  // round ends.
  const btVector3 q = ClosestOnSegment(a, b, c);
  const btVector3 n = (c - q).normalized();
  return LocalHit{*t, q + n * p.radius, n};
}

std::optional<LocalHit> CastBox(const Primitive& p, const btVector3& o, const btVector3& d,
                                btScalar maxT, btScalar inflate) {
  const btVector3& h = p.halfExtents;
  // A plain ray keeps the sharp box, and its normal is exactly one axis, facing against the ray.
  if (inflate <= 0) {
    if (std::abs(o.x()) < h.x() && std::abs(o.y()) < h.y() && std::abs(o.z()) < h.z()) {
      return std::nullopt;
    }
    const auto e = RayBox(o, d, h);
    if (!e || e->t > maxT) return std::nullopt;
    btVector3 n(0, 0, 0);
    n[e->axis] = d[e->axis] > 0 ? -1 : 1;
    return LocalHit{e->t, o + d * e->t, n};
  }
  if ((o - ClampToBox(h, o)).length2() < inflate * inflate) return std::nullopt;
  const auto t = RayRoundedBox(o, d, h, inflate);
  if (!t || *t > maxT) return std::nullopt;
  const btVector3 c = o + d * *t;
  // The offset from the nearest box point to the centre gives a face, edge or corner normal
  // without telling the cases apart.
  const btVector3 q = ClampToBox(h, c);
  return LocalHit{*t, q, (c - q).normalized()};
}

}  // namespace

std::optional<LocalHit> Cast(const Primitive& p, const btVector3& origin, const btVector3& dir,
                             btScalar maxT, btScalar inflate) {
  switch (p.kind) {
    case Kind::Sphere: return CastSphere(p, origin, dir, maxT, inflate);
    case Kind::Capsule: return CastCapsule(p, origin, dir, maxT, inflate);
    case Kind::Box: return CastBox(p, origin, dir, maxT, inflate);
  }
  return std::nullopt;
}

btVector3 ClosestPoint(const Primitive& p, const btVector3& q) {
  switch (p.kind) {
    case Kind::Sphere:
      // The inside test comes first, so a zero vector is never normalized.
      return q.length2() <= p.radius * p.radius ? q : q.normalized() * p.radius;
    case Kind::Capsule: {
      const btVector3 a = Axis(p.axis) * -p.halfSegment;
      const btVector3 s = ClosestOnSegment(a, -a, q);
      const btVector3 v = q - s;
      return v.length2() <= p.radius * p.radius ? q : s + v.normalized() * p.radius;
    }
    case Kind::Box: return ClampToBox(p.halfExtents, q);
  }
  return q;
}

btVector3 HalfBounds(const Primitive& p) {
  switch (p.kind) {
    case Kind::Sphere: return {p.radius, p.radius, p.radius};
    case Kind::Capsule: {
      btVector3 h(p.radius, p.radius, p.radius);
      // The caps reach past the segment ends: radius 0.5 and halfSegment 0.5 on axis 1 give (0.5,
      // 1, 0.5).
      h[p.axis] += p.halfSegment;
      return h;
    }
    case Kind::Box: return p.halfExtents;
  }
  return {0, 0, 0};
}

}  // namespace hm::geom
