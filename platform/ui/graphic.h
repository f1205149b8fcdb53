#pragma once
// Base of the drawn interface elements (images, texts): a tint colour and whether the
// element catches pointer ray casts. Only an element carrying a graphic with `raycastTarget`
// set, enabled and on an active object, can be hit by the pointer. A material, when set,
// decides how the element draws (the masked material, for one).
#include "platform/graphics/material.h"
#include "platform/math/color.h"
#include "platform/math/math.h"
#include "platform/scene/component.h"

namespace adv {

template <class T>
class TypeBuilder;

class Graphic : public Component {
 public:
  Color color = Color::white();
  bool raycastTarget = true;
  MaterialPtr material;  // none: the default material

  // Enabled, on an object active in the hierarchy, and taking part in ray casts.
  bool catchesRaycasts() const { return raycastTarget && isActiveAndEnabled(); }
  // Whether a point of its rectangle `rect` (local coordinates) that the pointer is over
  // catches it; every point does unless the element says otherwise.
  virtual bool isRaycastLocationValid(Vector2 local, Rect rect) const {
    (void)local;
    (void)rect;
    return true;
  }

  // color, raycastTarget: the content fields of every graphic.
  static void reflect(TypeBuilder<Graphic>& type);
};

}  // namespace adv
