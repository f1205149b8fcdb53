#pragma once
// Finds which words of a fixed list occur in a text, by a literal multi-pattern search on
// Hyperscan compiled once for the list.
//
// Words and texts are UTF-16 code units, compared ordinally and case-sensitively, exactly as
// a substring test on code units would: a surrogate pair is two units, a lone surrogate is
// an ordinary one. The text is searched as its bytes; a match counts only where it starts and
// ends on code-unit boundaries. Empty words are never found. Words too long for the compiled
// search (or a whole list the search cannot compile) are tested one by one instead, so every
// list answers correctly, only more slowly.
//
// A WordSearch keeps one scratch area for its searches: main thread only.
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace adv {

class WordSearch {
 public:
  explicit WordSearch(std::vector<std::u16string> words);
  WordSearch(WordSearch&&) noexcept;
  WordSearch& operator=(WordSearch&&) noexcept;
  ~WordSearch();

  const std::vector<std::u16string>& words() const { return words_; }
  // Index of the first word in list order that occurs in `text`, or none.
  std::optional<size_t> firstWordIn(std::u16string_view text) const;

  // Words tested one by one rather than by the compiled search.
  size_t uncompiledWordCount() const { return uncompiled_.size(); }
  // Why the compiled search could not take the whole list ("" when it could).
  const std::string& compileProblem() const { return compileProblem_; }
  // Bytes held by the compiled search and its scratch area.
  size_t compiledBytes() const;

 private:
  struct Compiled;  // the Hyperscan database and scratch

  std::vector<std::u16string> words_;
  std::unique_ptr<Compiled> compiled_;  // null when no word could be compiled
  std::vector<size_t> uncompiled_;      // indexes of words tested one by one, ascending
  std::string compileProblem_;
};

}  // namespace adv
