#pragma once
// 4x4 float matrix, column-major (m[column * 4 + row]), acting on column vectors: M * v.
// The layout matches OpenGL and glm, so m can be uploaded as it is.
#include "engine/core/math/Quaternion.h"
#include "engine/core/math/Vector.h"

namespace hm {

struct Matrix4x4 {
  float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

  static constexpr Matrix4x4 Identity() { return {}; }
  static constexpr Matrix4x4 Zero() { return {{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}}; }
  // Translation * rotation * scale: scales first, then rotates, then moves.
  static Matrix4x4 TRS(Vector3 position, Quaternion rotation, Vector3 scale);
  static Matrix4x4 Translate(Vector3 v);
  static Matrix4x4 Rotate(Quaternion q);
  static Matrix4x4 Scale(Vector3 v);
  // OpenGL clip space (view looks down -Z, depth -1..1); fov is vertical, in degrees.
  static Matrix4x4 Perspective(float fov, float aspect, float zNear, float zFar);
  static Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear, float zFar);
  // Placement (not a view matrix): an object at from whose +Z faces to, +Y as close to up as can be.
  static Matrix4x4 LookAt(Vector3 from, Vector3 to, Vector3 up);

  constexpr float& operator()(int row, int column) { return m[column * 4 + row]; }
  constexpr float operator()(int row, int column) const { return m[column * 4 + row]; }

  // General inverse; a singular matrix gives the zero matrix.
  Matrix4x4 Inverse() const;
  Matrix4x4 Transpose() const;
  float Determinant() const;

  Vector4 GetColumn(int i) const { return {m[i * 4], m[i * 4 + 1], m[i * 4 + 2], m[i * 4 + 3]}; }
  Vector4 GetRow(int i) const { return {m[i], m[4 + i], m[8 + i], m[12 + i]}; }
  void SetColumn(int i, Vector4 v);
  void SetRow(int i, Vector4 v);
  Vector3 GetPosition() const { return {m[12], m[13], m[14]}; }
  // Rotation and scale of a TRS matrix without shear.
  Quaternion GetRotation() const;
  Vector3 LossyScale() const;

  // Full transform with the perspective divide.
  Vector3 MultiplyPoint(Vector3 p) const;
  // Affine transform (ignores the bottom row): faster for TRS matrices.
  Vector3 MultiplyPoint3x4(Vector3 p) const;
  // Rotation and scale only.
  Vector3 MultiplyVector(Vector3 v) const;
};

Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b);
Vector4 operator*(const Matrix4x4& a, Vector4 v);
bool operator==(const Matrix4x4& a, const Matrix4x4& b);

}  // namespace hm
