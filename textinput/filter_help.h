#pragma once
// FilterHelp: masks sensitive words in player text. The word list is the data folder's
// "/sen.txt", split at every comma with nothing else interpreted (blanks, line breaks and
// empty pieces are words as they stand); it is loaded once per process and shared by every
// filter.
//
//   When it first runs, the component starts loading the list unless it is already there.
//   The load's routine logs the file's whole text, then the number of words. A missing file
//   loads as the empty text (a list of one empty word, which masks nothing; the loader warns).
//
//   filter(t)  false while the list is absent. Otherwise it logs "..........", looks for the
//              first word in list order that `t` contains (ordinal, case-sensitive on code
//              units, empty words skipped) and, if there is one, replaces every occurrence of
//              it by as many "*" as `t` is long (the whole text, not the word), logs the word
//              and the result, keeps the result in `replaceResult` and returns true. One call
//              masks one word; other listed words stay until the next call.
//
// A text whose masked form would exceed kMaxMaskedLength code units (a long paste full of a
// short word: each occurrence grows to the whole text's length) has each occurrence masked
// by as many "*" as the word is long instead, with a warning, rather than exhaust memory.
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "platform/loop/routine.h"
#include "platform/scene/component.h"
#include "platform/text/word_search.h"

namespace adv {

template <class T>
class TypeBuilder;

class FilterHelp : public Component {
  ADV_COMPONENT(FilterHelp, "FilterHelp")
 public:
  static constexpr std::string_view kWordListFile = "/sen.txt";
  static constexpr size_t kMaxMaskedLength = size_t{1} << 24;

  // The list every filter shares: null until a load has finished.
  static const std::shared_ptr<const WordSearch>& sentiWords();
  // Replaces the shared list (null makes it absent again, as at start-up).
  static void setSentiWords(std::shared_ptr<const WordSearch> words);
  // The list of a word-list file's text.
  static std::shared_ptr<const WordSearch> wordsOfFile(std::u16string_view fileText);

  bool filter(std::u16string t);

  std::u16string replaceResult;

  void onStart() override;

  static void reflect(TypeBuilder<FilterHelp>& type);

 private:
  Routine loadSentiWords();
};

}  // namespace adv
