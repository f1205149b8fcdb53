#pragma once
// Unit quaternion rotations. Euler angles are in degrees and applied Z, then X, then Y
// (rotate about Z first, then X, then Y, all about the parent's axes).
#include "platform/math/vector.h"

namespace adv {

struct Quaternion {
  float x = 0, y = 0, z = 0, w = 1;
  constexpr Quaternion() = default;
  constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
  constexpr bool operator==(const Quaternion&) const = default;

  static constexpr Quaternion identity() { return {0, 0, 0, 1}; }
  static Quaternion euler(Vector3 degrees);
  static Quaternion euler(float x, float y, float z) { return euler(Vector3{x, y, z}); }
  static Quaternion angleAxis(float degrees, Vector3 axis);
  // Rotation that turns +z toward `forward` with +y as close to `up` as possible.
  static Quaternion lookRotation(Vector3 forward, Vector3 up = Vector3::up());
  static float angle(Quaternion a, Quaternion b);  // degrees between two rotations
  static Quaternion slerp(Quaternion a, Quaternion b, float t);

  // Euler angles in degrees, each in [0, 360).
  Vector3 eulerAngles() const;
  Quaternion normalized() const;
  constexpr Quaternion inverse() const { return {-x, -y, -z, w}; }

  constexpr Quaternion operator*(Quaternion q) const {
    return {w * q.x + x * q.w + y * q.z - z * q.y, w * q.y + y * q.w + z * q.x - x * q.z,
            w * q.z + z * q.w + x * q.y - y * q.x, w * q.w - x * q.x - y * q.y - z * q.z};
  }
  Vector3 operator*(Vector3 v) const;
};

}  // namespace adv
