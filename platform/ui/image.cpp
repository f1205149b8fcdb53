#include "platform/ui/image.h"

#include "platform/reflect/type_registry.h"

namespace adv {

void Image::reflect(TypeBuilder<Image>& type) {
  type.summary("An image element: a sprite by name, tinted; catches the pointer if raycastTarget.")
      .base<Graphic>()
      .field("sprite", &Image::sprite)
      .placeAfter("color");
}

}  // namespace adv
