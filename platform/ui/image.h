#pragma once
// An image element of the interface: a sprite drawn stretched over its rectangle and tinted
// by the graphic's colour. Without a sprite it is a plain coloured rectangle.
#include "platform/sprites/sprite.h"
#include "platform/ui/graphic.h"

namespace adv {

class Image : public Graphic {
  ADV_COMPONENT(Image)
 public:
  // The pointer reaches the image only where its picture's alpha is at least this (0:
  // everywhere over its rectangle; a plain rectangle always counts as opaque).
  float alphaHitTestMinimumThreshold = 0;

  // Whether the picture is opaque enough at a point given as fractions of the rectangle
  // (0,0 bottom-left). A texture whose pixels cannot be read counts as opaque.
  bool passesAlphaHitTest(Vector2 fraction) const;

  // None when the image shows a plain rectangle.
  const SpritePtr& sprite() const { return sprite_; }
  void setSprite(SpritePtr sprite) { sprite_ = std::move(sprite); }

  static void reflect(TypeBuilder<Image>& type);

 private:
  SpritePtr sprite_;
};

}  // namespace adv
