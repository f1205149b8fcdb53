#pragma once
// A sprite: a rectangle of a texture drawn as a flat picture. Sprites are plain asset
// records; the engine owns them and renderers share them.
#include <memory>
#include <string>

#include "platform/math/math.h"

namespace adv {

struct Sprite {
  std::string name;
  std::string texture;        // the texture's name
  Rect rect;                  // the picture within the texture, in pixels
  Vector2 pivot{0.5f, 0.5f};  // the sprite's origin, as a fraction of rect (0..1 inside)
  float pixelsPerUnit = 100;  // texture pixels per world unit

  // The picture's size in world units (at scale 1).
  Vector2 size() const { return {rect.width / pixelsPerUnit, rect.height / pixelsPerUnit}; }
};

using SpritePtr = std::shared_ptr<const Sprite>;

}  // namespace adv
