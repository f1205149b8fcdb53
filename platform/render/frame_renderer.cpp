#include "platform/render/frame_renderer.h"


#include <SDL.h>

#include "platform/camera/camera.h"
#include "platform/camera/main_camera.h"
#include "platform/graphics/cursor.h"
#include "platform/log/log.h"
#include "platform/render/internal/draw_target.h"

namespace adv {

namespace {

constexpr Uint32 kFrameFormat = SDL_PIXELFORMAT_ARGB8888;

// Copies `count` pixels of a frame row into Color32s (bytes in RGBA order).
void readRow(const uint8_t* row, Color32* out, int count) {
  SDL_ConvertPixels(count, 1, kFrameFormat, row, count * 4, SDL_PIXELFORMAT_RGBA32, out, count * 4);
}

}  // namespace

FrameRenderer::FrameRenderer(Scene& scene) : scene_(scene) {}

FrameRenderer::~FrameRenderer() {
  // Order matters: textures belong to the renderer, and the software renderer draws into the
  // surface, so each goes before what it depends on.
  texts_.reset();
  textures_.reset();
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (surface_) SDL_FreeSurface(surface_);
}

bool FrameRenderer::ensureTarget() {
  const Screen& screen = scene_.screen();
  if (screen.width <= 0 || screen.height <= 0 || screen.width > Texture2D::kMaxSize ||
      screen.height > Texture2D::kMaxSize)
    return false;
  if (surface_ && width_ == screen.width && height_ == screen.height) return true;
  texts_.reset();
  textures_.reset();
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (surface_) SDL_FreeSurface(surface_);
  renderer_ = nullptr;
  // The frame is kept in another byte order than the pictures drawn on it: SDL blends a
  // picture onto a frame of its own order with a routine of each processor's (of other
  // roundings on x86-64 than on arm64), and onto another order with one that is the same on all.
  surface_ = SDL_CreateRGBSurfaceWithFormat(0, screen.width, screen.height, 32, kFrameFormat);
  if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
  if (!renderer_) {
    engineLog().errorf("Renderer: cannot draw a {}x{} frame: {}", screen.width, screen.height,
                       SDL_GetError());
    if (surface_) SDL_FreeSurface(surface_);
    surface_ = nullptr;
    return false;
  }
  width_ = screen.width, height_ = screen.height;
  textures_ = std::make_unique<GpuTextures>(renderer_);
  texts_ = std::make_unique<TextPictures>(renderer_);
  return true;
}

void FrameRenderer::draw() {
  int64_t frame = scene_.time().frameCount();
  if (drawnFrame_ == frame) return;  // drawn at its end already
  if (!ensureTarget()) {
    width_ = height_ = 0;
    pixels_.clear();
    return;
  }
  textures_->sweep();
  texts_->sweep();
  Camera* camera = mainCamera(scene_);
  Color32 bg = Color32::from(camera ? camera->backgroundColor : Color::black());
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, bg.r, bg.g, bg.b, bg.a);
  SDL_RenderClear(renderer_);
  DrawTarget target{renderer_, height_, *textures_, *texts_};
  drawWorld(scene_, target);
  drawCanvases(scene_, target);
  drawOverlay(scene_, target);
  if (!hostText_.empty()) drawHostText(target, width_, hostText_);
  const CursorState& cursor = currentCursor();
  if (cursor.mode == CursorMode::ForceSoftware && cursor.texture) {
    const Texture2D& t = *cursor.texture;
    Vector2 m = scene_.input().mousePosition();
    // The hotspot counts from the picture's top-left corner, and its pixel is the one the
    // pointer is in (the pixel above and right of the pointer's point, as hit tests take it):
    // the picture's top edge is one pixel above the hotspot's row.
    float left = m.x - cursor.hotspot.x, top = m.y + cursor.hotspot.y + 1;
    ScreenQuad q{{Vector2{left, top - t.height()}, Vector2{left, top},
                  Vector2{left + t.width(), top}, Vector2{left + t.width(), top - t.height()}}};
    target.quad(textures_->get(t), q, Color::white());
  }
  SDL_RenderPresent(renderer_);
  pixels_.clear();
  ++drawnCount_;
  drawnFrame_ = scene_.atEndOfFrame() ? frame : -1;
}

const std::vector<Color32>& FrameRenderer::pixels() {
  draw();
  if (pixels_.empty() && surface_) {
    pixels_.resize(static_cast<size_t>(width_) * height_);
    auto* bytes = static_cast<const uint8_t*>(surface_->pixels);
    for (int row = 0; row < height_; ++row)
      readRow(bytes + row * surface_->pitch, &pixels_[static_cast<size_t>(height_ - 1 - row) * width_],
              width_);
  }
  return pixels_;
}

void FrameRenderer::readScreen(PixelRect area, Texture2D& target, int targetX, int targetY) {
  draw();
  if (area.empty() || area.width > Texture2D::kMaxSize || area.height > Texture2D::kMaxSize) return;
  auto* bytes = surface_ ? static_cast<const uint8_t*>(surface_->pixels) : nullptr;
  std::vector<Color32> block(static_cast<size_t>(area.width) * area.height);
  PixelRect onScreen = area.intersect({0, 0, width_, height_});
  for (int y = onScreen.y; y < onScreen.yMax(); ++y) {
    const uint8_t* row = bytes + static_cast<size_t>(height_ - 1 - y) * surface_->pitch;
    readRow(row + static_cast<size_t>(onScreen.x) * 4,
            &block[static_cast<size_t>(y - area.y) * area.width + (onScreen.x - area.x)],
            onScreen.width);
  }
  (void)target.setPixels32({targetX, targetY, area.width, area.height}, block);
}

void FrameRenderer::drawFrame() {
  int64_t frame = scene_.time().frameCount();
  // Erasing consumes the request, so a frame nobody asked for costs no drawing.
  if (wanted_.erase(frame)) draw();
}

}  // namespace adv
