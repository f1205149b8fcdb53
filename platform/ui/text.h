#pragma once
// A text element of the interface: UTF-16 text with an optional rich-text flag, a font style
// and a colour (black unless set). Logs and dumps show the text as UTF-8. Like every graphic
// it catches pointer ray casts while `raycastTarget` is set.
#include <string>

#include "platform/math/color.h"
#include "platform/reflect/value_codec.h"
#include "platform/ui/graphic.h"

namespace adv {

enum class FontStyle { Normal = 0, Bold = 1, Italic = 2, BoldAndItalic = 3 };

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
  ADV_COMPONENT(Text)
 public:
  Text() { color = Color::black(); }

  const std::u16string& text() const { return text_; }
  void setText(std::u16string text) { text_ = std::move(text); }

  bool supportRichText = true;
  FontStyle fontStyle = FontStyle::Normal;
  int fontSize = 14;

  static void reflect(TypeBuilder<Text>& type);

 private:
  std::u16string text_;
};

}  // namespace adv
