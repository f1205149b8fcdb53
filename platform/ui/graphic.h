#pragma once
// Base of the drawn interface elements (images, texts): a tint colour and whether the
// element catches pointer ray casts. Only an element carrying a graphic with `raycastTarget`
// set, enabled and on an active object, can be hit by the pointer.
#include "platform/math/color.h"
#include "platform/scene/component.h"

namespace adv {

template <class T>
class TypeBuilder;

class Graphic : public Component {
 public:
  Color color = Color::white();
  bool raycastTarget = true;

  // Enabled, on an object active in the hierarchy, and taking part in ray casts.
  bool catchesRaycasts() const { return raycastTarget && isActiveAndEnabled(); }

  // color, raycastTarget: the content fields of every graphic.
  static void reflect(TypeBuilder<Graphic>& type);
};

}  // namespace adv
