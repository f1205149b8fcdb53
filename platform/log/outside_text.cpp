/*
 * Makes one pass over the text, copying what may stand in a log line and writing an escape for the
 * rest. Bytes below 0x80 are judged alone; from there on sequenceAt() decodes a whole sequence,
 * and its length decides how far the pass moves.
 */
#include "platform/log/outside_text.h"

#include <cstdint>
#include <cstdio>

namespace adv {
namespace {

// The length of the well-formed UTF-8 sequence at `i` and its code point, or 0.
size_t sequenceAt(std::string_view text, size_t i, uint32_t& codePoint) {
  auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
  unsigned char lead = byte(i);
  // Continuation bytes, 0xC0 and 0xC1 get length 0; leads from 0xF5 up come out as 3 here and are
  // refused by the next line.
  size_t length = lead >= 0xF0 && lead <= 0xF4 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 ? 2 : 0;
  if (lead >= 0xF5 || length == 0 || i + length > text.size()) return 0;
  // The shift leaves only the lead's payload bits: E2 82 AC starts as 0x2, becomes 0x82, then
  // 0x20AC.
  codePoint = lead & (0x7F >> length);
  for (size_t k = 1; k < length; ++k) {
    if ((byte(i + k) & 0xC0) != 0x80) return 0;
    codePoint = codePoint << 6 | (byte(i + k) & 0x3F);
  }
  bool overlong = (length == 3 && codePoint < 0x800) || (length == 4 && codePoint < 0x10000);
  bool surrogate = codePoint >= 0xD800 && codePoint <= 0xDFFF;
  if (overlong || surrogate || codePoint > 0x10FFFF) return 0;
  return length;
}

}  // namespace

std::string outsideText(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  char escape[8];
  for (size_t i = 0; i < text.size();) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    if (c < 0x80) {
      if (c == '\n') {
        out += "\\n";
      } else if (c == '\r') {
        out += "\\r";
      } else if (c == '\t') {
        out += "\\t";
      } else if (c < 0x20 || c == 0x7F) {
        std::snprintf(escape, sizeof escape, "\\x%02X", c);
        out += escape;
      } else {
        out += static_cast<char>(c);
      }
      ++i;
      continue;
    }
    uint32_t codePoint = 0;
    size_t length = sequenceAt(text, i, codePoint);
    if (length == 0) {
      std::snprintf(escape, sizeof escape, "\\x%02X", c);
      out += escape;
      // Only the bad byte is skipped, so E2 41 becomes \xE2 followed by A.
      ++i;
    } else if (codePoint <= 0x9F || codePoint == 0x2028 || codePoint == 0x2029) {
      std::snprintf(escape, sizeof escape, "\\u%04X", static_cast<unsigned>(codePoint));
      out += escape;
      i += length;
    } else {
      out.append(text, i, length);
      i += length;
    }
  }
  return out;
}

}  // namespace adv
