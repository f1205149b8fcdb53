#include "platform/fsm/actions/logic_actions.h"

#include <cmath>

namespace adv::actions {

void IntCompare::reset() {
  RepeatingAction::reset();
  integer1 = 0;
  integer2 = 0;
  equal = lessThan = greaterThan = {};
}

void IntCompare::onRun() {
  const int a = integer1.value(), b = integer2.value();
  raiseEvent(a == b ? equal : a < b ? lessThan : greaterThan);
}

void FloatCompare::reset() {
  RepeatingAction::reset();
  float1 = 0.0f;
  float2 = 0.0f;
  tolerance = 0.0f;
  equal = lessThan = greaterThan = {};
}

void FloatCompare::onRun() {
  const float a = float1.value(), b = float2.value();
  if (std::fabs(a - b) <= tolerance.value())
    raiseEvent(equal);
  else if (a < b)
    raiseEvent(lessThan);
  else if (a > b)
    raiseEvent(greaterThan);
  // NaN compares as none of the three: no event.
}

void BoolTest::reset() {
  RepeatingAction::reset();
  value = false;
  isTrue = isFalse = {};
}

void BoolTest::onRun() {
  raiseEvent(value.value() ? isTrue : isFalse);
}

void StringCompare::reset() {
  RepeatingAction::reset();
  value = u"";
  compareTo = u"";
  equal = notEqual = {};
  storeResult = {};
}

void StringCompare::onRun() {
  const bool same = value.value() == compareTo.value();
  storeResult.set(same);
  raiseEvent(same ? equal : notEqual);
}

}  // namespace adv::actions
