/*
 * Checks 4x4 transforms against the vector and quaternion operations they stand for. One shared
 * position, rotation and non-uniform scale feed the TRS and inverse tests, so a wrong order of
 * factors shows up. The projection and look-at tests use points whose images can be worked out by
 * hand.
 */
#include <gtest/gtest.h>

#include "engine/core/math/Matrix4x4.h"
#include "support/MathExpect.h"

namespace hm {
namespace {

using test::ExpectNear;

const Vector3 kPos{1, -2, 3};
const Quaternion kRot = Quaternion::Euler(20, 70, -15);
const Vector3 kScale{2, 0.5f, 3};

TEST(Matrix4x4, TrsScalesThenRotatesThenMovesAndIsColumnMajor) {
  const Matrix4x4 m = Matrix4x4::TRS(kPos, kRot, kScale);
  const Vector3 p{0.3f, 4, -1};
  ExpectNear(m.MultiplyPoint3x4(p), kPos + kRot * Vector3::Scale(kScale, p));
  ExpectNear(m.MultiplyPoint(p), m.MultiplyPoint3x4(p));
  // Directions take scale and rotation but no translation.
  ExpectNear(m.MultiplyVector(p), kRot * Vector3::Scale(kScale, p));
  // Storage index is row + 4 * column, so 12 is row 0 of column 3.
  EXPECT_EQ(m.m[12], kPos.x);  // translation in the last column
  EXPECT_EQ(m(1, 3), kPos.y);
  EXPECT_EQ(m.GetPosition(), kPos);
  EXPECT_EQ(m.GetRotation(), kRot);
  ExpectNear(m.LossyScale(), kScale);
  EXPECT_EQ(m.GetRow(0), (Vector4{m.m[0], m.m[4], m.m[8], m.m[12]}));
  EXPECT_EQ(m.Transpose().GetColumn(0), m.GetRow(0));
}

TEST(Matrix4x4, InverseRoundTripsAndProductsCompose) {
  const Matrix4x4 m = Matrix4x4::TRS(kPos, kRot, kScale);
  const Matrix4x4 inv = m.Inverse();
  EXPECT_EQ(m * inv, Matrix4x4::Identity());
  EXPECT_EQ(inv * m, Matrix4x4::Identity());
  const Vector3 p{5, 6, -7};
  ExpectNear(inv.MultiplyPoint(m.MultiplyPoint(p)), p);
  const Matrix4x4 composed = Matrix4x4::Translate(kPos) * Matrix4x4::Rotate(kRot) * Matrix4x4::Scale(kScale);
  EXPECT_EQ(composed, m);
  // A rotation has determinant 1, leaving 2 * 0.5 * 3 = 3.
  EXPECT_NEAR(m.Determinant(), kScale.x * kScale.y * kScale.z, 1e-4f);
  // A flattened matrix has no inverse.
  EXPECT_EQ(Matrix4x4::Scale({1, 0, 1}).Inverse(), Matrix4x4::Zero());
}

TEST(Matrix4x4, PerspectiveAndOrthoMapToOpenGlClipSpace) {
  // Half of 90 degrees has tangent 1, so at distance 1 the view reaches 1 up and, with aspect 2, 2
  // sideways.
  const Matrix4x4 p = Matrix4x4::Perspective(90, 2, 1, 100);
  ExpectNear(p.MultiplyPoint({0, 0, -1}), {0, 0, -1});   // near plane
  ExpectNear(p.MultiplyPoint({0, 0, -100}), {0, 0, 1}, 1e-3f);  // far plane
  ExpectNear(p.MultiplyPoint({2, 1, -1}), {1, 1, -1});   // 90 degrees tall, twice as wide
  const Matrix4x4 o = Matrix4x4::Ortho(0, 800, 0, 600, -1, 1);
  ExpectNear(o.MultiplyPoint({0, 0, 0}), {-1, -1, 0});
  ExpectNear(o.MultiplyPoint({800, 600, 0}), {1, 1, 0});
}

TEST(Matrix4x4, LookAtPlacesAnObjectFacingTheTarget) {
  const Matrix4x4 m = Matrix4x4::LookAt({1, 0, 0}, {1, 0, 5}, Vector3::Up());
  // One unit along local forward moves the eye at (1, 0, 0) towards z = 5.
  ExpectNear(m.MultiplyPoint3x4(Vector3::Forward()), {1, 0, 1});
  ExpectNear(m.MultiplyVector(Vector3::Up()), Vector3::Up());
  const Matrix4x4 side = Matrix4x4::LookAt(Vector3::Zero(), {10, 0, 0}, Vector3::Up());
  ExpectNear(side.MultiplyVector(Vector3::Forward()), Vector3::Right());
}

}  // namespace
}  // namespace hm
