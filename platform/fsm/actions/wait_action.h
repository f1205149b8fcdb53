#pragma once
// Wait: finishes `time` seconds after its state was entered (scaled game time, or real time
// with `realTime`) and raises `finishEvent`. A time of 0 or less finishes on entering.
#include "platform/fsm/action.h"

namespace adv::actions {

class Wait : public Action {
  ADV_ACTION(Wait)
 public:
  FsmFloat time;
  FsmEvent finishEvent;
  bool realTime = false;

  static void reflect(TypeBuilder<Wait>& type);
  void onEnter() override;
  void onUpdate() override;

 private:
  void done();
  double elapsed_ = 0;
  double startedAt_ = 0;
};

}  // namespace adv::actions
