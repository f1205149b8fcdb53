/*
 * Finds the game's current language name and maps such names to the services' codes.
 */
#include "publisher_services/service_language.h"

#include <utility>

#include "platform/localization/localization.h"

namespace adv {

LangType serviceLanguageFor(std::string_view gameLanguage) {
  static constexpr std::pair<std::string_view, LangType> kCodes[] = {
      {"Chinese", LangType::ZH_CN},  {"Chinese (Traditional)", LangType::ZH_TW},
      {"Japanese", LangType::JP},    {"Russian", LangType::RU},
      {"Spanish", LangType::ES},     {"Portuguese", LangType::PT}};
  // "chinese" in lower case matches no entry and so gives EN.
  for (const auto& [name, code] : kCodes)
    if (name == gameLanguage) return code;
  return LangType::EN;
}

// Returns a view that owns no text; OrbInit::setLanguage copies it into a string before use.
std::string_view currentGameLanguage(Scene& scene) {
  return scene.service<Localization>().currentLanguage();
}

}  // namespace adv
