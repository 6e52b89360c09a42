// Easing functions: endpoints, known midpoints, overshoot, and names.
#include <gtest/gtest.h>

#include <string>

#include "engine/tween/Ease.h"

namespace hm {
namespace {

// Checks that ease names turn into the right curves and that the curves give the right numbers,
// with no world or frame loop involved. Each listed name goes through ParseEase and then
// EaseValue, while the later tests hand enum values straight to EaseValue.
constexpr const char* kAllNames[] = {
    "Linear",  "InQuad",  "OutQuad",  "InOutQuad",  "InCubic",  "OutCubic",  "InOutCubic",
    "InSine",  "OutSine", "InOutSine", "InExpo",    "OutExpo",  "InOutExpo", "InBack",
    "OutBack", "InOutBack", "InBounce", "OutBounce", "InOutBounce"};

TEST(Ease, EveryEaseRunsFromZeroToOneAndClampsOutside) {
  for (const char* name : kAllNames) {
    SCOPED_TRACE(name);
    const auto ease = ParseEase(name);
    ASSERT_TRUE(ease.has_value());
    EXPECT_NEAR(EaseValue(*ease, 0.0f), 0.0f, 1e-3f);
    EXPECT_NEAR(EaseValue(*ease, 1.0f), 1.0f, 1e-3f);
    // Time outside 0..1 must read as the nearer end, so -2 gives the value at 0 and 3 the value at
    // 1.
    EXPECT_FLOAT_EQ(EaseValue(*ease, -2.0f), EaseValue(*ease, 0.0f));
    EXPECT_FLOAT_EQ(EaseValue(*ease, 3.0f), EaseValue(*ease, 1.0f));
  }
}

struct Point {
  Ease ease;
  float t;
  float expected;
};

TEST(Ease, KnownPoints) {
  // The in-out kinds mirror around the middle: InOutQuad at 0.25 is 2 * 0.25 * 0.25 = 0.125, and
  // at 0.75 it is 1 - 0.125 = 0.875. InBounce at 0.5 is likewise 1 - 0.765625 from OutBounce.
  const Point points[] = {
      {Ease::Linear, 0.3f, 0.3f},        {Ease::InQuad, 0.5f, 0.25f},      {Ease::OutQuad, 0.5f, 0.75f},
      {Ease::InOutQuad, 0.25f, 0.125f},  {Ease::InOutQuad, 0.75f, 0.875f}, {Ease::InCubic, 0.5f, 0.125f},
      {Ease::OutCubic, 0.5f, 0.875f},    {Ease::InOutCubic, 0.5f, 0.5f},   {Ease::InSine, 0.5f, 0.29289322f},
      {Ease::OutSine, 0.5f, 0.70710677f}, {Ease::InOutSine, 0.5f, 0.5f},   {Ease::InExpo, 0.5f, 0.03125f},
      {Ease::OutExpo, 0.5f, 0.96875f},   {Ease::InOutExpo, 0.5f, 0.5f},    {Ease::OutBounce, 0.5f, 0.765625f},
      {Ease::InBounce, 0.5f, 0.234375f}, {Ease::InOutBounce, 0.5f, 0.5f},  {Ease::InOutBack, 0.5f, 0.5f},
  };
  for (const Point& p : points) {
    EXPECT_NEAR(EaseValue(p.ease, p.t), p.expected, 1e-5f) << static_cast<int>(p.ease) << " at " << p.t;
  }
}

TEST(Ease, BackOvershootsAndBounceStaysInside) {
  EXPECT_LT(EaseValue(Ease::InBack, 0.3f), 0.0f);
  EXPECT_GT(EaseValue(Ease::OutBack, 0.7f), 1.0f);
  for (float t = 0.0f; t <= 1.0f; t += 0.01f) {
    EXPECT_GE(EaseValue(Ease::OutBounce, t), 0.0f);
    EXPECT_LE(EaseValue(Ease::OutBounce, t), 1.0f + 1e-6f);
  }
}

// Lookup is exact: case counts and no prefix is accepted.
TEST(Ease, UnknownNamesAreNone) {
  EXPECT_FALSE(ParseEase("").has_value());
  EXPECT_FALSE(ParseEase("outquad").has_value());
  EXPECT_FALSE(ParseEase("EaseOutQuad").has_value());
}

}  // namespace
}  // namespace hm
