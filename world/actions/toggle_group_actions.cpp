/*
 * Lets a state machine act on a toggle group found on the target object. Both actions look the
 * group up through one helper, which reports a missing group, and then hand the change of toggles
 * to the group itself. Each finishes within onEnter, whether or not the lookup succeeded.
 */
#include "world/actions/toggle_group_actions.h"

#include "platform/controls/toggle.h"
#include "platform/controls/toggle_group.h"
#include "platform/fsm/action_builder.h"
#include "platform/scene/scene_object.h"

namespace adv {

namespace {

// Returns null both for a missing target and for a target without a group, after logging the same
// error, so callers need only test the pointer.
ToggleGroup* groupOf(const Action& action, SceneObject* target) {
  ToggleGroup* group = target ? target->getComponent<ToggleGroup>() : nullptr;
  if (!group) action.logError("no toggle group on the target");
  return group;
}

}  // namespace

void UiToggleGroupSetAllOff::reflect(TypeBuilder<UiToggleGroupSetAllOff>& type) {
  type.summary("Switches every toggle of the target's toggle group off.")
      .param("sceneObject", &UiToggleGroupSetAllOff::sceneObject);
}

void UiToggleGroupSetAllOff::onEnter() {
  if (ToggleGroup* group = groupOf(*this, resolve(sceneObject))) group->setAllTogglesOff();
  finish();
}

void UiToggleGroupSetOn::reflect(TypeBuilder<UiToggleGroupSetOn>& type) {
  type.summary("Switches off every toggle of the target's group but the one on toggleObj.")
      .param("sceneObject", &UiToggleGroupSetOn::sceneObject)
      .param("toggleObj", &UiToggleGroupSetOn::toggleObj);
}

void UiToggleGroupSetOn::onEnter() {
  if (ToggleGroup* group = groupOf(*this, resolve(sceneObject))) {
    SceneObject* o = toggleObj.value();
    Toggle* toggle = o ? o->getComponent<Toggle>() : nullptr;
    // Membership is tested by identity: the toggle must name this very group component. Only then
    // is the group notified, so a toggle of another group cannot settle this one.
    if (!toggle)
      logError("no toggle on toggleObj");
    else if (toggle->group() != group)
      logError("the toggle on toggleObj is not in the target's toggle group");
    else
      group->notifyToggleOn(*toggle, true);
  }
  finish();
}

}  // namespace adv
