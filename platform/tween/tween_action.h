#pragma once
// TweenAction: base of state-machine actions that run a tween on a target object and tie
// its start and end to the state machine.
//
// On entering, the action attaches a TweenCallbackReceiver to the target and takes a new
// tween id from a process-wide counter; the tween's "TweenOnStart" and "TweenOnComplete"
// callbacks carry that id, so callbacks of an earlier, stopped tween of the same action are
// ignored. A start raises `startEvent`; a completion raises `finishEvent` and finishes the
// action, unless the tween loops and `loopDontFinish` is set. On leaving the state the
// receiver goes and, with `stopOnExit` (or none), the target's tweens of the action's type
// stop.
#include <string>

#include "platform/fsm/action.h"
#include "platform/scene/component.h"

namespace adv {

class TweenAction;

class TweenCallbackReceiver : public Component {
  ADV_COMPONENT(TweenCallbackReceiver, "TweenCallbackReceiver")
 public:
  void TweenOnStart(int id);
  void TweenOnComplete(int id);

  static void reflect(TypeBuilder<TweenCallbackReceiver>& type);

 private:
  friend class TweenAction;
  Ref<TweenAction> action_;
  int id_ = -1;
  bool looping_ = false;
  bool doNotFinish_ = false;
};

class TweenAction : public Action {
 public:
  FsmEvent startEvent;
  FsmEvent finishEvent;
  FsmBool realTime;
  FsmBool stopOnExit;
  FsmBool loopDontFinish;

  int tweenId() const { return tweenId_; }
  const std::string& tweenType() const { return tweenType_; }

  // startEvent, finishEvent, realTime, stopOnExit, loopDontFinish.
  static void reflect(TypeBuilder<TweenAction>& type);

 protected:
  // The next tween id of the process (the first is 0).
  static int nextTweenId();

  void enterTween(const FsmTarget& target);
  void markLooping();
  void exitTween(const FsmTarget& target);
  void setTweenType(std::string type) { tweenType_ = std::move(type); }

 private:
  friend class TweenCallbackReceiver;
  std::string tweenType_;
  int tweenId_ = -1;
  Ref<TweenCallbackReceiver> receiver_;
};

}  // namespace adv
