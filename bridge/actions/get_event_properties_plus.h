#pragma once
// GetEventPropertiesPlus: copies entries of the shared event-properties table into the state
// machine's variables, array variables included. keys[i] pairs with datas[i]; keys the table
// lacks are skipped. The first failure (no table, no variable for a key, an entry that does not
// fit its variable) stops the copy with a warning; entries copied before it stay copied.
// Finishes on entering.
#include <vector>

#include "platform/fsm/action.h"

namespace adv {

class GetEventPropertiesPlus : public Action {
  ADV_ACTION(GetEventPropertiesPlus, "GetEventPropertiesPlus")
 public:
  std::vector<FsmString> keys;
  std::vector<FsmVar> datas;

  static void reflect(TypeBuilder<GetEventPropertiesPlus>& type);
  void onEnter() override;
};

}  // namespace adv
