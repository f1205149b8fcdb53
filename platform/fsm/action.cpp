/*
 * Supplies the default hooks of an action and passes its requests on to its state machine. `fsm_`
 * is dereferenced unchecked, so these helpers need an action already attached to one.
 */
#include "platform/fsm/action.h"

#include <nlohmann/json.hpp>

#include "platform/fsm/internal/action_log.h"
#include "platform/fsm/fsm.h"
#include "platform/scene/scene_object.h"

namespace adv {

bool Action::saveProgress(nlohmann::json&) const { return false; }
void Action::restoreProgress(const nlohmann::json&) {}

Action::~Action() = default;

void Action::finish() {
  if (finished_) return;
  fsm_->markFinished(*this);
  // The machine is told only while the action is entered and its state is current; an action
  // finishing after its state was left is just marked, and cannot complete another state.
  if (entered_ && fsm_->currentState() == state_) fsm_->actionFinished();
}

SceneObject& Action::owner() const {
  return fsm_->sceneObject();
}

Scene& Action::scene() const {
  return fsm_->scene();
}

void Action::raiseEvent(const FsmEvent& event) {
  if (!event.isNone()) fsm_->sendEvent(event.name(), fsm_);
}

void Action::requestAfterUpdate() {
  fsm_->requestAfterUpdate();
}

void Action::requestPhysicsStep() {
  fsm_->requestPhysicsStep();
}

SceneObject* Action::resolve(const FsmTarget& target) const {
  return target.resolve(owner());
}

void Action::logWarning(std::string_view message) const {
  logFsmMessage(LogLevel::Warning, *fsm_, state_, this, message);
}

void Action::logError(std::string_view message) const {
  logFsmMessage(LogLevel::Error, *fsm_, state_, this, message);
}

}  // namespace adv
