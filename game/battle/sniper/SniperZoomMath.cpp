/*
 * Turns the rifle's zoom slider into a field of view, a printed magnification and a divisor for
 * the look sensitivity, keeping no state between calls.
 */
#include "game/battle/sniper/SniperZoomMath.h"

#include <algorithm>
#include <cfenv>
#include <cmath>

namespace VIrizuzu::SniperZoomMath {

float TargetFieldOfView(float slider) { return 45.0f - 42.0f * std::min(slider, 1.0f); }

float StepFieldOfView(float current, float target, float deltaTime, bool& reached) {
  reached = false;
  if (target > current) {
    current += 3.0f + 10.0f * deltaTime;
    if (current >= target) reached = true;
  } else if (target < current) {
    current -= 10.0f + 100.0f * deltaTime;
    if (current <= target) reached = true;
  }
  return reached ? target : current;
}

std::string ZoomSideLabel(float slider) {
  const double m = slider < 0.0f ? 1.0 : 1.0 + 8.0 * std::min(static_cast<double>(slider), 1.0);
  // The default rounding mode of the floating point unit rounds halves to the even digit.
  const int saved = std::fegetround();
  std::fesetround(FE_TONEAREST);
  // Scaling by ten first puts the rounding on the first decimal: a slider of 0.03125 gives 1.25,
  // then 12.5, then 12, so "1.2X".
  const auto tenths = static_cast<long>(std::nearbyint(m * 10.0));
  std::fesetround(saved);
  std::string text = std::to_string(tenths / 10);
  if (tenths % 10 != 0) text += "." + std::to_string(tenths % 10);
  return text + "X";
}

float SensitivityDivisor(float slider, bool longStreetScene) {
  float z = slider < 0.0f ? 1.0f : 1.0f + 13.0f * std::clamp(slider, 0.0f, 1.0f);
  if (longStreetScene) {
    // The else keeps a lowered value from being lowered twice: 12 becomes 5 and stays 5, not 2.
    if (z > 6.0f && z <= 12.0f) z -= 7.0f;
    else if (z > 4.0f && z <= 6.0f) z -= 3.0f;
  }
  // Values up to 4, even those the subtraction took below zero, divide by 1.
  return z <= 4.0f ? 1.0f : z;
}

}  // namespace VIrizuzu::SniperZoomMath
