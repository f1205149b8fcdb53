#pragma once
// A text element of the interface: UTF-16 text with an optional rich-text flag, a font style
// and a colour (black unless set). Logs and dumps show the text as UTF-8. Like every graphic
// it catches pointer ray casts while `raycastTarget` is set.
//
// It draws in its rectangle with a font file (DejaVu Sans unless set), aligned, wrapped at
// the rectangle's width unless horizontalOverflow is Overflow. Lines below the rectangle
// are still drawn (vertical overflow). Its preferred size comes from the same layout the
// renderer draws.
#include <string>

#include "platform/fonts/text_layout.h"

#include "platform/math/color.h"
#include "platform/reflect/value_codec.h"
#include "platform/ui/graphic.h"

namespace adv {

enum class FontStyle { Normal = 0, Bold = 1, Italic = 2, BoldAndItalic = 3 };

enum class HorizontalWrapMode { Wrap = 0, Overflow = 1 };

template <>
struct EnumTraits<HorizontalWrapMode> {
  static const EnumInfo& info() {
    static const EnumInfo i{"HorizontalWrapMode", {{"Wrap", 0}, {"Overflow", 1}}};
    return i;
  }
};

template <>
struct EnumTraits<FontStyle> {
  static const EnumInfo& info() {
    static const EnumInfo i =
        enumInfo<FontStyle>("FontStyle", {{"Normal", FontStyle::Normal},
                                          {"Bold", FontStyle::Bold},
                                          {"Italic", FontStyle::Italic},
                                          {"BoldAndItalic", FontStyle::BoldAndItalic}});
    return i;
  }
};

class Text : public Graphic {
  ADV_COMPONENT(Text, "Text")
 public:
  Text() { color = Color::black(); }

  const std::u16string& text() const { return text_; }
  // A new text marks the element's layout for rebuilding.
  void setText(std::u16string text);

  bool supportRichText = true;
  FontStyle fontStyle = FontStyle::Normal;
  int fontSize = 14;
  std::string font = FontLibrary::kDefaultFont;
  TextAnchor alignment = TextAnchor::UpperLeft;
  HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
  float lineSpacing = 1;  // times the font's line skip, per line

  // How the text lays out (font, style, colour, markup, wrapping).
  TextSettings settings() const;
  // The rectangle's width and the height the text needs at that width; the width of the
  // longest line when nothing wraps.
  float preferredWidth() const;
  float preferredHeight() const;

  static void reflect(TypeBuilder<Text>& type);

 private:
  std::u16string text_;
};

}  // namespace adv
