#pragma once
// A scratch-off cover: while the pointer is held down on the element, the cover is erased
// under it, and what lies behind shows through.
//
// The component keeps a mask of the cover texture's size (32-bit ARGB with mip levels; only
// its alpha means anything: 1 shows the cover, 0 lets the background through) and hands it
// to the cover's material under "_RendTex"; the masked material draws the cover through it.
// A cover without a material gets its own masked one. The mask is built full when the
// component first runs and is never saved, so each load of a scene starts with the whole
// cover.
//
// A stroke: the press remembers its point (nothing is erased yet); every frame while held,
// and once more at the release, the square brush of `brushScale` pixels (its lower-left
// corner on the pointer's pixel) is swept from the previous point to the pointer. A release,
// or disabling the component, ends the stroke: the next press starts a new one. Local points
// map to mask pixels through the element's rectangle, so the mask lines up with the drawn
// cover at any pivot and size. A pointer position that does not meet the element's plane
// erases nothing and ends the current segment. Changed pixels are uploaded once a frame,
// only their rectangle.
//
// Log lines: "OnPointerDown...(x.x, y.y)" and "OnPointerUp...(x.x, y.y)" with the event's
// screen position; warnings for a cover that cannot be scratched (no image, no texture, a
// rectangle without area, a brush larger than the cover).
#include <optional>

#include "platform/events/pointer_handlers.h"
#include "platform/graphics/pixel_rect.h"
#include "platform/graphics/texture2d.h"
#include "platform/math/math.h"
#include "platform/scene/component.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/rect_transform.h"

namespace adv {

template <class T>
class TypeBuilder;

class ScratchCard : public Component, public PointerDownHandler, public PointerUpHandler {
  ADV_COMPONENT(ScratchCard, "UIEraserTexture")
 public:
  Ref<RawImage> image;  // the cover: its texture sets the mask's size, its material gets it
  int brushScale = 4;   // side of the square brush, in mask pixels

  void onCreate() override;
  void onStart() override;
  void onUpdate() override;
  void onAfterUpdate() override;
  void onDisable() override;
  void onPointerDown(PointerEventData& event) override;
  void onPointerUp(PointerEventData& event) override;

  // Restores the whole cover (alpha 1 everywhere, colour channels kept) and uploads it.
  void restoreCover();

  // The mask (none before the component first runs, or when the cover has no texture).
  Texture2D* mask() const { return texRender_.get(); }
  bool isScratching() const { return isMove_; }

  static void reflect(TypeBuilder<ScratchCard>& type);

 private:
  // The mask pixel under a screen point, or none when the point does not meet the element
  // or the mask cannot be used.
  std::optional<Vector2> maskPoint(Vector2 screenPoint);
  // One stroke step to a screen point: the brush swept from the previous point.
  void strokeTo(Vector2 screenPoint);
  // Uploads the pixels changed since the last upload and hands the mask to the material.
  void uploadChanges();
  // Whether strokes can erase; warns about why not (when it first runs and at each press).
  bool checkUsable();

  Ref<Texture2D> texRender_;
  Ref<RectTransform> mRectTransform_;
  bool isMove_ = false;
  std::optional<Vector2> start_;  // the previous stroke point, in mask pixels
  PixelRect dirty_;
};

}  // namespace adv
