#pragma once
// The HUD's small rules that need no scene: texts, clocks, radar colours and angles, view presets,
// pop-up digits and damage spread. Kept apart so every rule can be checked on its own.
#include <array>
#include <cstdint>
#include <string>

#include "engine/core/math/Vector.h"

namespace VIrizuzu::HudRules {

// "<color=#e1e1e1>7</color><color=#9b9b9b>/30</color>".
std::string AmmoText(int32_t loaded, int32_t clip);

// The magazine's share left, or none when the clip size is 0 or less (no highlight, no event).
struct AmmoRatio {
  bool valid = false;
  bool belowHalf = false;
  bool belowFifth = false;
};
AmmoRatio RatioOf(int32_t loaded, int32_t clip);

// Minutes and seconds of the whole seconds left: "04:07", "00:09"; three-digit minutes past 599 s.
std::string WorldOpsClock(float secondsLeft);

// The endless bonus wave a wave previews: itself on a multiple of 5, else the next one.
int32_t NextBonusWave(int32_t wave);

// Scanning text's per cent: the value x 100 rounded half to even.
int32_t PercentHalfEven(float value);

// Digits of |value mod 10000|: thousands, hundreds, tens, units.
std::array<int32_t, 4> PopupDigits(int32_t value);

// The figure a damage number shows for a spread draw r in -10..9.
int32_t DamageWithSpread(int32_t damage, int32_t r);

// A radar marker's colour and turn for an object at `local` (the player's frame, normalised) and
// distance `distance`. Straight behind or at the player the angle is undefined: `lastAngle` stays.
struct RadarLook {
  bool hidden = false;  // beyond the cut-off
  float red = 1.0f, greenBlue = 0.0f, alpha = 0.0f;
  float angle = 0.0f;  // degrees about the screen axis
};
inline constexpr float kRadarCutOff = 500.0f;
inline constexpr float kRadarMinDistance = 2.5f;
RadarLook Radar(hm::Vector3 local, float distance, float lastAngle, float minDistance = kRadarMinDistance);

// The 360-degree scene's next preset to the left of `yaw` (degrees 0..360); sets entry 0 to 0.
int32_t GetIndexForLeftRotate(std::array<int32_t, 4>& presets, float yaw);
// The next preset to the right: entry 0 becomes 360.
int32_t GetIndexForRightRotate(std::array<int32_t, 4>& presets, float yaw);
// Where the two- or three-way switch turns a player at yaw `a` (degrees); nan: stays.
float SwitchTarget(float a, float left, float middle, float right);

// How many waiting head-shot pop-ups a queue may hold.
inline constexpr int32_t kHeadShotQueueCap = 5;
inline constexpr float kPopupGapSeconds = 0.04f;

}  // namespace VIrizuzu::HudRules
