/*
 * Turns linear progress into eased progress and looks curves up by name. EaseValue clamps the time
 * to 0..1 and picks the formula, handing the longer ones to the helpers; ParseEase searches
 * kNames. A new curve needs both a case in the switch and a row in the table.
 */
#include "engine/tween/Ease.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <utility>

namespace hm {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kBack = 1.70158f;
constexpr float kBackInOut = kBack * 1.525f;

// Four parabolas of equal steepness, shifted so that neighbours meet at 1. For t = 0.5 the second
// applies: t becomes about -0.045, giving 0.015625 + 0.75 = 0.765625.
float OutBounce(float t) {
  constexpr float n = 7.5625f;
  constexpr float d = 2.75f;
  if (t < 1.0f / d) return n * t * t;
  if (t < 2.0f / d) { t -= 1.5f / d; return n * t * t + 0.75f; }
  if (t < 2.5f / d) { t -= 2.25f / d; return n * t * t + 0.9375f; }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}

float InOutExpo(float t) {
  // The ends are pinned because the formula misses them: at t = 0 it would give 2^-10 / 2, about
  // 0.0005.
  if (t <= 0.0f) return 0.0f;
  if (t >= 1.0f) return 1.0f;
  return t < 0.5f ? std::exp2(20.0f * t - 10.0f) / 2.0f : (2.0f - std::exp2(-20.0f * t + 10.0f)) / 2.0f;
}

float InOutBack(float t) {
  const float u = 2.0f * t;
  // Dips below zero before rising: t = 0.25 gives u = 0.5 and about -0.1. Both halves reach 0.5 at
  // the middle.
  if (t < 0.5f) return u * u * ((kBackInOut + 1.0f) * u - kBackInOut) / 2.0f;
  const float v = u - 2.0f;
  return (v * v * ((kBackInOut + 1.0f) * v + kBackInOut) + 2.0f) / 2.0f;
}

// Keep the size equal to the row count: a spare slot would hold an empty name, and ParseEase("")
// would match it.
constexpr std::array<std::pair<std::string_view, Ease>, 19> kNames{{
    {"Linear", Ease::Linear},       {"InQuad", Ease::InQuad},       {"OutQuad", Ease::OutQuad},
    {"InOutQuad", Ease::InOutQuad}, {"InCubic", Ease::InCubic},     {"OutCubic", Ease::OutCubic},
    {"InOutCubic", Ease::InOutCubic}, {"InSine", Ease::InSine},     {"OutSine", Ease::OutSine},
    {"InOutSine", Ease::InOutSine}, {"InExpo", Ease::InExpo},       {"OutExpo", Ease::OutExpo},
    {"InOutExpo", Ease::InOutExpo}, {"InBack", Ease::InBack},       {"OutBack", Ease::OutBack},
    {"InOutBack", Ease::InOutBack}, {"InBounce", Ease::InBounce},   {"OutBounce", Ease::OutBounce},
    {"InOutBounce", Ease::InOutBounce},
}};

}  // namespace

float EaseValue(Ease ease, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  // Runs from -1 to 0, so the Out curves are written as distance from the end.
  const float u = t - 1.0f;
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return t * (2.0f - t);
    case Ease::InOutQuad: return t < 0.5f ? 2.0f * t * t : 1.0f - 2.0f * u * u;
    case Ease::InCubic: return t * t * t;
    case Ease::OutCubic: return u * u * u + 1.0f;
    case Ease::InOutCubic: return t < 0.5f ? 4.0f * t * t * t : 4.0f * u * u * u + 1.0f;
    case Ease::InSine: return 1.0f - std::cos(t * kPi / 2.0f);
    case Ease::OutSine: return std::sin(t * kPi / 2.0f);
    case Ease::InOutSine: return (1.0f - std::cos(kPi * t)) / 2.0f;
    case Ease::InExpo: return t <= 0.0f ? 0.0f : std::exp2(10.0f * u);
    case Ease::OutExpo: return t >= 1.0f ? 1.0f : 1.0f - std::exp2(-10.0f * t);
    case Ease::InOutExpo: return InOutExpo(t);
    case Ease::InBack: return t * t * ((kBack + 1.0f) * t - kBack);
    // Back curves leave 0..1: at t = 0.5 this gives about 1.088, so callers must accept overshoot.
    case Ease::OutBack: return 1.0f + u * u * ((kBack + 1.0f) * u + kBack);
    case Ease::InOutBack: return InOutBack(t);
    case Ease::InBounce: return 1.0f - OutBounce(1.0f - t);
    case Ease::OutBounce: return OutBounce(t);
    case Ease::InOutBounce:
      // Each half is a bounce at double speed and half height: t = 0.25 gives (1 - 0.765625) / 2,
      // about 0.117.
      return t < 0.5f ? (1.0f - OutBounce(1.0f - 2.0f * t)) / 2.0f : (1.0f + OutBounce(2.0f * t - 1.0f)) / 2.0f;
  }
  // Reached only by a value outside the listed cases, which then eases linearly.
  return t;
}

std::optional<Ease> ParseEase(std::string_view name) {
  // The match is exact, including case; an unknown name gives an empty result, leaving the
  // fallback to the caller.
  for (const auto& [n, e] : kNames) {
    if (n == name) return e;
  }
  return std::nullopt;
}

}  // namespace hm
