/*
 * Adds the frame-rate display, the on-screen log and the test button's hook to the registry it is
 * given.
 */
#include "diagnostics/register_diagnostics_types.h"

#include "diagnostics/show_fps.h"
#include "diagnostics/show_log.h"
#include "diagnostics/reset_achievements_button.h"
#include "platform/reflect/type_registry.h"

namespace adv {

void registerDiagnosticsTypes(TypeRegistry& registry) {
  registry.add<ShowFPS>();
  registry.add<ShowLog>();
  registry.add<ResetAchievementsButton>();
}

}  // namespace adv
