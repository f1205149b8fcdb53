/*
 * Builds rotations from angles, an axis or a view direction, reads Euler angles back, turns
 * vectors, and compares or blends two rotations. Trigonometry runs in double and is rounded to
 * float at the end. eulerAngles(), lookRotation() and slerp() go through normalized(), while
 * angle() and the product with a vector take their quaternions as already of unit length.
 */
#include "platform/math/quaternion.h"

#include <algorithm>
#include <cmath>

namespace adv {
namespace {

constexpr double kPi = 3.14159265358979323846;

// fmod keeps the sign of its input, so -90 stays -90 and needs the added turn to become 270.
double wrapDegrees(double d) {
  d = std::fmod(d, 360.0);
  if (d < 0) d += 360.0;
  // A value that rounds to 360 in single precision reads as 0, and so does -0.
  if (static_cast<float>(d) >= 360.0f || d == 0) d = 0;
  return d;
}

// Quaternions hold half the angle, hence 360 rather than 180 in the divisor: 90 degrees gives s
// and c of about 0.7071.
Quaternion axisQuat(double degrees, int axis) {
  double half = degrees * kPi / 360.0;
  float s = static_cast<float>(std::sin(half)), c = static_cast<float>(std::cos(half));
  switch (axis) {
    case 0: return {s, 0, 0, c};
    case 1: return {0, s, 0, c};
    default: return {0, 0, s, c};
  }
}

}  // namespace

Quaternion Quaternion::euler(Vector3 d) {
  // Z first, then X, then Y: q = qy * qx * qz.
  return axisQuat(d.y, 1) * axisQuat(d.x, 0) * axisQuat(d.z, 2);
}

Quaternion Quaternion::angleAxis(float degrees, Vector3 axis) {
  Vector3 n = axis.normalized();
  double half = degrees * kPi / 360.0;
  float s = static_cast<float>(std::sin(half));
  return {n.x * s, n.y * s, n.z * s, static_cast<float>(std::cos(half))};
}

// Reads the angles from rotation matrix elements (row, column). cosX is never negative, so x comes
// out between -90 and 90 before wrapping, and a turn may return as another triple: euler(100, 0,
// 0) reads as about (80, 180, 180).
Vector3 Quaternion::eulerAngles() const {
  Quaternion q = normalized();
  double x2 = q.x, y2 = q.y, z2 = q.z, w2 = q.w;
  double r02 = 2 * (x2 * z2 + y2 * w2);
  double r10 = 2 * (x2 * y2 + z2 * w2);
  double r11 = 1 - 2 * (x2 * x2 + z2 * z2);
  double r12 = 2 * (y2 * z2 - x2 * w2);
  double r22 = 1 - 2 * (x2 * x2 + y2 * y2);
  double r00 = 1 - 2 * (y2 * y2 + z2 * z2);
  double r20 = 2 * (x2 * z2 - y2 * w2);
  // x from its sine and cosine: asin alone loses precision near +-90 degrees.
  double cosX = std::sqrt(r10 * r10 + r11 * r11);
  double a = std::atan2(-r12, cosX), b, c;
  if (cosX > 1e-3) {
    b = std::atan2(r02, r22);
    c = std::atan2(r10, r11);
  } else {  // gimbal lock: put the whole remaining turn on Y
    b = std::atan2(-r20, r00);
    c = 0;
  }
  const double k = 180.0 / kPi;
  return {static_cast<float>(wrapDegrees(a * k)), static_cast<float>(wrapDegrees(b * k)),
          static_cast<float>(wrapDegrees(c * k))};
}

Quaternion Quaternion::normalized() const {
  float n = std::sqrt(x * x + y * y + z * z + w * w);
  // Written as a negated test so that a NaN length also gives the identity.
  if (!(n > 1e-12f)) return identity();
  return {x / n, y / n, z / n, w / n};
}

Vector3 Quaternion::operator*(Vector3 v) const {
  // v' = q v q^-1, expanded.
  Vector3 u{x, y, z};
  Vector3 t = Vector3::cross(u, v) * 2.0f;
  return v + t * w + Vector3::cross(u, t);
}

Quaternion Quaternion::lookRotation(Vector3 forward, Vector3 up) {
  Vector3 f = forward.normalized();
  if (f.sqrMagnitude() == 0) return identity();
  Vector3 r = Vector3::cross(up, f).normalized();
  // The cross product vanishes when up is zero or parallel to forward, so another axis stands in;
  // the z axis covers a forward along x.
  if (r.sqrMagnitude() == 0) r = Vector3::cross(Vector3{1, 0, 0}, f).normalized();
  if (r.sqrMagnitude() == 0) r = Vector3::cross(Vector3{0, 0, 1}, f).normalized();
  Vector3 u = Vector3::cross(f, r);
  // Matrix columns r, u, f -> quaternion.
  double m00 = r.x, m01 = u.x, m02 = f.x, m10 = r.y, m11 = u.y, m12 = f.y, m20 = r.z, m21 = u.z,
         m22 = f.z;
  double tr = m00 + m11 + m22;
  double qx, qy, qz, qw;
  // Each branch derives one component from a square root and divides by s, four times that
  // component. Choosing by the trace and the largest diagonal keeps s away from zero: a half turn
  // about y has trace -1 and m11 = 1, so s = 4 and qy = 1.
  if (tr > 0) {
    double s = std::sqrt(tr + 1.0) * 2;
    qw = 0.25 * s, qx = (m21 - m12) / s, qy = (m02 - m20) / s, qz = (m10 - m01) / s;
  } else if (m00 > m11 && m00 > m22) {
    double s = std::sqrt(1.0 + m00 - m11 - m22) * 2;
    qw = (m21 - m12) / s, qx = 0.25 * s, qy = (m01 + m10) / s, qz = (m02 + m20) / s;
  } else if (m11 > m22) {
    double s = std::sqrt(1.0 + m11 - m00 - m22) * 2;
    qw = (m02 - m20) / s, qx = (m01 + m10) / s, qy = 0.25 * s, qz = (m12 + m21) / s;
  } else {
    double s = std::sqrt(1.0 + m22 - m00 - m11) * 2;
    qw = (m10 - m01) / s, qx = (m02 + m20) / s, qy = (m12 + m21) / s, qz = 0.25 * s;
  }
  return Quaternion{static_cast<float>(qx), static_cast<float>(qy), static_cast<float>(qz),
                    static_cast<float>(qw)}
      .normalized();
}

float Quaternion::angle(Quaternion a, Quaternion b) {
  // q and -q are the same rotation, so the sign is dropped. The clamp keeps rounding from handing
  // acos a value above 1, and angles below about 0.16 degrees read as 0.
  float d = std::fabs(a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w);
  d = std::min(d, 1.0f);
  return d > 0.999999f ? 0.0f : static_cast<float>(std::acos(static_cast<double>(d)) * 2.0 * 180.0 / kPi);
}

Quaternion Quaternion::slerp(Quaternion a, Quaternion b, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  double d = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
  // Negating b keeps its rotation but makes the blend take the shorter way round.
  if (d < 0) {
    b = {-b.x, -b.y, -b.z, -b.w};
    d = -d;
  }
  double ka, kb;
  // Nearly equal rotations would divide by a sine close to zero, so they blend linearly and the
  // final normalisation restores unit length.
  if (d > 0.9995) {
    ka = 1 - t, kb = t;
  } else {
    double th = std::acos(d), s = std::sin(th);
    ka = std::sin((1 - t) * th) / s, kb = std::sin(t * th) / s;
  }
  return Quaternion{static_cast<float>(a.x * ka + b.x * kb), static_cast<float>(a.y * ka + b.y * kb),
                    static_cast<float>(a.z * ka + b.z * kb), static_cast<float>(a.w * ka + b.w * kb)}
      .normalized();
}

}  // namespace adv
