#pragma once
// The engine's list of system languages: members named by the languages' English names, and
// "Unknown" for any other.
#include <string_view>

namespace adv {

// The member whose name is exactly `name` (case-sensitive), or "Unknown" when there is
// none (also for empty text).
std::string_view parseSystemLanguage(std::u16string_view name);

}  // namespace adv
