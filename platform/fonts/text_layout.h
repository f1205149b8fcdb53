#pragma once
// Lays a text out in lines: rich-text runs, the fonts that cover each character, wrapping
// at spaces and between CJK characters, hard breaks at '\n'. The renderer draws the result
// and interface layout asks it for preferred sizes, so both agree to the pixel.
#include <string>
#include <string_view>
#include <vector>

#include "platform/fonts/font_library.h"
#include "platform/fonts/rich_text.h"
#include "platform/math/math.h"
#include "platform/reflect/value_codec.h"

namespace adv {

enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};

template <>
struct EnumTraits<TextAnchor> {
  static const EnumInfo& info() {
    static const EnumInfo i{"TextAnchor",
                            {{"UpperLeft", 0},
                             {"UpperCenter", 1},
                             {"UpperRight", 2},
                             {"MiddleLeft", 3},
                             {"MiddleCenter", 4},
                             {"MiddleRight", 5},
                             {"LowerLeft", 6},
                             {"LowerCenter", 7},
                             {"LowerRight", 8}}};
    return i;
  }
};

struct TextSettings {
  std::string font = FontLibrary::kDefaultFont;
  std::string contentFolder;
  BaseTextStyle base;
  bool richText = true;
  bool wrap = true;       // wrap at the rectangle's width; false lets lines run on
  float lineSpacing = 1;  // each line takes this many times the font's line skip
};

// A stretch of one face and colour, placed within its line.
struct TextPiece {
  std::string utf8;
  FontFace* face = nullptr;
  Color color;
  int x = 0;  // from the line's left edge, in pixels
  int width = 0;
  int ascent = 0;  // the face's ascent
};

struct TextLine {
  std::vector<TextPiece> pieces;
  int width = 0;
  int height = 0;  // the tallest face's line skip
  int ascent = 0;  // the tallest face's ascent
};

struct TextLayout {
  std::vector<TextLine> lines;
  int width = 0;   // the widest line
  int height = 0;  // all lines
};

// Lays the text out for a wrap width in pixels (ignored when settings.wrap is off or the
// width is not a positive number).
TextLayout layoutText(std::u16string_view text, const TextSettings& settings, float wrapWidth);

// The size the text wants: its widest line and its height, wrapped at `wrapWidth`.
Vector2 preferredTextSize(std::u16string_view text, const TextSettings& settings, float wrapWidth);

// The top-left corner of line `index` within a rectangle of width x height (y down from the
// rectangle's top), for an alignment.
Vector2 lineOrigin(const TextLayout& layout, size_t index, TextAnchor alignment, float width,
                   float height);

}  // namespace adv
