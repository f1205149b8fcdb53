/*
 * Builds, multiplies and inverts 4x4 matrices addressed as (row, column) and applied to column
 * vectors, so the right-hand factor of a product acts first. The builders set only the entries
 * that differ from a default matrix, and so depend on that being the identity.
 */
#include "platform/math/matrix4x4.h"

#include <cmath>

#include "platform/math/portable_math.h"

namespace adv {

Matrix4x4 Matrix4x4::translate(Vector3 t) {
  Matrix4x4 r;
  r(0, 3) = t.x, r(1, 3) = t.y, r(2, 3) = t.z;
  return r;
}

Matrix4x4 Matrix4x4::scale(Vector3 s) {
  Matrix4x4 r;
  r(0, 0) = s.x, r(1, 1) = s.y, r(2, 2) = s.z;
  return r;
}

// The quaternion must have unit length, since it is not normalized here. With z = w = 0.7071 the
// first column becomes about (0, 1, 0): x turns to y.
Matrix4x4 Matrix4x4::rotate(Quaternion q) {
  Matrix4x4 r;
  float x = q.x, y = q.y, z = q.z, w = q.w;
  r(0, 0) = 1 - 2 * (y * y + z * z), r(0, 1) = 2 * (x * y - z * w), r(0, 2) = 2 * (x * z + y * w);
  r(1, 0) = 2 * (x * y + z * w), r(1, 1) = 1 - 2 * (x * x + z * z), r(1, 2) = 2 * (y * z - x * w);
  r(2, 0) = 2 * (x * z - y * w), r(2, 1) = 2 * (y * z + x * w), r(2, 2) = 1 - 2 * (x * x + y * y);
  return r;
}

// Scale acts first and translation last: with no rotation, scale 2 and translation 5, x = 1 ends
// at 7.
Matrix4x4 Matrix4x4::trs(Vector3 t, Quaternion q, Vector3 s) {
  return translate(t) * rotate(q) * scale(s);
}

// Maps z = -n to -1 and z = -f to 1; each pair of bounds must differ, as their difference is a
// divisor.
Matrix4x4 Matrix4x4::ortho(float l, float r, float b, float t, float n, float f) {
  Matrix4x4 m;
  m(0, 0) = 2 / (r - l), m(1, 1) = 2 / (t - b), m(2, 2) = -2 / (f - n);
  m(0, 3) = -(r + l) / (r - l), m(1, 3) = -(t + b) / (t - b), m(2, 3) = -(f + n) / (f - n);
  return m;
}

Matrix4x4 Matrix4x4::perspective(float fov, float aspect, float n, float f) {
  Matrix4x4 m;
  // Dividing by 360 halves the angle while turning degrees into radians: a fov of 90 gives tan
  // 45°, so c is about 1.
  float c = 1.0f / portableTan(fov * 3.14159265358979f / 360.0f);
  m(0, 0) = c / aspect, m(1, 1) = c;
  m(2, 2) = -(f + n) / (f - n), m(2, 3) = -2 * f * n / (f - n);
  // The resulting w is -z, which makes the later division by w shrink distant points.
  m(3, 2) = -1, m(3, 3) = 0;
  return m;
}

Matrix4x4 Matrix4x4::operator*(const Matrix4x4& o) const {
  Matrix4x4 r;
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) {
      float s = 0;
      for (int k = 0; k < 4; ++k) s += (*this)(i, k) * o(k, j);
      r(i, j) = s;
    }
  return r;
}

Vector4 Matrix4x4::operator*(Vector4 v) const {
  float in[4] = {v.x, v.y, v.z, v.w}, out[4];
  for (int i = 0; i < 4; ++i)
    out[i] = (*this)(i, 0) * in[0] + (*this)(i, 1) * in[1] + (*this)(i, 2) * in[2] +
             (*this)(i, 3) * in[3];
  return {out[0], out[1], out[2], out[3]};
}

Vector3 Matrix4x4::multiplyPoint(Vector3 p) const {
  Vector4 r = *this * Vector4{p, 1};
  // A w of 0 has no finite point, so x, y and z are then returned undivided.
  if (r.w != 0 && r.w != 1) return {r.x / r.w, r.y / r.w, r.z / r.w};
  return r.xyz();
}

Vector3 Matrix4x4::multiplyPoint3x4(Vector3 p) const { return (*this * Vector4{p, 1}).xyz(); }

// With w = 0 the translation column drops out.
Vector3 Matrix4x4::multiplyVector(Vector3 v) const { return (*this * Vector4{v, 0}).xyz(); }

bool Matrix4x4::operator==(const Matrix4x4& o) const {
  for (int c = 0; c < 4; ++c)
    for (int r = 0; r < 4; ++r)
      if (m[c][r] != o.m[c][r]) return false;
  return true;
}

Matrix4x4 Matrix4x4::inverse() const {
  // Gauss-Jordan elimination with partial pivoting, in double precision.
  double a[4][8];
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) {
      a[i][j] = (*this)(i, j);
      a[i][j + 4] = i == j ? 1 : 0;
    }
  for (int c = 0; c < 4; ++c) {
    int p = c;
    for (int r = c + 1; r < 4; ++r)
      if (std::fabs(a[r][c]) > std::fabs(a[p][c])) p = r;
    // No usable pivot means the matrix is treated as singular, and the identity comes back with no
    // other sign of it.
    if (std::fabs(a[p][c]) < 1e-12) return identity();
    if (p != c)
      for (int j = 0; j < 8; ++j) std::swap(a[p][j], a[c][j]);
    double d = a[c][c];
    for (int j = 0; j < 8; ++j) a[c][j] /= d;
    // Clearing the column above and below the pivot turns the left half into the identity, which
    // leaves the inverse in the right half.
    for (int r = 0; r < 4; ++r)
      if (r != c) {
        double f = a[r][c];
        for (int j = 0; j < 8; ++j) a[r][j] -= f * a[c][j];
      }
  }
  Matrix4x4 out;
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) out(i, j) = static_cast<float>(a[i][j + 4]);
  return out;
}

}  // namespace adv
