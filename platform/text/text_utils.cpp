/*
 * Searches, replaces and splits UTF-16 text by code unit, and measures how many bytes it takes in
 * an encoding. Both measuring functions walk the text through utf8CharBytes, so a count and a cut
 * agree on the size of each character and on where it ends. No UTF-8 text is built for this.
 */
#include "platform/text/text_utils.h"

namespace adv {
namespace {

// The UTF-8 bytes of the character that starts at `i`; `units` receives its code units.
size_t utf8CharBytes(std::u16string_view text, size_t i, size_t& units) {
  char16_t c = text[i];
  units = 1;
  if (c < 0x80) return 1;
  if (c < 0x800) return 2;
  if (surrogatePairAt(text, i)) {
    units = 2;
    return 4;  // one supplementary code point for the pair
  }
  return 3;  // the rest of the basic plane, and a lone surrogate written as U+FFFD
}

size_t utf8ByteCount(std::u16string_view text) {
  size_t bytes = 0;
  // Advances by whole characters: "a" followed by a surrogate pair is three units and gives 1 + 4
  // = 5 bytes.
  for (size_t i = 0, units = 0; i < text.size(); i += units) bytes += utf8CharBytes(text, i, units);
  return bytes;
}

size_t utf8UnitsWithin(std::u16string_view text, size_t maxBytes) {
  size_t bytes = 0, i = 0;
  for (size_t units = 0; i < text.size(); i += units) {
    bytes += utf8CharBytes(text, i, units);
    // Stops before `i` moves past the character that does not fit, so a pair is never split: with
    // maxBytes 4, "a" and a pair return 1.
    if (bytes > maxBytes) break;
  }
  return i;
}

}  // namespace

size_t indexOf(std::u16string_view text, std::u16string_view needle, size_t from) {
  // std::u16string_view::find compares code units with char_traits: ordinal by definition.
  return text.find(needle, from);
}

bool contains(std::u16string_view text, std::u16string_view needle) {
  return text.find(needle) != std::u16string_view::npos;
}

bool startsWith(std::u16string_view text, std::u16string_view prefix) {
  return text.starts_with(prefix);
}

bool endsWith(std::u16string_view text, std::u16string_view suffix) {
  return text.ends_with(suffix);
}

std::u16string replaceAll(std::u16string_view text, std::u16string_view needle,
                          std::u16string_view replacement) {
  // An empty needle would be found at `copied` again and again without moving it, and the loop
  // would not end.
  if (needle.empty()) return std::u16string(text);
  std::u16string out;
  out.reserve(text.size());
  size_t copied = 0;
  for (size_t at = text.find(needle); at != std::u16string_view::npos;
       at = text.find(needle, copied)) {
    out.append(text, copied, at - copied);
    out.append(replacement);
    // The search resumes in the original text after the needle, so inserted text is not searched:
    // "aaa" with "aa" replaced by "b" gives "ba".
    copied = at + needle.size();
  }
  out.append(text, copied);
  return out;
}

std::vector<std::u16string> split(std::u16string_view text, char16_t separator) {
  std::vector<std::u16string> pieces;
  size_t from = 0;
  for (size_t at = text.find(separator); at != std::u16string_view::npos;
       at = text.find(separator, from)) {
    pieces.emplace_back(text.substr(from, at - from));
    from = at + 1;
  }
  // The last piece is added even when empty, so n separators give n + 1 pieces: ",a," gives "",
  // "a" and "".
  pieces.emplace_back(text.substr(from));
  return pieces;
}

size_t byteCount(std::u16string_view text, TextEncoding encoding) {
  switch (encoding) {
    case TextEncoding::Utf8:
      return utf8ByteCount(text);
  }
  return 0;
}

size_t unitsWithinBytes(std::u16string_view text, size_t maxBytes, TextEncoding encoding) {
  switch (encoding) {
    case TextEncoding::Utf8:
      return utf8UnitsWithin(text, maxBytes);
  }
  return 0;
}

}  // namespace adv
