#pragma once
// The player's window: an SDL2 window that shows the frames the engine draws, with SDL's
// accelerated renderer where the machine has one and its software renderer otherwise.
// Frames are scaled to fill the window; the engine's screen is kept at the window's size by
// the player, so they are normally shown pixel for pixel.
#include <memory>
#include <span>
#include <string>

#include "platform/core/result.h"
#include "platform/graphics/color32.h"
#include "platform/graphics/cursor.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Cursor;

namespace adv {

class Window {
 public:
  // Opens a resizable window of width x height pixels, filling the desktop when
  // `fullScreen` is set. Fails when there is no display.
  // With `mouseAsTouch`, the mouse is a finger: SDL turns its presses, moves while pressed
  // and releases into touches (for playing as on a touch screen where there is none).
  static Result<std::unique_ptr<Window>> open(const std::string& title, int width, int height,
                                              bool fullScreen, bool mouseAsTouch = false);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // The drawing area's size in pixels.
  int width() const;
  int height() const;
  bool fullScreen() const;
  void setFullScreen(bool on);

  // Shows a frame of width x height pixels, rows bottom to top.
  void present(int width, int height, std::span<const Color32> pixels);

  // The system pointer follows the cursor: hidden while the frame draws a picture for it,
  // that picture as the pointer when the platform is to draw it, and the system's own
  // pointer again without a picture.
  void showCursor(const CursorState& cursor);

  // The SDL renderer in use ("opengl", "software"...), and whether it is accelerated.
  const std::string& rendererName() const { return rendererName_; }
  bool accelerated() const { return accelerated_; }

 private:
  Window() = default;

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* frame_ = nullptr;
  int frameWidth_ = 0, frameHeight_ = 0;
  SDL_Cursor* pictureCursor_ = nullptr;
  const Texture2D* cursorPicture_ = nullptr;  // the picture pictureCursor_ was made from
  uint64_t cursorVersion_ = 0;
  Vector2 cursorHotspot_;
  std::string rendererName_;
  bool accelerated_ = false;
};

}  // namespace adv
