/*
 * Adds TimedLog and the "debugLines" section to the type registry; the section can be dumped, but
 * its reader answers with an error when a scene declares it.
 */
#include "platform/debug/register_debug_types.h"

#include "platform/debug/debug_lines.h"
#include "platform/debug/timed_log.h"
#include "platform/reflect/type_registry.h"

namespace adv {

void registerDebugTypes(TypeRegistry& registry) {
  registry.add<TimedLog>();
  registry.addSceneSection(
      "debugLines",
      [](const nlohmann::json&, ContentContext&) -> Result<void> {
        return fail("debugLines: lines are drawn while the scene runs, not declared in it");
      },
      &DebugLines::dumpSection);
}

}  // namespace adv
