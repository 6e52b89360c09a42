#pragma once
// Geometry tests of the fast colliders, the zombies' throw checks and the special abilities.
#include "engine/core/math/Vector.h"

namespace GFramework {

class MathfEx {
 public:
  static constexpr float PI = 3.1415927f;
  static constexpr float HALF_PI = 1.5707964f;
  static constexpr float TWO_PI = 6.2831855f;
  static constexpr float DEGREE_PER_PI = 57.295776f;  // degrees per radian
  static constexpr float SMALL_NUM = 0.000001f;

  // Nearest point of SqrDistancePointToSegment: at a, at b, or in between.
  static constexpr int AT_START = 1;
  static constexpr int AT_END = 2;
  static constexpr int IN_BETWEEN = 4;

  // Strictly below the tolerance (equal values with tolerance 0 are not approximate).
  static bool Approx(float a, float b, float tolerance);
  static bool Approx(hm::Vector3 a, hm::Vector3 b, float tolerance);

  // Squared distance from p to the segment a-b; `code` tells where the nearest point lies.
  static float SqrDistancePointToSegment(hm::Vector3 p, hm::Vector3 a, hm::Vector3 b, int& code);
  // Squared distance between two segments and the nearest point on each.
  static float SqrDistanceSegmentToSegment(hm::Vector3 p0, hm::Vector3 p1, hm::Vector3 q0, hm::Vector3 q1,
                                           hm::Vector3& nearestP, hm::Vector3& nearestQ);
};

}  // namespace GFramework
