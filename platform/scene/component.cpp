/*
 * Turns a component's flags into enable and disable hooks, and leaves slower work to its scene.
 * Changes to the enabled flag go through refreshLive, which runs a hook only when the combined
 * state differs from the last one. Starting, leaving the update list and destruction are merely
 * flagged here for the scene's frame phases.
 */
#include "platform/scene/component.h"

#include <exception>

#include "platform/log/guard.h"
#include "platform/log/log.h"
#include "platform/loop/routine.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_object.h"

namespace adv {

Component::~Component() {
  // Only a scene torn down without a full destruction phase frees a component that still
  // has routines: they lose their owner and the scheduler frees them later.
  if (hasRoutines()) scene().routines().endAll(*this);
}

Transform& Component::transform() const { return owner_->transform(); }

Scene& Component::scene() const { return owner_->scene(); }

void Component::setEnabled(bool value) {
  if (enabled_ == value) return;
  enabled_ = value;
  ++enabledStamp_;
  refreshLive();
}

void Component::stopUpdates() {
  if (updatesStopped_) return;
  updatesStopped_ = true;
  // The component's own flag skips it at once; this one makes the scene erase it after the update
  // pass, when no loop is walking the list.
  scene().updatesStopped_ = true;
}

void Component::destroy() {
  if (destroyPending_ || destroyed_) return;
  destroyPending_ = true;
  scene().requestDestroy();
}

void Component::refreshLive() {
  bool live = created_ && !destroyed_ && enabled_ && owner_->activeInHierarchy();
  if (live == live_) return;
  // Stored before the hook runs, so a setEnabled call inside it compares against the new state,
  // and startRoutine inside onDisable returns 0.
  live_ = live;
  if (live) {
    if (!started_) scene().mayStart_ = true;
    runHook(&Component::onEnable, "onEnable");
  } else {
    scene().routines().stopAll(*this);
    runHook(&Component::onDisable, "onDisable");
  }
}

void Component::runHook(void (Component::*hook)(), std::string_view hookName) {
  try {
    (this->*hook)();
  } catch (...) {
    reportHookFailure(hookName);
  }
}

void Component::reportHookFailure(std::string_view hookName) const {
  engineLog().error(failureText(fmt::format("{}#{}.{}", owner_->path(), typeName(), hookName)));
}

uint64_t Component::startRoutine(Routine routine) {
  if (!live_) return 0;
  return scene().routines().start(*this, std::move(routine));
}

void Component::stopRoutine(uint64_t id) { scene().routines().stop(id); }

void Component::stopAllRoutines() { scene().routines().stopAll(*this); }

}  // namespace adv
