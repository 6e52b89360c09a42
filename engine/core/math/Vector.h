/*
 * Plain value types for 2, 3 and 4 component vectors, with constants, small arithmetic and
 * operators inline and the longer operations only declared. Vector2 and Vector3 convert implicitly
 * both ways, Vector4 only down to Vector3. These conversions take part in overload choice, so
 * adding or removing an operator can change what a mixed expression means or whether it compiles.
 * SmoothDamp carries state between calls through a velocity the caller keeps.
 */
#pragma once
// 2, 3 and 4 component float vectors. Left-handed, Y up, Z forward; angles in degrees.
// == and != are approximate (squared distance below 1e-10), as the game's formulas expect.
#include <cmath>

#include "engine/core/math/Mathf.h"

namespace hm {

// Vector2 declares its conversion to Vector3 before that type is complete, so the body has to
// follow both definitions.
struct Vector3;
struct Vector4;

struct Vector2 {
  float x = 0.0f;
  float y = 0.0f;

  // The equality operators and the normalising code write their own literals, so changing this
  // value does not change them.
  static constexpr float kEpsilon = 1e-5f;

  static constexpr Vector2 Zero() { return {0.0f, 0.0f}; }
  static constexpr Vector2 One() { return {1.0f, 1.0f}; }
  static constexpr Vector2 Up() { return {0.0f, 1.0f}; }
  static constexpr Vector2 Down() { return {0.0f, -1.0f}; }
  static constexpr Vector2 Left() { return {-1.0f, 0.0f}; }
  static constexpr Vector2 Right() { return {1.0f, 0.0f}; }

  // i is 0 or 1.
  constexpr float& operator[](int i) { return i == 0 ? x : y; }
  constexpr float operator[](int i) const { return i == 0 ? x : y; }

  // Drops into / widens from 3D with z = 0, as the game's screen-space code relies on.
  constexpr operator Vector3() const;

  // Cheaper than Magnitude for comparisons, provided the limit is squared too. A component above
  // about 1.8e19 overflows to infinity.
  constexpr float SqrMagnitude() const { return x * x + y * y; }
  float Magnitude() const { return std::sqrt(SqrMagnitude()); }
  Vector2 Normalized() const;
  void Normalize() { *this = Normalized(); }

  static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
  static float Distance(Vector2 a, Vector2 b);
  static Vector2 Lerp(Vector2 a, Vector2 b, float t);
  static Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t);
  static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistance);
  static float Angle(Vector2 from, Vector2 to);
  // Positive when to is counter-clockwise from from.
  static float SignedAngle(Vector2 from, Vector2 to);
  // normal must have unit length: (1, -1) off (0, 1) has a dot product of -1 and gives (1, -1) +
  // (0, 2) = (1, 1).
  static Vector2 Reflect(Vector2 direction, Vector2 normal);
  static constexpr Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
  static constexpr Vector2 Min(Vector2 a, Vector2 b) { return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y)}; }
  static constexpr Vector2 Max(Vector2 a, Vector2 b) { return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y)}; }
  static Vector2 ClampMagnitude(Vector2 v, float maxLength);
  // velocity is state the caller keeps between calls, one variable per smoothed value; a fresh one
  // each frame would lose the speed built up so far. The default maxSpeed sets no limit. A
  // deltaTime of zero or less returns current and leaves velocity alone.
  static Vector2 SmoothDamp(Vector2 current, Vector2 target, Vector2& velocity, float smoothTime,
                            float deltaTime, float maxSpeed = Mathf::Infinity);
};

struct Vector3 {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;

  static constexpr float kEpsilon = 1e-5f;

  static constexpr Vector3 Zero() { return {0.0f, 0.0f, 0.0f}; }
  static constexpr Vector3 One() { return {1.0f, 1.0f, 1.0f}; }
  static constexpr Vector3 Up() { return {0.0f, 1.0f, 0.0f}; }
  static constexpr Vector3 Down() { return {0.0f, -1.0f, 0.0f}; }
  static constexpr Vector3 Left() { return {-1.0f, 0.0f, 0.0f}; }
  static constexpr Vector3 Right() { return {1.0f, 0.0f, 0.0f}; }
  static constexpr Vector3 Forward() { return {0.0f, 0.0f, 1.0f}; }
  static constexpr Vector3 Back() { return {0.0f, 0.0f, -1.0f}; }

  // i is 0, 1 or 2.
  constexpr float& operator[](int i) { return i == 0 ? x : (i == 1 ? y : z); }
  constexpr float operator[](int i) const { return i == 0 ? x : (i == 1 ? y : z); }

  // Drops z without a cast, so a Vector3 passed where a Vector2 is expected compiles and loses its
  // depth.
  constexpr operator Vector2() const { return {x, y}; }

  constexpr float SqrMagnitude() const { return x * x + y * y + z * z; }
  float Magnitude() const { return std::sqrt(SqrMagnitude()); }
  // Zero for vectors shorter than 1e-5.
  Vector3 Normalized() const;
  void Normalize() { *this = Normalized(); }

  static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
  // Right with Up gives Forward, and swapping the arguments flips the sign. Parallel vectors give
  // zero, so a caller that needs an axis must handle that case.
  static constexpr Vector3 Cross(Vector3 a, Vector3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
  }
  static float Distance(Vector3 a, Vector3 b);
  static Vector3 Lerp(Vector3 a, Vector3 b, float t);
  static Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t);
  // Spherical interpolation of directions; lengths are interpolated linearly.
  static Vector3 Slerp(Vector3 a, Vector3 b, float t);
  // Keeps turning beyond b: from Right to Up, t = 2 reaches 180 degrees and gives Left. If either
  // vector is nearly zero, it interpolates in a straight line.
  static Vector3 SlerpUnclamped(Vector3 a, Vector3 b, float t);
  static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistance);
  // Turns current toward target by at most maxRadiansDelta and changes its length by at most
  // maxMagnitudeDelta.
  static Vector3 RotateTowards(Vector3 current, Vector3 target, float maxRadiansDelta,
                               float maxMagnitudeDelta);
  // Unsigned angle in degrees, 0..180; 0 when either vector is (nearly) zero.
  static float Angle(Vector3 from, Vector3 to);
  // Angle signed by the side of axis the rotation from -> to turns around.
  static float SignedAngle(Vector3 from, Vector3 to, Vector3 axis);
  // onNormal may have any length, as its square is divided out: (3, 4, 0) on (2, 0, 0) gives 6 / 4
  // * 2 = 3 along x. A near-zero onNormal gives zero.
  static Vector3 Project(Vector3 v, Vector3 onNormal);
  static Vector3 ProjectOnPlane(Vector3 v, Vector3 planeNormal);
  static Vector3 Reflect(Vector3 direction, Vector3 normal);
  static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
  // Works per component, so the result can be neither input: (1, 5, 2) and (3, 4, 6) give (1, 4,
  // 2).
  static constexpr Vector3 Min(Vector3 a, Vector3 b) {
    return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z)};
  }
  static constexpr Vector3 Max(Vector3 a, Vector3 b) {
    return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z)};
  }
  static Vector3 ClampMagnitude(Vector3 v, float maxLength);
  static Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime,
                            float deltaTime, float maxSpeed = Mathf::Infinity);
};

struct Vector4 {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
  float w = 0.0f;

  static constexpr Vector4 Zero() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
  static constexpr Vector4 One() { return {1.0f, 1.0f, 1.0f, 1.0f}; }

  // i is 0..3.
  constexpr float& operator[](int i) { return i == 0 ? x : (i == 1 ? y : (i == 2 ? z : w)); }
  constexpr float operator[](int i) const { return i == 0 ? x : (i == 1 ? y : (i == 2 ? z : w)); }

  // Drops w without dividing by it, so a homogeneous point whose w is not 1 needs that division
  // first.
  constexpr operator Vector3() const { return {x, y, z}; }

  constexpr float SqrMagnitude() const { return x * x + y * y + z * z + w * w; }
  float Magnitude() const { return std::sqrt(SqrMagnitude()); }
  // w counts toward the length: (3, 0, 0, 4) becomes (0.6, 0, 0, 0.8).
  Vector4 Normalized() const;
  void Normalize() { *this = Normalized(); }

  static constexpr float Dot(Vector4 a, Vector4 b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
  static Vector4 Lerp(Vector4 a, Vector4 b, float t);
  static constexpr Vector4 Scale(Vector4 a, Vector4 b) { return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w}; }
};

constexpr Vector2::operator Vector3() const { return {x, y, 0.0f}; }
// Widening to 4D keeps w = 0 (a direction); build {v.x, v.y, v.z, 1} for a point.
constexpr Vector4 ToVector4(Vector3 v, float w = 0.0f) { return {v.x, v.y, v.z, w}; }

// --- Vector2 operators
constexpr Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
// Subtracting a Vector3 from a Vector2, or the reverse, does not compile: the 2D and 3D overloads
// each need one conversion, so neither wins. Convert one side explicitly.
constexpr Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
constexpr Vector2 operator-(Vector2 a) { return {-a.x, -a.y}; }
// Component-wise, unlike Vector3, where the same product has to be written as Scale.
constexpr Vector2 operator*(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
constexpr Vector2 operator/(Vector2 a, Vector2 b) { return {a.x / b.x, a.y / b.y}; }
constexpr Vector2 operator*(Vector2 a, float s) { return {a.x * s, a.y * s}; }
constexpr Vector2 operator*(float s, Vector2 a) { return {a.x * s, a.y * s}; }
constexpr Vector2 operator/(Vector2 a, float s) { return {a.x / s, a.y / s}; }
constexpr Vector2& operator+=(Vector2& a, Vector2 b) { return a = a + b; }
constexpr Vector2& operator-=(Vector2& a, Vector2 b) { return a = a - b; }
constexpr Vector2& operator*=(Vector2& a, float s) { return a = a * s; }
constexpr Vector2& operator/=(Vector2& a, float s) { return a = a / s; }
// Not transitive: with x at 0, 0.9e-5 and 1.8e-5, neighbours compare equal but the first and last
// do not. That makes it unsuitable as the equality of a hash key or for exact change detection.
constexpr bool operator==(Vector2 a, Vector2 b) { return (a - b).SqrMagnitude() < 1e-10f; }

// --- Vector3 operators (component-wise products go through Scale)
constexpr Vector3 operator+(Vector3 a, Vector3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
constexpr Vector3 operator-(Vector3 a, Vector3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
constexpr Vector3 operator-(Vector3 a) { return {-a.x, -a.y, -a.z}; }
constexpr Vector3 operator*(Vector3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
constexpr Vector3 operator*(float s, Vector3 a) { return {a.x * s, a.y * s, a.z * s}; }
constexpr Vector3 operator/(Vector3 a, float s) { return {a.x / s, a.y / s, a.z / s}; }
// A Vector2 on the right widens with z = 0, so a.z keeps its value.
constexpr Vector3& operator+=(Vector3& a, Vector3 b) { return a = a + b; }
constexpr Vector3& operator-=(Vector3& a, Vector3 b) { return a = a - b; }
constexpr Vector3& operator*=(Vector3& a, float s) { return a = a * s; }
constexpr Vector3& operator/=(Vector3& a, float s) { return a = a / s; }
// A NaN or infinite component makes the difference NaN, so such a vector is not equal even to
// itself.
constexpr bool operator==(Vector3 a, Vector3 b) { return (a - b).SqrMagnitude() < 1e-10f; }
// Without these, the 2D conversion would silently turn v * v into a 2D product.
Vector3 operator*(Vector3, Vector3) = delete;
// Deleted overloads still take part in overload choice, which is what blocks the 2D fallback.
// Dividing two Vector4 values also lands here through their conversion to Vector3, and is refused
// as well.
Vector3 operator/(Vector3, Vector3) = delete;

// --- Vector4 operators
constexpr Vector4 operator+(Vector4 a, Vector4 b) { return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w}; }
// A Vector4 minus a Vector3 selects the Vector3 operator, since only the Vector4 can convert; w is
// dropped and the result has three components.
constexpr Vector4 operator-(Vector4 a, Vector4 b) { return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w}; }
constexpr Vector4 operator-(Vector4 a) { return {-a.x, -a.y, -a.z, -a.w}; }
constexpr Vector4 operator*(Vector4 a, float s) { return {a.x * s, a.y * s, a.z * s, a.w * s}; }
constexpr Vector4 operator*(float s, Vector4 a) { return a * s; }
constexpr Vector4 operator/(Vector4 a, float s) { return {a.x / s, a.y / s, a.z / s, a.w / s}; }
constexpr Vector4& operator+=(Vector4& a, Vector4 b) { return a = a + b; }
constexpr Vector4& operator-=(Vector4& a, Vector4 b) { return a = a - b; }
constexpr Vector4& operator*=(Vector4& a, float s) { return a = a * s; }
constexpr bool operator==(Vector4 a, Vector4 b) { return (a - b).SqrMagnitude() < 1e-10f; }

}  // namespace hm
