/*
 * Shows the engine's frames in an SDL window and keeps the system pointer in step with the
 * engine's cursor. The window and renderer are made in open and released in reverse order by the
 * destructor. Between calls, present keeps one streaming texture for as long as the frame size
 * stays the same, and showCursor keeps one pointer for as long as its picture, upload version and
 * hotspot do.
 */
#include "platform/window/window.h"

#include <cstdint>
#include <cstring>
#include <vector>

#include <SDL.h>

namespace adv {

Result<std::unique_ptr<Window>> Window::open(const std::string& title, int width, int height,
                                             bool fullScreen, bool mouseAsTouch) {
  if (width <= 0 || height <= 0)
    return fail("cannot open a window of " + std::to_string(width) + "x" + std::to_string(height) +
                " pixels");
  // Written in both cases, because SDL's hints hold for the whole process and a "1" from an
  // earlier window would otherwise stay.
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, mouseAsTouch ? "1" : "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
    return fail(std::string("no display: ") + SDL_GetError());
  // Made only once the video subsystem is up, since the destructor quits it without a check. From
  // here on a failed return drops w, and the destructor releases whatever exists by then.
  std::unique_ptr<Window> w(new Window);
  uint32_t flags = SDL_WINDOW_RESIZABLE | (fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  w->window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                width, height, flags);
  if (!w->window_) return fail(std::string("cannot open a window: ") + SDL_GetError());
  w->renderer_ = SDL_CreateRenderer(w->window_, -1, SDL_RENDERER_ACCELERATED);
  if (!w->renderer_) w->renderer_ = SDL_CreateRenderer(w->window_, -1, SDL_RENDERER_SOFTWARE);
  if (!w->renderer_) return fail(std::string("cannot draw in the window: ") + SDL_GetError());
  // Zeroed, so that a failed query leaves an empty name and "not accelerated".
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(w->renderer_, &info);
  w->rendererName_ = info.name ? info.name : "";
  w->accelerated_ = (info.flags & SDL_RENDERER_ACCELERATED) != 0;
  // SDL sends text events only while text input is on; translateEvent turns them into typed text.
  SDL_StartTextInput();
  return w;
}

Window::~Window() {
  if (pictureCursor_) {
    SDL_SetCursor(SDL_GetDefaultCursor());
    SDL_FreeCursor(pictureCursor_);
  }
  SDL_ShowCursor(SDL_ENABLE);
  // The texture belongs to the renderer and the renderer to the window. Destroying the renderer
  // frees its textures, so frame_ has to go first.
  if (frame_) SDL_DestroyTexture(frame_);
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

int Window::width() const {
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  return w;
}

int Window::height() const {
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  return h;
}

bool Window::fullScreen() const {
  // The desktop flag contains SDL's plain full-screen bit too, so either kind of full screen
  // counts.
  return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

void Window::setFullScreen(bool on) {
  SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

void Window::present(int width, int height, std::span<const Color32> pixels) {
  // The row copies below rely on this check: a 1920x1080 frame must bring exactly 2,073,600
  // pixels. A frame that does not match is not drawn, and the window shows black.
  bool whole = width > 0 && height > 0 &&
               pixels.size() == static_cast<size_t>(width) * static_cast<size_t>(height);
  // A whole frame covers the window: clearing it first would only fill it twice.
  if (!whole || !frame_ || frameWidth_ != width || frameHeight_ != height) {
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
  }
  if (whole && (!frame_ || frameWidth_ != width || frameHeight_ != height)) {
    if (frame_) SDL_DestroyTexture(frame_);
    frame_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING,
                               width, height);
    // A texture that could not be made leaves 0x0 here, and the next whole frame tries again.
    frameWidth_ = frame_ ? width : 0;
    frameHeight_ = frame_ ? height : 0;
  }
  if (whole && frame_) {
    // The pixels run bottom to top, SDL's textures top to bottom: the rows go in upside
    // down, and a plain copy shows them (a flipped copy is slow on software renderers).
    void* locked = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(frame_, nullptr, &locked, &pitch) == 0) {
      auto* rows = static_cast<uint8_t*>(locked);
      // Four bytes a pixel, in the red, green, blue, alpha order that RGBA32 names on every
      // machine; Color32 has to match it.
      const size_t rowBytes = static_cast<size_t>(width) * 4;
      // With a height of 3, texture rows 0, 1, 2 take frame rows 2, 1, 0. Rows are pitch bytes
      // apart in the texture, which may be more than rowBytes.
      for (int y = 0; y < height; ++y)
        std::memcpy(rows + static_cast<size_t>(y) * pitch,
                    pixels.data() + static_cast<size_t>(height - 1 - y) * width, rowBytes);
      SDL_UnlockTexture(frame_);
    }
    SDL_RenderCopy(renderer_, frame_, nullptr, nullptr);
  }
  SDL_RenderPresent(renderer_);
}

void Window::showCursor(const CursorState& cursor) {
  const Texture2D* picture = cursor.texture.get();
  // A pointer made earlier from a picture is only hidden, so going back to that same picture needs
  // no new one.
  if (picture && cursor.mode == CursorMode::ForceSoftware) {
    SDL_ShowCursor(SDL_DISABLE);  // the frame draws the picture
    return;
  }
  if (!picture) {
    if (pictureCursor_) {
      SDL_SetCursor(SDL_GetDefaultCursor());
      SDL_FreeCursor(pictureCursor_);
      pictureCursor_ = nullptr;
      cursorPicture_ = nullptr;
    }
    SDL_ShowCursor(SDL_ENABLE);
    return;
  }
  // The platform draws the picture: it becomes the pointer, made again when it changes.
  if (picture != cursorPicture_ || picture->uploadVersion() != cursorVersion_ ||
      !(cursor.hotspot == cursorHotspot_)) {
    const auto& bottomUp = picture->uploadedPixels();
    int w = picture->width(), h = picture->height();
    // Without a full set of pixels the pointer stays as it was; nothing is remembered, so the next
    // call tries again.
    if (bottomUp.size() != static_cast<size_t>(w) * static_cast<size_t>(h)) return;
    std::vector<Color32> topDown(bottomUp.size());
    for (int row = 0; row < h; ++row)
      std::copy_n(bottomUp.begin() + static_cast<ptrdiff_t>(h - 1 - row) * w, w,
                  topDown.begin() + static_cast<ptrdiff_t>(row) * w);
    // The surface uses topDown's memory without copying it, so the vector has to outlive the
    // surface.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(topDown.data(), w, h, 32, w * 4,
                                                              SDL_PIXELFORMAT_RGBA32);
    SDL_Cursor* made =
        surface ? SDL_CreateColorCursor(surface, static_cast<int>(cursor.hotspot.x),
                                        static_cast<int>(cursor.hotspot.y))
                : nullptr;
    if (surface) SDL_FreeSurface(surface);
    if (!made) return;  // keeps the pointer it has
    // The new pointer is in use before the old one is freed. The remembered picture, version and
    // hotspot change only after this success, so a failed attempt is repeated at the next call.
    SDL_SetCursor(made);
    if (pictureCursor_) SDL_FreeCursor(pictureCursor_);
    pictureCursor_ = made;
    cursorPicture_ = picture;
    cursorVersion_ = picture->uploadVersion();
    cursorHotspot_ = cursor.hotspot;
  }
  SDL_ShowCursor(SDL_ENABLE);
}

}  // namespace adv
