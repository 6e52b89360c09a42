/*
 * Scalar maths for rounding, wrapping, angles, easing and powers of two. The angle functions all
 * rest on Repeat, which folds a difference into one turn, and the float to int conversions all end
 * in SaturateToInt. Nothing is stored here: the velocity of SmoothDamp belongs to the caller and
 * must be passed back in on the next call.
 */
#include "engine/core/math/Mathf.h"

namespace hm::Mathf {

// Takes a double because that holds both int limits exactly, while a float would round 2147483647
// up to 2147483648.
int SaturateToInt(double v) {
  if (std::isnan(v)) return 0;
  if (v <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
  if (v >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
  return static_cast<int>(v);
}

// The default floating-point environment rounds to nearest, ties to even.
float Round(float v) { return std::nearbyint(v); }
int RoundToInt(float v) { return SaturateToInt(std::nearbyint(static_cast<double>(v))); }
int FloorToInt(float v) { return SaturateToInt(std::floor(static_cast<double>(v))); }
int CeilToInt(float v) { return SaturateToInt(std::ceil(static_cast<double>(v))); }

float Repeat(float t, float length) {
  // floor makes negative t wrap upwards: Repeat(-30, 360) is -30 + 360 = 330.
  return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}

float PingPong(float t, float length) {
  t = Repeat(t, length * 2.0f);
  return length - std::fabs(t - length);
}

float DeltaAngle(float current, float target) {
  // From 350 to 10 the difference -340 wraps to 20; from 10 to 350 it is 340, then -20.
  float delta = Repeat(target - current, 360.0f);
  if (delta > 180.0f) delta -= 360.0f;
  return delta;
}

float LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }

float MoveTowards(float current, float target, float maxDelta) {
  if (std::fabs(target - current) <= maxDelta) return target;
  return current + Sign(target - current) * maxDelta;
}

float MoveTowardsAngle(float current, float target, float maxDelta) {
  const float delta = DeltaAngle(current, target);
  // Within reach the target is returned as given, so the result can differ from current by whole
  // turns.
  if (-maxDelta < delta && delta < maxDelta) return target;
  return MoveTowards(current, current + delta, maxDelta);
}

float SmoothStep(float from, float to, float t) {
  t = Clamp01(t);
  t = -2.0f * t * t * t + 3.0f * t * t;
  return to * t + from * (1.0f - t);
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed) {
  if (!(deltaTime > 0.0f)) return current;  // a paused frame moves nothing (and divides by nothing)
  smoothTime = Max(0.0001f, smoothTime);
  const float omega = 2.0f / smoothTime;
  const float x = omega * deltaTime;
  // Approximates exp(-x) without calling exp.
  const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  // Limiting the distance chased is what holds the speed to about maxSpeed.
  const float maxChange = maxSpeed * smoothTime;
  const float change = Clamp(current - target, -maxChange, maxChange);
  const float originalTo = target;
  target = current - change;
  const float temp = (velocity + omega * change) * deltaTime;
  velocity = (velocity - omega * temp) * decay;
  float output = target + (change + temp) * decay;
  if ((originalTo - current > 0.0f) == (output > originalTo)) {  // never overshoot
    output = originalTo;
    velocity = (output - originalTo) / deltaTime;
  }
  return output;
}

bool Approximately(float a, float b) {
  // The tolerance grows with the larger value, about 1 near a million; the second term keeps it
  // above zero when both are 0.
  return std::fabs(b - a) < Max(1e-6f * Max(std::fabs(a), std::fabs(b)), Epsilon * 8.0f);
}

int NextPowerOfTwo(int value) {
  if (value <= 0) return 0;
  // Doubling past 2^30 would overflow int.
  if (value > (1 << 30)) return 1 << 30;
  int p = 1;
  while (p < value) p <<= 1;
  return p;
}

int ClosestPowerOfTwo(int value) {
  const int next = NextPowerOfTwo(value);
  if (next <= 1) return next;
  const int prev = next >> 1;
  // A tie goes up: 6 is 2 away from both 4 and 8 and gives 8.
  return (value - prev) < (next - value) ? prev : next;
}

float GammaToLinearSpace(float v) {
  if (v <= 0.04045f) return v / 12.92f;
  return std::pow((v + 0.055f) / 1.055f, 2.4f);
}

float LinearToGammaSpace(float v) {
  if (v <= 0.0f) return 0.0f;
  if (v <= 0.0031308f) return v * 12.92f;
  return 1.055f * std::pow(v, 1.0f / 2.4f) - 0.055f;
}

}  // namespace hm::Mathf
