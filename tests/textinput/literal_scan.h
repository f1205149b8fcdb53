#pragma once
// The plain method the sensitive-word filter must agree with, for tests and benchmarks:
// walk the list in order, test each non-empty word with one substring search, and mask
// every occurrence of the first found (left to right, without overlap) by as many "*" as
// the whole text is long.
#include <string>
#include <string_view>
#include <vector>

namespace adv::testing {

struct FilterOutcome {
  bool masked = false;
  std::u16string result;  // "" when nothing was masked
  bool operator==(const FilterOutcome&) const = default;
};

inline std::vector<std::u16string> splitAtCommas(std::u16string_view text) {
  std::vector<std::u16string> words(1);
  for (char16_t c : text) {
    if (c == u',')
      words.emplace_back();
    else
      words.back() += c;
  }
  return words;
}

inline FilterOutcome literalScan(const std::vector<std::u16string>& words,
                                 std::u16string_view text) {
  for (const std::u16string& word : words) {
    if (word.empty() || text.find(word) == std::u16string_view::npos) continue;
    std::u16string out;
    for (size_t i = 0; i < text.size();) {
      if (text.substr(i, word.size()) == word) {
        out.append(text.size(), u'*');
        i += word.size();
      } else {
        out += text[i++];
      }
    }
    return {true, out};
  }
  return {};
}

}  // namespace adv::testing
