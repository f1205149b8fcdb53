/*
 * Registers the raw image's texture and uvRect on top of its Graphic base's fields, with a
 * finiteness check on uvRect.
 */
#include "platform/ui/raw_image.h"

#include "platform/graphics/graphics_fields.h"
#include "platform/reflect/field_checks.h"
#include "platform/reflect/type_registry.h"

namespace adv {

void RawImage::reflect(TypeBuilder<RawImage>& type) {
  type.summary("A raw image element: a texture's uvRect, tinted, through its material.")
      .base<Graphic>()
      .field("texture", &RawImage::texture)
      .field("uvRect", &RawImage::uvRect, checks::finite);
}

}  // namespace adv
