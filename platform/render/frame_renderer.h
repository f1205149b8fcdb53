#pragma once
// Draws a scene's frame into an RGBA framebuffer of the screen's size, on SDL2's renderer
// API: here a software renderer on an offscreen surface (no window or video driver), and
// the same drawing code serves a window.
//
// What a frame shows, back to front: the main camera's background colour; the world's
// renderers (sprite and mesh renderers) in sorting-layer order, then sorting order, then
// further from the camera first, then scene order; particle renderers take part in that
// order but draw nothing, as particles are not simulated; then every root canvas by its
// sortingOrder (the later one in the scene on top at equal orders), each element's images,
// raw images and texts over earlier siblings and their parents, tinted by their colour;
// then the labels of the immediate-mode overlay; last, the software cursor at the mouse
// position.
//
// Frames are drawn only when pixels are wanted: a frame asked for beforehand is drawn at
// the start of its end-of-frame phase; a screen read draws the frame when it has not been
// drawn since its end-of-frame phase began. A scene that never asks makes no renderer.
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/graphics/color32.h"
#include "platform/graphics/pixel_rect.h"
#include "platform/graphics/texture2d.h"
#include "platform/scene/scene.h"

struct SDL_Surface;
struct SDL_Renderer;

namespace adv {

class GpuTextures;
class TextPictures;

class FrameRenderer : public SceneService {
 public:
  explicit FrameRenderer(Scene& scene);
  ~FrameRenderer() override;

  // Frame n is to be drawn at its end (for a screenshot).
  void wantFrame(int64_t frame) { wanted_.insert(frame); }

  // The current frame's pixels, rows bottom to top, width x height of the screen.
  const std::vector<Color32>& pixels();
  int width() const { return width_; }
  int height() const { return height_; }
  // Text the program showing the frames lays over them (the player's notices and live state overlay),
  // drawn after the overlay labels; "" for none. Screen reads of the game include it.
  void setHostText(std::u16string text) { hostText_ = std::move(text); }

  // How many frames were drawn so far.
  int64_t framesDrawn() const { return drawnCount_; }

  // Reads the screen pixels of `area` (origin bottom-left) into `target` with the area's
  // corner at (targetX, targetY), without uploading. Pixels of the area that lie off the
  // screen are written clear; what falls outside the texture is skipped.
  void readScreen(PixelRect area, Texture2D& target, int targetX = 0, int targetY = 0);

  void drawFrame() override;

 private:
  void draw();
  bool ensureTarget();

  Scene& scene_;
  std::set<int64_t> wanted_;
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<GpuTextures> textures_;
  std::unique_ptr<TextPictures> texts_;
  int width_ = 0, height_ = 0;
  std::vector<Color32> pixels_;
  int64_t drawnFrame_ = -1;  // the frame last drawn in its end-of-frame phase
  int64_t drawnCount_ = 0;
  std::u16string hostText_;
};

}  // namespace adv
