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

  void reset() override {
    RepeatingAction::reset();
    variable = {};
    value = {};
  }
  void onRun() override {
    if constexpr (std::is_same_v<P, FsmObject>)
      variable.set(value.raw());
    else
      variable.set(value.value());
  }
};

class SetBool : public SetValueAction<FsmBool> {
  ADV_ACTION(SetBool)
};
class SetInt : public SetValueAction<FsmInt> {
  ADV_ACTION(SetInt)
};
class SetFloat : public SetValueAction<FsmFloat> {
  ADV_ACTION(SetFloat)
};
class SetString : public SetValueAction<FsmString> {
  ADV_ACTION(SetString)
};
class SetObject : public SetValueAction<FsmObject> {
  ADV_ACTION(SetObject)
};

// variable := variable + add, wrapping around past the int range.
class IntAdd : public RepeatingAction {
  ADV_ACTION(IntAdd)
 public:
  FsmInt variable;
  FsmInt add;

  void reset() override;
  void onRun() override;
};

// variable := variable + add, or + add x the frame's delta time with `perSecond`.
class FloatAdd : public RepeatingAction {
  ADV_ACTION(FloatAdd)
 public:
  FsmFloat variable;
  FsmFloat add;
  bool perSecond = false;

  void reset() override;
  void onRun() override;
};

}  // namespace adv::actions
