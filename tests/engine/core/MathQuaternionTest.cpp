/*
 * Pins the rotation conventions: left-handed axes, degrees, and Euler angles applied Z, then X,
 * then Y. Most checks rotate a known axis and look where it lands, which does not depend on the
 * signs of the stored components. Others compare whole quaternions, where q and -q have to count
 * as equal. Degenerate input such as zero vectors and opposite directions has to give a usable
 * rotation.
 */
#include <gtest/gtest.h>

#include "engine/core/math/Quaternion.h"
#include "support/MathExpect.h"

namespace hm {
namespace {

using test::ExpectNear;

TEST(Quaternion, EulerRotatesLeftHandedInZThenXThenYOrder) {
  struct Case { Vector3 euler, in, out; };
  // In {90, 90, 0} X turns forward to down, which Y leaves alone; with Y first the result would be
  // right. In {0, 90, 90} Z turns up to left, then Y turns left to forward.
  const Case cases[] = {
      {{0, 90, 0}, Vector3::Forward(), Vector3::Right()},
      {{0, -90, 0}, Vector3::Forward(), Vector3::Left()},
      {{90, 0, 0}, Vector3::Forward(), Vector3::Down()},
      {{-90, 0, 0}, Vector3::Forward(), Vector3::Up()},
      {{0, 0, 90}, Vector3::Right(), Vector3::Up()},
      {{0, 180, 0}, Vector3::Right(), Vector3::Left()},
      // The order shows when two axes are combined: X before Y, Z before Y.
      {{90, 90, 0}, Vector3::Forward(), Vector3::Down()},
      {{0, 90, 90}, Vector3::Up(), Vector3::Forward()},
      {{90, 0, 90}, Vector3::Right(), Vector3::Forward()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.euler.x << "," << c.euler.y << "," << c.euler.z);
    ExpectNear(Quaternion::Euler(c.euler) * c.in, c.out);
  }
}

TEST(Quaternion, EulerAnglesRoundTripIntoZeroTo360) {
  struct Case { Vector3 in, out; };
  // Angles come back wrapped: 400 becomes 40 and -5 becomes 355.
  const Case cases[] = {{{10, 20, 30}, {10, 20, 30}},    {{-10, 0, 0}, {350, 0, 0}},
                        {{0, -90, 0}, {0, 270, 0}},      {{45, 135, 300}, {45, 135, 300}},
                        {{0, 0, 0}, {0, 0, 0}},          {{30, 400, -5}, {30, 40, 355}}};
  for (const Case& c : cases) {
    const Vector3 e = Quaternion::Euler(c.in).EulerAngles();
    SCOPED_TRACE(testing::Message() << e.x << "," << e.y << "," << e.z);
    ExpectNear(e, c.out, 2e-3f);
    for (int i = 0; i < 3; ++i) {
      EXPECT_GE(e[i], 0.0f);
      // The range is half open, so a full turn has to read as 0.
      EXPECT_LT(e[i], 360.0f);
    }
  }
  // Straight up or down the angles are not unique, but they name the same rotation.
  for (const Vector3 in : {Vector3{90, 30, 20}, Vector3{-90, 10, 0}, Vector3{89.5f, 30, 20},
                           Vector3{-89.9f, 10, 40}, Vector3{270, 0, 45}}) {
    SCOPED_TRACE(testing::Message() << in.x << "," << in.y << "," << in.z);
    EXPECT_EQ(Quaternion::Euler(Quaternion::Euler(in).EulerAngles()), Quaternion::Euler(in));
  }
}

TEST(Quaternion, LookRotationFacesForwardAndKeepsUp) {
  EXPECT_EQ(Quaternion::LookRotation(Vector3::Forward()), Quaternion::Identity());
  EXPECT_EQ(Quaternion::LookRotation(Vector3::Right()), Quaternion::Euler(0, 90, 0));
  // Positive pitch looks down, in line with the Euler cases.
  EXPECT_EQ(Quaternion::LookRotation(Vector3::Down()), Quaternion::Euler(90, 0, 0));
  for (const Vector3 dir : {Vector3{1, 2, 3}, Vector3{-4, 0.5f, -1}, Vector3{0, -1, 5}}) {
    const Quaternion q = Quaternion::LookRotation(dir);
    ExpectNear(q * Vector3::Forward(), dir.Normalized());
    EXPECT_NEAR((q * Vector3::Right()).y, 0.0f, 1e-5f);  // no roll with the world up
  }
  // The up hint is already perpendicular to forward, so it is met exactly.
  ExpectNear(Quaternion::LookRotation(Vector3::Forward(), Vector3::Right()) * Vector3::Up(), Vector3::Right());
}

TEST(Quaternion, LookRotationDegenerateInputs) {
  EXPECT_EQ(Quaternion::LookRotation(Vector3::Zero()), Quaternion::Identity());
  // Looking along up itself: forward still lands on the direction.
  ExpectNear(Quaternion::LookRotation(Vector3::Up()) * Vector3::Forward(), Vector3::Up());
  // The direction need not be of unit length.
  ExpectNear(Quaternion::LookRotation({0, -3, 0}) * Vector3::Forward(), Vector3::Down());
}

TEST(Quaternion, FromToRotationIncludingOppositeDirections) {
  ExpectNear(Quaternion::FromToRotation(Vector3::Forward(), {1, 1, 0}) * Vector3::Forward(),
             Vector3{1, 1, 0}.Normalized());
  // Opposite vectors have a zero cross product, so it cannot supply the axis; a perpendicular one
  // has to be found another way.
  ExpectNear(Quaternion::FromToRotation(Vector3::Forward(), Vector3::Back()) * Vector3::Forward(), Vector3::Back());
  ExpectNear(Quaternion::FromToRotation(Vector3::Right(), Vector3::Left()) * Vector3::Right(), Vector3::Left());
  EXPECT_EQ(Quaternion::FromToRotation(Vector3::Zero(), Vector3::Up()), Quaternion::Identity());
}

TEST(Quaternion, RotateTowardsIsLimitedByTheStep) {
  const Quaternion from = Quaternion::Identity();
  const Quaternion to = Quaternion::Euler(0, 90, 0);
  // The step is in degrees: 30 of the 90 are covered.
  EXPECT_NEAR(Quaternion::Angle(from, Quaternion::RotateTowards(from, to, 30)), 30.0f, 1e-2f);
  EXPECT_EQ(Quaternion::RotateTowards(from, to, 200), to);  // never past the target
  EXPECT_EQ(Quaternion::RotateTowards(from, to, 0), from);
  // With no arc left, the result must still be the target and not a division by zero.
  EXPECT_EQ(Quaternion::RotateTowards(to, to, 5), to);
}

TEST(Quaternion, AngleSlerpAndLerpTakeTheShortArc) {
  const Quaternion a = Quaternion::Euler(0, 90, 0);
  EXPECT_NEAR(Quaternion::Angle(Quaternion::Identity(), a), 90.0f, 1e-3f);
  // Negating all four components gives the same rotation.
  const Quaternion negated{-a.x, -a.y, -a.z, -a.w};
  EXPECT_EQ(a, negated);
  EXPECT_NEAR(Quaternion::Angle(a, negated), 0.0f, 1e-3f);
  EXPECT_EQ(Quaternion::Slerp(Quaternion::Identity(), a, 0.5f), Quaternion::Euler(0, 45, 0));
  // The sign has to be flipped before blending. Otherwise the path would run 270 degrees the other
  // way and its middle would be -135 instead of 45.
  EXPECT_EQ(Quaternion::Slerp(Quaternion::Identity(), negated, 0.5f), Quaternion::Euler(0, 45, 0));
  EXPECT_EQ(Quaternion::Lerp(Quaternion::Identity(), negated, 0.5f), Quaternion::Euler(0, 45, 0));
  EXPECT_EQ(Quaternion::Slerp(Quaternion::Identity(), a, 3.0f), a);  // clamped
  // Twice the 40 degree arc; the clamped form would stop at 40.
  EXPECT_EQ(Quaternion::SlerpUnclamped(Quaternion::Identity(), Quaternion::Euler(0, 40, 0), 2.0f),
            Quaternion::Euler(0, 80, 0));
}

TEST(Quaternion, ProductsComposeAndInverseUndoes) {
  const Quaternion a = Quaternion::Euler(10, 50, -30);
  const Quaternion b = Quaternion::Euler(-70, 5, 120);
  const Vector3 v{1, -2, 3};
  // The right-hand factor acts first, so b turns the vector before a does.
  ExpectNear((a * b) * v, a * (b * v));
  ExpectNear(Quaternion::Inverse(a) * (a * v), v);
  EXPECT_EQ(a * Quaternion::Inverse(a), Quaternion::Identity());
  // The axis is normalised, so its length of 5 does not affect the angle.
  EXPECT_EQ(Quaternion::AngleAxis(90, {0, 5, 0}), Quaternion::Euler(0, 90, 0));
  EXPECT_EQ(Quaternion::AngleAxis(90, Vector3::Zero()), Quaternion::Identity());
  float angle = 0;
  Vector3 axis;
  Quaternion::AngleAxis(-40, Vector3::Up()).ToAngleAxis(angle, axis);
  // -40 about up is reported as 40 about down, the same turn with a positive angle.
  EXPECT_NEAR(angle, 40.0f, 1e-3f);
  ExpectNear(axis, Vector3::Down());
  // A zero quaternion has no direction to normalise, so identity stands in for it.
  EXPECT_EQ(Quaternion::Normalize({0, 0, 0, 0}), Quaternion::Identity());
}

}  // namespace
}  // namespace hm
