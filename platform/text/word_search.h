#pragma once
// Finds which words of a fixed list occur in a text.
//
// The words form a trie kept in a double array (a state's child on a unit's label sits at
// the state's base plus the label, when that slot's check names the state), each state
// knowing the lowest-indexed word that ends there or at any suffix of its path. A search
// tests each position of the text against a bit set of the words' first units (up to four,
// hashed) and walks the trie only from the positions that may start a word. A text that
// would make those walks long (many overlapping long words) is searched instead in one pass
// by the trie's failure links, so a search never costs more than a few steps a unit.
//
// Words and texts are UTF-16 code units, compared ordinally and case-sensitively, exactly as
// a substring test on code units would: a surrogate pair is two units, a lone surrogate is
// an ordinary one. Empty words are never found. The list keeps its words in one buffer, not
// one string each.
//
// A WordSearch does not change once built: searches may run on any thread.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace adv {

class WordSearch {
 public:
  explicit WordSearch(const std::vector<std::u16string>& words);
  // The list of the pieces of `text` between the occurrences of `separator`, empty pieces
  // included, as split() cuts them.
  static WordSearch ofSplit(std::u16string_view text, char16_t separator);

  size_t size() const { return starts_.size() - 1; }
  std::u16string_view word(size_t i) const {
    return std::u16string_view(units_).substr(starts_[i], starts_[i + 1] - 1 - starts_[i]);
  }
  // Index of the first word in list order that occurs in `text`, or none.
  std::optional<size_t> firstWordIn(std::u16string_view text) const;

  // Bytes held by the search (its trie, tables and bit set), not counting the words.
  size_t searchBytes() const;

 private:
  struct State {
    int32_t base;
    uint32_t check;  // the parent, and in the top bit whether a word ends here or at a suffix
    uint32_t fail;   // the state of the longest proper suffix of its path that is in the trie
  };

  WordSearch(std::u16string units, std::vector<uint32_t> starts);
  void build();
  void buildLabels(const std::vector<uint32_t>& nonEmpty);
  void buildTrie(std::vector<uint32_t> order);
  void buildStartFilter(const std::vector<uint32_t>& nonEmpty);
  // Whether a word may start where the text's next units (`available` of them, at most
  // four, the first in the low bits) are `units`.
  bool mayStartAt(uint64_t units, size_t available) const;
  uint32_t scanWithFailureLinks(std::u16string_view text) const;

  std::u16string units_;           // the words, each followed by one separating unit
  std::vector<uint32_t> starts_;   // word i starts at starts_[i]; one more entry at the end
  std::vector<uint32_t> labelOf_;  // code unit -> label 1.., 0 for a unit in no word
  std::vector<State> states_;      // slot 0 is the root
  std::vector<uint32_t> first_;    // by slot: lowest index of a word ending there or at a suffix
  // How a position's first units are hashed: count units (the mask keeps them), times the
  // multiplier; the product's top bits index startBits_.
  struct StartProbe {
    uint64_t mask = 0;
    uint64_t multiplier = 0;
    size_t count = 0;
  };
  std::vector<uint64_t> startBits_;  // hashed first units of the words
  int startShift_ = 63;
  StartProbe startProbes_[2];  // for words shorter than four units, and for the others
  uint32_t lowest_ = 0;  // lowest index of a non-empty word: a search may stop when it finds it
};

}  // namespace adv
