#pragma once
// Actions on the event-properties table (fsm_runtime.h). keys[i] pairs with values[i].
#include <vector>

#include "platform/fsm/action.h"

namespace adv::actions {

// Replaces the whole table with a new one holding keys[i] -> the value of values[i], then
// finishes. Keys without a value are left out, with a warning.
class SetEventProperties : public Action {
  ADV_ACTION(SetEventProperties, "SetEventProperties")
 public:
  std::vector<FsmString> keys;
  std::vector<FsmVar> values;

  static void reflect(TypeBuilder<SetEventProperties>& type);
  void onEnter() override;
};

// For each key the table holds, stores its entry into the variable values[i], converted to
// the variable's kind; keys the table lacks are skipped. Warns when there is no table, when a
// key has no variable, or when an entry does not convert. Finishes at once.
class GetEventProperties : public Action {
  ADV_ACTION(GetEventProperties, "GetEventProperties")
 public:
  std::vector<FsmString> keys;
  std::vector<FsmVar> values;

  static void reflect(TypeBuilder<GetEventProperties>& type);
  void onEnter() override;
};

}  // namespace adv::actions
