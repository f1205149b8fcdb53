#pragma once
// Draws a picture onto an SDL renderer over four screen corners (pixels, origin
// bottom-left; bottom-left, top-left, top-right, bottom-right), showing the part `uv` of
// the picture (fractions, origin bottom-left), tinted. An unturned quad is copied as a
// rectangle (mirrored when its corners say so); any other shape goes through triangles.
#include <array>
#include <vector>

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

// Triangles of screen vertices (pixels, origin bottom-left), each with its picture
// coordinate and colour; `indices` holds index triples. Nothing is drawn when a vertex is not
// finite or an index is out of range.
struct ScreenVertex {
  Vector2 position;
  Vector2 uv;
  Color color;
};
void drawTriangles(SDL_Renderer* renderer, int screenHeight, SDL_Texture* texture,
                   const std::vector<ScreenVertex>& vertices, const std::vector<int>& indices);

}  // namespace adv
