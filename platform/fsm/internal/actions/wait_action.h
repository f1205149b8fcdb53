#pragma once
// Wait: finishes in the first frame in which at least `time` seconds have passed since its
// state was entered (scaled game time, or real time with `realTime`), and raises
// `finishEvent`. A time of 0 or less finishes on entering.
#include "platform/fsm/action.h"

namespace adv::actions {

class Wait : public Action {
  ADV_ACTION(Wait, "Wait")
 public:
  FsmFloat time;
  FsmEvent finishEvent;
  bool realTime = false;

  static void reflect(TypeBuilder<Wait>& type);
  void onEnter() override;
  void onUpdate() override;
  // The time waited so far.
  bool saveProgress(nlohmann::json& out) const override;
  void restoreProgress(const nlohmann::json& in) override;

 private:
  void done();
  // The frame's time on the clock this wait follows.
  double clock() const;
  double startedAt_ = 0;
};

}  // namespace adv::actions
