#pragma once
// The wording that messages share, so that every error and log line names things alike.
#include <cstddef>
#include <string>
#include <string_view>

namespace adv {

// A name as messages quote it: "name".
inline std::string inQuotes(std::string_view name) {
  std::string out;
  out.reserve(name.size() + 2);
  out += '"';
  out += name;
  out += '"';
  return out;
}

// "WHAT takes N argument(s), got M".
inline std::string argumentCountError(std::string_view what, size_t expected, size_t got) {
  return std::string(what) + " takes " + std::to_string(expected) +
         (expected == 1 ? " argument" : " arguments") + ", got " + std::to_string(got);
}

}  // namespace adv
