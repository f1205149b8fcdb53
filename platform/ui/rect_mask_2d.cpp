/*
 * Registers the mask type and finds the mask in force on an object.
 */
#include "platform/ui/rect_mask_2d.h"

#include "platform/reflect/type_registry.h"
#include "platform/scene/scene_object.h"

namespace adv {

void RectMask2D::reflect(TypeBuilder<RectMask2D>& type) {
  type.summary("Clips the elements below it, in drawing and pointer ray casts, to its rectangle.");
}

// Null covers a disabled or inactive mask as well as none.
RectMask2D* activeMaskOn(const SceneObject& object) {
  auto* m = object.getComponent<RectMask2D>();
  return m && m->isActiveAndEnabled() ? m : nullptr;
}

}  // namespace adv
