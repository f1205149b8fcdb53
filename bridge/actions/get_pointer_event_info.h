#pragma once
// GetPointerEventInfo: reads the last pointer event a pointer proxy handled (fsm_runtime.h):
// its screen position, its movement since the pointer's previous event, where the press
// began, the button (0 left, 1 right, 2 middle; a touch counts as left), the pointer id (-1,
// -2, -3 for the mouse buttons, a touch's finger id from 0) and the click count. Outputs left
// as null are not written. Warns when there has been no pointer event. Finishes on entering.
#include "platform/fsm/action.h"

namespace adv {

class GetPointerEventInfo : public Action {
  ADV_ACTION(GetPointerEventInfo, "GetPointerEventInfo")
 public:
  FsmVector2 position;
  FsmVector2 delta;
  FsmVector2 pressPosition;
  FsmInt button;
  FsmInt pointerId;
  FsmInt clickCount;

  static void reflect(TypeBuilder<GetPointerEventInfo>& type);
  void onEnter() override;
};

}  // namespace adv
