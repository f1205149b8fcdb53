/*
 * Copies a rectangle of the drawn screen into a texture and shows it as a sprite.
 * captureAndStore() starts the capture() routine, which frees the old texture, waits for the end
 * of the frame, works out size and corner, reads the pixels and hands the sprite to the target.
 * The texture member marks what this component still has to free, and capture() clears it once the
 * store keeps the picture.
 */
#include "settings_panel/capture_frame.h"

#include <cmath>

#include "platform/camera/camera.h"
#include "platform/camera/main_camera.h"
#include "platform/graphics/graphics_fields.h"
#include "platform/graphics/texture_store.h"
#include "platform/log/log.h"
#include "platform/reflect/type_registry.h"
#include "platform/render/frame_renderer.h"
#include "platform/scene/scene.h"
#include "platform/scene/transform.h"

namespace adv {

void CaptureFrame::captureAndStore() {
  startRoutine(capture());
}

// With no texture held this only resets an empty reference. That is also the state after a picture
// was kept by name, which is why a kept picture survives this call.
void CaptureFrame::destroyTexture() {
  if (texture) scene().service<TextureStore>().destroy(texture.get());
  texture.reset();
}

void CaptureFrame::colseWindow() {
  destroyTexture();
  if (window) window->setActive(true);
}

Routine CaptureFrame::capture() {
  destroyTexture();
  // The pixels are complete only once the frame is drawn. Camera, frame and base point are looked
  // at after the wait, so they reflect the scene at the moment of reading.
  co_await EndOfFrame{};
  Camera* camera = mainCamera(scene());
  if (!frame || !camera || !basePoint) co_return;
  Rect area = frame->rect();
  const Screen& screen = scene().screen();
  float r = static_cast<float>(screen.width) / kReferenceWidth;
  // On a 3200 x 1800 screen r is 2, so a 416 x 316 frame gives 400 * 2 = 800 by 300 * 2 = 600
  // pixels. On 4000 x 1800 with a camera of the same shape the height decides and r is still 2,
  // where the width would give 2.5.
  if (camera->aspect() > kReferenceAspect) r = static_cast<float>(screen.height) / kReferenceHeight;
  float fw = (area.width - kInset) * r, fh = (area.height - kInset) * r;
  // Checked before the casts to int, since casting a non-finite or far too large float is
  // undefined. A frame 16 units wide or less ends here too, with the previous texture already
  // destroyed.
  if (!std::isfinite(fw) || !std::isfinite(fh) || fw > Texture2D::kMaxSize ||
      fh > Texture2D::kMaxSize || fw <= 0 || fh <= 0) {
    engineLog().errorf("CaptureFrame: a frame of {} by {} gives no picture", area.width,
                       area.height);
    co_return;
  }
  int w = static_cast<int>(std::ceil(fw)), h = static_cast<int>(std::ceil(fh));
  auto made = scene().service<TextureStore>().create(w, h);
  if (!made) {
    engineLog().errorf("CaptureFrame: {}", made.error());
    co_return;
  }
  texture = *made;
  texture->setName("capture");
  Vector3 p = camera->worldToScreenPoint(basePoint->transform().position());
  // lround() has no usable result for such values, so the corner falls back to the screen's origin
  // and a picture is still taken.
  if (!std::isfinite(p.x) || !std::isfinite(p.y) || std::fabs(p.x) > 1e9f || std::fabs(p.y) > 1e9f)
    p = {0, 0, 0};
  // To the nearest pixel: a corner on a pixel edge that the camera's arithmetic puts a hair
  // below it still starts at that pixel.
  scene().service<FrameRenderer>().readScreen(
      {static_cast<int>(std::lround(p.x)), static_cast<int>(std::lround(p.y)), w, h}, *texture);
  texture->upload();
  sprite =
      makeSprite("capture", *texture, {0, 0, static_cast<float>(w), static_cast<float>(h)}, {0, 0});
  if (target) target->setSprite(sprite);
  if (!keepAs.empty()) {
    // The kept picture belongs to the store from now on: this component lets go of it.
    scene().service<TextureStore>().keep(keepAs, texture.get());
    texture.reset();
  }
  if (window) window->setActive(true);
}

void CaptureFrame::reflect(TypeBuilder<CaptureFrame>& type) {
  type.summary(
          "Captures the framed area of the drawn screen into a texture shown by a target image.")
      .field("window", &CaptureFrame::window)
      .field("frame", &CaptureFrame::frame)
      .field("target", &CaptureFrame::target)
      .field("basePoint", &CaptureFrame::basePoint)
      .field("texture", &CaptureFrame::texture)
      .field("keepAs", &CaptureFrame::keepAs)
      .readOnly(
          "sprite", ValueCodec<std::string>::type(),
          [](const CaptureFrame& c) { return c.sprite ? Value::text(c.sprite->name) : Value(); })
      .op("captureAndStore", &CaptureFrame::captureAndStore)
      .op("colseWindow", &CaptureFrame::colseWindow);
}

}  // namespace adv
