#pragma once
// Rich-text markup of interface texts: <b>, <i>, <size=N> and <color=...> with a name
// (red, green, blue, white, black, yellow, cyan, magenta, grey, orange) or #RRGGBB /
// #RRGGBBAA, each closed by its </tag>. A tag that is not well formed, or a closing tag
// that closes nothing open, is shown as plain text; so is a '<' with no '>' after it, and a
// tag longer than 32 characters.
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/color.h"

namespace adv {

struct TextStyleRun {
  std::u16string text;
  Color color;
  bool bold = false;
  bool italic = false;
  int size = 14;
};

struct BaseTextStyle {
  Color color = Color::black();
  bool bold = false;
  bool italic = false;
  int size = 14;
};

// The text cut into runs of one style each. Without rich text the whole text is one run.
std::vector<TextStyleRun> parseRichText(std::u16string_view text, const BaseTextStyle& base,
                                        bool richText);

}  // namespace adv
