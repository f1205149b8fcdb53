#pragma once
// Replaces the picture of the sprite renderer on its object, when it first runs, with a
// fully transparent texture of the same pixel size (32-bit ARGB, with mip levels).
#include "platform/graphics/texture2d.h"
#include "platform/math/math.h"
#include "platform/scene/component.h"
#include "platform/sprites/sprite_renderer.h"

namespace adv {

template <class T>
class TypeBuilder;

class TransparentTexture : public Component {
  ADV_COMPONENT(TransparentTexture, "TestTextureRender")
 public:
  static void reflect(TypeBuilder<TransparentTexture>& type);

  SpriteRenderer* renderer() const { return renderer_.get(); }
  Texture2D* texRender() const { return texRender_.get(); }
  Rect rect() const { return rect_; }

  void onCreate() override { renderer_ = getComponent<SpriteRenderer>(); }
  void onStart() override;

 private:
  Ref<SpriteRenderer> renderer_;
  Ref<Texture2D> texRender_;
  Rect rect_;
};

}  // namespace adv
