#pragma once
// The wording that messages share, so that every error and log line names things alike.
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

}  // namespace adv
