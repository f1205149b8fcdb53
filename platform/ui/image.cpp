#include "platform/ui/image.h"

#include "platform/reflect/type_registry.h"
#include "platform/sprites/sprite_codec.h"

namespace adv {

void Image::reflect(TypeBuilder<Image>& type) {
  type.summary("An image element: a sprite by name, tinted; catches the pointer if raycastTarget.")
      .base<Graphic>()
      .property("sprite", &Image::sprite, &Image::setSprite)
      .placeAfter("color");
}

}  // namespace adv
