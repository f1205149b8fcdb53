#pragma once
// Draws a picture onto an SDL renderer over four screen corners (pixels, origin
// bottom-left; bottom-left, top-left, top-right, bottom-right), showing the part `uv` of
// the picture (fractions, origin bottom-left), tinted. An unturned quad is copied as a
// rectangle (mirrored when its corners say so); any other shape goes through triangles.
#include <array>

#include "platform/math/math.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace adv {

struct ScreenQuad {
  std::array<Vector2, 4> corners;
  Rect uv{0, 0, 1, 1};
};

// A texture of nullptr fills the quad with the tint.
void drawQuad(SDL_Renderer* renderer, int screenHeight, SDL_Texture* texture,
              const ScreenQuad& quad, Color tint);

}  // namespace adv
