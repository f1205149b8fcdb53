/*
 * Masks listed words in a text using one word list held for the whole process. A filter's start
 * launches a coroutine that reads the list file, splits it and stores the result, and until that
 * has finished filter() returns false. From then on filter() finds one listed word, replaces it
 * throughout the text and leaves the outcome in its own instance's result field.
 */
#include "textinput/filter_help.h"

#include <string>

#include "platform/files/data_folder.h"
#include "platform/log/log.h"
#include "platform/reflect/type_registry.h"
#include "platform/text/text_utils.h"
#include "platform/text/utf.h"

namespace adv {
namespace {

// The list is built on first use, so code running during static initialisation can already reach
// it.
std::shared_ptr<const WordSearch>& sharedList() {
  static std::shared_ptr<const WordSearch> list;
  return list;
}

// The word must not be empty: the search would then advance by zero and never end. Matches don't
// overlap, so "aaa" holds "aa" once.
size_t occurrences(std::u16string_view text, std::u16string_view word) {
  size_t count = 0;
  for (size_t at = text.find(word); at != std::u16string_view::npos;
       at = text.find(word, at + word.size()))
    ++count;
  return count;
}

}  // namespace

const std::shared_ptr<const WordSearch>& FilterHelp::sentiWords() {
  return sharedList();
}

void FilterHelp::setSentiWords(std::shared_ptr<const WordSearch> words) {
  sharedList() = std::move(words);
}

std::shared_ptr<const WordSearch> FilterHelp::wordsOfFile(std::u16string_view fileText) {
  return std::make_shared<const WordSearch>(WordSearch::ofSplit(fileText, u','));
}

void FilterHelp::onStart() {
  if (!sentiWords()) startRoutine(loadSentiWords());
}

Routine FilterHelp::loadSentiWords() {
  LoadedFile file = co_await loadDataFile(kWordListFile);
  std::u16string text = file.text();
  engineLog().log(u8(text));
  setSentiWords(wordsOfFile(text));
  engineLog().log(std::to_string(sentiWords()->size()));
}

bool FilterHelp::filter(std::u16string t) {
  std::shared_ptr<const WordSearch> list = sentiWords();  // kept while this call runs
  if (!list) return false;
  Log& log = engineLog();
  log.log("..........");
  std::optional<size_t> found = list->firstWordIn(t);
  if (!found) return false;
  std::u16string_view word = list->word(*found);
  log.log("包含敏感词汇:" + u8(word) + ",需要进行替换");
  // Each occurrence grows from the word's length to the text's (no overflow: the count is
  // at most the text's length, itself within the bound when the product is computed).
  size_t count = occurrences(t, word);
  // The size test comes first so that the unsigned subtraction can't wrap. "abcab" with the word
  // "ab" gives 5 + 2 * (5 - 2) = 11 units.
  bool fits = t.size() <= kMaxMaskedLength &&
              count * (t.size() - word.size()) <= kMaxMaskedLength - t.size();
  if (!fits) {
    log.warningf(
        "A text of {} code units holds a listed word {} times: masking each by the "
        "whole text's length would exceed {} code units, so each is masked by the "
        "word's length",
        t.size(), count, kMaxMaskedLength);
    replaceResult = replaceAll(t, word, std::u16string(word.size(), u'*'));
  } else {
    replaceResult = replaceAll(t, word, std::u16string(t.size(), u'*'));
  }
  log.log(u8(replaceResult));
  return true;
}

void FilterHelp::reflect(TypeBuilder<FilterHelp>& type) {
  type.summary("Masks sensitive words of the data folder's word list in player text")
      .field("replaceResult", &FilterHelp::replaceResult)
      .op("filter", &FilterHelp::filter, {"t"});
}

}  // namespace adv
