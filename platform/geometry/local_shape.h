#pragma once
// A component that gives its object a shape in the object's local space (a mesh, a
// collider's mesh or box). Code that needs an object's extent (a renderer's bounds) reads
// the shapes through this, without depending on the modules that provide them.
#include <vector>

#include "platform/math/math.h"

namespace adv {

class LocalShape {
 public:
  // Where an object has several shapes, the lowest rank that has points gives its extent.
  enum class Rank { Mesh, ColliderMesh, ColliderBox };
  virtual Rank localShapeRank() const = 0;
  // The shape's points in local space; empty when it has none.
  virtual std::vector<Vector3> localShapePoints() const = 0;

 protected:
  ~LocalShape() = default;
};

}  // namespace adv
