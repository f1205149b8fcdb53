#pragma once
// Draws a sprite at its object: the sprite's pivot sits at the object's origin, its size is
// the sprite's rectangle over pixels per unit, scaled and turned by the transform, tinted by
// `color`, and mirrored about the pivot by flipX / flipY.
#include "platform/math/color.h"
#include "platform/sprites/renderer.h"
#include "platform/sprites/sprite.h"

namespace adv {

class SpriteRenderer : public Renderer {
  ADV_COMPONENT(SpriteRenderer, "SpriteRenderer")
 public:
  // None when the renderer shows nothing.
  const SpritePtr& sprite() const { return sprite_; }
  void setSprite(SpritePtr sprite) { sprite_ = std::move(sprite); }

  Color color = Color::white();
  bool flipX = false;
  bool flipY = false;

  // The world box of the sprite's rectangle; without a sprite, an empty box at the origin of
  // the object.
  Bounds bounds() const override;

  static void reflect(TypeBuilder<SpriteRenderer>& type);

 private:
  SpritePtr sprite_;
};

}  // namespace adv
