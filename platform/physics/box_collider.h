#pragma once
// A box collider: `size` along the object's local axes around `center` (local units), scaled
// by the object's lossy scale. Negative sizes count as their magnitude.
#include "platform/geometry/local_shape.h"
#include "platform/math/math.h"
#include "platform/physics/collider.h"

namespace adv {

class BoxCollider : public Collider, public LocalShape {
  ADV_COMPONENT(BoxCollider, "BoxCollider")
 public:
  Vector3 size = Vector3::one();
  Vector3 center;

  std::unique_ptr<ColliderShape> makeShape() const override;
  Rank localShapeRank() const override { return Rank::ColliderBox; }
  // The box's eight corners.
  std::vector<Vector3> localShapePoints() const override;
  static void reflect(TypeBuilder<BoxCollider>& type);
};

}  // namespace adv
