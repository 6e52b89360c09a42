#pragma once
// Axis-aligned 3D box by centre and half-size (extents).
#include "engine/core/math/Vector.h"

namespace hm {

struct Bounds {
  Vector3 center;
  Vector3 extents;

  constexpr Bounds() = default;
  // Note: the second argument is the full size, not the extents.
  constexpr Bounds(Vector3 center_, Vector3 size) : center(center_), extents(size * 0.5f) {}

  constexpr Vector3 size() const { return extents * 2.0f; }
  constexpr Vector3 min() const { return center - extents; }
  constexpr Vector3 max() const { return center + extents; }
  void SetMinMax(Vector3 lo, Vector3 hi);

  // Faces inclusive.
  bool Contains(Vector3 point) const;
  void Encapsulate(Vector3 point);
  void Encapsulate(const Bounds& other);
  // Grows the size (not the extents) by amount on every axis.
  void Expand(float amount);
  void Expand(Vector3 amount);
  // Touching faces count.
  bool Intersects(const Bounds& other) const;
  // Distance along direction (any length; measured in its units) to the first hit; 0 when origin
  // is inside.
  bool IntersectRay(Vector3 origin, Vector3 direction, float* distance = nullptr) const;
  Vector3 ClosestPoint(Vector3 point) const;
  // 0 inside.
  float SqrDistance(Vector3 point) const;
};

}  // namespace hm
