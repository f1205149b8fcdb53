// The filter against the plain method it must agree with (literal_scan.h). Word lists and
// texts are drawn from a few code units chosen so that byte-level matches off the code
// units, surrogate halves, overlapping and repeated words, duplicates, empty entries and
// line breaks all come up often; and large lists of long, overlapping words on two or
// three units, over long texts made of them.
#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <string>
#include <vector>

#include "tests/textinput/literal_scan.h"
#include "textinput/filter_help.h"

namespace adv {
namespace {

// True when a word's bytes occur in the text's bytes only off its code units.
bool onlyOffCodeUnits(const std::vector<std::u16string>& words, std::u16string_view text) {
  std::string_view bytes(reinterpret_cast<const char*>(text.data()), text.size() * 2);
  bool offUnits = false;
  for (const std::u16string& w : words) {
    if (w.empty()) continue;
    if (text.find(w) != std::u16string_view::npos) return false;
    std::string_view wb(reinterpret_cast<const char*>(w.data()), w.size() * 2);
    offUnits = offUnits || bytes.find(wb) != std::string_view::npos;
  }
  return offUnits;
}

std::string show(std::u16string_view text) {
  std::string out;
  for (char16_t c : text) out += (out.empty() ? "" : " ") + std::to_string(int(c));
  return "[" + out + "]";
}

class Corpus {
 public:
  explicit Corpus(unsigned seed) : random_(seed) {}

  // A word-list file: up to 12 entries of 0 to 4 units (some repeating an earlier one),
  // joined by commas, sometimes ending in a line break or a comma.
  std::u16string listFile() {
    std::vector<std::u16string> words;
    for (int n = pick(1, 12); n > 0; --n) {
      if (!words.empty() && pick(0, 5) == 0)
        words.push_back(words[pick(0, int(words.size()) - 1)]);
      else
        words.push_back(units(pick(0, 4)));
    }
    std::u16string file;
    for (const std::u16string& w : words) file += (file.empty() ? u"" : u",") + w;
    if (int end = pick(0, 5); end == 0)
      file += u"\n";
    else if (end == 1)
      file += u",";
    return file;
  }

  // A text of random units, or of pieces of the listed words (whole, cut or repeated)
  // mixed with random units.
  std::u16string text(const std::vector<std::u16string>& words) {
    if (pick(0, 1) == 0) return units(pick(0, 24));
    std::u16string out;
    for (int n = pick(1, 6); n > 0; --n) {
      const std::u16string& w = words[pick(0, int(words.size()) - 1)];
      size_t from = pick(0, 3) == 0 ? pick(0, int(w.size())) : 0;
      out += w.substr(from);
      out += units(pick(0, 2));
    }
    return out;
  }

 private:
  int pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random_); }
  std::u16string units(int n) {
    // 'a' is the bytes 61 00 and U+6100 is 00 61; U+0100 is 00 01 and U+0001 is 01 00;
    // a surrogate pair, a lone half, a line break, a capital and a CJK character.
    static constexpr char16_t kUnits[] = {u'a',   u'b',  0x6100, 0x0100, 0x0001, 0xD83D,
                                          0xDE00, u'\n', u'A',   u' ',   0x4E2D};
    std::u16string out;
    for (int i = 0; i < n; ++i) out += kUnits[pick(0, int(std::size(kUnits)) - 1)];
    return out;
  }
  std::mt19937 random_;
};

TEST(FilterDifferential, AgreesWithTheLiteralScanOnAGeneratedCorpus) {
  int masked = 0, offUnits = 0, total = 0;
  for (unsigned seed = 1; seed <= 4; ++seed) {
    Corpus corpus(seed);
    for (int list = 0; list < 60; ++list) {
      std::u16string file = corpus.listFile();
      std::vector<std::u16string> words = testing::splitAtCommas(file);
      FilterHelp::setSentiWords(FilterHelp::wordsOfFile(file));
      for (int i = 0; i < 250; ++i) {
        std::u16string text = corpus.text(words);
        testing::FilterOutcome expected = testing::literalScan(words, text);
        FilterHelp filter;
        testing::FilterOutcome actual{filter.filter(text), filter.replaceResult};
        ASSERT_EQ(actual, expected)
            << "list " << show(file) << "\ntext " << show(text) << "\nfilter "
            << show(actual.result) << "\nscan   " << show(expected.result);
        masked += expected.masked;
        offUnits += onlyOffCodeUnits(words, text);
        ++total;
      }
    }
  }
  FilterHelp::setSentiWords(nullptr);
  // The corpus must exercise both outcomes, and byte matches off the code units.
  EXPECT_GT(masked, total / 5);
  EXPECT_LT(masked, total * 4 / 5);
  EXPECT_GT(offUnits, total / 300);
}

// The first listed word the plain substring test finds.
std::optional<size_t> literalFirst(const std::vector<std::u16string>& words,
                                   std::u16string_view text) {
  for (size_t i = 0; i < words.size(); ++i)
    if (!words[i].empty() && text.find(words[i]) != std::u16string_view::npos) return i;
  return std::nullopt;
}

TEST(FilterDifferential, LargeListsOfLongOverlappingWordsAgreeWithTheLiteralScan) {
  std::mt19937 random(7);
  auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
  int found = 0, total = 0;
  for (int list = 0; list < 40; ++list) {
    // Words of 1 to 60 units on an alphabet of two or three, so that most are prefixes,
    // suffixes or repeats of others; most lists hold no word shorter than six.
    const std::u16string alphabet = list % 2 ? u"ab" : u"ab\u6100";
    const int shortest = list % 3 == 0 ? 1 : 6;
    std::vector<std::u16string> words;
    for (int n = pick(1, 600); n > 0; --n) {
      std::u16string w;
      for (int k = pick(shortest, pick(0, 3) ? 8 : 60); k > 0; --k)
        w += alphabet[pick(0, int(alphabet.size()) - 1)];
      words.push_back(w);
    }
    WordSearch search(words);
    for (int t = 0; t < 30; ++t) {
      // Long runs of one unit, listed words end to end, or random units half of which are
      // in no word.
      std::u16string text;
      int kind = pick(0, 2);
      for (int n = pick(0, 1500); n > 0;) {
        std::u16string piece = kind == 0 ? std::u16string(pick(1, 200), alphabet[0])
                               : kind == 1
                                   ? words[pick(0, int(words.size()) - 1)]
                                   : std::u16string(1, pick(0, 1) ? u'x' : alphabet[pick(0, 1)]);
        text += piece;
        n -= int(piece.size());
      }
      std::optional<size_t> expected = literalFirst(words, text);
      ASSERT_EQ(search.firstWordIn(text), expected)
          << "list " << list << " text " << t << " of " << text.size() << " units";
      found += expected.has_value();
      ++total;
    }
  }
  EXPECT_GT(found, total / 5);
  EXPECT_LT(found, total * 19 / 20);
}

}  // namespace
}  // namespace adv
