/*
 * Connects a tween's start and completion callbacks to the state-machine action that began it.
 * enterTween puts a receiver on the target and gives it the action and a fresh id; the receiver
 * then raises the action's events for callbacks carrying that id, until exitTween detaches it.
 * markLooping writes to the receiver, so it has an effect only between those two calls.
 */
#include "platform/tween/tween_action.h"

#include "platform/fsm/action_builder.h"
#include "platform/reflect/type_registry.h"
#include "platform/scene/scene_object.h"
#include "platform/tween/tweener.h"

namespace adv {

void TweenCallbackReceiver::reflect(TypeBuilder<TweenCallbackReceiver>& type) {
  type.summary("Takes the tween callbacks of one tween action and passes them to it by id.")
      .op("TweenOnStart", &TweenCallbackReceiver::TweenOnStart, {"id"})
      .op("TweenOnComplete", &TweenCallbackReceiver::TweenOnComplete, {"id"});
}

void TweenCallbackReceiver::TweenOnStart(int id) {
  TweenAction* a = action_.get();
  if (a && id == id_) a->raiseEvent(a->startEvent);
}

void TweenCallbackReceiver::TweenOnComplete(int id) {
  TweenAction* a = action_.get();
  // Both flags are needed to hold back the event and the finish: a tween that does not loop
  // finishes even with loopDontFinish set.
  if (!a || id != id_ || (looping_ && doNotFinish_)) return;
  a->raiseEvent(a->finishEvent);
  a->finish();
}

void TweenAction::reflect(TypeBuilder<TweenAction>& type) {
  type.param("startEvent", &TweenAction::startEvent)
      .param("finishEvent", &TweenAction::finishEvent)
      .param("realTime", &TweenAction::realTime, false)
      .param("stopOnExit", &TweenAction::stopOnExit, true)
      .param("loopDontFinish", &TweenAction::loopDontFinish, true);
}

int TweenAction::nextTweenId() {
  static int counter = 0;  // main thread only
  return counter++;
}

void TweenAction::enterTween(const FsmTarget& target) {
  SceneObject* o = resolve(target);
  if (!o) return;
  auto* r = o->addComponent<TweenCallbackReceiver>();
  tweenId_ = nextTweenId();
  r->action_ = this;
  r->id_ = tweenId_;
  // None counts as false here, whereas for stopOnExit in exitTween it counts as true.
  r->doNotFinish_ = !loopDontFinish.isNone() && loopDontFinish.value();
  receiver_ = r;
}

void TweenAction::markLooping() {
  if (TweenCallbackReceiver* r = receiver_.get()) r->looping_ = true;
}

void TweenAction::exitTween(const FsmTarget& target) {
  SceneObject* o = resolve(target);
  if (!o) return;
  if (TweenCallbackReceiver* r = receiver_.get()) {
    r->action_.reset();  // deaf at once; the component goes at the end of the frame
    r->destroy();
  }
  receiver_.reset();
  if (stopOnExit.isNone() || stopOnExit.value()) o->scene().service<Tweener>().stop(*o, tweenType_);
}

}  // namespace adv
