/*
 * Starts colour and alpha tweens from a state machine. On entering, the shared base class resolves
 * the target, builds an argument table and hands it to the scene's Tweener. Subclasses supply only
 * the tween kind, the key and value to tween, and whether to finish without waiting.
 */
#include "bridge/actions/tween_color_actions.h"

#include "platform/fsm/action_builder.h"
#include "platform/scene/scene_object.h"
#include "platform/tween/tweener.h"

namespace adv {

// These shared parameters come before the value field, because each subclass adds its own after
// calling base.
void TweenColorAction::reflect(TypeBuilder<TweenColorAction>& type) {
  type.base<TweenAction>()
      .param("target", &TweenColorAction::target)
      .param("id", &TweenColorAction::id)
      .param("time", &TweenColorAction::time, 1.0f)
      .param("delay", &TweenColorAction::delay, 0.0f)
      .param("speed", &TweenColorAction::speed)
      .param("easeType", &TweenColorAction::easeType)
      .param("loopType", &TweenColorAction::loopType)
      .param("includeChildren", &TweenColorAction::includeChildren, false);
}

void TweenColorFrom::reflect(TypeBuilder<TweenColorFrom>& type) {
  type.summary("Shows fromColor on the target's visuals and tweens them back to their own colour.")
      .base<TweenColorAction>()
      .param("fromColor", &TweenColorFrom::fromColor);
}

void TweenColorTo::reflect(TypeBuilder<TweenColorTo>& type) {
  type.summary("Tweens the colour of the target's visuals to goalColor; finishes with the tween.")
      .base<TweenColorAction>()
      .param("goalColor", &TweenColorTo::goalColor);
}

void TweenColorToAvoid::reflect(TypeBuilder<TweenColorToAvoid>& type) {
  // The summary after the base: the base brings its own.
  type.base<TweenColorTo>().summary(
      "Starts a colour tween to goalColor and finishes at once, without waiting for it.");
}

void TweenFadeTo::reflect(TypeBuilder<TweenFadeTo>& type) {
  type.summary("Tweens the alpha of the target's visuals to goalAlpha; finishes with the tween.")
      .base<TweenColorAction>()
      .param("goalAlpha", &TweenFadeTo::goalAlpha);
}

// The loop mark is set before the tween starts, and the early finish comes after the start, so
// TweenColorToAvoid has launched its tween by the time it finishes. Without a target doTween
// returns early, yet that action still finishes.
void TweenColorAction::onEnter() {
  enterTween(target);
  if (loopType != LoopType::none) markLooping();
  doTween();
  if (finishesAtOnce()) finish();
}

ValueRecord TweenColorAction::arguments() const {
  ValueRecord a;
  auto put = [&](const char* key, Value v) { a.fields.emplace_back(key, std::move(v)); };
  // speed takes precedence over time, and just one of them enters the table: speed 2 with time 3
  // passes only speed 2, while neither set passes time 1.
  if (speed.isNone())
    put("time", time.isNone() ? 1.0f : time.value());
  else
    put("speed", speed.value());
  put("delay", delay.isNone() ? 0.0f : delay.value());
  put("easetype", static_cast<int>(easeType));
  put("looptype", static_cast<int>(loopType));
  put("oncomplete", u"TweenOnComplete");
  put("oncompleteparams", tweenId());
  put("onstart", u"TweenOnStart");
  put("onstartparams", tweenId());
  put("ignoretimescale", realTime.isNone() ? false : realTime.value());
  put("name", id.isNone() ? std::u16string() : id.value());
  // The key varies with the subclass: "color" with a colour, or "alpha" with a float for
  // TweenFadeTo.
  auto [key, value] = colorValue();
  a.fields.emplace_back(std::move(key), std::move(value));
  put("includechildren", includeChildren.value());
  return a;
}

void TweenColorAction::doTween() {
  SceneObject* o = resolve(target);
  if (!o) return;
  setTweenType("color");
  o->scene().service<Tweener>().start(*o, kind(), arguments());
}

}  // namespace adv
