#pragma once
// Actions that reach components by name: call an operation, read or write a field. The
// component is `target` when it names one ("/Dialog#TypeWriter"), else the component of type
// `component` on the target object. Failures (no such component, operation or field, bad
// arguments) are logged as the action's errors; the action goes on as usual.
#include <vector>

#include "platform/fsm/repeating_action.h"

namespace adv::actions {

class ComponentAction : public RepeatingAction {
 public:
  FsmTarget target;
  FsmString component;

  // target and component; a derived action declares them first with base<ComponentAction>().
  static void reflect(TypeBuilder<ComponentAction>& type);

 protected:
  // The component, or nullptr after logging why there is none.
  Component* findComponent();
};

// Calls `method` with `args`; the result goes to `storeResult` when given.
class CallMethod : public ComponentAction {
  ADV_ACTION(CallMethod, "CallMethod")
 public:
  FsmString method;
  std::vector<FsmVar> args;
  FsmVar storeResult;

  static void reflect(TypeBuilder<CallMethod>& type);
  void onRun() override;
};

// storeResult := the field `property`.
class GetProperty : public ComponentAction {
  ADV_ACTION(GetProperty, "GetProperty")
 public:
  FsmString property;
  FsmVar storeResult;

  static void reflect(TypeBuilder<GetProperty>& type);
  void onRun() override;
};

// The field `property` := value.
class SetProperty : public ComponentAction {
  ADV_ACTION(SetProperty, "SetProperty")
 public:
  FsmString property;
  FsmVar value;

  static void reflect(TypeBuilder<SetProperty>& type);
  void onRun() override;
};

}  // namespace adv::actions
