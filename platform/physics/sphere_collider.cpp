/*
 * Casts rays against a sphere by direct calculation and keeps a Bullet sphere of the same size for
 * the collision world. makeShape copies the component's radius and center into a shape object,
 * place turns them into a world radius and centre, and raycast works from those two results. So
 * place has to run before a cast and again after a pose change; until then the world radius is 0
 * and nothing is hit.
 */
#include "platform/physics/sphere_collider.h"

#include <algorithm>
#include <cmath>

#include "platform/physics/internal/collider_shape.h"
#include "platform/reflect/field_checks.h"
#include "platform/reflect/type_registry.h"

namespace adv {
namespace {

class SphereShape : public ColliderShape {
 public:
  SphereShape(float radius, Vector3 center) : radius_(radius), center_(center), shape_(1) {}

  // The cast requires a SphereCollider. Scale is not compared, because place takes it from the
  // pose.
  bool matches(const Collider& c) const override {
    auto& sphere = static_cast<const SphereCollider&>(c);
    return sphere.radius == radius_ && sphere.center == center_;
  }

  btCollisionShape* bulletShape() override { return &shape_; }

  btTransform place(const ColliderPose& pose) override {
    // Radius 0.5 with scale (1, -3, 2) gives s = 3 and a world radius of 1.5.
    double s =
        std::max({std::fabs(pose.scale.x), std::fabs(pose.scale.y), std::fabs(pose.scale.z)});
    worldRadius_ = std::fabs(static_cast<double>(radius_)) * s;
    shape_.setUnscaledRadius(worldRadius_);
    btQuaternion rotation = toBt(pose.rotation);
    worldCenter_ =
        toBt(pose.position) + quatRotate(rotation, toBt(Vector3::scale(pose.scale, center_)));
    return btTransform(rotation, worldCenter_);
  }

  bool raycast(const btVector3& origin, const btVector3& direction, double maxDistance,
               ShapeHit& hit) const override {
    if (worldRadius_ <= 0) return false;
    btVector3 oc = origin - worldCenter_;
    // Solves t*t + 2*b*t + c = 0, which needs a unit direction. From (0, 0, -5) along +z at a unit
    // sphere around zero: b = -5, c = 24, discriminant 1, t = 4.
    double b = oc.dot(direction);
    double c = oc.length2() - worldRadius_ * worldRadius_;
    // A ray that starts inside the sphere does not hit it.
    if (c < 0) return false;
    if (b > 0) return false;  // outside and heading away
    double discriminant = b * b - c;
    if (discriminant < 0) return false;
    double t = -b - std::sqrt(discriminant);
    if (t < 0) t = 0;
    if (t > maxDistance) return false;
    hit.distance = t;
    hit.normal = (origin + direction * t - worldCenter_).normalized();
    return true;
  }

 private:
  float radius_;
  Vector3 center_;
  btSphereShape shape_;
  double worldRadius_ = 0;
  btVector3 worldCenter_{0, 0, 0};
};

}  // namespace

std::unique_ptr<ColliderShape> SphereCollider::makeShape() const {
  return std::make_unique<SphereShape>(radius, center);
}

void SphereCollider::reflect(TypeBuilder<SphereCollider>& type) {
  type.summary("A sphere collider for ray casts: radius and center in local units.")
      .base<Collider>()
      .field("radius", &SphereCollider::radius, checks::notNegative)
      .field("center", &SphereCollider::center, checks::finite);
}

}  // namespace adv
