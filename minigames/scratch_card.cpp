/*
 * Erases a cover picture by changing a mask texture along the pointer's path. onStart makes the
 * mask and fills it as fully covered; a press sets the stroke's start, each update while the
 * pointer is held sweeps the brush on to the current point, and the release draws the last piece.
 * Strokes change the mask and widen dirty_, and onAfterUpdate uploads that area once for the
 * frame. If no mask could be made, the drawing steps do nothing.
 */
#include "minigames/scratch_card.h"

#include <algorithm>
#include <cmath>

#include "minigames/swept_brush.h"
#include "platform/graphics/material.h"
#include "platform/graphics/texture_store.h"
#include "platform/log/log.h"
#include "platform/reflect/field_checks.h"
#include "platform/reflect/type_registry.h"
#include "platform/scene/scene.h"
#include "platform/events/pointer_event_data.h"

namespace adv {
namespace {

constexpr uint8_t kCovered = 255;

}  // namespace

void ScratchCard::reflect(TypeBuilder<ScratchCard>& type) {
  type.summary("A scratch-off cover: the pointer held down on it erases the cover under it.")
      .needs<RectTransform>()
      .field("image", &ScratchCard::image)
      .field("brushScale", &ScratchCard::brushScale, checks::positive);
}

void ScratchCard::onCreate() {
  mRectTransform_ = getComponent<RectTransform>();
}

void ScratchCard::onStart() {
  RawImage* cover = image.get();
  if (!cover || !cover->texture) {
    engineLog().warningf("{}#UIEraserTexture: {}; nothing can be scratched", sceneObject().path(),
                         cover ? "the cover image shows no texture" : "no cover image is set");
    return;
  }
  const Texture2D& picture = *cover->texture;
  // The mask takes the picture's size, so one mask pixel stands for one picture pixel.
  auto made = scene().service<TextureStore>().create(picture.width(), picture.height(),
                                                     TextureFormat::ARGB32, true);
  if (!made) {
    engineLog().warningf("{}#UIEraserTexture: {}", sceneObject().path(), made.error());
    return;
  }
  texRender_ = *made;
  texRender_->setName(sceneObject().name() + " scratch mask");
  // A material already on the cover is kept, even one that does not mask; that case only gets the
  // warning below.
  if (!cover->material) cover->material = Material::masked();
  if (cover->material->shader() != MaterialShader::Masked)
    engineLog().warningf("{}#UIEraserTexture: the cover's material does not mask; the scratches "
                         "will not show",
                         sceneObject().path());
  restoreCover();
  checkUsable();
}

void ScratchCard::restoreCover() {
  Texture2D* mask = texRender_.get();
  if (!mask) return;
  mask->setAlpha({0, 0, mask->width(), mask->height()}, kCovered);
  // The whole mask is marked as changed, because the first upload has to carry every pixel.
  dirty_ = {0, 0, mask->width(), mask->height()};
  uploadChanges();
}

void ScratchCard::uploadChanges() {
  Texture2D* mask = texRender_.get();
  if (!mask || dirty_.empty()) return;
  mask->upload(dirty_);
  dirty_ = {};
  // The mask is set on the material after each upload, so a material exchanged since the last one
  // gets it too.
  if (RawImage* cover = image.get(); cover && cover->material)
    cover->material->setTexture(Material::kMaskTexture, mask);
}

bool ScratchCard::checkUsable() {
  const Texture2D* mask = texRender_.get();
  if (!mask) return false;  // onStart said why
  RectTransform* rt = mRectTransform_.get();
  const Rect r = rt ? rt->rect() : Rect{};
  // Written as !(width > 0) so that a NaN size is caught as well; a test for width <= 0 would let
  // it pass.
  if (!rt || !(r.width > 0) || !(r.height > 0) || !std::isfinite(r.width) ||
      !std::isfinite(r.height)) {
    engineLog().warningf("{}#UIEraserTexture: the element's rectangle has no area; the cover "
                         "cannot be scratched",
                         sceneObject().path());
    return false;
  }
  // This only warns: a brush of 600 on a 512 x 256 cover still scratches.
  if (brushScale > std::max(mask->width(), mask->height()))
    engineLog().warningf("{}#UIEraserTexture: brushScale {} is larger than the cover ({} x {} "
                         "pixels); each stroke erases most of it",
                         sceneObject().path(), brushScale, mask->width(), mask->height());
  return true;
}

// Turns a screen point into mask pixels. With a mask 400 wide on a rectangle 200 wide whose r.x is
// -100, a local x of 50 gives (50 + 100) * 2 = 300. The result is not clamped to the mask here.
// Empty means that the point cannot be placed.
std::optional<Vector2> ScratchCard::maskPoint(Vector2 screenPoint) {
  const Texture2D* mask = texRender_.get();
  RectTransform* rt = mRectTransform_.get();
  if (!mask || !rt) return std::nullopt;
  std::optional<Vector2> local = rt->screenPointToLocal(screenPoint);
  const Rect r = rt->rect();
  if (!local || !(r.width > 0) || !(r.height > 0)) return std::nullopt;
  // The rectangle spans the whole mask: its lower-left corner is pixel (0, 0).
  Vector2 pixel{(local->x - r.x) * (static_cast<float>(mask->width()) / r.width),
                (local->y - r.y) * (static_cast<float>(mask->height()) / r.height)};
  if (!std::isfinite(pixel.x) || !std::isfinite(pixel.y)) return std::nullopt;
  return pixel;
}

void ScratchCard::strokeTo(Vector2 screenPoint) {
  Texture2D* mask = texRender_.get();
  std::optional<Vector2> end = maskPoint(screenPoint);
  if (!mask || !end) {
    start_.reset();  // nothing to join the next point to
    return;
  }
  // The first point of a stroke has no start, so the brush sweeps from the point to itself and
  // leaves a single dab. The area is united with dirty_ because an update and a release can both
  // draw before the next upload.
  dirty_ = dirty_.unite(sweepBrush(*mask, start_.value_or(*end), *end, brushScale));
  start_ = end;
}

void ScratchCard::onPointerDown(PointerEventData& event) {
  engineLog().log("OnPointerDown..." + describe(Value(event.position)));
  // Checked on each press, since the rectangle may have changed since the start. The result is not
  // used; the call is there for its warnings.
  checkUsable();
  // Nothing is erased yet: the next update or the release draws from here, so even a tap shorter
  // than a frame leaves a mark.
  start_ = maskPoint(event.position);
  isMove_ = true;
}

void ScratchCard::onUpdate() {
  if (isMove_) strokeTo(scene().input().pointerPosition());
}

void ScratchCard::onPointerUp(PointerEventData& event) {
  isMove_ = false;
  engineLog().log("OnPointerUp..." + describe(Value(event.position)));
  // Joins the last point drawn to the place of release; only then is the start cleared, so the
  // next press begins a separate stroke.
  strokeTo(event.position);
  start_.reset();
}

void ScratchCard::onAfterUpdate() {
  uploadChanges();
}

// A disabled eraser gets no release: its stroke ends here, and what it erased shows.
void ScratchCard::onDisable() {
  isMove_ = false;
  start_.reset();
  uploadChanges();
}

}  // namespace adv
