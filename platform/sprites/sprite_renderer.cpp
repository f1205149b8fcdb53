/*
 * Computes the world box of a sprite from its size, pivot, mirroring and transform, and declares
 * the renderer's fields.
 */
#include "platform/sprites/sprite_renderer.h"

#include <utility>

#include "platform/reflect/field_checks.h"
#include "platform/reflect/type_registry.h"
#include "platform/scene/transform.h"
#include "platform/sprites/sprite_codec.h"

namespace adv {

// A 64x128 rect at 100 pixels per unit with pivot (0.5, 0) spans x from -0.32 to 0.32 and y from 0
// to 1.28 before the transform; flipY makes that y from -1.28 to 0.
Bounds SpriteRenderer::bounds() const {
  const Transform& t = transform();
  if (!sprite_) return Bounds(t.position(), Vector3::zero());
  Vector2 size = sprite_->size();
  float x0 = -sprite_->pivot.x * size.x, x1 = x0 + size.x;
  float y0 = -sprite_->pivot.y * size.y, y1 = y0 + size.y;
  // Mirroring about the pivot turns [lo, hi] into [-hi, -lo].
  if (flipX) x0 = -std::exchange(x1, -x0);
  if (flipY) y0 = -std::exchange(y1, -y0);
  Matrix4x4 m = t.localToWorldMatrix();
  // Starts at a real corner, so the origin is not drawn in; rotation can make any corner the
  // extreme one.
  Bounds b(m.multiplyPoint3x4({x0, y0, 0}), Vector3::zero());
  b.encapsulate(m.multiplyPoint3x4({x1, y0, 0}));
  b.encapsulate(m.multiplyPoint3x4({x0, y1, 0}));
  b.encapsulate(m.multiplyPoint3x4({x1, y1, 0}));
  return b;
}

void SpriteRenderer::reflect(TypeBuilder<SpriteRenderer>& type) {
  type.summary("Draws a sprite, tinted and mirrored, in a sorting layer and order.")
      .property("sprite", &SpriteRenderer::sprite, &SpriteRenderer::setSprite)
      .field("color", &SpriteRenderer::color, checks::colorChannels)
      .field("flipX", &SpriteRenderer::flipX)
      .field("flipY", &SpriteRenderer::flipY)
      .base<Renderer>();
}

}  // namespace adv
