#pragma once
// Ordinal (code-unit by code-unit, case-sensitive) helpers on UTF-16 text, and byte counts of
// UTF-16 text in an output encoding. Positions and lengths are in UTF-16 code units.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace adv {

// Index of the first occurrence of `needle` in `text` starting at or after `from`, or npos.
// An empty needle is found at `from` itself when `from` <= text.size().
size_t indexOf(std::u16string_view text, std::u16string_view needle, size_t from = 0);
bool contains(std::u16string_view text, std::u16string_view needle);
bool startsWith(std::u16string_view text, std::u16string_view prefix);
bool endsWith(std::u16string_view text, std::u16string_view suffix);

// `text` with every occurrence of `needle` replaced by `replacement`, found left to right
// without overlap. An empty needle leaves the text unchanged.
std::u16string replaceAll(std::u16string_view text, std::u16string_view needle,
                          std::u16string_view replacement);

// The pieces of `text` between the occurrences of `separator`, in order; empty pieces are
// kept, so n separators always give n + 1 pieces (the empty text gives one empty piece).
std::vector<std::u16string> split(std::u16string_view text, char16_t separator);

constexpr bool isHighSurrogate(char16_t c) {
  return c >= 0xD800 && c <= 0xDBFF;
}
constexpr bool isLowSurrogate(char16_t c) {
  return c >= 0xDC00 && c <= 0xDFFF;
}
// Whether a surrogate pair starts at index i.
constexpr bool surrogatePairAt(std::u16string_view text, size_t i) {
  return i + 1 < text.size() && isHighSurrogate(text[i]) && isLowSurrogate(text[i + 1]);
}
// How many code units the character ending at `end` takes: 2 for a surrogate pair, else 1
// (0 at the start).
constexpr size_t unitsBefore(std::u16string_view text, size_t end) {
  if (end == 0) return 0;
  return end >= 2 && surrogatePairAt(text, end - 2) ? 2 : 1;
}

// Encodings that UTF-16 text can be written in.
enum class TextEncoding {
  Utf8,  // a lone surrogate is written as U+FFFD (3 bytes), as utf16ToUtf8 does
};

// Number of bytes `text` takes once written in `encoding`.
size_t byteCount(std::u16string_view text, TextEncoding encoding);
// Length in code units of the longest start of `text` made of whole characters (a surrogate
// pair is one) that takes at most `maxBytes` bytes in `encoding`; one pass over the text.
size_t unitsWithinBytes(std::u16string_view text, size_t maxBytes, TextEncoding encoding);

}  // namespace adv
