#pragma once
// Numeric key codes, as content lists keys in number form (Tab is 9), and the key names the
// input uses for them.
#include <string>
#include <string_view>

namespace adv {

// The name of a key code ("tab" for 9, "a" for 97, "up" for 273), or "" for a code with no
// key.
std::string keyNameOfCode(int code);

}  // namespace adv
