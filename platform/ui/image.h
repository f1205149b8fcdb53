#pragma once
// An image element of the interface: a sprite drawn stretched over its rectangle and tinted
// by the graphic's colour. Without a sprite it is a plain coloured rectangle.
#include "platform/sprites/sprite.h"
#include "platform/ui/graphic.h"

namespace adv {

class Image : public Graphic {
  ADV_COMPONENT(Image)
 public:
  // None when the image shows a plain rectangle.
  const SpritePtr& sprite() const { return sprite_; }
  void setSprite(SpritePtr sprite) { sprite_ = std::move(sprite); }

 private:
  SpritePtr sprite_;
};

}  // namespace adv
