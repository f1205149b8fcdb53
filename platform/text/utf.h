#pragma once
// UTF-8 <-> UTF-16 conversion. Text inside the engine is UTF-16 code units; logs and files
// are UTF-8. Converting to UTF-16 is lossless for valid UTF-8 (invalid bytes become U+FFFD);
// converting to UTF-8 writes each lone surrogate as U+FFFD.
#include <string>
#include <string_view>

namespace adv {

std::u16string utf8ToUtf16(std::string_view text);
std::string utf16ToUtf8(std::u16string_view text);
// True when the bytes are well-formed UTF-8.
bool isValidUtf8(std::string_view text);
// The text with each byte of an ill-formed UTF-8 sequence written as "\xFF": well-formed
// UTF-8 for messages and reports that quote bytes read from outside.
std::string escapeInvalidUtf8(std::string_view text);

// Shorthand for literals and log lines.
inline std::u16string u16(std::string_view utf8) {
  return utf8ToUtf16(utf8);
}
inline std::string u8(std::u16string_view utf16) {
  return utf16ToUtf8(utf16);
}

}  // namespace adv
