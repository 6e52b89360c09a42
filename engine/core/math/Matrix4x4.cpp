/*
 * Builds, inverts and applies 4x4 matrices. General products, inverses and projections go through
 * glm and are copied back; placement matrices are written into m directly, with translation in
 * m[12..14] and the scaled axes in the first three columns, which is also where the getters read
 * rotation and scale from.
 */
#include "engine/core/math/Matrix4x4.h"

#include <cstring>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <glm/mat4x4.hpp>

namespace hm {
namespace {

glm::mat4 ToGlm(const Matrix4x4& a) { return glm::make_mat4(a.m); }

Matrix4x4 FromGlm(const glm::mat4& g) {
  Matrix4x4 r;
  // Both sides store columns one after another, so the 16 floats copy straight over.
  std::memcpy(r.m, glm::value_ptr(g), sizeof r.m);
  return r;
}

}  // namespace

Matrix4x4 Matrix4x4::Translate(Vector3 v) {
  Matrix4x4 r;
  r.m[12] = v.x;
  r.m[13] = v.y;
  r.m[14] = v.z;
  return r;
}

Matrix4x4 Matrix4x4::Rotate(Quaternion q) {
  Matrix4x4 r;
  // The columns of a rotation matrix are the rotated axes.
  const Vector3 cols[3] = {q * Vector3::Right(), q * Vector3::Up(), q * Vector3::Forward()};
  for (int c = 0; c < 3; ++c) r.SetColumn(c, ToVector4(cols[c]));
  return r;
}

Matrix4x4 Matrix4x4::Scale(Vector3 v) {
  Matrix4x4 r;
  r.m[0] = v.x;
  r.m[5] = v.y;
  r.m[10] = v.z;
  return r;
}

Matrix4x4 Matrix4x4::TRS(Vector3 position, Quaternion rotation, Vector3 scale) {
  Matrix4x4 r = Rotate(rotation);
  for (int c = 0; c < 3; ++c) {
    // Scaling whole columns equals multiplying by a scale matrix on the right, so scale acts
    // before rotation without a second product.
    for (int row = 0; row < 3; ++row) r(row, c) *= scale[c];
  }
  r.m[12] = position.x;
  r.m[13] = position.y;
  r.m[14] = position.z;
  return r;
}

Matrix4x4 Matrix4x4::Perspective(float fov, float aspect, float zNear, float zFar) {
  // glm expects radians here.
  return FromGlm(glm::perspectiveRH_NO(fov * Mathf::Deg2Rad, aspect, zNear, zFar));
}

Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top, float zNear, float zFar) {
  return FromGlm(glm::orthoRH_NO(left, right, bottom, top, zNear, zFar));
}

Matrix4x4 Matrix4x4::LookAt(Vector3 from, Vector3 to, Vector3 up) {
  return TRS(from, Quaternion::LookRotation(to - from, up), Vector3::One());
}

Matrix4x4 Matrix4x4::Inverse() const {
  const float det = Determinant();
  // An overflowed or NaN determinant is treated as singular too.
  if (det == 0.0f || !std::isfinite(det)) return Zero();
  return FromGlm(glm::inverse(ToGlm(*this)));
}

Matrix4x4 Matrix4x4::Transpose() const { return FromGlm(glm::transpose(ToGlm(*this))); }
float Matrix4x4::Determinant() const { return glm::determinant(ToGlm(*this)); }

void Matrix4x4::SetColumn(int i, Vector4 v) {
  for (int row = 0; row < 4; ++row) m[i * 4 + row] = v[row];
}

void Matrix4x4::SetRow(int i, Vector4 v) {
  // Entries of one row lie four apart in the column-major array.
  for (int c = 0; c < 4; ++c) m[c * 4 + i] = v[c];
}

Quaternion Matrix4x4::GetRotation() const {
  // The z and y columns are the turned forward and up axes; LookRotation normalises what it is
  // given, so positive scale drops out.
  return Quaternion::LookRotation(GetColumn(2), GetColumn(1));
}

Vector3 Matrix4x4::LossyScale() const {
  // Lengths carry no sign, so a scale of -2 reads back as 2.
  return {Vector3(GetColumn(0)).Magnitude(), Vector3(GetColumn(1)).Magnitude(),
          Vector3(GetColumn(2)).Magnitude()};
}

Vector3 Matrix4x4::MultiplyPoint(Vector3 p) const {
  const Vector4 r = *this * Vector4{p.x, p.y, p.z, 1.0f};
  // A w of 0 gives the zero vector instead of a division by zero; (4, 6, 8) with w 2 becomes (2,
  // 3, 4).
  const float w = r.w != 0.0f ? 1.0f / r.w : 0.0f;
  return {r.x * w, r.y * w, r.z * w};
}

Vector3 Matrix4x4::MultiplyPoint3x4(Vector3 p) const {
  return {m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12],
          m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13],
          m[2] * p.x + m[6] * p.y + m[10] * p.z + m[14]};
}

Vector3 Matrix4x4::MultiplyVector(Vector3 v) const {
  return {m[0] * v.x + m[4] * v.y + m[8] * v.z,
          m[1] * v.x + m[5] * v.y + m[9] * v.z,
          m[2] * v.x + m[6] * v.y + m[10] * v.z};
}

Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) { return FromGlm(ToGlm(a) * ToGlm(b)); }

Vector4 operator*(const Matrix4x4& a, Vector4 v) {
  Vector4 r;
  for (int row = 0; row < 4; ++row) {
    r[row] = a(row, 0) * v.x + a(row, 1) * v.y + a(row, 2) * v.z + a(row, 3) * v.w;
  }
  return r;
}

bool operator==(const Matrix4x4& a, const Matrix4x4& b) {
  for (int c = 0; c < 4; ++c) {
    if (!(a.GetColumn(c) == b.GetColumn(c))) return false;
  }
  return true;
}

}  // namespace hm
