#pragma once
// The account services' language code for a game language name (exact, case-sensitive):
// "Chinese" ZH_CN, "Chinese (Traditional)" ZH_TW, "Japanese" JP, "Russian" RU, "Spanish" ES,
// "Portuguese" PT, anything else EN.
#include <string_view>

#include "publisher_services/vantor_types.h"

namespace adv {

class Scene;

LangType serviceLanguageFor(std::string_view gameLanguage);
// The localisation's current language name in `scene`.
std::string_view currentGameLanguage(Scene& scene);

}  // namespace adv
