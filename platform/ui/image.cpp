#include "platform/ui/image.h"

#include <algorithm>
#include <cmath>

#include "platform/graphics/texture2d.h"
#include "platform/reflect/field_checks.h"
#include "platform/reflect/type_registry.h"
#include "platform/sprites/sprite_codec.h"

namespace adv {

void Image::reflect(TypeBuilder<Image>& type) {
  type.summary("An image element: a sprite by name, tinted; catches the pointer if raycastTarget.")
      .base<Graphic>()
      .property("sprite", &Image::sprite, &Image::setSprite)
      .placeAfter("color")
      .field("alphaHitTestMinimumThreshold", &Image::alphaHitTestMinimumThreshold,
             checks::inRange(0.0f, 1.0f));
}

bool Image::passesAlphaHitTest(Vector2 fraction) const {
  if (alphaHitTestMinimumThreshold <= 0 || !sprite_ || !sprite_->texture) return true;
  const Texture2D& t = *sprite_->texture;
  const Rect& r = sprite_->rect;
  int x = static_cast<int>(std::floor(r.x + std::clamp(fraction.x, 0.0f, 1.0f) * (r.width - 1)));
  int y = static_cast<int>(std::floor(r.y + std::clamp(fraction.y, 0.0f, 1.0f) * (r.height - 1)));
  if (x < 0 || y < 0 || x >= t.width() || y >= t.height()) return true;
  return t.getPixel(x, y).a >= alphaHitTestMinimumThreshold;
}

}  // namespace adv
