/*
 * Sets the active state of two object lists from one global bool, at the start and on each update.
 */
#include "game/global_switch.h"

#include "platform/reflect/type_registry.h"

namespace adv {

void GlobalSwitch::reflect(TypeBuilder<GlobalSwitch>& type) {
  type.summary("Shows objects while a global bool is true, others while it is false.")
      .field("global", &GlobalSwitch::global)
      .role(FieldRole::VariableRead)
      .field("shown", &GlobalSwitch::shown)
      .field("hidden", &GlobalSwitch::hidden);
}

void GlobalSwitch::apply() {
  const bool on = reading_.readBool(*this, global);
  // setActive is called only where the state differs, so a settled switch changes nothing. An
  // object in both lists ends as `hidden` says, since that loop runs last.
  for (const Ref<SceneObject>& object : shown)
    if (SceneObject* o = object.get(); o && o->activeSelf() != on) o->setActive(on);
  for (const Ref<SceneObject>& object : hidden)
    if (SceneObject* o = object.get(); o && o->activeSelf() == on) o->setActive(!on);
}

}  // namespace adv
