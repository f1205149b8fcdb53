/*
 * Converts text between UTF-8 and UTF-16, and checks or escapes UTF-8 bytes. UTF-8 is read through
 * decodeUtf8, which moves the caller's index past what it consumed; the loops that call it have no
 * step of their own and end because at least one byte goes each time. UTF-8 is written through
 * appendUtf8, which does not check its code point, so utf16ToUtf8 replaces lone surrogates before
 * calling it.
 */
#include "platform/text/utf.h"

namespace adv {
namespace {

// Decodes one code point at `i`, advancing it; returns -1 for an ill-formed sequence
// (after consuming the maximal ill-formed prefix, at least one byte).
long decodeUtf8(std::string_view s, size_t& i) {
  auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
  unsigned char b0 = byte(i);
  if (b0 < 0x80) {
    ++i;
    return b0;
  }
  int len;
  long cp;
  // The range allowed for the second byte only; later bytes go back to 80..BF. After E0 and F0 the
  // raised low bound refuses overlong forms, and after F4 the lowered high bound refuses code
  // points above U+10FFFF.
  unsigned char lo = 0x80, hi = 0xBF;
  if (b0 >= 0xC2 && b0 <= 0xDF) {
    len = 2, cp = b0 & 0x1F;
  } else if (b0 >= 0xE0 && b0 <= 0xEF) {
    len = 3, cp = b0 & 0x0F;
    if (b0 == 0xE0) lo = 0xA0;
    if (b0 == 0xED) hi = 0x9F;  // no encoded surrogates
  } else if (b0 >= 0xF0 && b0 <= 0xF4) {
    len = 4, cp = b0 & 0x07;
    if (b0 == 0xF0) lo = 0x90;
    if (b0 == 0xF4) hi = 0x8F;
  } else {
    ++i;
    return -1;
  }
  size_t k = i + 1;
  for (int n = 1; n < len; ++n, ++k) {
    if (k >= s.size()) {
      i = k;
      return -1;
    }
    unsigned char b = byte(k);
    if (b < lo || b > hi) {
      // The byte that does not fit is left for the next call: E2 82 41 gives one -1 for the first
      // two bytes, then 'A'.
      i = k;
      return -1;
    }
    lo = 0x80, hi = 0xBF;
    cp = (cp << 6) | (b & 0x3F);
  }
  i = k;
  return cp;
}

void appendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

}  // namespace

std::u16string utf8ToUtf16(std::string_view s) {
  std::u16string out;
  out.reserve(s.size());
  for (size_t i = 0; i < s.size();) {
    long cp = decodeUtf8(s, i);
    if (cp < 0) {
      out += u'\uFFFD';
    } else if (cp >= 0x10000) {
      // U+1F600 leaves 0xF600 here, whose upper and lower ten bits, 0x3D and 0x200, give D83D
      // DE00.
      cp -= 0x10000;
      out += static_cast<char16_t>(0xD800 + (cp >> 10));
      out += static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
    } else {
      out += static_cast<char16_t>(cp);
    }
  }
  return out;
}

std::string utf16ToUtf8(std::u16string_view s) {
  std::string out;
  out.reserve(s.size());
  for (size_t i = 0; i < s.size(); ++i) {
    char32_t c = s[i];
    if (c >= 0xD800 && c <= 0xDBFF && i + 1 < s.size() && s[i + 1] >= 0xDC00 &&
        s[i + 1] <= 0xDFFF) {
      c = 0x10000 + ((c - 0xD800) << 10) + (s[i + 1] - 0xDC00);
      ++i;
    } else if (c >= 0xD800 && c <= 0xDFFF) {
      // Only this unit is replaced; the one after an unpaired high surrogate is read on its own
      // next.
      c = 0xFFFD;
    }
    appendUtf8(out, c);
  }
  return out;
}

bool isValidUtf8(std::string_view s) {
  for (size_t i = 0; i < s.size();)
    if (decodeUtf8(s, i) < 0) return false;
  return true;
}

std::string escapeInvalidUtf8(std::string_view s) {
  if (isValidUtf8(s)) return std::string(s);
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(s.size() + 8);
  for (size_t i = 0; i < s.size();) {
    size_t start = i;
    if (decodeUtf8(s, i) >= 0) {
      out.append(s.substr(start, i - start));
      continue;
    }
    // One failed decode may cover several bytes, and each gets its own four-character escape.
    for (size_t k = start; k < i; ++k) {
      auto b = static_cast<unsigned char>(s[k]);
      out += "\\x";
      out += kHex[b >> 4];
      out += kHex[b & 0xF];
    }
  }
  return out;
}

}  // namespace adv
