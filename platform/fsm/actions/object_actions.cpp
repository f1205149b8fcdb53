#include "platform/fsm/actions/object_actions.h"

#include "platform/scene/scene_object.h"

namespace adv::actions {

void ActivateObject::reset() {
  target = {};
  activate = true;
  resetOnExit = false;
}

void ActivateObject::onEnter() {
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
