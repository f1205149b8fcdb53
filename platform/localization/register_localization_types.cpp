#include "platform/localization/register_localization_types.h"

#include "platform/localization/localization_section.h"
#include "platform/localization/localize.h"
#include "platform/reflect/type_registry.h"

namespace adv {

void registerLocalizationTypes(TypeRegistry& registry) {
  registry.component<Localize>()
      .summary("Keeps the object's Text showing its term in the current language.")
      .property<std::u16string>(
          "term", [](const Localize& l) { return l.term(); },
          [](Localize& l, std::u16string term) { l.setTerm(std::move(term)); });
  registry.addSceneSection("localization", loadLocalizationSection, dumpLocalizationSection);
}

}  // namespace adv
