/*
 * Maps a numeric key code to its name through a short table, then through the character itself for
 * digits and lower-case letters.
 */
#include "platform/input/key_codes.h"

#include <array>
#include <utility>

namespace adv {

std::string keyNameOfCode(int code) {
  static constexpr std::array<std::pair<int, std::string_view>, 13> kNamed = {{
      {8, "backspace"},
      {9, "tab"},
      {13, "return"},
      {27, "escape"},
      {32, "space"},
      {127, "delete"},
      {273, "up"},
      {274, "down"},
      {275, "right"},
      {276, "left"},
      {278, "home"},
      {279, "end"},
      {271, "enter"},
  }};
  for (auto& [c, name] : kNamed)
    if (c == code) return std::string(name);
  // Upper-case letter codes, 65 to 90, match neither range and give the empty name.
  if ((code >= '0' && code <= '9') || (code >= 'a' && code <= 'z'))
    return std::string(1, static_cast<char>(code));
  return "";
}

}  // namespace adv
