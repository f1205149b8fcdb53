#pragma once
// The Bullet side of a collider, used by PhysicsWorld and the collider types only.
//
// The Bullet shape gives the collision object its bounds for the broadphase; the exact ray
// test is the shape's own: analytic for boxes and spheres (Bullet's convex ray casts
// iterate to a tolerance, which would move hit points by up to a centimetre), Bullet's
// bounding-volume tree with exact triangle tests for meshes.
#include <btBulletCollisionCommon.h>

#include "platform/math/math.h"

namespace adv {

class Collider;

// Where a collider's object is: world position, rotation and lossy scale.
struct ColliderPose {
  Vector3 position;
  Quaternion rotation;
  Vector3 scale = Vector3::one();
  bool operator==(const ColliderPose&) const = default;
  bool finite() const;
};

struct ShapeHit {
  double distance = 0;  // along the unit ray direction
  btVector3 normal;     // world space, unit length
};

inline btVector3 toBt(Vector3 v) {
  return {v.x, v.y, v.z};
}
inline btQuaternion toBt(Quaternion q) {
  return {q.x, q.y, q.z, q.w};
}
inline Vector3 fromBt(const btVector3& v) {
  return {static_cast<float>(v.x()), static_cast<float>(v.y()), static_cast<float>(v.z())};
}

class ColliderShape {
 public:
  virtual ~ColliderShape() = default;
  // True while the collider's fields still describe this shape.
  virtual bool matches(const Collider& collider) const = 0;
  // The shape whose bounds go to the broadphase; nullptr for a shape that can't be hit
  // (an empty mesh).
  virtual btCollisionShape* bulletShape() = 0;
  // Fits the shape to a pose and returns the collision object's world transform.
  virtual btTransform place(const ColliderPose& pose) = 0;
  // The nearest hit of the ray (origin, unit direction) within `maxDistance` on the shape
  // as last placed, or false.
  virtual bool raycast(const btVector3& origin, const btVector3& direction, double maxDistance,
                       ShapeHit& hit) const = 0;
};

}  // namespace adv
