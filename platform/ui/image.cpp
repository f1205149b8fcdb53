/*
 * Builds the mesh of an image element and answers whether the sprite is opaque enough under a
 * point. Both work from the same pieces: pictureUv gives the sprite's part of the texture,
 * drawnRect the area it covers, and an Axis per direction maps positions to texture coordinates.
 * Drawing and hit testing therefore agree on where each pixel lies, and a change to one mapping
 * must be made with the other in mind.
 */
#include "platform/ui/image.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/reflect/field_checks.h"
#include "platform/reflect/type_registry.h"
#include "platform/sprites/sprite_codec.h"
#include "platform/ui/rect_transform.h"

namespace adv {
namespace {

// Positions along one axis of the element and the picture coordinates they show: the two
// outer ends and, for a sliced image, the two inner edges of the border.
struct Axis {
  // Entries run from low to high and pair up by index; neighbouring entries bound a segment, which
  // may have zero length.
  std::array<float, 4> at;
  std::array<float, 4> uv;
};

// One axis of a sliced image: edges of `lo` and `hi` pixels (shrunk in proportion when the
// length is shorter than both), in a picture spanning u0..u1 of `pixels` pixels.
Axis slicedAxis(float from, float length, float lo, float hi, float u0, float u1, float pixels) {
  // With borders 10 and 30 over a length of 100 the positions are 0, 10, 70, 100. Over a length of
  // 20 the scale is 0.5 and they become 0, 5, 5, 20, leaving no middle. The second condition
  // avoids dividing by zero when there is no border.
  float scale = lo + hi > length && lo + hi > 0 ? length / (lo + hi) : 1;
  // Texture coordinates use the unshrunk border, so a shrunk edge still shows its whole strip of
  // the picture, squeezed.
  return {{from, from + lo * scale, from + length - hi * scale, from + length},
          {u0, u0 + lo / pixels, u1 - hi / pixels, u1}};
}

Axis plainAxis(float from, float length, float u0, float u1) {
  // The outer segments are empty and the middle one carries the whole picture, which lets uvAt
  // treat plain and sliced images alike.
  return {{from, from, from + length, from + length}, {u0, u0, u1, u1}};
}

// The picture coordinate shown at `p`, or NaN outside the axis.
float uvAt(const Axis& a, float p) {
  // Written as a negation so that a NaN position also counts as outside.
  if (!(p >= a.at[0] && p <= a.at[3])) return NAN;
  for (int i = 0; i < 3; ++i) {
    float span = a.at[i + 1] - a.at[i];
    // Empty segments are skipped, which also keeps the division below from being by zero.
    if (p <= a.at[i + 1] && span > 0)
      return a.uv[i] + (p - a.at[i]) / span * (a.uv[i + 1] - a.uv[i]);
  }
  return a.uv[3];
}

}  // namespace

void Image::reflect(TypeBuilder<Image>& type) {
  type.summary("An image element: a sprite by name, tinted; catches the pointer if raycastTarget.")
      .base<Graphic>()
      .property("sprite", &Image::sprite, &Image::setSprite)
      .placeAfter("color")
      .field("imageType", &Image::type)  // "type" names the component
      .field("preserveAspect", &Image::preserveAspect)
      .field("alphaHitTestMinimumThreshold", &Image::alphaHitTestMinimumThreshold,
             checks::inRange(0.0f, 1.0f))
      .op("setNativeSize", &Image::setNativeSize, {});
}

Rect Image::drawnRect(Rect rect) const {
  const Sprite* s = sprite_.get();
  if (!preserveAspect || type != ImageType::Simple || !s || !(s->rect.width > 0) ||
      !(s->rect.height > 0))
    return rect;
  float aspect = s->rect.width / s->rect.height;
  Rect r = rect;
  // A 100 by 50 sprite has aspect 2. In a 300 by 100 rectangle, full width would need a height of
  // 150, so height limits: the picture becomes 200 wide and is moved in by 50.
  if (rect.width / aspect > rect.height) {
    r.width = rect.height * aspect;
    r.x = rect.x + (rect.width - r.width) / 2;
  } else {
    r.height = rect.width / aspect;
    r.y = rect.y + (rect.height - r.height) / 2;
  }
  return r;
}

void Image::setNativeSize() {
  const Sprite* s = sprite_.get();
  auto* rt = getComponent<RectTransform>();
  if (!s || !rt) return;
  rt->setSizeDelta({s->rect.width, s->rect.height});
}

Rect Image::pictureUv() const {
  const Sprite* s = sprite_.get();
  const Texture2D* t = s ? s->texture.get() : nullptr;
  // Without a usable texture the whole unit square is returned, which also avoids dividing by a
  // zero size.
  if (!t || t->width() <= 0 || t->height() <= 0) return {0, 0, 1, 1};
  float tw = static_cast<float>(t->width()), th = static_cast<float>(t->height());
  return {s->rect.x / tw, s->rect.y / th, s->rect.width / tw, s->rect.height / th};
}

void Image::buildMesh(Rect rect, UiMesh& mesh) const {
  mesh.clear();
  const Sprite* s = sprite_.get();
  const Texture2D* t = s ? s->texture.get() : nullptr;
  Rect uv = pictureUv();
  const Vector4 b = s ? s->border : Vector4{};
  // The texture is required here because the slicing below divides the border by its size.
  bool sliced = type == ImageType::Sliced && t && (b.x > 0 || b.y > 0 || b.z > 0 || b.w > 0);
  if (!sliced) {
    mesh.addQuad(drawnRect(rect), uv, color);
    return;
  }
  Axis x = slicedAxis(rect.x, rect.width, b.x, b.z, uv.xMin(), uv.xMax(),
                      static_cast<float>(t->width()));
  Axis y = slicedAxis(rect.y, rect.height, b.y, b.w, uv.yMin(), uv.yMax(),
                      static_cast<float>(t->height()));
  for (int j = 0; j < 3; ++j)
    for (int i = 0; i < 3; ++i) {
      Rect area{x.at[i], y.at[j], x.at[i + 1] - x.at[i], y.at[j + 1] - y.at[j]};
      // Sides without a border and a middle squeezed away give empty cells, so between zero and
      // nine quads are added.
      if (!(area.width > 0) || !(area.height > 0)) continue;
      mesh.addQuad(area, {x.uv[i], y.uv[j], x.uv[i + 1] - x.uv[i], y.uv[j + 1] - y.uv[j]}, color);
    }
}

bool Image::isRaycastLocationValid(Vector2 local, Rect rect) const {
  // Settled before the sprite is looked at, so at the default threshold of 0 the whole rectangle
  // catches, including the margins preserveAspect leaves empty.
  if (!(alphaHitTestMinimumThreshold > 0)) return true;
  const Sprite* s = sprite_.get();
  const Texture2D* t = s ? s->texture.get() : nullptr;
  if (!t || t->width() <= 0 || t->height() <= 0) return true;
  float tw = static_cast<float>(t->width()), th = static_cast<float>(t->height());
  Rect uv = pictureUv();
  float u0 = uv.xMin(), u1 = uv.xMax(), v0 = uv.yMin(), v1 = uv.yMax();
  const Vector4 b = s->border;
  bool sliced = type == ImageType::Sliced && (b.x > 0 || b.y > 0 || b.z > 0 || b.w > 0);
  Rect d = drawnRect(rect);
  Axis x =
      sliced ? slicedAxis(d.x, d.width, b.x, b.z, u0, u1, tw) : plainAxis(d.x, d.width, u0, u1);
  Axis y =
      sliced ? slicedAxis(d.y, d.height, b.y, b.w, v0, v1, th) : plainAxis(d.y, d.height, v0, v1);
  float u = uvAt(x, local.x), v = uvAt(y, local.y);
  if (std::isnan(u) || std::isnan(v)) return false;  // outside the drawn picture
  // The far edge needs the clamp: u = 1 in a texture 64 wide gives 64, one past the last column,
  // 63.
  int px = std::clamp(static_cast<int>(std::floor(u * tw)), 0, t->width() - 1);
  int py = std::clamp(static_cast<int>(std::floor(v * th)), 0, t->height() - 1);
  // Compares the texture's own alpha; the tint colour plays no part, so a faded image still
  // catches the pointer.
  return t->getPixel(px, py).a >= alphaHitTestMinimumThreshold;
}

}  // namespace adv
