#pragma once
// Exact ray and swept-sphere tests against the primitive collider shapes, in the shape's own frame
// (centred at the origin, axis-aligned). Bullet's own convex casts work through a collision margin,
// which rounds box corners and makes hits at an exact radius approximate; these give known answers.
// Internal to the physics module.
#include <optional>

#include <LinearMath/btVector3.h>

namespace hm::geom {

enum class Kind { Box, Sphere, Capsule };

struct Primitive {
  Kind kind = Kind::Box;
  btVector3 halfExtents{0.5f, 0.5f, 0.5f};  // box
  btScalar radius = 0.5f;                   // sphere, capsule
  int axis = 1;                             // capsule
  btScalar halfSegment = 0.5f;              // capsule: half the distance between the cap centres
};

struct LocalHit {
  btScalar t = 0;     // distance along the unit direction
  btVector3 point;    // contact point on the shape's surface
  btVector3 normal;   // outward surface normal at the contact
};

// Casts a sphere of radius `inflate` (0 for a ray) from `origin` along the unit vector `dir` up to
// `maxT`. A cast that starts inside (or touching) the shape, or that only grazes it, reports nothing.
std::optional<LocalHit> Cast(const Primitive& p, const btVector3& origin, const btVector3& dir,
                             btScalar maxT, btScalar inflate);

// The point of the shape nearest to q (q itself when q is inside).
btVector3 ClosestPoint(const Primitive& p, const btVector3& q);

// Local axis-aligned half extents of the shape's bounding box.
btVector3 HalfBounds(const Primitive& p);

}  // namespace hm::geom
