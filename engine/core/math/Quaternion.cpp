/*
 * Rotation arithmetic on quaternions, with a 3x3 matrix as the go-between for Euler angles and
 * look directions. EulerAngles turns a quaternion into that matrix and reads angles from it;
 * LookRotation fills the matrix from three axes and converts back. Blending relies on q and -q
 * being the same rotation and flips signs to take the shorter way. Degenerate input, such as a
 * zero axis or zero quaternion, gives the identity.
 */
#include "engine/core/math/Quaternion.h"

namespace hm {
namespace {

// Column vectors of an orthonormal rotation, read as rows[r][c].
struct Rotation3 {
  float m[3][3];
};

Rotation3 ToRotation3(Quaternion q) {
  const float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
  const float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
  const float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
  return {{{1 - 2 * (yy + zz), 2 * (xy - wz), 2 * (xz + wy)},
           {2 * (xy + wz), 1 - 2 * (xx + zz), 2 * (yz - wx)},
           {2 * (xz - wy), 2 * (yz + wx), 1 - 2 * (xx + yy)}}};
}

// Each branch takes the square root for a component that is large and divides the others by it, so
// s stays well away from zero. Half a turn about y has the diagonal -1, 1, -1: the trace is -1,
// the third branch gives s = 4 and y = 1, and the rest are 0.
Quaternion FromRotation3(const Rotation3& r) {
  const auto& m = r.m;
  const float trace = m[0][0] + m[1][1] + m[2][2];
  Quaternion q;
  if (trace > 0.0f) {
    const float s = std::sqrt(trace + 1.0f) * 2.0f;
    q = {(m[2][1] - m[1][2]) / s, (m[0][2] - m[2][0]) / s, (m[1][0] - m[0][1]) / s, 0.25f * s};
  } else if (m[0][0] > m[1][1] && m[0][0] > m[2][2]) {
    const float s = std::sqrt(1.0f + m[0][0] - m[1][1] - m[2][2]) * 2.0f;
    q = {0.25f * s, (m[0][1] + m[1][0]) / s, (m[0][2] + m[2][0]) / s, (m[2][1] - m[1][2]) / s};
  } else if (m[1][1] > m[2][2]) {
    const float s = std::sqrt(1.0f + m[1][1] - m[0][0] - m[2][2]) * 2.0f;
    q = {(m[0][1] + m[1][0]) / s, 0.25f * s, (m[1][2] + m[2][1]) / s, (m[0][2] - m[2][0]) / s};
  } else {
    const float s = std::sqrt(1.0f + m[2][2] - m[0][0] - m[1][1]) * 2.0f;
    q = {(m[0][2] + m[2][0]) / s, (m[1][2] + m[2][1]) / s, 0.25f * s, (m[1][0] - m[0][1]) / s};
  }
  return Quaternion::Normalize(q);
}

// Degrees folded into [0, 360), without the 360 that float rounding of small negatives gives.
float WrapDegrees(float radians) {
  float d = radians * Mathf::Rad2Deg;
  if (d < 0.0f) d += 360.0f;
  if (d >= 360.0f) d -= 360.0f;
  return d == 0.0f ? 0.0f : d;  // no -0
}

Vector3 AnyPerpendicular(Vector3 d) {
  // The helper must not be nearly parallel to d, or the cross product would vanish; d is expected
  // to have unit length.
  const Vector3 helper = std::fabs(d.x) < 0.9f ? Vector3::Right() : Vector3::Up();
  return Vector3::Cross(d, helper).Normalized();
}

}  // namespace

Quaternion Quaternion::Euler(float x, float y, float z) {
  // Y * X * Z: roll first, then pitch, then yaw; the product written out, as poses make many.
  const float hx = x * Mathf::Deg2Rad * 0.5f, hy = y * Mathf::Deg2Rad * 0.5f, hz = z * Mathf::Deg2Rad * 0.5f;
  const float sx = std::sin(hx), cx = std::cos(hx);
  const float sy = std::sin(hy), cy = std::cos(hy);
  const float sz = std::sin(hz), cz = std::cos(hz);
  return {cy * sx * cz + sy * cx * sz, sy * cx * cz - cy * sx * sz, cy * cx * sz - sy * sx * cz,
          cy * cx * cz + sy * sx * sz};
}

Vector3 Quaternion::EulerAngles() const {
  const Rotation3 r = ToRotation3(Normalize(*this));
  const auto& m = r.m;
  // This is the cosine of pitch and never negative, so pitch lands in -90..90 before wrapping
  // turns, say, -30 into 330.
  const float cosX = std::sqrt(m[0][2] * m[0][2] + m[2][2] * m[2][2]);
  const float x = std::atan2(-m[1][2], cosX);
  if (cosX > 1e-5f) {
    return {WrapDegrees(x), WrapDegrees(std::atan2(m[0][2], m[2][2])),
            WrapDegrees(std::atan2(m[1][0], m[1][1]))};
  }
  // Looking straight up or down: yaw and roll turn about the same axis; keep it all in yaw.
  return {WrapDegrees(x), WrapDegrees(std::atan2(-m[2][0], m[0][0])), 0.0f};
}

Quaternion Quaternion::AngleAxis(float angle, Vector3 axis) {
  const float mag = axis.Magnitude();
  if (mag < 1e-6f) return Identity();
  const float half = angle * Mathf::Deg2Rad * 0.5f;
  const Vector3 v = axis * (std::sin(half) / mag);
  return {v.x, v.y, v.z, std::cos(half)};
}

void Quaternion::ToAngleAxis(float& angle, Vector3& axis) const {
  Quaternion q = Normalize(*this);
  // Negating all four keeps the rotation and makes w positive, which holds the angle to 0..180.
  if (q.w < 0.0f) q = {-q.x, -q.y, -q.z, -q.w};
  angle = 2.0f * std::acos(Mathf::Clamp(q.w, -1.0f, 1.0f)) * Mathf::Rad2Deg;
  const float s = std::sqrt(Mathf::Max(0.0f, 1.0f - q.w * q.w));
  axis = s < 1e-6f ? Vector3::Right() : Vector3{q.x / s, q.y / s, q.z / s};
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
  const Vector3 f = forward.Normalized();
  if (f.SqrMagnitude() == 0.0f) return Identity();
  Vector3 right = Vector3::Cross(up, f);
  // An up parallel to forward leaves no sideways axis, so the shortest turn from +Z is used and up
  // is ignored.
  if (right.SqrMagnitude() < 1e-12f) return FromToRotation(Vector3::Forward(), f);
  right = right.Normalized();
  const Vector3 u = Vector3::Cross(f, right);
  return FromRotation3({{{right.x, u.x, f.x}, {right.y, u.y, f.y}, {right.z, u.z, f.z}}});
}

Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to) {
  const Vector3 a = from.Normalized();
  const Vector3 b = to.Normalized();
  if (a.SqrMagnitude() == 0.0f || b.SqrMagnitude() == 0.0f) return Identity();
  const float d = Vector3::Dot(a, b);
  // For opposite directions both the cross product and 1 + d nearly vanish; any perpendicular axis
  // serves for the half turn.
  if (d < -0.999999f) return AngleAxis(180.0f, AnyPerpendicular(a));
  const Vector3 c = Vector3::Cross(a, b);
  // Proportional to the half-angle quaternion: at 90 degrees the cross product has length 1 and w
  // is 1, which normalises to 0.707 each.
  return Normalize({c.x, c.y, c.z, 1.0f + d});
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) {
  return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::SlerpUnclamped(Quaternion a, Quaternion b, float t) {
  float d = Dot(a, b);
  if (d < 0.0f) {  // the shorter way round
    b = {-b.x, -b.y, -b.z, -b.w};
    d = -d;
  }
  // Close rotations have sin(theta) near zero, which the weights below divide by; a straight blend
  // is nearly the same there.
  if (d > 0.9995f) return LerpUnclamped(a, b, t);
  const float theta = std::acos(Mathf::Min(d, 1.0f));
  const float s = std::sin(theta);
  const float wa = std::sin((1.0f - t) * theta) / s;
  const float wb = std::sin(t * theta) / s;
  return Normalize({a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb});
}

Quaternion Quaternion::Lerp(Quaternion a, Quaternion b, float t) {
  return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::LerpUnclamped(Quaternion a, Quaternion b, float t) {
  if (Dot(a, b) < 0.0f) b = {-b.x, -b.y, -b.z, -b.w};
  const float s = 1.0f - t;
  return Normalize({a.x * s + b.x * t, a.y * s + b.y * t, a.z * s + b.z * t, a.w * s + b.w * t});
}

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta) {
  const float angle = Angle(from, to);
  if (angle == 0.0f) return to;
  // With 90 degrees to go and a limit of 30, t is 1/3. A limit beyond the angle stops at to; a
  // negative one turns away from it.
  return SlerpUnclamped(from, to, Mathf::Min(1.0f, maxDegreesDelta / angle));
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
  // The dot product is the cosine of half the angle, and its absolute value treats q and -q alike.
  // Angles under about 0.16 degrees read as 0, so RotateTowards then returns its target.
  const float d = Mathf::Min(std::fabs(Dot(a, b)), 1.0f);
  return d > 0.999999f ? 0.0f : std::acos(d) * 2.0f * Mathf::Rad2Deg;
}

Quaternion Quaternion::Inverse(Quaternion q) {
  const float n = Dot(q, q);
  if (n < 1e-12f) return Identity();
  // Dividing by the squared length makes this the true inverse of a non-unit quaternion too.
  return {-q.x / n, -q.y / n, -q.z / n, q.w / n};
}

Quaternion Quaternion::Normalize(Quaternion q) {
  const float mag = std::sqrt(Dot(q, q));
  if (mag < 1e-6f) return Identity();
  const float inv = 1.0f / mag;
  return {q.x * inv, q.y * inv, q.z * inv, q.w * inv};
}

}  // namespace hm
