// The typewriter's scanner gives the same steps as the regular expressions it replaced, on
// markup that authors get right and on markup they get wrong.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/random.h"
#include "tests/widgets/typing_tokens_reference.h"
#include "widgets/typing_tokens.h"

namespace adv {
namespace {

std::vector<std::u16string> scannedTokens(std::u16string_view text) {
  std::vector<TypingStep> steps;
  typingSteps(text, steps);
  std::vector<std::u16string> tokens;
  for (const TypingStep& step : steps) appendStep(tokens.emplace_back(), text, step);
  return tokens;
}

std::string show(const std::u16string& text) {
  std::string out;
  for (char16_t c : text) {
    if (c == u'\n') out += "\\LF";
    else if (c == u'\r') out += "\\CR";
    else if (c < 0x80) out += static_cast<char>(c);
    else out += "\\u" + std::to_string(static_cast<int>(c));
  }
  return out;
}

TEST(TypingSteps, SameStepsAsTheRegularExpressionsOnAuthoredAndBrokenMarkup) {
  const std::u16string cases[] = {
      u"",
      u"plain",
      u"<b>bold</b> and <color=#FFCC00>chest</color>.",
      u"<b>a\\nb</b>",            // an escape inside a run is a bare step
      u"<b>a\nb\rc</b>",          // a real line feed inside a run is dropped, CR is a step
      u"line\\nbreak\nfeed",      // escape outside, real line feed dropped
      u"<b></b>x",                // an empty run gives no step
      u"<b>x</>y",                // a closing tag needs a name after "/"
      u"<>x</b>",                 // an opening tag needs a name
      u"<b>x<i>y</i></b>",        // nested: the inner run is tagged, the outer tags are text
      u"<b>unclosed",
      u"a < b > c",
      u"<b>x</b",                 // closing tag cut off at the end
      u"<<b>x</b>>",
      u"<b>x\\</b>",              // a lone backslash before the closing tag
      u"\\",
      u"\\\\n",
      u"<a\nb>c</d\ne>",          // line feeds inside tags are part of the tags
      u"\xD83D\xDE00 <b>\xD83D\xDE00</b>",  // a surrogate pair is two steps, also in a run
      u"\xD800 lone \xDC00",
  };
  for (const auto& text : cases)
    EXPECT_EQ(scannedTokens(text), referenceTypingTokens(text)) << show(text);
}

TEST(TypingSteps, SameStepsAsTheRegularExpressionsOnRandomMarkup) {
  // Texts drawn from the characters that markup and escapes are made of.
  const std::u16string alphabet = u"<>/\\nb=x \n\r\xD83D\xDE00";
  Random random(7);
  for (int round = 0; round < 3000; ++round) {
    std::u16string text;
    int length = random.range(0, 24);
    for (int i = 0; i < length; ++i)
      text += alphabet[static_cast<size_t>(random.range(0, static_cast<int>(alphabet.size())))];
    ASSERT_EQ(scannedTokens(text), referenceTypingTokens(text)) << show(text);
  }
}

}  // namespace
}  // namespace adv
