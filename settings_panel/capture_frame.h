#pragma once
// Takes a picture of a framed area of the screen once the frame has been drawn and shows it
// in a target image; the window object, when set, is made active once the picture is ready.
//
// The picture's size is the frame's size less 16 layout units each way, scaled from the
// 1600 x 900 layout to the screen: by width, or by height when the main camera is wider
// than 16:9 (single-precision arithmetic, rounded up). Its lower-left corner is the screen
// position of basePoint. Each capture destroys the previous picture's texture first (its
// sprite stays); a capture whose component is disabled or destroyed while it waits does
// not happen. The picture lives in memory only.
//
// With `keepAs` set, the picture is also kept under that name (TextureStore::keep) and
// outlives the scene: a KeptPicture in a later scene shows it, and neither the next capture
// nor colseWindow frees it (the next picture kept under the name does).
#include <string>

#include "platform/graphics/texture2d.h"
#include "platform/loop/routine.h"
#include "platform/scene/component.h"
#include "platform/scene/scene_object.h"
#include "platform/sprites/sprite.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace adv {

template <class T>
class TypeBuilder;

class CaptureFrame : public Component {
  ADV_COMPONENT(CaptureFrame, "CaptureFrame")
 public:
  static void reflect(TypeBuilder<CaptureFrame>& type);

  static constexpr float kReferenceWidth = 1600;
  static constexpr float kReferenceHeight = 900;
  static constexpr float kReferenceAspect = 16.0f / 9.0f;
  static constexpr float kInset = 16;

  Ref<SceneObject> window;
  Ref<RectTransform> frame;
  Ref<Image> target;
  Ref<SceneObject> basePoint;
  Ref<Texture2D> texture;
  SpritePtr sprite;
  std::string keepAs;

  // Starts capture() on this component.
  void captureAndStore();
  // Destroys the current picture's texture, then makes `window` active when it is set.
  void colseWindow();
  Routine capture();

 private:
  void destroyTexture();
};

}  // namespace adv
