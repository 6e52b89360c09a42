#pragma once
// Unit quaternion rotations. Left-handed, Y up, Z forward, degrees; Euler angles apply Z first, then
// X, then Y. Euler(0, 90, 0) * Forward == Right, Euler(90, 0, 0) * Forward == Down.
#include "engine/core/math/Vector.h"

namespace hm {

struct Quaternion {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
  float w = 1.0f;

  static constexpr Quaternion Identity() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
  static Quaternion Euler(float x, float y, float z);
  static Quaternion Euler(Vector3 degrees) { return Euler(degrees.x, degrees.y, degrees.z); }
  // Each angle in [0, 360). Near straight up or down the roll (z) is folded into y.
  Vector3 EulerAngles() const;
  // Rotation of angle degrees about axis; identity for a zero axis.
  static Quaternion AngleAxis(float angle, Vector3 axis);
  void ToAngleAxis(float& angle, Vector3& axis) const;
  // Rotation whose forward is forward and whose up is as close to up as possible. A zero forward
  // gives identity; a forward parallel to up turns Forward onto it by the shortest arc.
  static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::Up());
  static Quaternion FromToRotation(Vector3 from, Vector3 to);
  static Quaternion Slerp(Quaternion a, Quaternion b, float t);
  static Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t);
  // Normalised linear interpolation along the shorter arc; t clamped to 0..1.
  static Quaternion Lerp(Quaternion a, Quaternion b, float t);
  static Quaternion LerpUnclamped(Quaternion a, Quaternion b, float t);
  // Turns from toward to by at most maxDegreesDelta (never past to).
  static Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta);
  // Angle in degrees between two rotations, 0..180.
  static float Angle(Quaternion a, Quaternion b);
  static Quaternion Inverse(Quaternion q);
  static constexpr float Dot(Quaternion a, Quaternion b) {
    return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
  }
  // Unit length; identity when q is (nearly) zero.
  static Quaternion Normalize(Quaternion q);
  void Normalize() { *this = Normalize(*this); }
  Quaternion Normalized() const { return Normalize(*this); }

  constexpr float& operator[](int i) { return i == 0 ? x : (i == 1 ? y : (i == 2 ? z : w)); }
  constexpr float operator[](int i) const { return i == 0 ? x : (i == 1 ? y : (i == 2 ? z : w)); }
};

// a * b applies b first, then a.
constexpr Quaternion operator*(Quaternion a, Quaternion b) {
  return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y,
          a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
          a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x,
          a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}
// Inline: the casts and bone chains call it per capsule per shot.
inline Vector3 operator*(Quaternion q, Vector3 v) {
  const float x2 = q.x * 2.0f, y2 = q.y * 2.0f, z2 = q.z * 2.0f;
  const float xx = q.x * x2, yy = q.y * y2, zz = q.z * z2;
  const float xy = q.x * y2, xz = q.x * z2, yz = q.y * z2;
  const float wx = q.w * x2, wy = q.w * y2, wz = q.w * z2;
  return {(1.0f - (yy + zz)) * v.x + (xy - wz) * v.y + (xz + wy) * v.z,
          (xy + wz) * v.x + (1.0f - (xx + zz)) * v.y + (yz - wx) * v.z,
          (xz - wy) * v.x + (yz + wx) * v.y + (1.0f - (xx + yy)) * v.z};
}
inline Quaternion& operator*=(Quaternion& a, Quaternion b) { return a = a * b; }
// Same rotation (q and -q count as equal).
constexpr bool operator==(Quaternion a, Quaternion b) {
  const float d = Quaternion::Dot(a, b);
  return (d < 0.0f ? -d : d) > 0.999999f;
}

}  // namespace hm
