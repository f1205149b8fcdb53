#pragma once
// Actions that test values and raise events on their own state machine by the outcome. Each
// tests on entering and, with `everyFrame`, again every frame (raising its event each time).
#include "platform/fsm/repeating_action.h"

namespace adv::actions {

// equal, lessThan or greaterThan by comparing integer1 with integer2.
class IntCompare : public RepeatingAction {
  ADV_ACTION(IntCompare, "IntCompare")
 public:
  FsmInt integer1;
  FsmInt integer2;
  FsmEvent equal;
  FsmEvent lessThan;
  FsmEvent greaterThan;

  static void reflect(TypeBuilder<IntCompare>& type);
  void onRun() override;
};

// As IntCompare; values within `tolerance` of each other count as equal.
class FloatCompare : public RepeatingAction {
  ADV_ACTION(FloatCompare, "FloatCompare")
 public:
  FsmFloat float1;
  FsmFloat float2;
  FsmFloat tolerance;
  FsmEvent equal;
  FsmEvent lessThan;
  FsmEvent greaterThan;

  static void reflect(TypeBuilder<FloatCompare>& type);
  void onRun() override;
};

// isTrue or isFalse by `value`.
class BoolTest : public RepeatingAction {
  ADV_ACTION(BoolTest, "BoolTest")
 public:
  FsmBool value;
  FsmEvent isTrue;
  FsmEvent isFalse;

  static void reflect(TypeBuilder<BoolTest>& type);
  void onRun() override;
};

// equal or notEqual by comparing the texts code unit by code unit; the outcome also goes to
// `storeResult` when given.
class StringCompare : public RepeatingAction {
  ADV_ACTION(StringCompare, "StringCompare")
 public:
  FsmString value;
  FsmString compareTo;
  FsmEvent equal;
  FsmEvent notEqual;
  FsmBool storeResult;

  static void reflect(TypeBuilder<StringCompare>& type);
  void onRun() override;
};

}  // namespace adv::actions
