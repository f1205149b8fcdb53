#pragma once
// The scene section "localization": the scene's languages and terms, written in the scene
// file or in a file it names (a relative name is taken from the data folder):
//   "localization": {
//     "languages": ["English", "Chinese"],          optional: the languages offered, in order
//     "disabled": ["Chinese"],                       optional: offered but not selectable
//     "terms": {"Room/Door": {"English": "A door", "Chinese": "一扇门"}}}
//   "localization": "translations/room.json"       the same object, in that file
// Its dump part is the current language and its code (null when the scene never used them).
#include <nlohmann/json_fwd.hpp>

#include "platform/core/result.h"

namespace adv {

class ContentContext;
class Scene;

Result<void> loadLocalizationSection(const nlohmann::json& section, ContentContext& context);
void dumpLocalizationSection(const Scene& scene, nlohmann::json& out);

}  // namespace adv
