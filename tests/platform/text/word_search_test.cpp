/*
 * Checks a search that, given a list of UTF-16 words, reports the lowest list index among the
 * words present in a text, or no value. A table of short cases covers order, duplicates, empty
 * input and surrogates, and a second test repeats the order rule with words of 20000 units. The
 * last test builds the search from a delimited string and holds its words against the pieces from
 * split.
 */
#include "platform/text/word_search.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/text/text_utils.h"
#include "platform/text/utf.h"

namespace adv {
namespace {

constexpr std::optional<size_t> kNone = std::nullopt;

TEST(WordSearch, FindsTheFirstListedWordOnCodeUnits) {
  struct Case {
    const char* name;
    std::vector<std::u16string> words;
    std::u16string text;
    // Index 0 is a real hit, so absence needs a value of its own.
    std::optional<size_t> expected;
  };
  // U+0100 is the bytes 00 01; "\x01\x01" is 01 00 01 00, which holds 00 01 at an odd
  // offset only.
  const Case cases[] = {
      {"list order wins over text order", {u"cd", u"ab"}, u"ab cd", 0},
      {"a later word when the first is absent", {u"zz", u"ab"}, u"xxab", 1},
      {"nothing listed", {u"ab"}, u"a b", kNone},
      {"empty text", {u"ab"}, u"", kNone},
      {"empty words are never found", {u"", u"b"}, u"abc", 1},
      {"an empty list", {}, u"abc", kNone},
      {"a duplicate keeps the first index", {u"q", u"ab", u"ab"}, u"ab", 1},
      {"prefix and suffix words", {u"abcd", u"abc", u"bcd"}, u"xbcd", 2},
      {"the longer word listed first", {u"abcd", u"abc"}, u"abcd", 0},
      {"case-sensitive", {u"ab"}, u"AB", kNone},
      {"a byte match off the code units", {u"\u0100"}, u"\x01\x01", kNone},
      {"the same word misaligned, then aligned", {u"\u0100"}, u"\x01\x01\u0100", 0},
      {"half of a surrogate pair", {u"\xDE00"}, u"x\xD83D\xDE00", 0},
      {"a lone surrogate", {u"\xD800"}, u"a\xD800", 0},
      {"a whole pair", {u"\xD83D\xDE00"}, u"\xD83D\xDE01", kNone},
      {"a line break is part of the word", {u"ab\n"}, u"ab", kNone},
      {"a word as long as the text", {u"ab\n"}, u"ab\n", 0},
      {"a lower index found after a higher one", {u"z", u"a", u"b"}, u"abz", 0},
  };
  for (const Case& c : cases) {
    WordSearch search(c.words);
    EXPECT_EQ(search.firstWordIn(c.text), c.expected) << c.name;
  }
}

TEST(WordSearch, LongWordsAreFoundInListOrder) {
  const std::u16string longWord(20000, u'l');
  WordSearch search({u"zz", longWord, u"ab", longWord + u"x"});
  EXPECT_EQ(search.firstWordIn(u"ab" + longWord), 1u);  // before "ab"
  // One unit short: 19999 letters hold neither long word, so the answer falls to "ab" at index 2.
  EXPECT_EQ(search.firstWordIn(u"ab" + longWord.substr(1)), 2u);
  EXPECT_EQ(search.firstWordIn(u"zz" + longWord + u"x"), 0u);
  // This text has 20000 units: as long as longWord but ending in x, and one unit shorter than the
  // last word.
  EXPECT_EQ(search.firstWordIn(longWord.substr(1) + u"x"), kNone);
}

TEST(WordSearch, ASplitListKeepsEveryPieceAsSplitCutsIt) {
  for (std::u16string_view text : {u"", u",", u"a,,b\n,", u"only", u",lead"}) {
    WordSearch search = WordSearch::ofSplit(text, u',');
    std::vector<std::u16string> pieces = split(text, u',');
    // Fatal on a mismatch, because the loop below indexes both lists up to pieces.size().
    ASSERT_EQ(search.size(), pieces.size());
    for (size_t i = 0; i < pieces.size(); ++i) EXPECT_EQ(search.word(i), pieces[i]);
  }
}

}  // namespace
}  // namespace adv
