/*
 * Switches an object on or off for a state and can undo that on leaving it, using the object and
 * flag remembered on entering.
 */
#include "platform/fsm/internal/actions/object_actions.h"

#include "platform/fsm/action_builder.h"
#include "platform/scene/scene_object.h"

namespace adv::actions {

void ActivateObject::reflect(TypeBuilder<ActivateObject>& type) {
  type.summary(
          "Sets the target object's own active flag, and puts it back on leaving the state with resetOnExit.")
      .param("target", &ActivateObject::target)
      .param("activate", &ActivateObject::activate, true)
      .param("resetOnExit", &ActivateObject::resetOnExit);
}

void ActivateObject::onEnter() {
  // Cleared first, so that with no object resolved onExit() has nothing to put back.
  changed_ = nullptr;
  if (SceneObject* o = resolve(target)) {
    changed_ = o;
    before_ = o->activeSelf();
    o->setActive(activate.value());
  }
  finish();
}

void ActivateObject::onExit() {
  if (resetOnExit)
    if (SceneObject* o = changed_.get()) o->setActive(before_);
  changed_ = nullptr;
}

}  // namespace adv::actions
