/*
 * Computes easing curves as pure functions that keep no state between calls. None of them clamps
 * its input, so the caller keeps time or progress in range, and a duration must not be zero
 * because it is a divisor.
 */
#include "game/framework/util/HUtilEasing.h"

#include <cmath>

namespace HUtil {

float SineEaseIn(float p) { return std::sin((p - 1.0f) * HALFPI) + 1.0f; }

float SineEaseOut(float p) { return std::sin(p * HALFPI); }

float easeInQuad(float t, float b, float c, float d) {
  t /= d;
  return c * t * t + b;
}

float easeOutQuad(float t, float b, float c, float d) {
  t /= d;
  return -c * t * (t - 2.0f) + b;
}

// The halves meet at b + c/2: u = 1 reaches it in the first formula and v = 0 in the second, so
// the curve pauses there without a jump.
float easeOutInQuad(float t, float b, float c, float d) {
  const float u = t / (d / 2.0f);
  if (u < 1.0f) return -(c / 2.0f) * u * (u - 2.0f) + b;
  const float v = u - 1.0f;
  return (c / 2.0f) * (v * v + 1.0f) + b;
}

float easeInOutQuad(float t, float b, float c, float d) {
  const float u = t / (d / 2.0f);
  if (u < 1.0f) return (c / 2.0f) * u * u + b;
  return -(c / 2.0f) * ((u - 1.0f) * (u - 3.0f) - 1.0f) + b;
}

float easeInExpo(float t, float b, float c, float d) { return c * std::pow(2.0f, 10.0f * (t / d - 1.0f)) + b; }

// At p = 0 the sine is -1 and the power 1, which cancels the added 1; on the way to 1 the result
// swings past it.
float ElasticEaseOut(float p) {
  return std::sin(-13.0f * HALFPI * (p + 1.0f)) * std::pow(2.0f, -10.0f * p) + 1.0f;
}

float easeInCubic(float t, float b, float c, float d) {
  t /= d;
  return c * t * t * t + b;
}

float easeOutCubic(float t, float b, float c, float d) {
  t = t / d - 1.0f;
  return c * (t * t * t + 1.0f) + b;
}

float easeInCubic(float p) { return p * p * p; }

float easeInOutSinePingPong(float t, float b, float c, float d) {
  const float half = d / 2.0f;
  const float u = t < half ? t : d - t;
  return -(c / 2.0f) * (std::cos(u * HALFPI / half) - 1.0f) + b;
}

// The fold makes both sides mirror images: t = 0.25 and t = 0.75 both give u = 0.5 and the result
// 0.5.
float easeInOutQuadPingPong(float t) {
  const float u = t < 0.5f ? 2.0f * t : 2.0f * (1.0f - t);
  return u < 0.5f ? 2.0f * u * u : u * (4.0f - 2.0f * u) - 1.0f;
}

}  // namespace HUtil
