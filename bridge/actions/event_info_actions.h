#pragma once
// Actions on the data that travels with events. Each works on entering and finishes.
#include "platform/fsm/action.h"

namespace adv {

// Replaces the runtime's current event data with a new, empty record.
class ClearEventInfo : public Action {
  ADV_ACTION(ClearEventInfo, "ClearEventInfo")
 public:
  static void reflect(TypeBuilder<ClearEventInfo>& type);
  void onEnter() override;
};

// Sets the entry `key` of the event-properties table (created when there is none) to the
// array's items: a copy with `copyValues`, else the array variable itself, so that later
// changes to it show through.
class SetEventArray : public Action {
  ADV_ACTION(SetEventArray, "SetEventArray")
 public:
  FsmString key;
  FsmArray value;
  FsmBool copyValues;

  static void reflect(TypeBuilder<SetEventArray>& type);
  void onEnter() override;
};

}  // namespace adv
