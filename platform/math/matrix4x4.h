#pragma once
// Column-major 4x4 matrix: m[column][row]. Points are column vectors (M * p).
#include "platform/math/quaternion.h"
#include "platform/math/vector.h"

namespace adv {

struct Matrix4x4 {
  float m[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};

  static Matrix4x4 identity() { return {}; }
  static Matrix4x4 translate(Vector3 t);
  static Matrix4x4 scale(Vector3 s);
  static Matrix4x4 rotate(Quaternion q);
  static Matrix4x4 trs(Vector3 t, Quaternion r, Vector3 s);
  static Matrix4x4 ortho(float left, float right, float bottom, float top, float zNear, float zFar);
  // Vertical field of view in degrees; looks down -z of the view space.
  static Matrix4x4 perspective(float fovDegrees, float aspect, float zNear, float zFar);

  float operator()(int row, int col) const { return m[col][row]; }
  float& operator()(int row, int col) { return m[col][row]; }
  Matrix4x4 operator*(const Matrix4x4& o) const;
  Vector4 operator*(Vector4 v) const;
  Vector3 multiplyPoint(Vector3 p) const;  // with perspective divide
  Vector3 multiplyPoint3x4(Vector3 p) const;
  Vector3 multiplyVector(Vector3 v) const;
  // General inverse; a singular matrix gives the identity.
  Matrix4x4 inverse() const;
  bool operator==(const Matrix4x4& o) const;
};

}  // namespace adv
