#pragma once
// Toggle group actions: switch every toggle of a group off, or settle a group on one of its
// toggles. A target without a toggle group, a missing toggle or one outside the group logs
// an error and changes nothing; the action finishes either way.
#include "platform/fsm/action.h"

namespace adv {

// Every toggle of the target's group goes off, even in a group that keeps one on; toggles
// that change run their onValueChanged calls.
class UiToggleGroupSetAllOff : public Action {
  ADV_ACTION(UiToggleGroupSetAllOff, "UiToggleGroupSetAllOff")
 public:
  FsmTarget sceneObject;

  static void reflect(TypeBuilder<UiToggleGroupSetAllOff>& type);
  void onEnter() override;
};

// The target's group hears that the toggle on `toggleObj` is on: every other toggle of the
// group goes off. That toggle's own state stays as it is.
class UiToggleGroupSetOn : public Action {
  ADV_ACTION(UiToggleGroupSetOn, "UiToggleGroupSetOn")
 public:
  FsmTarget sceneObject;
  FsmObject toggleObj;

  static void reflect(TypeBuilder<UiToggleGroupSetOn>& type);
  void onEnter() override;
};

}  // namespace adv
