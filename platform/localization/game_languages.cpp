/*
 * Scans the constant table by exact name; the returned pointer never dangles.
 */
#include "platform/localization/internal/game_languages.h"

namespace adv {

const GameLanguage* findGameLanguage(std::string_view name) {
  for (auto& language : kGameLanguages)
    if (language.name == name) return &language;
  return nullptr;
}

}  // namespace adv
