/*
 * Runs the derived action's onRun() on entering, then sends every update callback through runIf(),
 * which drops those not matching updateType.
 */
#include "platform/fsm/repeating_action.h"

#include "platform/fsm/action_builder.h"

namespace adv {

void RepeatingAction::reflect(TypeBuilder<RepeatingAction>& type) {
  type.param("everyFrame", &RepeatingAction::everyFrame);
}

// Update needs no request; the other two kinds do.
void RepeatingAction::requestUpdates() {
  if (updateType == FsmUpdateType::AfterUpdate) requestAfterUpdate();
  if (updateType == FsmUpdateType::PhysicsStep) requestPhysicsStep();
}

void RepeatingAction::onEnter() {
  // Asked again after onPrepare(), so a change to updateType in between still counts.
  requestUpdates();
  onRun();
  if (!everyFrame) finish();
}

void RepeatingAction::runIf(FsmUpdateType type) {
  if (updateType != type) return;
  onRun();
  if (!everyFrame) finish();
}

}  // namespace adv
