#pragma once
// The typing steps worked out with regular expressions, one string per step: the reference
// that the typewriter's scanner is checked and measured against.
#include <string>
#include <string_view>
#include <vector>

namespace adv {

std::vector<std::u16string> referenceTypingTokens(std::u16string_view text);

}  // namespace adv
