// Text from outside in a log entry: what could break or forge a line, or is not UTF-8, is
// escaped; the rest is kept.
#include "platform/log/outside_text.h"

#include <gtest/gtest.h>

namespace adv {
namespace {

TEST(OutsideText, LineBreaksControlsAndBytesThatAreNotUtf8AreEscaped) {
  struct Case {
    std::string_view text;
    std::string_view logged;
  };
  using namespace std::string_view_literals;
  const Case cases[] = {
      {"refused", "refused"},
      {"名字 😀 é \\n", "名字 😀 é \\n"},  // a backslash and any character is kept
      {"one\ntwo\r\nthree\tfour", "one\\ntwo\\r\\nthree\\tfour"},
      {"a\0b\x1b[2J\x7f"sv, "a\\x00b\\x1B[2J\\x7F"},
      {"\xc2\x85|\xe2\x80\xa8|\xe2\x80\xa9", "\\u0085|\\u2028|\\u2029"},  // Unicode line breaks
      {"\xff\xfe", "\\xFF\\xFE"},
      {"\xe4\xbd", "\\xE4\\xBD"},                             // a character cut short
      {"\xc0\xaf\xed\xa0\x80", "\\xC0\\xAF\\xED\\xA0\\x80"},  // overlong, a surrogate
      {"\xf4\x90\x80\x80", "\\xF4\\x90\\x80\\x80"},           // beyond U+10FFFF
  };
  for (const Case& c : cases) EXPECT_EQ(outsideText(c.text), c.logged) << c.logged;
}

}  // namespace
}  // namespace adv
