/*
 * Hands the type registry the loader for the silences section, under that section's key.
 */
#include "analysis/register_analysis_types.h"

#include "analysis/check_silences.h"
#include "platform/reflect/type_registry.h"

namespace adv {

void registerAnalysisTypes(TypeRegistry& registry) {
  registry.addSceneSection(std::string(kCheckSilenceKey), loadCheckSilenceSection);
}

}  // namespace adv
