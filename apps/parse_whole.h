#pragma once
// Numbers on the command line are taken as text and checked with this, so that every bad
// value gets the same kind of message: true when the whole text is one number.
#include <charconv>
#include <string_view>

namespace adv {

template <class T>
bool parseWhole(std::string_view text, T& out) {
  auto end = text.data() + text.size();
  auto r = std::from_chars(text.data(), end, out);
  return r.ec == std::errc() && r.ptr == end;
}

}  // namespace adv
