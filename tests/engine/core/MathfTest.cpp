/*
 * Checks the scalar helpers at the values where implementations tend to differ: halves, negative
 * input, wrapped angles, equal range ends, infinities and NaN. Tables hold input and expected
 * result side by side, and the input is streamed so that a failing row can be identified.
 * Smoothing is tested over many steps because it keeps its state in the caller's velocity.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

#include "engine/core/math/Mathf.h"

namespace hm {
namespace {

TEST(Mathf, RoundingSendsHalvesToTheEvenNeighbour) {
  struct Case { float in; int out; };
  const Case cases[] = {{0.5f, 0}, {1.5f, 2}, {2.5f, 2}, {3.5f, 4}, {-0.5f, 0}, {-1.5f, -2},
                        {-2.5f, -2}, {0.49f, 0}, {2.51f, 3}, {-3.7f, -4}};
  for (const Case& c : cases) {
    EXPECT_EQ(Mathf::RoundToInt(c.in), c.out) << c.in;
    // Float comparison treats -0 and 0 as equal, so either passes for -0.5.
    EXPECT_EQ(Mathf::Round(c.in), static_cast<float>(c.out)) << c.in;
  }
}

TEST(Mathf, IntConversionsFloorCeilAndSaturate) {
  EXPECT_EQ(Mathf::FloorToInt(-1.2f), -2);
  EXPECT_EQ(Mathf::CeilToInt(-1.8f), -1);
  EXPECT_EQ(Mathf::FloorToInt(2.0f), 2);
  // Converting an out-of-range float to int is undefined in C++, so the limits must be applied
  // before the cast.
  EXPECT_EQ(Mathf::RoundToInt(1e20f), INT_MAX);
  EXPECT_EQ(Mathf::CeilToInt(-1e20f), INT_MIN);
  EXPECT_EQ(Mathf::RoundToInt(std::numeric_limits<float>::quiet_NaN()), 0);
  EXPECT_EQ(Mathf::FloorToInt(Mathf::Infinity), INT_MAX);
}

TEST(Mathf, RepeatPingPongAndDeltaAngle) {
  struct Case { float t, length, repeat, pingPong; };
  // PingPong folds a period of twice the length: 3 with length 2 gives 4 - 3 = 1. Repeat stays
  // non-negative, so -0.5 becomes 1.5.
  const Case wraps[] = {{0, 2, 0, 0},  {1, 2, 1, 1},   {2, 2, 0, 2},      {3, 2, 1, 1},
                        {4, 2, 0, 0},  {5, 2, 1, 1},   {-1, 2, 1, 1},     {-0.5f, 2, 1.5f, 0.5f},
                        {7.5f, 3, 1.5f, 1.5f}};
  for (const Case& c : wraps) {
    EXPECT_FLOAT_EQ(Mathf::Repeat(c.t, c.length), c.repeat) << c.t << " " << c.length;
    EXPECT_FLOAT_EQ(Mathf::PingPong(c.t, c.length), c.pingPong) << c.t << " " << c.length;
  }
  struct Angle { float from, to, delta; };
  // The result lies above -180 and up to 180, so a half turn either way reads as +180.
  const Angle angles[] = {{0, 90, 90},   {0, 270, -90}, {350, 10, 20}, {10, 350, -20},
                          {0, 180, 180}, {0, -180, 180}, {1080, 90, 90}, {-720, -45, -45}};
  for (const Angle& a : angles) EXPECT_FLOAT_EQ(Mathf::DeltaAngle(a.from, a.to), a.delta) << a.from << " " << a.to;
}

TEST(Mathf, AngleInterpolationTakesTheShortWayRound) {
  // The result is not wrapped: 350 + 20 * 0.5 is 360, not 0.
  EXPECT_FLOAT_EQ(Mathf::LerpAngle(350, 10, 0.5f), 360.0f);
  EXPECT_FLOAT_EQ(Mathf::LerpAngle(10, 350, 2.0f), -10.0f);  // t clamped to 1
  EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350, 10, 5), 355.0f);
  // A step larger than the gap returns the target as given, 10 and not 370.
  EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350, 10, 50), 10.0f);
}

TEST(Mathf, LerpsClampAndMoveTowardsStopsAtTarget) {
  EXPECT_FLOAT_EQ(Mathf::Lerp(2, 4, 1.5f), 4.0f);
  EXPECT_FLOAT_EQ(Mathf::LerpUnclamped(2, 4, 1.5f), 5.0f);
  EXPECT_FLOAT_EQ(Mathf::InverseLerp(2, 4, 3), 0.5f);
  EXPECT_FLOAT_EQ(Mathf::InverseLerp(2, 4, 9), 1.0f);
  // Equal ends would divide by zero; the answer is 0.
  EXPECT_FLOAT_EQ(Mathf::InverseLerp(3, 3, 3), 0.0f);
  EXPECT_FLOAT_EQ(Mathf::MoveTowards(0, 10, 3), 3.0f);
  EXPECT_FLOAT_EQ(Mathf::MoveTowards(0, -10, 3), -3.0f);
  EXPECT_FLOAT_EQ(Mathf::MoveTowards(9, 10, 3), 10.0f);
  EXPECT_FLOAT_EQ(Mathf::SmoothStep(0, 10, 0.5f), 5.0f);
  // t * t * (3 - 2t) at 0.25 is 0.0625 * 2.5 = 0.15625, times 10.
  EXPECT_FLOAT_EQ(Mathf::SmoothStep(0, 10, 0.25f), 1.5625f);
}

TEST(Mathf, SignOfZeroIsPositive) {
  EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
  EXPECT_EQ(Mathf::Sign(-0.0f), 1.0f);
  EXPECT_EQ(Mathf::Sign(-3.0f), -1.0f);
}

TEST(Mathf, SmoothDampReachesTargetWithoutOvershoot) {
  float velocity = 0;
  float x = 0;
  for (int i = 0; i < 300; ++i) {
    x = Mathf::SmoothDamp(x, 10, velocity, 0.3f, 1.0f / 60.0f);
    // Checked on every step, since a brief overshoot would be gone by the end.
    ASSERT_LE(x, 10.0f);
  }
  EXPECT_NEAR(x, 10.0f, 1e-3f);
  // A speed cap bounds each step; a zero step changes nothing and keeps the velocity usable.
  velocity = 0;
  // At most 5 units per second for 0.1 s is 0.5, plus room for rounding.
  EXPECT_LE(Mathf::SmoothDamp(0, 100, velocity, 0.1f, 0.1f, 5.0f), 0.5f + 1e-4f);
  const float before = velocity;
  EXPECT_FLOAT_EQ(Mathf::SmoothDamp(3, 3, velocity, 0.1f, 0.0f), 3.0f);
  EXPECT_EQ(velocity, before);
}

TEST(Mathf, ApproximatelyIsRelative) {
  EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
  // The tolerance grows with the values: a gap of 0.5 passes at a million, while 0.001 fails at 1.
  EXPECT_TRUE(Mathf::Approximately(1e6f, 1e6f + 0.5f));
  EXPECT_FALSE(Mathf::Approximately(1.0f, 1.001f));
  EXPECT_TRUE(Mathf::Approximately(0.0f, 0.0f));
}

TEST(Mathf, PowersOfTwo) {
  struct Case { int in, next, closest; };
  // 3 lies midway between 2 and 4 and goes up; 5 is nearer to 4 than to 8. Zero and negatives give
  // 0.
  const Case cases[] = {{0, 0, 0}, {1, 1, 1}, {3, 4, 4}, {4, 4, 4}, {5, 8, 4}, {1000, 1024, 1024}, {-7, 0, 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(Mathf::NextPowerOfTwo(c.in), c.next) << c.in;
    EXPECT_EQ(Mathf::ClosestPowerOfTwo(c.in), c.closest) << c.in;
  }
  // The next power, 2^31, does not fit an int, so the result stops at 2^30.
  EXPECT_EQ(Mathf::NextPowerOfTwo(INT_MAX), 1 << 30);
  EXPECT_TRUE(Mathf::IsPowerOfTwo(64));
  EXPECT_FALSE(Mathf::IsPowerOfTwo(96));
  EXPECT_FALSE(Mathf::IsPowerOfTwo(-4));
}

TEST(Mathf, GammaConversionsInvertEachOther) {
  for (float v : {0.0f, 0.001f, 0.2f, 0.5f, 1.0f}) {
    EXPECT_NEAR(Mathf::LinearToGammaSpace(Mathf::GammaToLinearSpace(v)), v, 1e-5f) << v;
  }
  EXPECT_NEAR(Mathf::GammaToLinearSpace(0.5f), 0.214041f, 1e-5f);
}

}  // namespace
}  // namespace hm
