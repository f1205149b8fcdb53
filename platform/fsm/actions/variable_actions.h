#pragma once
// Actions that set and add to variables. Each does its work on entering and, with
// `everyFrame`, again every frame.
#include "platform/fsm/repeating_action.h"

namespace adv::actions {

// variable := value.
template <class P>
class SetValueAction : public RepeatingAction {
 public:
  P variable;
  P value;

  // Inherited by each setter below, so B is TypeBuilder of the setter.
  template <class B>
  static void reflect(B& type) {
    type.summary("variable := value.")
        .output("variable", &SetValueAction::variable)
        .param("value", &SetValueAction::value)
        .template base<RepeatingAction>();
  }
  void onRun() override {
    if constexpr (std::is_same_v<P, FsmObject>)
      variable.set(value.raw());
    else
      variable.set(value.value());
  }
};

class SetBool : public SetValueAction<FsmBool> {
  ADV_ACTION(SetBool, "SetBool")
};
class SetInt : public SetValueAction<FsmInt> {
  ADV_ACTION(SetInt, "SetInt")
};
class SetFloat : public SetValueAction<FsmFloat> {
  ADV_ACTION(SetFloat, "SetFloat")
};
class SetString : public SetValueAction<FsmString> {
  ADV_ACTION(SetString, "SetString")
};
class SetObject : public SetValueAction<FsmObject> {
  ADV_ACTION(SetObject, "SetObject")
};

// variable := variable + add, wrapping around past the int range.
class IntAdd : public RepeatingAction {
  ADV_ACTION(IntAdd, "IntAdd")
 public:
  FsmInt variable;
  FsmInt add;

  static void reflect(TypeBuilder<IntAdd>& type);
  void onRun() override;
};

// variable := variable + add, or + add x the frame's delta time with `perSecond`.
class FloatAdd : public RepeatingAction {
  ADV_ACTION(FloatAdd, "FloatAdd")
 public:
  FsmFloat variable;
  FsmFloat add;
  bool perSecond = false;

  static void reflect(TypeBuilder<FloatAdd>& type);
  void onRun() override;
};

// Every global variable of the scene := the value its scene file declared it with. What a
// game kept across scene loads (the things carried, the puzzles solved) is thereby cleared
// for a new game. Finishes at once.
class ResetGlobals : public Action {
  ADV_ACTION(ResetGlobals, "ResetGlobals")
 public:
  static void reflect(TypeBuilder<ResetGlobals>& type);
  void onEnter() override;
};

}  // namespace adv::actions
