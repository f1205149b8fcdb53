#include "platform/ui/graphic.h"

#include "platform/reflect/type_registry.h"

namespace adv {

void Graphic::reflect(TypeBuilder<Graphic>& type) {
  type.field("color", &Graphic::color).field("raycastTarget", &Graphic::raycastTarget);
}

}  // namespace adv
