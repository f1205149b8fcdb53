/*
 * Turns quads and triangles given in bottom-up screen pixels into SDL draw calls, whose y runs
 * down. drawQuad sends an upright rectangle through SDL_RenderCopyEx or a plain fill, and hands a
 * turned one to drawTriangles as two triangles. Both refuse bad coordinates before they draw, and
 * both put a texture's blend mode back afterwards, because drawQuad reads that mode to decide
 * whether a picture is blended.
 */
#include "platform/render/internal/quad_drawing.h"

#include <algorithm>
#include <cmath>

#include <SDL.h>

#include "platform/graphics/color32.h"

namespace adv {

namespace {

SDL_Color sdlColor(Color c) {
  Color32 q = Color32::from(c);
  return {q.r, q.g, q.b, q.a};
}

}  // namespace

void drawQuad(SDL_Renderer* renderer, int screenHeight, SDL_Texture* texture,
              const ScreenQuad& quad, Color tint) {
  const auto& c = quad.corners;
  // Corners that are not finite or lie very far out drop the whole quad, since the roundings to
  // int below need values that fit.
  for (const Vector2& p : c)
    if (!isFinite(p) || std::fabs(p.x) > 1e6f || std::fabs(p.y) > 1e6f) return;
  SDL_Color colour = sdlColor(tint);
  if (colour.a == 0) return;
  int tw = 1, th = 1;
  if (texture) SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
  // Texture rows run top to bottom on the SDL side.
  float u0 = quad.uv.x, u1 = quad.uv.xMax(), v0 = 1 - quad.uv.yMax(), v1 = 1 - quad.uv.y;
  auto sdl = [&](Vector2 p) { return SDL_FPoint{p.x, static_cast<float>(screenHeight) - p.y}; };

  // The comparison is exact, so the slightest turn fails it; so does a quarter turn, whose left
  // corners no longer share an x.
  bool unturned = c[0].x == c[1].x && c[2].x == c[3].x && c[0].y == c[3].y && c[1].y == c[2].y;
  if (unturned) {
    float x0 = std::min(c[0].x, c[2].x), x1 = std::max(c[0].x, c[2].x);
    float y0 = std::min(c[0].y, c[1].y), y1 = std::max(c[0].y, c[1].y);
    if (x1 - x0 <= 0 || y1 - y0 <= 0) return;
    // Snap to whole pixels so that neighbouring pictures meet without gaps or overlaps.
    SDL_Rect dst{static_cast<int>(std::lround(x0)),
                 static_cast<int>(std::lround(screenHeight - y1)), 0, 0};
    // The size is the difference of the rounded edges, not the rounded width: x from 10.4 to 20.6
    // gives dst.x 10 and w 11, and a neighbour starting at 20.6 begins at 21.
    dst.w = static_cast<int>(std::lround(x1)) - dst.x;
    dst.h = static_cast<int>(std::lround(screenHeight - y0)) - dst.y;
    if (dst.w <= 0 || dst.h <= 0) return;
    if (!texture) {
      SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
      SDL_SetRenderDrawColor(renderer, colour.r, colour.g, colour.b, colour.a);
      SDL_RenderFillRect(renderer, &dst);
      return;
    }
    // The rectangle was ordered with min and max, so mirroring has to be read from the corners
    // themselves.
    int flip =
        (c[0].x > c[2].x ? SDL_FLIP_HORIZONTAL : 0) | (c[0].y > c[1].y ? SDL_FLIP_VERTICAL : 0);
    SDL_Rect src{static_cast<int>(std::lround(u0 * tw)), static_cast<int>(std::lround(v0 * th)), 0,
                 0};
    src.w = static_cast<int>(std::lround(u1 * tw)) - src.x;
    src.h = static_cast<int>(std::lround(v1 * th)) - src.y;
    if (src.w <= 0 || src.h <= 0) return;
    // Colour and alpha mods stay on the texture between draws, so each copy sets them afresh.
    SDL_SetTextureColorMod(texture, colour.r, colour.g, colour.b);
    SDL_SetTextureAlphaMod(texture, colour.a);
    // An opaque picture is copied unblended, unless its tint makes it see-through.
    SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
    SDL_GetTextureBlendMode(texture, &mode);
    if (colour.a != 255 && mode == SDL_BLENDMODE_NONE)
      SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_RenderCopyEx(renderer, texture, &src, &dst, 0, nullptr,
                     static_cast<SDL_RendererFlip>(flip));
    // With the mode back, the next draw of an opaque picture with a full-alpha tint is a plain
    // copy again.
    SDL_SetTextureBlendMode(texture, mode);
    return;
  }
  // Turned pictures go through triangles (see-through edges outside their pixels).
  const float us[4] = {u0, u0, u1, u1};
  // These stay bottom-up, unlike v0 and v1, because drawTriangles does the flip itself.
  const float vs[4] = {quad.uv.y, quad.uv.yMax(), quad.uv.yMax(), quad.uv.y};
  std::vector<ScreenVertex> v;
  v.reserve(4);
  for (int i = 0; i < 4; ++i) v.push_back({c[i], {us[i], vs[i]}, tint});
  drawTriangles(renderer, screenHeight, texture, v, {0, 1, 2, 0, 2, 3});
}

void drawTriangles(SDL_Renderer* renderer, int screenHeight, SDL_Texture* texture,
                   const std::vector<ScreenVertex>& vertices, const std::vector<int>& indices) {
  if (vertices.empty() || indices.size() % 3 != 0) return;
  for (const ScreenVertex& v : vertices)
    if (!isFinite(v.position) || !isFinite(v.uv) || std::fabs(v.position.x) > 1e6f ||
        std::fabs(v.position.y) > 1e6f)
      return;
  // SDL reads the vertex array through these indices, so a single one out of range drops the whole
  // call.
  for (int i : indices)
    if (i < 0 || static_cast<size_t>(i) >= vertices.size()) return;
  std::vector<SDL_Vertex> sdl;
  sdl.reserve(vertices.size());
  for (const ScreenVertex& v : vertices)
    sdl.push_back({SDL_FPoint{v.position.x, static_cast<float>(screenHeight) - v.position.y},
                   sdlColor(v.color), SDL_FPoint{v.uv.x, 1 - v.uv.y}});
  SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
  if (texture) {
    // The vertices carry the tint; triangles always blend.
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    SDL_GetTextureBlendMode(texture, &mode);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  }
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
  SDL_RenderGeometry(renderer, texture, sdl.data(), static_cast<int>(sdl.size()), indices.data(),
                     static_cast<int>(indices.size()));
  if (texture) SDL_SetTextureBlendMode(texture, mode);
}

}  // namespace adv
