// The sensitive-word list: the input up to its first zero byte is the list file's text, the
// rest a player's text. The compiled search must find the same first word as a plain
// substring test, and the filter masks the text with it.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string_view>

#include "platform/files/url_load.h"
#include "platform/scene/scene.h"
#include "platform/text/utf.h"
#include "textinput/filter_help.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace adv;
  std::string_view input(reinterpret_cast<const char*>(data), size);
  size_t split = input.find('\0');
  LoadedFile file;
  file.bytes = input.substr(0, split);
  std::u16string list = file.text();  // as the list file is read
  std::u16string text = split == input.npos ? u"" : utf8ToUtf16(input.substr(split + 1));

  auto words = FilterHelp::wordsOfFile(list);
  std::optional<size_t> expected;
  for (size_t i = 0; i < words->size() && !expected; ++i) {
    std::u16string_view word = words->word(i);
    if (!word.empty() && text.find(word) != text.npos) expected = i;
  }
  if (words->firstWordIn(text) != expected) std::abort();

  FilterHelp::setSentiWords(words);
  Scene scene;
  FilterHelp* filter = scene.createObject("Filter")->addComponent<FilterHelp>();
  if (filter->filter(text) != expected.has_value()) std::abort();
  FilterHelp::setSentiWords(nullptr);
  return 0;
}
