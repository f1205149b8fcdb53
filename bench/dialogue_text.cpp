/*
 * Builds the text once, on the first call, by cycling through a few sample lines; later calls
 * return the same string.
 */
#include "dialogue_text.h"

#include <iterator>
#include <string_view>

namespace adv {

const std::u16string& sampleDialogue() {
  static const std::u16string text = [] {
    const std::u16string_view lines[] = {
        u"Hello there, traveller! The door is locked.\\nYou need a key.\n",
        u"<color=#FF0000>Warning</color>: the bridge is <color=yellow>old\\nand weak</color>.\n",
        u"\u4F60\u597D\uFF01\u8FD9\u6247\u95E8\u9501\u4F4F\u4E86\u3002\\n"
        u"<color=#00FF00>\u94A5\u5319</color>\u5728\u4E95\u91CC\u3002\n",
        u"Take the <b>blue gem \U0001F48E</b> to the old man by the well.\\n<i></i>\n",
    };
    std::u16string out;
    // Whole lines are appended until the size reaches 1,000,000, so the text may run over by part
    // of a line.
    for (size_t i = 0; out.size() < 1'000'000; ++i) out += lines[i % std::size(lines)];
    return out;
  }();
  return text;
}

}  // namespace adv
