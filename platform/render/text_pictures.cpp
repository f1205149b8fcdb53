/*
 * Draws texts into SDL textures and keeps one picture per owner. get describes the request as a
 * string and compares it with the string stored beside the picture; only a difference sends it
 * through rasterise, which lays the text out, draws its pieces onto a surface and uploads that.
 * The class owns the textures: they are destroyed when replaced, when sweep finds the owner's
 * handle invalid, or in the destructor, which has to run while the renderer still exists.
 */
#include "platform/render/internal/text_pictures.h"

#include <algorithm>
#include <cstring>

#include <SDL.h>
#include <SDL_ttf.h>
#include <fmt/format.h>

#include "platform/graphics/color32.h"
#include "platform/text/utf.h"

namespace adv {

namespace {

// Generation goes in the high half and index in the low: generation 2, index 5 gives 0x200000005.
// sweep takes the key apart the same way.
uint64_t keyOf(Handle h) {
  return (static_cast<uint64_t>(h.generation) << 32) | h.index;
}

// Puts the inputs of rasterise into one string. A new setting that changes the look must be added
// here, or get keeps returning the old picture.
std::string describe(std::u16string_view text, const TextSettings& s, TextAnchor a, int w, int h) {
  const Color& c = s.base.color;
  return fmt::format("{}\n{}\n{}|{}|{}|{}|{}|{}|{}|{}|{}|{}|{}|{}|{}", utf16ToUtf8(text), s.font,
                     s.contentFolder, c.r, c.g, c.b, c.a, s.base.bold, s.base.italic, s.base.size,
                     s.richText, s.wrap, static_cast<int>(a), w, h);
}

TextPicture rasterise(SDL_Renderer* renderer, std::u16string_view text,
                      const TextSettings& settings, TextAnchor alignment, int width, int height) {
  TextPicture picture;
  TextLayout layout = layoutText(text, settings, static_cast<float>(width));
  if (layout.lines.empty() || layout.width <= 0) return picture;
  // The box around every line, relative to the rectangle's top-left.
  int x0 = INT32_MAX, y0 = INT32_MAX, x1 = INT32_MIN, y1 = INT32_MIN;
  for (size_t i = 0; i < layout.lines.size(); ++i) {
    Vector2 o =
        lineOrigin(layout, i, alignment, static_cast<float>(width), static_cast<float>(height));
    x0 = std::min(x0, static_cast<int>(o.x));
    y0 = std::min(y0, static_cast<int>(o.y));
    x1 = std::max(x1, static_cast<int>(o.x) + layout.lines[i].width + 2);  // room for overhang
    y1 = std::max(y1, static_cast<int>(o.y) + layout.lines[i].height);
  }
  int w = x1 - x0, h = y1 - y0;
  // An empty or oversized box gives a picture without a texture, which get stores like any other.
  if (w <= 0 || h <= 0 || w > 16384 || h > 16384) return picture;
  SDL_Surface* canvas = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  if (!canvas) return picture;
  SDL_FillRect(canvas, nullptr, 0);
  for (size_t i = 0; i < layout.lines.size(); ++i) {
    const TextLine& line = layout.lines[i];
    Vector2 o =
        lineOrigin(layout, i, alignment, static_cast<float>(width), static_cast<float>(height));
    for (const TextPiece& piece : line.pieces) {
      if (!piece.face || piece.utf8.find_first_not_of(' ') == std::string::npos) continue;
      Color32 c = Color32::from(piece.color);
      SDL_Surface* glyphs =
          TTF_RenderUTF8_Blended(piece.face, piece.utf8.c_str(), {c.r, c.g, c.b, c.a});
      if (!glyphs) continue;
      // Glyph pixels are copied with their alpha as it is; blending them onto the transparent
      // canvas would darken their soft edges.
      SDL_SetSurfaceBlendMode(glyphs, SDL_BLENDMODE_NONE);
      // Pieces of a line share a baseline: with a line ascent of 20 and a piece ascent of 14, the
      // piece sits 6 pixels lower.
      SDL_Rect at{static_cast<int>(o.x) - x0 + piece.x,
                  static_cast<int>(o.y) - y0 + line.ascent - piece.ascent, glyphs->w, glyphs->h};
      SDL_BlitSurface(glyphs, nullptr, canvas, &at);
      SDL_FreeSurface(glyphs);
    }
  }
  picture.texture = SDL_CreateTextureFromSurface(renderer, canvas);
  SDL_FreeSurface(canvas);
  if (!picture.texture) return picture;
  SDL_SetTextureBlendMode(picture.texture, SDL_BLENDMODE_BLEND);
  picture.width = w, picture.height = h, picture.left = x0, picture.top = y0;
  return picture;
}

}  // namespace

TextPictures::~TextPictures() {
  for (auto& [key, e] : entries_)
    if (e.picture.texture) SDL_DestroyTexture(e.picture.texture);
}

const TextPicture& TextPictures::get(Handle owner, std::u16string_view text,
                                     const TextSettings& settings, TextAnchor alignment, int width,
                                     int height) {
  // The reference handed out refers to this entry, so the next get for the same owner may change
  // what it shows.
  Entry& e = entries_[keyOf(owner)];
  std::string key = describe(text, settings, alignment, width, height);
  // A new entry has an empty key and describe's string has line breaks in it, so the first call
  // draws. A picture that failed is not tried again until the key changes.
  if (e.key != key || key.empty()) {
    if (e.picture.texture) SDL_DestroyTexture(e.picture.texture);
    e.picture = rasterise(renderer_, text, settings, alignment, width, height);
    e.key = std::move(key);
  }
  return e.picture;
}

void TextPictures::sweep() {
  for (auto it = entries_.begin(); it != entries_.end();) {
    Handle h{static_cast<uint32_t>(it->first & 0xFFFFFFFF), static_cast<uint32_t>(it->first >> 32)};
    if (!HandleTable::valid(h)) {
      if (it->second.picture.texture) SDL_DestroyTexture(it->second.picture.texture);
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace adv
