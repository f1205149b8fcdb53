// UTF-8 and UTF-16 conversion. The input read as UTF-8: valid text survives the round trip
// through UTF-16, and what comes out is always valid UTF-8. The input read as UTF-16 code
// units (two bytes each): text without lone surrogates survives the round trip through
// UTF-8, and any text at all survives the content files' JSON form.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/scene_files/json_text.h"
#include "platform/text/utf.h"

namespace {

bool hasLoneSurrogate(std::u16string_view text) {
  for (size_t i = 0; i < text.size(); ++i) {
    char16_t unit = text[i];
    if (unit >= 0xD800 && unit < 0xDC00 && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
        text[i + 1] < 0xE000) {
      ++i;
      continue;
    }
    if (unit >= 0xD800 && unit < 0xE000) return true;
  }
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace adv;
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  std::u16string wide = utf8ToUtf16(bytes);
  std::string narrow = utf16ToUtf8(wide);
  if (!isValidUtf8(narrow)) std::abort();
  if (isValidUtf8(bytes) && narrow != bytes) std::abort();

  std::u16string units(size / 2, u'\0');
  std::memcpy(units.data(), data, units.size() * 2);
  std::string encoded = utf16ToUtf8(units);
  if (!isValidUtf8(encoded)) std::abort();
  if (!hasLoneSurrogate(units) && utf8ToUtf16(encoded) != units) std::abort();

  if (textFromJson(textToJson(units)) != units) std::abort();
  auto parsed = parseJson(writeJson(nlohmann::json(textToJson(units))), "text.json");
  if (!parsed || !parsed->is_string() || textFromJson(parsed->get<std::string>()) != units)
    std::abort();
  return 0;
}
