#pragma once
// An image element of the interface: a sprite, named, drawn over its rectangle and tinted by
// the graphic's colour. Without a sprite it is a plain coloured rectangle.
#include <string>

#include "platform/ui/graphic.h"

namespace adv {

class Image : public Graphic {
  ADV_COMPONENT(Image)
 public:
  std::string sprite;  // the sprite's name; "" for none

  static void reflect(TypeBuilder<Image>& type);
};

}  // namespace adv
