#pragma once
// GetEventInfo: reads what the event that led into the current state carried: its name, the
// state machine that sent it and that machine's object, and the values of its event data
// record (keys[i] into the variable values[i], converted to the variable's kind; keys the
// record lacks are skipped). Outputs left as null are not written. In the start state,
// entered by no event, the outputs are written as none and "". Finishes on entering.
#include <vector>

#include "platform/fsm/action.h"

namespace adv::actions {

class GetEventInfo : public Action {
  ADV_ACTION(GetEventInfo, "GetEventInfo")
 public:
  FsmString eventName;
  FsmObject sender;        // the sending state machine's object
  FsmObject senderFsm;     // the sending state machine
  FsmString senderFsmName;
  std::vector<FsmString> keys;
  std::vector<FsmVar> values;

  static void reflect(TypeBuilder<GetEventInfo>& type);
  void onEnter() override;
};

}  // namespace adv::actions
