/*
 * Ties one component type and one scene section, with its load and dump functions, to the registry
 * that the caller passes in.
 */
#include "platform/localization/register_localization_types.h"

#include "platform/localization/internal/localization_section.h"
#include "platform/localization/localize.h"
#include "platform/reflect/type_registry.h"

namespace adv {

void registerLocalizationTypes(TypeRegistry& registry) {
  registry.add<Localize>();
  registry.addSceneSection("localization", loadLocalizationSection, dumpLocalizationSection);
}

}  // namespace adv
