#pragma once
// The mesh an object draws with its MeshRenderer, in the object's local space:
//   {"type": "MeshFilter", "mesh": {"vertices": [[0, 0, 0], [0, 0, 1], [1, 0, 0]],
//                                   "triangles": [0, 1, 2]}}
#include "platform/scene/component.h"
#include "platform/sprites/mesh.h"

namespace adv {

template <class T>
class TypeBuilder;

class MeshFilter : public Component {
  ADV_COMPONENT(MeshFilter)
 public:
  Mesh mesh;

  static void reflect(TypeBuilder<MeshFilter>& type);
};

}  // namespace adv
