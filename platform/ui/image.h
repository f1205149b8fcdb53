#pragma once
// An image element of the interface: a sprite drawn over its rectangle and tinted by the
// graphic's colour. Without a sprite it is a plain coloured rectangle.
//
//   type            ("imageType" in content) Simple: the sprite stretched over the
//                   rectangle. Sliced: the sprite's border (left, bottom, right, top, in
//                   pixels) keeps its size at the corners and edges while the middle
//                   stretches; a rectangle smaller than the borders shrinks them in
//                   proportion. A sprite without a border draws as Simple.
//   preserveAspect  Simple only: the sprite keeps its proportions, as large as fits and
//                   centred in the rectangle.
//   setNativeSize   sizes the rectangle to the sprite's pixels.
//   alphaHitTestMinimumThreshold  0 (every point of the rectangle catches the pointer) to 1:
//                   a point catches the pointer only where the sprite's pixel under it has
//                   at least this alpha; outside the drawn picture nothing does.
#include "platform/reflect/value_codec.h"
#include "platform/sprites/sprite.h"
#include "platform/ui/graphic.h"
#include "platform/ui/ui_mesh.h"

namespace adv {

enum class ImageType { Simple, Sliced };

template <>
struct EnumTraits<ImageType> {
  static const EnumInfo& info() {
    static const EnumInfo i = enumInfo<ImageType>(
        "ImageType", {{"Simple", ImageType::Simple}, {"Sliced", ImageType::Sliced}});
    return i;
  }
};

class Image : public Graphic {
  ADV_COMPONENT(Image, "Image")
 public:
  ImageType type = ImageType::Simple;
  bool preserveAspect = false;
  float alphaHitTestMinimumThreshold = 0;

  // None when the image shows a plain rectangle.
  const SpritePtr& sprite() const { return sprite_; }
  void setSprite(SpritePtr sprite) { sprite_ = std::move(sprite); }

  void setNativeSize();
  // The sprite's part of its texture, in fractions (all of it without a sprite).
  Rect pictureUv() const;
  // The mesh of the image over `rect` (its rectangle, local coordinates), tinted.
  void buildMesh(Rect rect, UiMesh& mesh) const;
  bool isRaycastLocationValid(Vector2 local, Rect rect) const override;

  static void reflect(TypeBuilder<Image>& type);

 private:
  // Where the picture is drawn within `rect`.
  Rect drawnRect(Rect rect) const;
  SpritePtr sprite_;
};

}  // namespace adv
