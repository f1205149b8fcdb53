#pragma once
// A sprite: a rectangle of a texture drawn as a flat picture. Sprites are plain asset
// records; the engine owns them and renderers share them.
#include <memory>
#include <string>

#include "platform/graphics/texture2d.h"
#include "platform/math/math.h"

namespace adv {

struct Sprite {
  std::string name;
  Ref<Texture2D> texture;     // none once the texture is destroyed
  Rect rect;                  // the picture within the texture, in pixels
  Vector2 pivot{0.5f, 0.5f};  // the sprite's origin, as a fraction of rect (0..1 inside)
  float pixelsPerUnit = 100;  // texture pixels per world unit
  // For sliced interface images: the edges, in pixels of rect (left, bottom, right, top),
  // that keep their size while the middle stretches.
  Vector4 border;

  // The picture's size in world units (at scale 1).
  Vector2 size() const { return {rect.width / pixelsPerUnit, rect.height / pixelsPerUnit}; }
};

using SpritePtr = std::shared_ptr<const Sprite>;

// A sprite over a rectangle of a texture (not added to any library).
inline SpritePtr makeSprite(std::string name, Texture2D& texture, Rect rect, Vector2 pivot,
                            float pixelsPerUnit = 100) {
  return std::make_shared<const Sprite>(
      Sprite{std::move(name), &texture, rect, pivot, pixelsPerUnit});
}

}  // namespace adv
