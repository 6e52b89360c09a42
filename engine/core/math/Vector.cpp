/*
 * Bodies for vector operations that need a square root, trigonometry or several steps. Templates
 * over the vector type hold the shared work, and the Vector2, Vector3 and Vector4 members forward
 * to them. The clamped Vector2 and Vector3 interpolations limit t and pass it on to their
 * unclamped forms. Lengths near zero are caught before a division, so input without a direction
 * gets a defined result.
 */
#include "engine/core/math/Vector.h"

namespace hm {
namespace {

// Compared with the product of two lengths, so two vectors of length 1e-8 (product 1e-16) count as
// having no angle.
constexpr float kNormalSqrEpsilon = 1e-15f;

template <class V>
V NormalizedOf(V v) {
  const float mag = v.Magnitude();
  return mag > 1e-5f ? v / mag : V{};
}

template <class V>
V MoveTowardsOf(V current, V target, float maxDistance) {
  const V delta = target - current;
  const float sqr = delta.SqrMagnitude();
  // Equal points must return here, or the next line would divide by zero. A negative maxDistance
  // skips the arrival test and moves away: from 0 toward 10, a limit of 3 gives 3, 12 gives 10 and
  // -3 gives -3.
  if (sqr == 0.0f || (maxDistance >= 0.0f && sqr <= maxDistance * maxDistance)) return target;
  return current + delta / std::sqrt(sqr) * maxDistance;
}

template <class V>
float AngleOf(V from, V to) {
  const float denominator = std::sqrt(from.SqrMagnitude() * to.SqrMagnitude());
  if (denominator < kNormalSqrEpsilon) return 0.0f;
  // Rounding can push the quotient just past 1 for parallel vectors, where acos would return NaN.
  const float cosine = Mathf::Clamp(V::Dot(from, to) / denominator, -1.0f, 1.0f);
  return std::acos(cosine) * Mathf::Rad2Deg;
}

template <class V>
V ClampMagnitudeOf(V v, float maxLength) {
  if (v.SqrMagnitude() > maxLength * maxLength) return v.Normalized() * maxLength;
  return v;
}

// One step of a critically damped spring, with decay approximating exp(-x). From rest at 0 toward
// 10 with smoothTime 0.5 and deltaTime 0.25: omega is 4, x is 1, decay about 0.368 and temp -10,
// so velocity becomes about 14.7 and the result about 2.63.
template <class V>
V SmoothDampOf(V current, V target, V& velocity, float smoothTime, float deltaTime, float maxSpeed) {
  if (!(deltaTime > 0.0f)) return current;  // a paused frame moves nothing
  smoothTime = Mathf::Max(0.0001f, smoothTime);
  const float omega = 2.0f / smoothTime;
  const float x = omega * deltaTime;
  const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  // Kept because target is pulled closer below when maxSpeed limits the change, while the
  // overshoot test needs the real goal.
  const V originalTo = target;
  const float maxChange = maxSpeed * smoothTime;
  V change = current - target;
  const float sqr = change.SqrMagnitude();
  if (sqr > maxChange * maxChange) change = change / std::sqrt(sqr) * maxChange;
  target = current - change;
  const V temp = (velocity + change * omega) * deltaTime;
  velocity = (velocity - temp * omega) * decay;
  V output = target + (change + temp) * decay;
  if (V::Dot(originalTo - current, output - originalTo) > 0.0f) {  // never overshoot
    output = originalTo;
    velocity = V{};
  }
  return output;
}

// A unit vector at right angles to the unit vector d.
Vector3 AnyPerpendicular(Vector3 d) {
  // A helper nearly parallel to d would make the cross product vanish, so Up replaces Right once d
  // lies close to the x axis.
  const Vector3 helper = std::fabs(d.x) < 0.9f ? Vector3::Right() : Vector3::Up();
  return Vector3::Cross(d, helper).Normalized();
}

// The unit vector in the plane of the unit vectors a and b, at right angles to a, on b's side.
Vector3 PerpendicularToward(Vector3 a, Vector3 b, float cosine) {
  const Vector3 perp = b - a * cosine;
  const float mag = perp.Magnitude();
  // Equal or opposite directions span no plane, yet a half turn still needs some perpendicular to
  // swing through.
  return mag > 1e-6f ? perp / mag : AnyPerpendicular(a);
}

}  // namespace

// --- Vector2
Vector2 Vector2::Normalized() const { return NormalizedOf(*this); }
float Vector2::Distance(Vector2 a, Vector2 b) { return (a - b).Magnitude(); }
Vector2 Vector2::Lerp(Vector2 a, Vector2 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
Vector2 Vector2::LerpUnclamped(Vector2 a, Vector2 b, float t) { return a + (b - a) * t; }
Vector2 Vector2::MoveTowards(Vector2 c, Vector2 t, float d) { return MoveTowardsOf(c, t, d); }
float Vector2::Angle(Vector2 from, Vector2 to) { return AngleOf(from, to); }
float Vector2::SignedAngle(Vector2 from, Vector2 to) {
  // From Right to Up the cross term is 1 * 1 - 0 * 0 = 1, giving +90.
  return AngleOf(from, to) * Mathf::Sign(from.x * to.y - from.y * to.x);
}
Vector2 Vector2::Reflect(Vector2 d, Vector2 n) { return d - n * (2.0f * Dot(n, d)); }
Vector2 Vector2::ClampMagnitude(Vector2 v, float maxLength) { return ClampMagnitudeOf(v, maxLength); }
Vector2 Vector2::SmoothDamp(Vector2 current, Vector2 target, Vector2& velocity, float smoothTime,
                            float deltaTime, float maxSpeed) {
  return SmoothDampOf(current, target, velocity, smoothTime, deltaTime, maxSpeed);
}

// --- Vector3
Vector3 Vector3::Normalized() const { return NormalizedOf(*this); }
float Vector3::Distance(Vector3 a, Vector3 b) { return (a - b).Magnitude(); }
Vector3 Vector3::Lerp(Vector3 a, Vector3 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
Vector3 Vector3::LerpUnclamped(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
Vector3 Vector3::MoveTowards(Vector3 c, Vector3 t, float d) { return MoveTowardsOf(c, t, d); }
float Vector3::Angle(Vector3 from, Vector3 to) { return AngleOf(from, to); }

float Vector3::SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
  return AngleOf(from, to) * Mathf::Sign(Dot(axis, Cross(from, to)));
}

Vector3 Vector3::Slerp(Vector3 a, Vector3 b, float t) { return SlerpUnclamped(a, b, Mathf::Clamp01(t)); }

Vector3 Vector3::SlerpUnclamped(Vector3 a, Vector3 b, float t) {
  const float lenA = a.Magnitude();
  const float lenB = b.Magnitude();
  if (lenA < 1e-6f || lenB < 1e-6f) return LerpUnclamped(a, b, t);
  const Vector3 dirA = a / lenA;
  const Vector3 dirB = b / lenB;
  const float cosine = Mathf::Clamp(Dot(dirA, dirB), -1.0f, 1.0f);
  const float angle = std::acos(cosine) * t;
  // From (2, 0, 0) to (0, 4, 0) at t = 0.5 the angle is 45 degrees and the length 3, so the result
  // is about (2.12, 2.12, 0).
  const Vector3 dir = dirA * std::cos(angle) + PerpendicularToward(dirA, dirB, cosine) * std::sin(angle);
  return dir * Mathf::LerpUnclamped(lenA, lenB, t);
}

Vector3 Vector3::RotateTowards(Vector3 current, Vector3 target, float maxRadiansDelta,
                               float maxMagnitudeDelta) {
  const float lenA = current.Magnitude();
  const float lenB = target.Magnitude();
  // A near-zero vector has no direction to turn, so the move is a straight line and only
  // maxMagnitudeDelta limits it.
  if (lenA < 1e-6f || lenB < 1e-6f) return MoveTowardsOf(current, target, maxMagnitudeDelta);
  const Vector3 dirA = current / lenA;
  const Vector3 dirB = target / lenB;
  const float cosine = Mathf::Clamp(Dot(dirA, dirB), -1.0f, 1.0f);
  const float angle = std::acos(cosine);
  // A negative delta turns away, but never past the opposite direction.
  const float step = Mathf::Clamp(maxRadiansDelta, angle - Mathf::PI, angle);
  // On arrival dirB is used as it is, which avoids the rounding of cos and sin.
  const Vector3 dir = step >= angle
      ? dirB
      : dirA * std::cos(step) + PerpendicularToward(dirA, dirB, cosine) * std::sin(step);
  return dir * Mathf::MoveTowards(lenA, lenB, maxMagnitudeDelta);
}

Vector3 Vector3::Project(Vector3 v, Vector3 onNormal) {
  const float sqr = Dot(onNormal, onNormal);
  if (sqr < Mathf::Epsilon) return Zero();
  return onNormal * (Dot(v, onNormal) / sqr);
}

// A near-zero normal projects to zero, so v then comes back unchanged.
Vector3 Vector3::ProjectOnPlane(Vector3 v, Vector3 planeNormal) { return v - Project(v, planeNormal); }
Vector3 Vector3::Reflect(Vector3 d, Vector3 n) { return d - n * (2.0f * Dot(n, d)); }
Vector3 Vector3::ClampMagnitude(Vector3 v, float maxLength) { return ClampMagnitudeOf(v, maxLength); }
Vector3 Vector3::SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime,
                            float deltaTime, float maxSpeed) {
  return SmoothDampOf(current, target, velocity, smoothTime, deltaTime, maxSpeed);
}

// --- Vector4
Vector4 Vector4::Normalized() const { return NormalizedOf(*this); }
Vector4 Vector4::Lerp(Vector4 a, Vector4 b, float t) { return a + (b - a) * Mathf::Clamp01(t); }

}  // namespace hm
