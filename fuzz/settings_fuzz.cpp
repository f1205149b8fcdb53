// Values in the player's settings store: any key and text (zero bytes, invalid UTF-8), any
// int and float, stored and read back unchanged; then a stored language as the localisation
// reads it at start-up.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "platform/localization/localization.h"
#include "platform/settings_store/player_prefs.h"
#include "platform/scene/scene.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace adv;
  if (size < 8) return 0;
  int number;
  float real;
  std::memcpy(&number, data, 4);
  std::memcpy(&real, data + 4, 4);
  std::string_view rest(reinterpret_cast<const char*>(data + 8), size - 8);
  size_t split = rest.find('\0');
  std::string_view key = rest.substr(0, split);
  std::string_view value = split == rest.npos ? std::string_view() : rest.substr(split + 1);

  PlayerPrefsScope scope(PlayerPrefs::inMemory());
  PlayerPrefs& prefs = playerPrefs();
  if (prefs.setString(key, value)) {
    if (prefs.getString(key) != std::string(value)) std::abort();
  }
  std::string intKey = std::string(key) + ".int", floatKey = std::string(key) + ".float";
  if (prefs.setInt(intKey, number) && prefs.getInt(intKey) != number) std::abort();
  if (prefs.setFloat(floatKey, real)) {
    auto back = prefs.getFloat(floatKey);
    bool same = back && (std::isnan(real) ? std::isnan(*back) : *back == real);
    if (!same) std::abort();
  }

  (void)prefs.setString("Loc Language", value);
  Scene scene;
  std::string language = scene.service<Localization>().currentLanguage();
  (void)prefs.deleteKey(key);
  return 0;
}
