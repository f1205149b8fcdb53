/*
 * Maps a UTF-16 language name to an entry of a fixed table by exact comparison, so "Chinese" is
 * found but "chinese" gives "Unknown". The returned view points at a string literal and stays
 * valid for the whole run.
 */
#include "platform/device/system_language.h"

#include <algorithm>
#include <array>

namespace adv {
namespace {

// The size must match the entries: a larger one would add empty names, and empty text would then
// match one of them instead of giving "Unknown".
constexpr std::array<std::string_view, 41> kMembers = {
    "Afrikaans",  "Arabic",     "Basque",   "Belarusian", "Bulgarian",  "Catalan",    "Chinese",
    "Czech",      "Danish",     "Dutch",    "English",    "Estonian",   "Faroese",    "Finnish",
    "French",     "German",     "Greek",    "Hebrew",     "Hindi",      "Hungarian",  "Icelandic",
    "Indonesian", "Italian",    "Japanese", "Korean",     "Latvian",    "Lithuanian", "Norwegian",
    "Polish",     "Portuguese", "Romanian", "Russian",    "Slovak",     "Slovenian",  "Spanish",
    "Swedish",    "Thai",       "Turkish",  "Ukrainian",  "Vietnamese", "Unknown"};

// Sizes are compared first, since std::equal reads as many characters of `b` as `a` has.
bool sameName(std::u16string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                            [](char16_t x, char y) { return x == char16_t(y); });
}

}  // namespace

std::string_view parseSystemLanguage(std::u16string_view name) {
  for (std::string_view member : kMembers)
    if (sameName(name, member)) return member;
  return "Unknown";
}

}  // namespace adv
