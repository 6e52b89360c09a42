/*
 * Compares values within a tolerance and finds nearest points on segments. Distances stay squared
 * throughout, which saves the square root, so callers compare them with squared limits.
 */
#include "game/framework/util/MathfEx.h"

#include <cmath>

namespace GFramework {

using hm::Vector3;

bool MathfEx::Approx(float a, float b, float tolerance) { return std::fabs(a - b) < tolerance; }

bool MathfEx::Approx(Vector3 a, Vector3 b, float tolerance) {
  return (a - b).SqrMagnitude() < tolerance * tolerance;
}

float MathfEx::SqrDistancePointToSegment(Vector3 p, Vector3 a, Vector3 b, int& code) {
  const Vector3 v = b - a;
  const float c1 = Vector3::Dot(p - a, v);
  // A segment of zero length ends here with c1 = 0, which keeps the division by c2 below from
  // meeting a zero.
  if (c1 <= 0.0f) {
    code = AT_START;
    return (p - a).SqrMagnitude();
  }
  const float c2 = Vector3::Dot(v, v);
  if (c2 <= c1) {
    code = AT_END;
    return (p - b).SqrMagnitude();
  }
  code = IN_BETWEEN;
  // With a = (0,0,0), b = (10,0,0) and p = (3,4,0), c1 / c2 is 30 / 100, the nearest point is
  // (3,0,0) and the result 16.
  return (p - (a + v * (c1 / c2))).SqrMagnitude();
}

namespace {

// Clamps s to the first segment after t was clamped to an end of the second.
void ClampS(float r, float a, float& sN, float& sD) {
  if (r < 0.0f) {
    sN = 0.0f;
  } else if (r > a) {
    sN = sD;
  } else {
    sN = r;
    sD = a;
  }
}

}  // namespace

float MathfEx::SqrDistanceSegmentToSegment(Vector3 p0, Vector3 p1, Vector3 q0, Vector3 q1, Vector3& nearestP,
                                           Vector3& nearestQ) {
  const Vector3 u = p1 - p0;
  const Vector3 v = q1 - q0;
  const Vector3 w = p0 - q0;
  const float a = Vector3::Dot(u, u);
  const float b = Vector3::Dot(u, v);
  const float c = Vector3::Dot(v, v);
  const float d = Vector3::Dot(u, w);
  const float e = Vector3::Dot(v, w);
  const float D = a * c - b * b;
  // The positions along both segments are kept as fractions sN/sD and tN/tD, so clamping to 0 or 1
  // needs no division.
  float sN, sD, tN, tD;
  if (D < SMALL_NUM) {  // nearly parallel
    sN = 0.0f;
    sD = 1.0f;
    tN = e;
    tD = c;
  } else {
    sN = b * e - c * d;
    sD = D;
    tN = a * e - b * d;
    tD = D;
    // Once s is fixed at an end, t must be solved again for that end: e/c for s = 0, (e + b)/c for
    // s = 1.
    if (sN < 0.0f) {
      sN = 0.0f;
      tN = e;
      tD = c;
    } else if (sN > sD) {
      sN = sD;
      tN = e + b;
      tD = c;
    }
  }
  if (tN < 0.0f) {
    tN = 0.0f;
    ClampS(-d, a, sN, sD);
  } else if (tN > tD) {
    tN = tD;
    ClampS(b - d, a, sN, sD);
  }
  // A numerator near zero skips the division, so two segments that are both single points do not
  // divide 0 by 0.
  const float sc = std::fabs(sN) < SMALL_NUM ? 0.0f : sN / sD;
  const float tc = std::fabs(tN) < SMALL_NUM ? 0.0f : tN / tD;
  nearestP = p0 + u * sc;
  nearestQ = q0 + v * tc;
  return (w + u * sc - v * tc).SqrMagnitude();
}

}  // namespace GFramework
