#pragma once
// MeshValues: four numbers that a bent image (BentEdgeImage) on the same object reads as the new
// places of the two corners of its right-hand edge, in the image's local units: (p2x, p2y)
// for the top-right corner and (p3x, p3y) for the bottom-right one. Set in the scene or
// animated; it does nothing by itself.
#include "platform/scene/component.h"

namespace adv {

template <class T>
class TypeBuilder;

class MeshValues : public Component {
  ADV_COMPONENT(MeshValues, "MeshValues")
 public:
  float p2x = 0, p2y = 0;
  float p3x = 0, p3y = 0;

  static void reflect(TypeBuilder<MeshValues>& type);
};

}  // namespace adv
