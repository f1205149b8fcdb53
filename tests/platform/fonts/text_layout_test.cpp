// Lines of laid-out text: what trailing spaces and a word that just fits do to a line's
// width, its wrapping and its alignment.
#include <gtest/gtest.h>

#include <string>

#include "platform/fonts/text_layout.h"

namespace adv {
namespace {

std::string lineText(const TextLine& line) {
  std::string out;
  for (const TextPiece& p : line.pieces) out += p.utf8;
  return out;
}

TEST(TextLayout, TrailingSpacesTakeNoRoomInWidthOrAlignment) {
  TextSettings settings;
  const TextLayout bare = layoutText(u"one two", settings, 0);
  ASSERT_EQ(bare.lines.size(), 1u);
  ASSERT_GT(bare.width, 0);
  for (const char16_t* text : {u"one two   ", u"one two \t"}) {
    const TextLayout spaced = layoutText(text, settings, 0);
    ASSERT_EQ(spaced.lines.size(), 1u);
    EXPECT_EQ(spaced.lines[0].width, bare.lines[0].width);
    EXPECT_EQ(spaced.width, bare.width);
    EXPECT_EQ(preferredTextSize(text, settings, 0).x, bare.width);
    EXPECT_EQ(lineOrigin(spaced, 0, TextAnchor::UpperRight, 200, 50).x,
              lineOrigin(bare, 0, TextAnchor::UpperRight, 200, 50).x);
  }
}

TEST(TextLayout, AWordEndingExactlyAtTheWrapWidthStaysOnItsLine) {
  TextSettings settings;
  const int fits = layoutText(u"one two", settings, 0).width;
  ASSERT_GT(fits, 0);
  const TextLayout wrapped = layoutText(u"one two three", settings, static_cast<float>(fits));
  ASSERT_EQ(wrapped.lines.size(), 2u);
  EXPECT_EQ(lineText(wrapped.lines[0]), "one two");
  EXPECT_EQ(wrapped.lines[0].width, fits);
  EXPECT_EQ(lineText(wrapped.lines[1]), "three");
  // One pixel narrower and "two" moves down.
  EXPECT_EQ(layoutText(u"one two three", settings, static_cast<float>(fits - 1)).lines.size(), 3u);
}

}  // namespace
}  // namespace adv
