/*
 * Computes the HUD's texts, ratios, radar looks and turn targets from plain arguments. Nothing is
 * remembered between calls, so a caller passes in what must persist, such as a marker's last
 * angle. The two preset searches also write entry 0 of the caller's array.
 */
#include "game/battle/hud/HudRules.h"

#include <cmath>
#include <limits>

namespace VIrizuzu::HudRules {

std::string AmmoText(int32_t loaded, int32_t clip) {
  return "<color=#e1e1e1>" + std::to_string(loaded) + "</color><color=#9b9b9b>/" + std::to_string(clip) + "</color>";
}

AmmoRatio RatioOf(int32_t loaded, int32_t clip) {
  AmmoRatio r;
  if (clip <= 0) return r;
  const float ratio = static_cast<float>(loaded) / static_cast<float>(clip);
  r.valid = true;
  // Both limits are strict: 15 of 30 is not yet below half, while 5 of 30 sets both flags.
  r.belowHalf = ratio < 0.5f;
  r.belowFifth = ratio < 0.2f;
  return r;
}

namespace {
std::string TwoDigits(int32_t v, bool pad) { return (pad ? "0" : "") + std::to_string(v); }
}  // namespace

std::string WorldOpsClock(float secondsLeft) {
  const auto s = static_cast<int32_t>(secondsLeft);  // toward zero
  const int32_t minutes = s / 60;
  const int32_t seconds = s % 60;
  // 247 s gives 4 and 7, both padded: "04:07". From 600 s the minutes have two digits of their
  // own: "10:00".
  return TwoDigits(minutes, s <= 599) + ":" + TwoDigits(seconds, seconds <= 9);
}

int32_t NextBonusWave(int32_t wave) {
  if (wave % 5 == 0) return wave;
  return (wave / 5 + 1) * 5;
}

int32_t PercentHalfEven(float value) {
  // The default rounding mode rounds halves to the even neighbour.
  return static_cast<int32_t>(std::nearbyint(value * 100.0f));
}

std::array<int32_t, 4> PopupDigits(int32_t value) {
  // The remainder is taken before the sign is dropped, so even the lowest int32 can be negated
  // without overflow. 12345 gives 2, 3, 4, 5.
  int32_t n = value % 10000;
  if (n < 0) n = -n;
  return {n / 1000, n / 100 % 10, n / 10 % 10, n % 10};
}

int32_t DamageWithSpread(int32_t damage, int32_t r) {
  // The cast cuts toward zero: 55 with r = -10 gives -5.5, then -5, so 50 is shown.
  const auto v = static_cast<int32_t>(static_cast<float>(damage) * static_cast<float>(r) / 100.0f);
  return damage + v;
}

RadarLook Radar(hm::Vector3 local, float distance, float lastAngle, float minDistance) {
  RadarLook look;
  look.angle = lastAngle;
  if (distance > kRadarCutOff) {
    look.hidden = true;
    return look;
  }
  // At distance 10 with a minimum of 2.5, k is 0.25: green and blue 0.55, alpha 0.95.
  const float k = distance > 0.0f ? minDistance / distance : std::numeric_limits<float>::max();
  look.red = 1.0f;
  look.greenBlue = 0.8f - k;
  look.alpha = 0.7f + k;
  const float planar = std::sqrt(local.x * local.x + local.y * local.y);
  // Straight behind or on the player: no direction to show, the marker keeps its turn.
  if (!(planar > 1e-6f)) return look;
  // The arcsine only yields 0 to 90 degrees, so the signs of x and y pick the quadrant. For (1, 0)
  // a is 90 and the angle 270.
  const float a = std::asin(std::fabs(local.x) / planar) * 57.29578f;
  if (local.x < 0.0f) look.angle = local.y > 0.0f ? a : 180.0f - a;
  else look.angle = local.y > 0.0f ? -a : a + 180.0f;
  return look;
}

int32_t GetIndexForLeftRotate(std::array<int32_t, 4>& presets, float yaw) {
  presets[0] = 0;
  // The 15 degrees let a player just past a preset go on to the one before. With 0, 90, 180, 270,
  // yaw 100 searches below 85 and finds 0; yaw 10 wraps to 355 and finds 270.
  int32_t b = static_cast<int32_t>(yaw) - 15;
  if (b < 1) b += 360;
  int32_t best = -1;
  for (int32_t i = 0; i < static_cast<int32_t>(presets.size()); ++i) {
    if (presets[static_cast<std::size_t>(i)] < b && (best < 0 || presets[static_cast<std::size_t>(i)] > presets[static_cast<std::size_t>(best)])) {
      best = i;
    }
  }
  return best < 0 ? 0 : best;
}

int32_t GetIndexForRightRotate(std::array<int32_t, 4>& presets, float yaw) {
  presets[0] = 360;
  // No margin on this side: with 360, 90, 180, 270, yaw 100 finds 180 and yaw 300 finds entry 0.
  int32_t current = static_cast<int32_t>(yaw);
  if (current >= 360) current -= 360;
  int32_t best = -1;
  for (int32_t i = 0; i < static_cast<int32_t>(presets.size()); ++i) {
    if (presets[static_cast<std::size_t>(i)] > current && (best < 0 || presets[static_cast<std::size_t>(i)] < presets[static_cast<std::size_t>(best)])) {
      best = i;
    }
  }
  return best < 0 ? 0 : best;
}

float SwitchTarget(float a, float left, float middle, float right) {
  // A right end past 360 wraps through zero, so small yaws are lifted onto the same scale. With
  // 180, 270, 450, yaw 10 becomes 370 and turns to 180; unlifted it would turn to 450.
  if (right >= 360.0f && a < right - 360.0f) a += 360.0f;
  if (a > middle) return left;
  if (a < middle) return right;
  return std::numeric_limits<float>::quiet_NaN();
}

}  // namespace VIrizuzu::HudRules
