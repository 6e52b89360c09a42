/*
 * Pins the vector conventions and the edge cases of the motion helpers. Axes are left-handed with
 * Y up and Z forward, and Angle answers in degrees while RotateTowards takes its step in radians.
 * Equality between vectors is approximate, so many results are compared directly; looser checks go
 * through ExpectNear or a tolerance. Zero vectors and opposite directions are included because no
 * direction or turning axis can be derived from them.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/math/Vector.h"
#include "support/MathExpect.h"

namespace hm {
namespace {

using test::ExpectNear;

TEST(Vector3, AxesAreLeftHandedYUpZForward) {
  EXPECT_EQ(Vector3::Cross(Vector3::Right(), Vector3::Up()), Vector3::Forward());
  EXPECT_EQ(Vector3::Cross(Vector3::Up(), Vector3::Forward()), Vector3::Right());
  EXPECT_EQ(-Vector3::Forward(), Vector3::Back());
  // Turning from forward to right about up is a positive angle.
  EXPECT_FLOAT_EQ(Vector3::SignedAngle(Vector3::Forward(), Vector3::Right(), Vector3::Up()), 90.0f);
  EXPECT_FLOAT_EQ(Vector3::SignedAngle(Vector3::Forward(), Vector3::Left(), Vector3::Up()), -90.0f);
}

TEST(Vector3, EqualityIsApproximate) {
  // A difference of 1e-6 counts as equal, one of 1e-3 does not.
  EXPECT_EQ((Vector3{1, 0, 0}), (Vector3{1 + 1e-6f, 0, 0}));
  EXPECT_NE((Vector3{1, 0, 0}), (Vector3{1.001f, 0, 0}));
  EXPECT_EQ((Vector2{1, 2}), (Vector2{1, 2 + 1e-6f}));
  EXPECT_NE((Vector4{0, 0, 0, 1}), (Vector4{0, 0, 0, 1.01f}));
}

TEST(Vector3, LengthAndNormalisation) {
  const Vector3 v{3, 0, 4};
  EXPECT_FLOAT_EQ(v.Magnitude(), 5.0f);
  EXPECT_FLOAT_EQ(v.SqrMagnitude(), 25.0f);
  EXPECT_EQ(v.Normalized(), (Vector3{0.6f, 0, 0.8f}));
  EXPECT_EQ((Vector3{1e-6f, 0, 0}).Normalized(), Vector3::Zero());  // too short to have a direction
  Vector3 w{0, -2, 0};
  w.Normalize();
  EXPECT_EQ(w, Vector3::Down());
  // The difference is (0, 3, 4), hence length 5.
  EXPECT_FLOAT_EQ(Vector3::Distance({1, 1, 1}, {1, 4, 5}), 5.0f);
}

TEST(Vector3, AnglesAndZeroVectors) {
  EXPECT_FLOAT_EQ(Vector3::Angle(Vector3::Forward(), Vector3::Back()), 180.0f);
  EXPECT_NEAR(Vector3::Angle({1, 0, 0}, {1, 1, 0}), 45.0f, 1e-4f);
  // A zero vector has no direction; the angle is defined as 0 instead of NaN.
  EXPECT_FLOAT_EQ(Vector3::Angle(Vector3::Zero(), Vector3::Up()), 0.0f);
  // In 2D counter-clockwise is positive.
  EXPECT_NEAR(Vector2::SignedAngle(Vector2::Right(), Vector2::Up()), 90.0f, 1e-4f);
  EXPECT_NEAR(Vector2::SignedAngle(Vector2::Up(), Vector2::Right()), -90.0f, 1e-4f);
}

TEST(Vector3, ProjectionsAndReflection) {
  const Vector3 v{2, 3, 4};
  // The length of the vector projected onto does not matter.
  EXPECT_EQ(Vector3::Project(v, {0, 5, 0}), (Vector3{0, 3, 0}));
  EXPECT_EQ(Vector3::ProjectOnPlane(v, Vector3::Up()), (Vector3{2, 0, 4}));
  EXPECT_EQ(Vector3::Project(v, Vector3::Zero()), Vector3::Zero());
  // v - 2(v.n)n with v.n = -1 gives (1, -1, 0) + (0, 2, 0).
  EXPECT_EQ(Vector3::Reflect({1, -1, 0}, Vector3::Up()), (Vector3{1, 1, 0}));
  EXPECT_EQ(Vector3::Scale({1, 2, 3}, {2, 2, -1}), (Vector3{2, 4, -3}));
}

TEST(Vector3, MoveTowardsAndClampMagnitude) {
  EXPECT_EQ(Vector3::MoveTowards(Vector3::Zero(), {10, 0, 0}, 3), (Vector3{3, 0, 0}));
  EXPECT_EQ(Vector3::MoveTowards(Vector3::Zero(), {1, 0, 0}, 3), (Vector3{1, 0, 0}));  // no overshoot
  // A negative step moves away from the target.
  EXPECT_EQ(Vector3::MoveTowards(Vector3::Zero(), {1, 0, 0}, -2), (Vector3{-2, 0, 0}));
  EXPECT_EQ(Vector3::ClampMagnitude({0, 10, 0}, 2), (Vector3{0, 2, 0}));
  EXPECT_EQ(Vector3::ClampMagnitude({0, 1, 0}, 2), (Vector3{0, 1, 0}));
  EXPECT_EQ(Vector3::Lerp({0, 0, 0}, {2, 4, 6}, 2.0f), (Vector3{2, 4, 6}));
  EXPECT_EQ(Vector3::LerpUnclamped({0, 0, 0}, {2, 4, 6}, -0.5f), (Vector3{-1, -2, -3}));
}

TEST(Vector3, RotateTowardsTurnsByAtMostTheStepAndChangesLengthByAtMostTheLimit) {
  // The two limits are separate: pi/4 radians covers half of the 90 degree turn, and the length
  // goes from 2 towards 4 by at most 1, giving 3.
  const Vector3 r = Vector3::RotateTowards(Vector3::Forward() * 2, Vector3::Right() * 4, Mathf::PI / 4, 1);
  EXPECT_NEAR(Vector3::Angle(r, Vector3::Forward()), 45.0f, 1e-3f);
  EXPECT_NEAR(Vector3::Angle(r, Vector3::Right()), 45.0f, 1e-3f);
  EXPECT_NEAR(r.Magnitude(), 3.0f, 1e-4f);
  // A step bigger than the angle lands on the target direction.
  ExpectNear(Vector3::RotateTowards(Vector3::Forward(), Vector3::Right(), 10, 0), Vector3::Right());
  // Opposite directions still turn (through some perpendicular) instead of stalling.
  const Vector3 half = Vector3::RotateTowards(Vector3::Forward(), Vector3::Back(), Mathf::PI / 2, 0);
  // A quarter turn out of a half turn; which perpendicular is taken is left open.
  EXPECT_NEAR(Vector3::Angle(half, Vector3::Forward()), 90.0f, 1e-3f);
}

TEST(Vector3, SlerpKeepsArcAndInterpolatesLength) {
  ExpectNear(Vector3::Slerp(Vector3::Forward(), Vector3::Right(), 0.5f), Vector3{1, 0, 1}.Normalized());
  const Vector3 s = Vector3::Slerp(Vector3::Forward(), Vector3::Right() * 3, 0.5f);
  // Length is interpolated apart from direction: halfway from 1 to 3 is 2.
  EXPECT_NEAR(s.Magnitude(), 2.0f, 1e-4f);
  const Vector3 opposite = Vector3::Slerp(Vector3::Forward(), Vector3::Back(), 0.5f);
  // A straight blend of opposite vectors would pass through zero here; the arc keeps length 1.
  EXPECT_NEAR(opposite.Magnitude(), 1.0f, 1e-4f);
  EXPECT_NEAR(Vector3::Angle(opposite, Vector3::Forward()), 90.0f, 1e-3f);
}

TEST(Vector3, SmoothDampConverges) {
  Vector3 velocity;
  Vector3 p;
  const Vector3 target{5, -2, 1};
  // The velocity is carried from call to call, so one variable has to serve the whole motion. 400
  // steps of 1/60 s are about 6.7 s, many times the 0.2 s smoothing time.
  for (int i = 0; i < 400; ++i) p = Vector3::SmoothDamp(p, target, velocity, 0.2f, 1.0f / 60.0f);
  ExpectNear(p, target, 1e-3f);
  EXPECT_LT(velocity.Magnitude(), 1e-2f);
}

TEST(Vector3, ConvertsToAndFromTwoAndFourComponents) {
  const Vector3 v = Vector2{1, 2};
  EXPECT_EQ(v, (Vector3{1, 2, 0}));
  // Narrowing to two components drops z, not the vertical y.
  const Vector2 flat = Vector3{4, 5, 6};
  EXPECT_EQ(flat, (Vector2{4, 5}));
  EXPECT_EQ(Vector3(Vector4{1, 2, 3, 4}), (Vector3{1, 2, 3}));
  EXPECT_EQ(ToVector4({1, 2, 3}, 1), (Vector4{1, 2, 3, 1}));
  Vector3 idx{7, 8, 9};
  idx[1] = 0;
  EXPECT_EQ(idx[0] + idx[1] + idx[2], 16.0f);
  // The product is per component, not a dot product, which would be 11.
  EXPECT_EQ((Vector2{1, 2} * Vector2{3, 4}), (Vector2{3, 8}));
}

}  // namespace
}  // namespace hm
