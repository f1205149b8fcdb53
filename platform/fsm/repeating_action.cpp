#include "platform/fsm/repeating_action.h"

namespace adv {

void RepeatingAction::requestUpdates() {
  if (updateType == FsmUpdateType::AfterUpdate) requestAfterUpdate();
  if (updateType == FsmUpdateType::PhysicsStep) requestPhysicsStep();
}

void RepeatingAction::onEnter() {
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
