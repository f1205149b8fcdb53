// Rich-text markup into styled runs; what is not well formed stays text.
#include <gtest/gtest.h>

#include "platform/fonts/rich_text.h"
#include "platform/text/utf.h"

namespace adv {
namespace {

// Each run as "text|r,g,b|flags|size" with flags b and i.
std::string describe(const std::vector<TextStyleRun>& runs) {
  std::string out;
  for (const auto& r : runs) {
    auto channel = [](float v) { return std::to_string(static_cast<int>(v * 255 + 0.5f)); };
    out += "[" + u8(r.text) + "|" + channel(r.color.r) + "," + channel(r.color.g) + "," + channel(r.color.b) +
           "|" + (r.bold ? "b" : "") + (r.italic ? "i" : "") + "|" + std::to_string(r.size) + "]";
  }
  return out;
}

TEST(RichText, TagsNestAndCloseAndWhatIsNotATagStaysText) {
  struct Case {
    const char* text;
    const char* runs;
  };
  const Case cases[] = {
      {"plain", "[plain|0,0,0||14]"},
      {"a<b>b</b>c", "[a|0,0,0||14][b|0,0,0|b|14][c|0,0,0||14]"},
      {"<color=#FF0000>r<i>ri</i></color>", "[r|255,0,0||14][ri|255,0,0|i|14]"},
      {"<size=30><color=blue>x</color></size>y", "[x|0,0,255||30][y|0,0,0||14]"},
      {"<color=#00FF0080>g</color>", "[g|0,255,0||14]"},
      // Unknown or malformed tags, and closings that close nothing open, are shown.
      {"a<u>b</u>", "[a<u>b</u>|0,0,0||14]"},
      {"<color=#GG0000>x</color>", "[<color=#GG0000>x</color>|0,0,0||14]"},
      {"<size=-3>x", "[<size=-3>x|0,0,0||14]"},
      {"<b>x</i></b>", "[x</i>|0,0,0|b|14]"},
      {"1 < 2 and <b", "[1 < 2 and <b|0,0,0||14]"},
      {"a<<b>x</b><c", "[a<|0,0,0||14][x|0,0,0|b|14][<c|0,0,0||14]"},
      {"<size=00000000000000000000000000000012>x",
       "[<size=00000000000000000000000000000012>x|0,0,0||14]"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(describe(parseRichText(u16(c.text), {}, true)), c.runs) << c.text;
  EXPECT_EQ(describe(parseRichText(u"a<b>b</b>", {}, false)), "[a<b>b</b>|0,0,0||14]");
}

// Six hex digits are an opaque colour; eight carry their own alpha; names are opaque.
TEST(RichText, ColourTagsWithoutAlphaAreOpaque) {
  struct Case {
    const char* text;
    float alpha;
  };
  const Case cases[] = {
      {"<color=#FF0000>r</color>", 1.0f},
      {"<color=#00FF0080>g</color>", 128 / 255.0f},
      {"<color=blue>b</color>", 1.0f},
  };
  BaseTextStyle base;
  base.color = {0, 0, 0, 0.5f};  // a half-clear base leaves a missing alpha visible
  for (const Case& c : cases) {
    auto runs = parseRichText(u16(c.text), base, true);
    ASSERT_EQ(runs.size(), 1u) << c.text;
    EXPECT_EQ(runs[0].color.a, c.alpha) << c.text;
  }
}

// Text a player types or a service sends: millions of '<' with no '>' after them, or all
// before one far '>', are read in one pass (each '<' searched the rest of the text before).
TEST(RichText, ManyOpeningBracketsAreReadInOnePass) {
  const std::u16string brackets(2'000'000, u'<');
  auto unclosed = parseRichText(brackets + u"x", {}, true);
  ASSERT_EQ(unclosed.size(), 1u);
  EXPECT_TRUE(unclosed[0].text == brackets + u"x");
  auto farClosing = parseRichText(u"<b>" + brackets + u"</b>", {}, true);
  ASSERT_EQ(farClosing.size(), 1u);
  EXPECT_TRUE(farClosing[0].text == brackets);
  EXPECT_TRUE(farClosing[0].bold);
}

}  // namespace
}  // namespace adv
