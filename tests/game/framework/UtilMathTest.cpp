#include <gtest/gtest.h>

#include <cmath>

#include "game/framework/util/HUtilEasing.h"
#include "game/framework/util/MathfEx.h"
#include "game/framework/util/SinCosTable.h"

namespace {

using GFramework::MathfEx;
using GFramework::SinCosTable;
using hm::Vector3;

TEST(UtilSinCosTable, IndexTruncatesTowardZeroAndWraps) {
  const std::pair<float, std::size_t> cases[] = {
      {-0.0001f, 0}, {-0.01f, 3595}, {7.0f, 410}, {0.0f, 0}, {-7.0f, 3190}};
  for (const auto& [angle, index] : cases) EXPECT_EQ(SinCosTable::IndexOf(angle), index) << angle;
  EXPECT_LT(SinCosTable::IndexOf(1e30f), SinCosTable::TABLE_SIZE);  // huge angles stay in the table
  EXPECT_EQ(SinCosTable::IndexOf(std::nanf("")), 0u);
  EXPECT_EQ(SinCosTable::Cos(0.0f), 1.0f);
  EXPECT_NEAR(SinCosTable::Sin(7.0f), std::sin(410 * 0.0017453294f), 1e-4f);
  EXPECT_NEAR(SinCosTable::Cos(-0.01f), std::cos(-5 * 0.0017453294f), 1e-4f);
}

TEST(UtilMathfEx, ApproxIsStrict) {
  EXPECT_FALSE(MathfEx::Approx(1.0f, 1.0f, 0.0f));
  EXPECT_TRUE(MathfEx::Approx(1.0f, 1.05f, 0.1f));
  EXPECT_FALSE(MathfEx::Approx(Vector3{0, 0, 0}, Vector3{3, 4, 0}, 5.0f));
  EXPECT_TRUE(MathfEx::Approx(Vector3{0, 0, 0}, Vector3{3, 4, 0}, 5.01f));
}

TEST(UtilMathfEx, PointToSegmentReportsNearestPart) {
  struct Case {
    Vector3 p, a, b;
    float sqr;
    int code;
  };
  const Case cases[] = {
      {{-1, 1, 0}, {0, 0, 0}, {4, 0, 0}, 2.0f, MathfEx::AT_START},
      {{6, 0, 0}, {0, 0, 0}, {4, 0, 0}, 4.0f, MathfEx::AT_END},
      {{2, 3, 0}, {0, 0, 0}, {4, 0, 0}, 9.0f, MathfEx::IN_BETWEEN},
      {{1, 1, 1}, {0, 0, 0}, {0, 0, 0}, 3.0f, MathfEx::AT_START},  // degenerate segment
  };
  for (const auto& c : cases) {
    int code = 0;
    EXPECT_FLOAT_EQ(MathfEx::SqrDistancePointToSegment(c.p, c.a, c.b, code), c.sqr);
    EXPECT_EQ(code, c.code);
  }
}

TEST(UtilMathfEx, SegmentToSegment) {
  Vector3 np, nq;
  // Crossing at right angles, one unit apart in z.
  EXPECT_FLOAT_EQ(MathfEx::SqrDistanceSegmentToSegment({-1, 0, 0}, {1, 0, 0}, {0, -1, 1}, {0, 1, 1}, np, nq), 1.0f);
  EXPECT_TRUE(np == (Vector3{0, 0, 0}));
  EXPECT_TRUE(nq == (Vector3{0, 0, 1}));
  // Parallel, offset along their line: the nearest points are the facing ends.
  EXPECT_FLOAT_EQ(MathfEx::SqrDistanceSegmentToSegment({0, 0, 0}, {1, 0, 0}, {3, 2, 0}, {5, 2, 0}, np, nq), 8.0f);
  EXPECT_TRUE(nq == (Vector3{3, 2, 0}));
  // The second segment's end beyond the first: clamps to p1.
  EXPECT_FLOAT_EQ(MathfEx::SqrDistanceSegmentToSegment({0, 0, 0}, {1, 0, 0}, {3, -1, 0}, {3, 1, 0}, np, nq), 4.0f);
  EXPECT_TRUE(np == (Vector3{1, 0, 0}));
  // Two points.
  EXPECT_FLOAT_EQ(MathfEx::SqrDistanceSegmentToSegment({0, 0, 0}, {0, 0, 0}, {0, 3, 0}, {0, 3, 0}, np, nq), 9.0f);
}

TEST(UtilEasing, EndPointsAndPingPongs) {
  const std::pair<float, float> quadPingPong[] = {{0.0f, 0.0f}, {0.25f, 0.5f}, {0.5f, 1.0f}, {0.75f, 0.5f}, {1.0f, 0.0f}};
  for (const auto& [t, v] : quadPingPong) EXPECT_FLOAT_EQ(HUtil::easeInOutQuadPingPong(t), v) << t;

  const float b = 2.0f, c = 8.0f, d = 4.0f;
  EXPECT_FLOAT_EQ(HUtil::easeOutQuad(d, b, c, d), b + c);
  EXPECT_FLOAT_EQ(HUtil::easeInExpo(d, b, c, d), b + c);
  EXPECT_FLOAT_EQ(HUtil::easeInExpo(0, b, c, d), b + c / 1024);
  EXPECT_FLOAT_EQ(HUtil::easeOutCubic(d, b, c, d), b + c);
  EXPECT_FLOAT_EQ(HUtil::easeInOutQuad(d, b, c, d), b + c);
  EXPECT_FLOAT_EQ(HUtil::easeOutInQuad(d / 2, b, c, d), b + c / 2);
  EXPECT_FLOAT_EQ(HUtil::easeInOutSinePingPong(d / 2, b, c, d), b + c / 2);
  EXPECT_NEAR(HUtil::easeInOutSinePingPong(d, b, c, d), b, 1e-5f);
  EXPECT_NEAR(HUtil::ElasticEaseOut(1.0f), 1.0f, 1e-3f);
  EXPECT_NEAR(HUtil::SineEaseIn(0.0f), 0.0f, 1e-6f);
}

}  // namespace
