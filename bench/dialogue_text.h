#pragma once
// A dialogue text of about one million UTF-16 code units with markup, escapes, real line
// feeds, Chinese text and a surrogate pair: the input of the text benchmarks.
#include <string>

namespace adv {
const std::u16string& sampleDialogue();
}  // namespace adv
