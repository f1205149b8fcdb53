/*
 * Gives a box collider its shape for ray casts and its corner points. The collider makes a
 * BoxShape from a snapshot of its fields; place then fits that to the object's pose and stores the
 * half extents, origin and rotation that raycast reads. So place has to run before a cast, and
 * again after each change of pose.
 */
#include "platform/physics/box_collider.h"

#include <cmath>
#include <limits>

#include "platform/physics/internal/collider_shape.h"
#include "platform/reflect/field_checks.h"
#include "platform/reflect/type_registry.h"

namespace adv {
namespace {

Vector3 absolute(Vector3 v) {
  return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)};
}

class BoxShape : public ColliderShape {
 public:
  BoxShape(Vector3 size, Vector3 center)
      : size_(size), center_(center), shape_(toBt(absolute(size) * 0.5f)) {
    // With no margin, the dimensions set in place are the full half extents and the bounds gain no
    // padding.
    shape_.setMargin(0);
  }

  bool matches(const Collider& c) const override {
    auto& box = static_cast<const BoxCollider&>(c);
    return box.size == size_ && box.center == center_;
  }

  btCollisionShape* bulletShape() override { return &shape_; }

  btTransform place(const ColliderPose& pose) override {
    // Size 2 under scale -3 gives a half extent of 3: mirroring must not make it negative.
    halfExtents_ = toBt(Vector3::scale(absolute(size_), absolute(pose.scale)) * 0.5f);
    shape_.setImplicitShapeDimensions(halfExtents_);
    rotation_ = toBt(pose.rotation);
    // The center keeps the sign of the scale, so a mirrored object carries its box to the other
    // side.
    origin_ =
        toBt(pose.position) + quatRotate(rotation_, toBt(Vector3::scale(pose.scale, center_)));
    return btTransform(rotation_, origin_);
  }

  // Slab test in the box's own (rotated, scaled) frame.
  bool raycast(const btVector3& origin, const btVector3& direction, double maxDistance,
               ShapeHit& hit) const override {
    // Rotation keeps lengths, so distances found in this frame also hold in the world.
    btQuaternion inverse = rotation_.inverse();
    btVector3 o = quatRotate(inverse, origin - origin_);
    btVector3 d = quatRotate(inverse, direction);
    double enter = -std::numeric_limits<double>::infinity();
    double exit = std::numeric_limits<double>::infinity();
    int axis = -1;
    double side = 0;
    for (int i = 0; i < 3; ++i) {
      double e = halfExtents_[i];
      // A ray parallel to this pair of faces can't cross them, and dividing by zero could give
      // NaN; a ray lying in a face still counts as between them.
      if (d[i] == 0) {
        if (o[i] < -e || o[i] > e) return false;
        continue;
      }
      // With e = 1, o = -5 and d = 1 the ray enters at 4 and leaves at 6, and side is -1, facing
      // back along the ray.
      double t1 = (-e - o[i]) / d[i];
      double t2 = (e - o[i]) / d[i];
      if (t1 > t2) std::swap(t1, t2);
      if (t1 > enter) {
        enter = t1;
        axis = i;
        side = d[i] > 0 ? -1.0 : 1.0;
      }
      exit = std::min(exit, t2);
      if (enter > exit) return false;
    }
    // A ray that starts inside the box does not hit it.
    if (axis < 0 || enter < 0 || enter > maxDistance) return false;
    btVector3 normal(0, 0, 0);
    normal[axis] = side;
    hit.distance = enter;
    hit.normal = quatRotate(rotation_, normal);
    return true;
  }

 private:
  Vector3 size_;
  Vector3 center_;
  btBoxShape shape_;
  btVector3 halfExtents_{0, 0, 0};
  btVector3 origin_{0, 0, 0};
  btQuaternion rotation_ = btQuaternion::getIdentity();
};

}  // namespace

// Corner 5 (binary 101) is +x, -y, +z. The object's scale is not applied.
std::vector<Vector3> BoxCollider::localShapePoints() const {
  Vector3 h = size * 0.5f;
  std::vector<Vector3> corners;
  for (int i = 0; i < 8; ++i)
    corners.push_back(center + Vector3{i & 1 ? h.x : -h.x, i & 2 ? h.y : -h.y, i & 4 ? h.z : -h.z});
  return corners;
}

std::unique_ptr<ColliderShape> BoxCollider::makeShape() const {
  return std::make_unique<BoxShape>(size, center);
}

void BoxCollider::reflect(TypeBuilder<BoxCollider>& type) {
  type.summary("A box collider for ray casts: size and center in local units.")
      .base<Collider>()
      .field("size", &BoxCollider::size, checks::notNegative)
      .field("center", &BoxCollider::center, checks::finite);
}

}  // namespace adv
