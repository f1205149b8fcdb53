#include "platform/text/text_utils.h"

#include <gtest/gtest.h>

#include "platform/text/utf.h"

namespace adv {
namespace {

constexpr size_t npos = std::u16string_view::npos;

TEST(TextUtils, IndexOfSearchesFromAnIndex) {
  struct Case {
    std::u16string_view text, needle;
    size_t from, expected;
  };
  const Case cases[] = {
      {u"abcabc", u"bc", 0, 1},
      {u"abcabc", u"bc", 2, 4},
      {u"abcabc", u"bc", 5, npos},
      {u"abcabc", u"abc", 3, 3},  // needle ending at the last code unit
      {u"abc", u"", 2, 2},        // an empty needle is found where the search starts
      {u"abc", u"", 3, 3},
      {u"abc", u"", 4, npos},  // past the end, nothing is found
      {u"abc", u"a", 100, npos},
      {u"aAa", u"A", 0, 1},                 // case-sensitive
      {u"x\xD83D\xDE00", u"\xDE00", 0, 2},  // ordinal: half of a pair is found on its own
  };
  for (const Case& c : cases) {
    EXPECT_EQ(indexOf(c.text, c.needle, c.from), c.expected)
        << u8(c.text) << " / " << u8(c.needle) << " from " << c.from;
  }
  EXPECT_TRUE(contains(u"dialogue", u"log"));
  EXPECT_FALSE(contains(u"dialogue", u"Log"));
  EXPECT_TRUE(startsWith(u"<color=red>", u"<color"));
  EXPECT_FALSE(startsWith(u"<c", u"<color"));
  EXPECT_TRUE(endsWith(u"a</color>", u"</color>"));
  EXPECT_FALSE(endsWith(u"a</color>", u"<color>"));
}

TEST(TextUtils, ReplaceAllIsLeftToRightWithoutOverlap) {
  struct Case {
    std::u16string_view text, needle, replacement, expected;
  };
  const Case cases[] = {
      {u"a\\nb\\nc", u"\\n", u"\r\n", u"a\r\nb\r\nc"},
      {u"aaa", u"aa", u"b", u"ba"},     // the second "aa" would overlap the first
      {u"aXa", u"a", u"aa", u"aaXaa"},  // replaced text is not searched again
      {u"abc", u"", u"-", u"abc"},      // empty needle: unchanged
      {u"abc", u"b", u"", u"ac"},
      {u"abc", u"x", u"y", u"abc"},
      {u"", u"a", u"b", u""},
      {u"bad wordbad", u"bad", u"***", u"*** word***"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(replaceAll(c.text, c.needle, c.replacement), c.expected)
        << u8(c.text) << " / " << u8(c.needle);
  }
}

TEST(TextUtils, Utf8ByteCountMatchesTheWrittenBytes) {
  struct Case {
    std::u16string_view text;
    size_t bytes;
  };
  const Case cases[] = {
      {u"", 0},
      {u"abc", 3},
      {u"\u007F\u0080", 1 + 2},  // the one-byte / two-byte boundary
      {u"\u07FF\u0800", 2 + 3},  // the two-byte / three-byte boundary
      {u"\u4F60\u597D", 6},      // two CJK characters
      {u"\uFFFF", 3},
      {u"\xD83D\xDE00", 4},  // a surrogate pair is one four-byte code point
      {u"\xD83D", 3},        // lone high surrogate: U+FFFD
      {u"\xDE00x", 3 + 1},   // lone low surrogate
      {u"\xDE00\xD83D", 6},  // pair in the wrong order: two lone surrogates
      {u"\xD83D\xD83D\xDE00", 3 + 4},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(byteCount(c.text, TextEncoding::Utf8), c.bytes) << ::testing::PrintToString(u8(c.text));
    EXPECT_EQ(byteCount(c.text, TextEncoding::Utf8), utf16ToUtf8(c.text).size());
  }
}

TEST(TextUtils, SplitKeepsEveryPiece) {
  struct Case {
    std::u16string_view text;
    std::vector<std::u16string> pieces;
  };
  const Case cases[] = {
      {u"a,b", {u"a", u"b"}},
      {u"", {u""}},
      {u",", {u"", u""}},
      {u"a,,b,", {u"a", u"", u"b", u""}},
      {u" a ,b\n", {u" a ", u"b\n"}},  // blanks and line breaks stay with their words
  };
  for (const Case& c : cases) EXPECT_EQ(split(c.text, u','), c.pieces) << u8(c.text);
}

}  // namespace
}  // namespace adv
