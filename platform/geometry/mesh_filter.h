#pragma once
// The mesh an object draws with its MeshRenderer, in the object's local space:
//   {"type": "MeshFilter", "mesh": {"vertices": [[0, 0, 0], [0, 0, 1], [1, 0, 0]],
//                                   "triangles": [0, 1, 2]}}
#include "platform/geometry/local_shape.h"
#include "platform/geometry/mesh.h"
#include "platform/scene/component.h"

namespace adv {

template <class T>
class TypeBuilder;

class MeshFilter : public Component, public LocalShape {
  ADV_COMPONENT(MeshFilter, "MeshFilter")
 public:
  Mesh mesh;

  Rank localShapeRank() const override { return Rank::Mesh; }
  std::vector<Vector3> localShapePoints() const override { return mesh.vertices; }

  static void reflect(TypeBuilder<MeshFilter>& type);
};

}  // namespace adv
