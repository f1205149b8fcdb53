/*
 * Makes reset() callable by name through reflection; a call writes one log line and leaves the
 * component unchanged.
 */
#include "diagnostics/reset_achievements_button.h"

#include "platform/log/log.h"
#include "platform/reflect/type_registry.h"

namespace adv {

void ResetAchievementsButton::reflect(TypeBuilder<ResetAchievementsButton>& type) {
  type.summary("A test button's hook: reset() logs \"reset achievements\".")
      .op("reset", &ResetAchievementsButton::reset);
}

void ResetAchievementsButton::reset() {
  engineLog().log("reset achievements");
}

}  // namespace adv
