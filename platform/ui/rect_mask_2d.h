#pragma once
// Clips the elements below its object to its rectangle: they are drawn only inside it and
// the pointer reaches them only there. Masks nest (a child is clipped by every enabled mask
// above it). The object's own graphics are clipped too.
#include "platform/scene/component.h"

namespace adv {

template <class T>
class TypeBuilder;

class RectMask2D : public Component {
  ADV_COMPONENT(RectMask2D, "RectMask2D")
 public:
  static void reflect(TypeBuilder<RectMask2D>& type);
};

// The enabled mask on the object, or nullptr.
RectMask2D* activeMaskOn(const SceneObject& object);

}  // namespace adv
