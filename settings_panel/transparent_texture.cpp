/*
 * At start, creates a texture as large as the one its renderer shows, sets the alpha of all its
 * pixels to zero, uploads it and swaps in a sprite built on it. Size and pixels per unit come from
 * the old sprite, so they are read before setSprite() replaces it.
 */
#include "settings_panel/transparent_texture.h"

#include "platform/graphics/texture_store.h"
#include "platform/log/log.h"
#include "platform/reflect/type_registry.h"
#include "platform/scene/scene.h"

namespace adv {

void TransparentTexture::onStart() {
  // Without a renderer, sprite or texture there is no size to copy, so nothing is replaced.
  if (!renderer_ || !renderer_->sprite() || !renderer_->sprite()->texture) return;
  const Texture2D& picture = *renderer_->sprite()->texture;
  int width = picture.width(), height = picture.height();
  auto made = scene().service<TextureStore>().create(width, height, TextureFormat::ARGB32, true);
  if (!made) {
    engineLog().errorf("TestTextureRender: {}", made.error());
    return;
  }
  Texture2D& t = **made;
  t.setName("texRender");
  for (int x = 0; x < width; ++x)
    for (int y = 0; y < height; ++y) {
      // Reads back the new texture, not the old picture: the picture's colours are not carried
      // over, and only alpha is changed.
      Color32 c = t.getPixel32(x, y);
      c.a = 0;
      t.setPixel32(x, y, c);
    }
  t.upload();
  texRender_ = &t;
  rect_ = {0, 0, static_cast<float>(width), static_cast<float>(height)};
  // Reusing the old pixels per unit keeps the size in the scene when the old sprite covered its
  // whole texture.
  renderer_->setSprite(
      makeSprite("texRender", t, rect_, {0, 0}, renderer_->sprite()->pixelsPerUnit));
}

void TransparentTexture::reflect(TypeBuilder<TransparentTexture>& type) {
  type.summary(
          "Replaces its sprite renderer's picture with a transparent one of the same size, once.")
      .property<Rect>("rect", [](const TransparentTexture& t) { return t.rect(); });
}

}  // namespace adv
