#pragma once
// A sphere collider: `radius` around `center` (local units). The radius scales with the
// largest magnitude of the object's lossy scale, so the shape stays a sphere.
#include "platform/math/math.h"
#include "platform/physics/collider.h"

namespace adv {

class SphereCollider : public Collider {
  ADV_COMPONENT(SphereCollider, "SphereCollider")
 public:
  float radius = 0.5f;
  Vector3 center;

  std::unique_ptr<ColliderShape> makeShape() const override;
  static void reflect(TypeBuilder<SphereCollider>& type);
};

}  // namespace adv
