#pragma once
// Draws the mesh of its object: the MeshFilter's, else the shape of the object's
// MeshCollider or BoxCollider (read as the object's LocalShapes).
#include "platform/sprites/renderer.h"

namespace adv {

template <class T>
class TypeBuilder;

class MeshRenderer : public Renderer {
  ADV_COMPONENT(MeshRenderer, "MeshRenderer")
 public:
  // The world box of that mesh; an empty box at the object's origin when there is none.
  Bounds bounds() const override;

  static void reflect(TypeBuilder<MeshRenderer>& type);
};

}  // namespace adv
