#pragma once
// Single-precision scalar helpers with the semantics the game's formulas were written against:
// degrees for angles, clamped lerps, banker's rounding, Sign(0) == 1.
#include <cmath>
#include <cstdint>
#include <limits>

namespace hm::Mathf {

inline constexpr float PI = 3.14159265358979f;
inline constexpr float Deg2Rad = PI / 180.0f;
inline constexpr float Rad2Deg = 180.0f / PI;
// Smallest positive float (denormal); used as "non-zero" in comparisons.
inline constexpr float Epsilon = std::numeric_limits<float>::denorm_min();
inline constexpr float Infinity = std::numeric_limits<float>::infinity();
inline constexpr float NegativeInfinity = -std::numeric_limits<float>::infinity();

inline float Abs(float v) { return std::fabs(v); }
inline int Abs(int v) { return v < 0 ? static_cast<int>(0u - static_cast<unsigned>(v)) : v; }
constexpr float Min(float a, float b) { return a < b ? a : b; }
constexpr float Max(float a, float b) { return a > b ? a : b; }
constexpr int Min(int a, int b) { return a < b ? a : b; }
constexpr int Max(int a, int b) { return a > b ? a : b; }

constexpr float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
constexpr int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }
constexpr float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }

inline float Sqrt(float v) { return std::sqrt(v); }
inline float Pow(float v, float p) { return std::pow(v, p); }
inline float Exp(float v) { return std::exp(v); }
inline float Log(float v) { return std::log(v); }
inline float Log(float v, float base) { return std::log(v) / std::log(base); }
inline float Log10(float v) { return std::log10(v); }
inline float Sin(float r) { return std::sin(r); }
inline float Cos(float r) { return std::cos(r); }
inline float Tan(float r) { return std::tan(r); }
inline float Asin(float v) { return std::asin(v); }
inline float Acos(float v) { return std::acos(v); }
inline float Atan(float v) { return std::atan(v); }
inline float Atan2(float y, float x) { return std::atan2(y, x); }
inline float Floor(float v) { return std::floor(v); }
inline float Ceil(float v) { return std::ceil(v); }

// 1 for zero and positive values, -1 for negative ones.
constexpr float Sign(float v) { return v >= 0.0f ? 1.0f : -1.0f; }

// Float to int conversions saturate at the int range (NaN gives 0) instead of overflowing.
int SaturateToInt(double v);
// Halves go to the even neighbour: Round(0.5) == 0, Round(1.5) == 2, Round(-2.5) == -2.
float Round(float v);
int RoundToInt(float v);
int FloorToInt(float v);
int CeilToInt(float v);

constexpr float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
constexpr float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
// Where value lies between a and b, clamped to 0..1; 0 when a == b.
constexpr float InverseLerp(float a, float b, float value) {
  return a != b ? Clamp01((value - a) / (b - a)) : 0.0f;
}

// t wrapped into [0, length).
float Repeat(float t, float length);
// t bounced between 0 and length.
float PingPong(float t, float length);
// Shortest signed difference target - current in degrees, in (-180, 180].
float DeltaAngle(float current, float target);
float LerpAngle(float a, float b, float t);
float MoveTowards(float current, float target, float maxDelta);
float MoveTowardsAngle(float current, float target, float maxDelta);
float SmoothStep(float from, float to, float t);
// Critically damped approach to target; velocity is carried between calls by the caller.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed = Infinity);
// Relative comparison for floats that went through arithmetic.
bool Approximately(float a, float b);

// Smallest power of two >= value (0 for value <= 0, saturating at 2^30).
int NextPowerOfTwo(int value);
int ClosestPowerOfTwo(int value);
// Like the engine the game was designed on, 0 counts as a power of two.
constexpr bool IsPowerOfTwo(int value) {
  const auto u = static_cast<std::uint32_t>(value);
  return (u & (u - 1u)) == 0u;
}

// sRGB transfer functions for one channel.
float GammaToLinearSpace(float v);
float LinearToGammaSpace(float v);

}  // namespace hm::Mathf
