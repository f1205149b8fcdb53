/*
 * Breaks styled runs into measured atoms, then fills lines with them from left to right and adds
 * up the sizes. An atom holds pieces of one face and one colour each, and these move into the
 * lines as their x is set. Positions ignore alignment, which lineOrigin() works out afterwards
 * from the finished layout. The faces belong to FontLibrary; a layout only points to them.
 */
#include "platform/fonts/text_layout.h"

#include <cmath>

#include <SDL_ttf.h>

#include "platform/text/utf.h"

namespace adv {

namespace {

bool isCjk(char32_t c) {
  return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) ||
         (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF) ||
         (c >= 0x20000 && c <= 0x2FFFF);
}

// One unbreakable unit: a word, a run of spaces, one CJK character, or a hard break.
struct Atom {
  std::vector<TextPiece> pieces;
  int width = 0;
  bool space = false;
  bool newline = false;
};

void appendUtf8(std::string& out, char32_t c) {
  std::u16string u;
  if (c >= 0x10000) {
    // Splits the character into a surrogate pair: U+1F600 leaves 0xF600, whose upper bits give
    // 0xD83D and whose lower ten give 0xDE00.
    c -= 0x10000;
    u.push_back(static_cast<char16_t>(0xD800 + (c >> 10)));
    u.push_back(static_cast<char16_t>(0xDC00 + (c & 0x3FF)));
  } else {
    u.push_back(static_cast<char16_t>(c));
  }
  out += utf16ToUtf8(u);
}

int measure(FontFace* face, const std::string& utf8) {
  int w = 0, h = 0;
  if (face && !utf8.empty()) TTF_SizeUTF8(face, utf8.c_str(), &w, &h);
  return w;
}

std::vector<Atom> atomsOf(const std::vector<TextStyleRun>& runs, const TextSettings& settings) {
  std::vector<Atom> atoms;
  FontLibrary& fonts = FontLibrary::instance();
  enum class Kind { None, Word, Space };
  // Kept across runs, so a word whose middle is bold stays one atom and cannot wrap where the
  // style changes.
  Kind open = Kind::None;
  for (const TextStyleRun& run : runs) {
    FontFace* primary =
        fonts.face(settings.font, settings.contentFolder, run.size, run.bold, run.italic);
    const std::u16string& t = run.text;
    for (size_t i = 0; i < t.size(); ++i) {
      char32_t c = t[i];
      if (c >= 0xD800 && c <= 0xDBFF && i + 1 < t.size() && t[i + 1] >= 0xDC00 &&
          t[i + 1] <= 0xDFFF) {
        c = 0x10000 + ((c - 0xD800) << 10) + (t[i + 1] - 0xDC00);
        ++i;
      } else if (c >= 0xD800 && c <= 0xDFFF) {
        c = 0xFFFD;  // a lone surrogate draws as the replacement character
      }
      if (c == u'\r' && i + 1 < t.size() && t[i + 1] == u'\n') continue;  // CR LF is one break
      if (c == u'\n' || c == u'\r') {
        atoms.push_back({{}, 0, false, true});
        open = Kind::None;
        continue;
      }
      bool space = c == u' ' || c == u'\t';
      Kind kind = space ? Kind::Space : Kind::Word;
      if (open != kind || isCjk(c)) atoms.push_back({{}, 0, space, false});
      // A CJK character closes its atom at once, so a line may break on either side of it.
      open = isCjk(c) ? Kind::None : kind;
      FontFace* face = fonts.faceFor(primary, c, run.size, run.bold, run.italic);
      auto& pieces = atoms.back().pieces;
      if (pieces.empty() || pieces.back().face != face || !(pieces.back().color == run.color))
        pieces.push_back({{}, face, run.color});
      appendUtf8(pieces.back().utf8, c == u'\t' ? U' ' : c);
    }
  }
  for (Atom& a : atoms)
    for (TextPiece& p : a.pieces) {
      // Each piece is measured whole, once its text is complete, because kerning can make a
      // string's width differ from the sum of its characters.
      p.width = measure(p.face, p.utf8);
      p.ascent = p.face ? TTF_FontAscent(p.face) : 0;
      a.width += p.width;
    }
  return atoms;
}

// Moves the line into the layout and resets it, so the caller can go on filling the same variable.
void finishLine(TextLayout& layout, TextLine& line, FontFace* baseFace, float spacing) {
  // Trailing spaces take no room.
  while (!line.pieces.empty() &&
         line.pieces.back().utf8.find_first_not_of(' ') == std::string::npos &&
         line.pieces.back().width > 0) {
    line.width -= line.pieces.back().width;
    line.pieces.pop_back();
  }
  for (const TextPiece& p : line.pieces)
    if (p.face) {
      line.height = std::max(line.height, TTF_FontLineSkip(p.face));
      line.ascent = std::max(line.ascent, TTF_FontAscent(p.face));
    }
  // A line without pieces, such as one between two hard breaks, still takes the base font's
  // height.
  if (line.height == 0 && baseFace) {
    line.height = TTF_FontLineSkip(baseFace);
    line.ascent = TTF_FontAscent(baseFace);
  }
  // Rounds to whole pixels: a height of 17 at spacing 1.5 is 25.5 and becomes 26. The ascent is
  // not scaled.
  if (spacing != 1) line.height = static_cast<int>(std::lround(line.height * spacing));
  layout.width = std::max(layout.width, line.width);
  layout.height += line.height;
  layout.lines.push_back(std::move(line));
  line = {};
}

}  // namespace

TextLayout layoutText(std::u16string_view text, const TextSettings& settings, float wrapWidth) {
  TextLayout layout;
  const BaseTextStyle& b = settings.base;
  FontFace* baseFace =
      FontLibrary::instance().face(settings.font, settings.contentFolder, b.size, b.bold, b.italic);
  // Empty text has no lines and size 0 x 0, whereas a lone '\n' gives two lines.
  if (text.empty()) return layout;
  bool wrap = settings.wrap && wrapWidth > 0 && std::isfinite(wrapWidth);
  int limit = wrap ? static_cast<int>(std::floor(wrapWidth)) : 0;
  float spacing =
      std::isfinite(settings.lineSpacing) && settings.lineSpacing >= 0 ? settings.lineSpacing : 1;
  TextLine line;
  for (Atom& atom : atomsOf(parseRichText(text, b, settings.richText), settings)) {
    if (atom.newline) {
      finishLine(layout, line, baseFace, spacing);
      continue;
    }
    // With 60 pixels used and a limit of 100, a word of 50 would reach 110 and so starts a new
    // line. An empty line takes an atom of whatever width, so an overlong word sticks out rather
    // than being split.
    if (wrap && !line.pieces.empty() && !atom.space && line.width + atom.width > limit) {
      finishLine(layout, line, baseFace, spacing);
    }
    // When wrapping, spaces are dropped at the start of later lines, also after a hard break; the
    // first line keeps its indent.
    if (atom.space && line.pieces.empty() && !layout.lines.empty() && wrap) continue;
    for (TextPiece& p : atom.pieces) {
      p.x = line.width;
      line.width += p.width;
      line.pieces.push_back(std::move(p));
    }
  }
  finishLine(layout, line, baseFace, spacing);
  return layout;
}

Vector2 preferredTextSize(std::u16string_view text, const TextSettings& settings, float wrapWidth) {
  TextLayout layout = layoutText(text, settings, wrapWidth);
  return {static_cast<float>(layout.width), static_cast<float>(layout.height)};
}

// `index` must name an existing line. The alignment's number holds both directions: MiddleRight is
// 5, so column 2 and row 1. Text larger than the rectangle gets a negative offset when centred:
// height 40 with a layout of 60 gives a top of -10.
Vector2 lineOrigin(const TextLayout& layout, size_t index, TextAnchor alignment, float width,
                   float height) {
  int column = static_cast<int>(alignment) % 3, row = static_cast<int>(alignment) / 3;
  float x = 0;
  const TextLine& line = layout.lines[index];
  if (column == 1) x = std::floor((width - line.width) / 2);
  if (column == 2) x = width - line.width;
  float top = 0;
  if (row == 1) top = std::floor((height - layout.height) / 2);
  if (row == 2) top = height - layout.height;
  for (size_t i = 0; i < index; ++i) top += layout.lines[i].height;
  return {x, top};
}

}  // namespace adv
