/*
 * Registers the content fields that all graphics share; derived types such as Image take them in
 * through their base registration.
 */
#include "platform/ui/graphic.h"

#include "platform/graphics/graphics_fields.h"
#include "platform/reflect/field_checks.h"
#include "platform/reflect/type_registry.h"

namespace adv {

void Graphic::reflect(TypeBuilder<Graphic>& type) {
  type.field("color", &Graphic::color, checks::colorChannels)
      .field("raycastTarget", &Graphic::raycastTarget)
      .field("material", &Graphic::material);
}

}  // namespace adv
