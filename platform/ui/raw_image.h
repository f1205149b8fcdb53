#pragma once
// A raw image element of the interface: a texture (no sprite) drawn over its rectangle,
// the part of it under `uvRect` (fractions of the texture), tinted and through its material.
#include "platform/graphics/texture2d.h"
#include "platform/math/math.h"
#include "platform/ui/graphic.h"

namespace adv {

class RawImage : public Graphic {
  ADV_COMPONENT(RawImage, "RawImage")
 public:
  Ref<Texture2D> texture;  // none: a plain coloured rectangle
  Rect uvRect{0, 0, 1, 1};

  static void reflect(TypeBuilder<RawImage>& type);
};

}  // namespace adv
