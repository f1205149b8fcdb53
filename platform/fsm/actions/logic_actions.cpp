/*
 * Turns comparisons into events, so that a state can branch on its variables. Each action reads
 * its inputs afresh in onRun(), picks at most one of its configured events and raises it. The
 * state machine acts on that event after the hook has returned, not in the middle of the
 * comparison.
 */
#include "platform/fsm/internal/actions/logic_actions.h"

#include "platform/fsm/action_builder.h"
#include <cmath>

namespace adv::actions {

void IntCompare::reflect(TypeBuilder<IntCompare>& type) {
  type.summary(
          "Raises equal, lessThan or greaterThan by comparing integer1 with integer2.")
      .param("integer1", &IntCompare::integer1, 0)
      .param("integer2", &IntCompare::integer2, 0)
      .param("equal", &IntCompare::equal)
      .param("lessThan", &IntCompare::lessThan)
      .param("greaterThan", &IntCompare::greaterThan)
      .base<RepeatingAction>();
}

void IntCompare::onRun() {
  const int a = integer1.value(), b = integer2.value();
  raiseEvent(a == b ? equal : a < b ? lessThan : greaterThan);
}

void FloatCompare::reflect(TypeBuilder<FloatCompare>& type) {
  type.summary(
          "Raises equal, lessThan or greaterThan by comparing float1 with float2 within tolerance.")
      .param("float1", &FloatCompare::float1, 0.0f)
      .param("float2", &FloatCompare::float2, 0.0f)
      .param("tolerance", &FloatCompare::tolerance, 0.0f)
      .param("equal", &FloatCompare::equal)
      .param("lessThan", &FloatCompare::lessThan)
      .param("greaterThan", &FloatCompare::greaterThan)
      .base<RepeatingAction>();
}

void FloatCompare::onRun() {
  const float a = float1.value(), b = float2.value();
  // The tolerance is inclusive and tested first, or near values would count as less or greater.
  // For 1.0 and 1.25, a tolerance of 0.25 gives equal, while 0.125 fails the test and gives
  // lessThan.
  if (std::fabs(a - b) <= tolerance.value())
    raiseEvent(equal);
  else if (a < b)
    raiseEvent(lessThan);
  else if (a > b)
    raiseEvent(greaterThan);
  // NaN compares as none of the three: no event.
}

void BoolTest::reflect(TypeBuilder<BoolTest>& type) {
  type.summary(
          "Raises isTrue or isFalse by value.")
      .param("value", &BoolTest::value, false)
      .param("isTrue", &BoolTest::isTrue)
      .param("isFalse", &BoolTest::isFalse)
      .base<RepeatingAction>();
}

void BoolTest::onRun() {
  raiseEvent(value.value() ? isTrue : isFalse);
}

void StringCompare::reflect(TypeBuilder<StringCompare>& type) {
  type.summary(
          "Raises equal or notEqual by comparing two texts; the outcome also goes to storeResult.")
      .param("value", &StringCompare::value, u"")
      .param("compareTo", &StringCompare::compareTo, u"")
      .param("equal", &StringCompare::equal)
      .param("notEqual", &StringCompare::notEqual)
      .output("storeResult", &StringCompare::storeResult)
      .base<RepeatingAction>();
}

void StringCompare::onRun() {
  // An exact comparison: a difference in case or a trailing space makes the texts unequal.
  const bool same = value.value() == compareTo.value();
  // Stored before the event is raised, so the state it leads to already finds the new result.
  storeResult.set(same);
  raiseEvent(same ? equal : notEqual);
}

}  // namespace adv::actions
