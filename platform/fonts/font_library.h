#pragma once
// The fonts texts are drawn and measured with (through SDL2_ttf, on FreeType and HarfBuzz).
// A font is a file named by content: looked up in the content folder, then among the fonts
// the install script brings (DejaVu Sans, WenQuanYi Micro Hei). "DejaVuSans.ttf" is the
// default; characters a font lacks (Chinese, for one) come from "wqy-microhei.ttc".
// Process-wide, main thread only; faces are opened once per file, size and style.
#include <map>
#include <string>
#include <tuple>

struct _TTF_Font;

namespace adv {

using FontFace = _TTF_Font;

class FontLibrary {
 public:
  static constexpr const char* kDefaultFont = "DejaVuSans.ttf";
  static constexpr const char* kFallbackFont = "wqy-microhei.ttc";

  static FontLibrary& instance();

  // The face of a font file at a size (clamped to 1..500) and style; a font that cannot be
  // found or opened falls back to the default, and only a missing default gives nullptr.
  FontFace* face(const std::string& file, const std::string& contentFolder, int size, bool bold,
                 bool italic);
  // The face to draw a character with: `primary` when it has the glyph, else the fallback
  // font at the same size and style (or `primary` when that lacks it too).
  FontFace* faceFor(FontFace* primary, char32_t c, int size, bool bold, bool italic);

 private:
  FontLibrary();
  ~FontLibrary();
  FontFace* open(const std::string& path, int size, bool bold, bool italic);

  bool ready_ = false;
  std::map<std::tuple<std::string, int, bool, bool>, FontFace*> faces_;
  std::map<std::string, std::string> resolved_;  // name + folder -> path ("" not found)
};

}  // namespace adv
