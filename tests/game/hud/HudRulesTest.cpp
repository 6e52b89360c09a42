// The HUD's scene-free rules: clocks, wave previews, rounding, pop-up digits, damage spread,
// the magazine ratio, radar colours and turns, and the view presets of the direction switch.
#include <gtest/gtest.h>

#include <cmath>

#include "game/battle/hud/HudRules.h"

namespace VIrizuzu {
namespace {

using namespace HudRules;

// Checks the HUD's calculations by calling them directly with literal inputs, without a world or
// harness. Most tests compare results with small tables or with values on either side of a limit.
// The functions get what they need as arguments, including earlier state such as the radar's last
// angle. The preset switch also writes to the array it is given, so the order of calls matters in
// its test.
TEST(HudRulesTest, WorldOpsClockPadsMinutesAndSeconds) {
  // Fractions of a second are dropped, not rounded: 599.9 gives 09:59. Minutes are padded to two
  // digits but may grow to three, as 6000 s shows.
  const struct {
    float seconds;
    const char* text;
  } cases[] = {{247.0f, "04:07"}, {61.9f, "01:01"}, {9.5f, "00:09"}, {599.9f, "09:59"},
               {600.0f, "10:00"}, {6000.0f, "100:00"}, {0.4f, "00:00"}, {70.0f, "01:10"}};
  for (const auto& c : cases) EXPECT_EQ(WorldOpsClock(c.seconds), c.text) << c.seconds;
}

TEST(HudRulesTest, BonusWavePreviewAndScanningPercent) {
  // The preview is the next multiple of five, and a wave that is already one stays: 7 gives 10, 10
  // gives 10.
  const int waves[][2] = {{7, 10}, {10, 10}, {1, 5}, {48, 50}, {45, 45}};
  for (const auto& w : waves) EXPECT_EQ(NextBonusWave(w[0]), w[1]) << w[0];
  EXPECT_EQ(PercentHalfEven(0.125f), 12);  // 12.5 to the even neighbour
  EXPECT_EQ(PercentHalfEven(0.375f), 38);  // 37.5 to the even neighbour
  EXPECT_EQ(PercentHalfEven(1.0f), 100);
  EXPECT_EQ(PercentHalfEven(0.0f), 0);
}

// Thousands come first and higher digits fall away: 12345 leaves 2, 3, 4, 5. The magnitude of
// INT32_MIN, 2147483648, does not fit in an int32_t, so a plain negation would overflow.
TEST(HudRulesTest, PopupDigitsAreOfTheMagnitudeBelowTenThousand) {
  const struct {
    int value;
    std::array<int32_t, 4> digits;
  } cases[] = {{10, {0, 0, 1, 0}}, {0, {0, 0, 0, 0}}, {9999, {9, 9, 9, 9}}, {12345, {2, 3, 4, 5}},
               {-12345, {2, 3, 4, 5}}, {-7, {0, 0, 0, 7}}, {INT32_MIN, {3, 6, 4, 8}}};
  for (const auto& c : cases) EXPECT_EQ(PopupDigits(c.value), c.digits) << c.value;
}

TEST(HudRulesTest, DamageSpreadStaysWithinTenPerCentBelowAndNineAbove) {
  // Ten per cent of 1234 is 123.4, cut to 123; nine per cent is 111.06, cut to 111.
  EXPECT_EQ(DamageWithSpread(1234, -10), 1234 - 123);
  EXPECT_EQ(DamageWithSpread(1234, 9), 1234 + 111);
  EXPECT_EQ(DamageWithSpread(1234, 0), 1234);
  EXPECT_EQ(DamageWithSpread(5, -10), 5);  // truncated toward zero
}

TEST(HudRulesTest, MagazineRatioNeedsAClip) {
  EXPECT_FALSE(RatioOf(0, 0).valid);
  EXPECT_FALSE(RatioOf(3, -1).valid);
  // Both limits are strict: 4 of 10 is below half, 5 of 10 is not.
  const AmmoRatio forty = RatioOf(4, 10);
  EXPECT_TRUE(forty.valid && forty.belowHalf && !forty.belowFifth);
  EXPECT_TRUE(RatioOf(1, 10).belowFifth);
  EXPECT_FALSE(RatioOf(5, 10).belowHalf);
  EXPECT_EQ(AmmoText(7, 30), "<color=#e1e1e1>7</color><color=#9b9b9b>/30</color>");
}

TEST(HudRulesTest, RadarColourFollowsDistance) {
  const RadarLook near = Radar({1, 0, 0}, 2.5f, 0.0f);
  EXPECT_FLOAT_EQ(near.red, 1.0f);
  // Values outside 0 to 1 are expected as they are, so the result is not clamped.
  EXPECT_NEAR(near.greenBlue, -0.2f, 1e-6f);
  EXPECT_NEAR(near.alpha, 1.7f, 1e-6f);
  const RadarLook far = Radar({1, 0, 0}, 25.0f, 0.0f);
  EXPECT_NEAR(far.greenBlue, 0.7f, 1e-6f);
  EXPECT_NEAR(far.alpha, 0.8f, 1e-6f);
  EXPECT_FALSE(Radar({1, 0, 0}, 500.0f, 0.0f).hidden);
  EXPECT_TRUE(Radar({1, 0, 0}, 500.5f, 0.0f).hidden);
}

TEST(HudRulesTest, RadarTurnsTowardsTheObjectAndKeepsItsTurnWithoutADirection) {
  // Angles run counter-clockwise from straight up, and the lower right gives 225 rather than -135.
  const struct {
    float x, y, angle;
  } cases[] = {{-1, 1, 45}, {-1, -1, 135}, {1, 1, -45}, {1, -1, 225}, {0, 1, -0.0f}, {0, -1, 180}, {-1, 0, 180 - 90}};
  for (const auto& c : cases) {
    const float n = std::sqrt(c.x * c.x + c.y * c.y);
    EXPECT_NEAR(Radar({c.x / n, c.y / n, 0}, 10.0f, 0.0f).angle, c.angle, 1e-3f) << c.x << "," << c.y;
  }
  // On the player's own axis (or its own spot) the direction is 0 / 0: the last turn stays.
  EXPECT_FLOAT_EQ(Radar({0, 0, 0}, 10.0f, 33.0f).angle, 33.0f);
  EXPECT_FALSE(std::isnan(Radar({0, 0, 0}, 0.0f, 12.0f).angle));
}

TEST(HudRulesTest, RailRoadSwitchCyclesThroughThePresets) {
  std::array<int32_t, 4> presets{0, 106, 180, 235};
  float yaw = 0.0f;
  std::vector<int32_t> seen;
  for (int i = 0; i < 4; ++i) {
    // Each yaw feeds the next call; from 0 a left turn wraps round to the last preset, 235.
    yaw = static_cast<float>(presets[static_cast<std::size_t>(GetIndexForLeftRotate(presets, yaw))]);
    seen.push_back(static_cast<int32_t>(yaw));
  }
  EXPECT_EQ(seen, (std::vector<int32_t>{235, 180, 106, 0}));
  EXPECT_EQ(presets[0], 0);
  EXPECT_EQ(presets[static_cast<std::size_t>(GetIndexForRightRotate(presets, 180.0f))], 235);
  // The first preset switches between 0 and 360, the same heading; the right turn to 235 leaves it
  // at 360.
  EXPECT_EQ(presets[0], 360);
}

TEST(HudRulesTest, TwoWaySwitchTurnsAwayFromTheMiddle) {
  EXPECT_FLOAT_EQ(SwitchTarget(100, 60, 90, 120), 60);
  EXPECT_FLOAT_EQ(SwitchTarget(80, 60, 90, 120), 120);
  EXPECT_TRUE(std::isnan(SwitchTarget(90, 60, 90, 120)));
  // A right turn past 360: a small yaw counts as a full turn on.
  EXPECT_FLOAT_EQ(SwitchTarget(10, 300, 340, 380), 300);
}

}  // namespace
}  // namespace VIrizuzu
