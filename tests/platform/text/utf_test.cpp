#include "platform/text/utf.h"

#include <gtest/gtest.h>

namespace adv {
namespace {

TEST(Utf, ValidTextRoundTripsThroughUtf16) {
  const std::string texts[] = {
      "",
      "plain ASCII",
      std::string("nul\0inside", 10),
      "caf\xC3\xA9 \xE4\xBD\xA0\xE5\xA5\xBD",  // café 你好
      "\xF0\x9F\x98\x80",                      // U+1F600, four bytes
      "\xF4\x8F\xBF\xBF",                      // U+10FFFF, the last code point
      "\xEF\xBF\xBD",                          // U+FFFD itself
  };
  for (const std::string& text : texts) {
    EXPECT_TRUE(isValidUtf8(text)) << text;
    EXPECT_EQ(utf16ToUtf8(utf8ToUtf16(text)), text) << text;
  }
}

TEST(Utf, FourByteSequencesBecomeSurrogatePairs) {
  EXPECT_EQ(utf8ToUtf16("\xF0\x9F\x98\x80"), u"\xD83D\xDE00");
  EXPECT_EQ(utf8ToUtf16("\xF0\x90\x80\x80"), u"\xD800\xDC00");  // U+10000
  EXPECT_EQ(utf8ToUtf16("\xF4\x8F\xBF\xBF"), u"\xDBFF\xDFFF");  // U+10FFFF
  EXPECT_EQ(utf16ToUtf8(u"a\xD83D\xDE00z"), "a\xF0\x9F\x98\x80z");
}

TEST(Utf, LoneSurrogatesBecomeReplacementCharacterInUtf8) {
  const std::string fffd = "\xEF\xBF\xBD";
  EXPECT_EQ(utf16ToUtf8(u"a\xD800z"), "a" + fffd + "z");  // high without low
  EXPECT_EQ(utf16ToUtf8(u"a\xDC00z"), "a" + fffd + "z");  // low without high
  EXPECT_EQ(utf16ToUtf8(u"\xD83D"), fffd);                // high at the very end
  EXPECT_EQ(utf16ToUtf8(u"\xDE00\xD83D"), fffd + fffd);   // a pair in the wrong order
  EXPECT_EQ(utf16ToUtf8(u"\xD83D\xD83D\xDE00"), fffd + "\xF0\x9F\x98\x80");
}

// Each maximal ill-formed subsequence becomes one U+FFFD, and decoding resumes right after
// it, so a valid byte that follows is never swallowed.
TEST(Utf, InvalidUtf8BytesBecomeReplacementCharacters) {
  struct Case {
    std::string bytes;
    std::u16string expected;
  };
  const Case cases[] = {
      {"\xFF", u"\xFFFD"},
      {"a\x80z", u"a\xFFFDz"},                            // stray continuation byte
      {"\xC0\xAF", u"\xFFFD\xFFFD"},                      // overlong lead, then a stray byte
      {"\xE0\x80\x80", u"\xFFFD\xFFFD\xFFFD"},            // overlong three-byte form
      {"\xED\xA0\x80", u"\xFFFD\xFFFD\xFFFD"},            // an encoded surrogate
      {"\xF4\x90\x80\x80", u"\xFFFD\xFFFD\xFFFD\xFFFD"},  // above U+10FFFF
      {"\xE4\xBD", u"\xFFFD"},                            // truncated at the end
      {"\xE4\xBDz", u"\xFFFDz"},                          // truncated before ASCII
      {"\xF0\x9F\x98z", u"\xFFFDz"},                      // truncated four-byte form
      {"\xF0\x9F\x98\xC3\xA9", u"\xFFFD\u00E9"},          // truncated before a valid é
  };
  for (const Case& c : cases) {
    EXPECT_FALSE(isValidUtf8(c.bytes)) << ::testing::PrintToString(c.bytes);
    EXPECT_EQ(utf8ToUtf16(c.bytes), c.expected) << ::testing::PrintToString(c.bytes);
  }
}

}  // namespace
}  // namespace adv
