#pragma once
// Colour tweens from state machines: TweenColorFrom shows `fromColor` on the target and
// returns to its own colour, TweenColorTo and TweenColorToAvoid tint it to `goalColor`,
// TweenFadeTo takes its alpha to `goalAlpha`. They wait for their tween (see TweenAction),
// except TweenColorToAvoid, which finishes right after starting it. Without a target
// nothing starts.
#include "platform/fsm/fsm_params.h"
#include "platform/reflect/value.h"
#include "platform/tween/tween_action.h"
#include "platform/tween/tween_settings.h"

namespace adv {

class TweenColorAction : public TweenAction {
 public:
  TweenColorAction() { easeType = EaseType::linear; }

  FsmTarget target;
  FsmString id;
  FsmFloat time;
  FsmFloat delay;
  FsmFloat speed;
  EaseType easeType;  // not a parameter with a reset: set once, when the action is made
  LoopType loopType = LoopType::none;
  FsmBool includeChildren;

  // The base's fields, then target ... includeChildren; the member's value field follows.
  static void reflect(TypeBuilder<TweenColorAction>& type);
  void onEnter() override;
  void onExit() override { exitTween(target); }

  // The argument table the tween is started with.
  ValueRecord arguments() const;

 protected:
  virtual TweenKind kind() const = 0;
  // The member's value key ("color" or "alpha") and value.
  virtual std::pair<std::string, Value> colorValue() const = 0;
  virtual bool finishesAtOnce() const { return false; }

 private:
  void doTween();
};

class TweenColorFrom : public TweenColorAction {
  ADV_ACTION(TweenColorFrom, "TweenColorFrom")
 public:
  FsmColor fromColor;
  static void reflect(TypeBuilder<TweenColorFrom>& type);

 protected:
  TweenKind kind() const override { return TweenKind::ColorFrom; }
  std::pair<std::string, Value> colorValue() const override { return {"color", fromColor.value()}; }
};

class TweenColorTo : public TweenColorAction {
  ADV_ACTION(TweenColorTo, "TweenColorTo")
 public:
  FsmColor goalColor;
  static void reflect(TypeBuilder<TweenColorTo>& type);

 protected:
  TweenKind kind() const override { return TweenKind::ColorTo; }
  std::pair<std::string, Value> colorValue() const override { return {"color", goalColor.value()}; }
};

// TweenColorTo that finishes right after starting its tween.
class TweenColorToAvoid : public TweenColorTo {
  ADV_ACTION(TweenColorToAvoid, "TweenColorToAvoid")
 public:
  static void reflect(TypeBuilder<TweenColorToAvoid>& type);

 protected:
  bool finishesAtOnce() const override { return true; }
};

class TweenFadeTo : public TweenColorAction {
  ADV_ACTION(TweenFadeTo, "TweenFadeTo")
 public:
  FsmFloat goalAlpha;
  static void reflect(TypeBuilder<TweenFadeTo>& type);

 protected:
  TweenKind kind() const override { return TweenKind::FadeTo; }
  std::pair<std::string, Value> colorValue() const override { return {"alpha", goalAlpha.value()}; }
};

}  // namespace adv
