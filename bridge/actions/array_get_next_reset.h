#pragma once
// ArrayGetNextReset: one step of an iteration over an array per entry of its state. Each
// entry puts the next item into `result` and raises loopEvent; past the end (or past
// `endIndex` when that is 1 or more) it raises finishedEvent and the next entry starts over at
// `startIndex`. `reset` true starts over at once (and is set back to false). The position is
// kept in the action across entries of the state and is not cleared by reset().
#include "platform/fsm/action.h"

namespace adv {

class ArrayGetNextReset : public Action {
  ADV_ACTION(ArrayGetNextReset, "ArrayGetNextReset")
 public:
  FsmArray array;
  FsmInt startIndex;
  FsmInt endIndex;
  FsmBool restart;  // content's parameter "reset"
  FsmEvent loopEvent;
  FsmEvent finishedEvent;
  FsmVar result;
  FsmInt currentIndex;

  static void reflect(TypeBuilder<ArrayGetNextReset>& type);
  void onEnter() override;

  int nextItemIndex() const { return nextItemIndex_; }

 private:
  int nextItemIndex_ = 0;
};

}  // namespace adv
