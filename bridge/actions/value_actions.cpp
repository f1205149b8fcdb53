#include "bridge/actions/value_actions.h"

#include <cmath>
#include <limits>

#include "platform/math/math.h"

namespace adv {

void ColorLerp::reset() {
  fromColor = {};
  toColor = {};
  amount = {};
  storeResult = {};
}

void ColorLerp::onEnter() {
  finish();
  const float a = amount.value();
  const float t = std::isnan(a) ? 0.0f : clamp01(a);
  storeResult.set(Color::lerpUnclamped(fromColor.value(), toColor.value(), t));
}

void IntAbs::reset() {
  RepeatingAction::reset();
  intVariable = {};
}

void IntAbs::onRun() {
  const int v = intVariable.value();
  if (v == std::numeric_limits<int>::min())
    intVariable.set(std::numeric_limits<int>::max());
  else
    intVariable.set(v < 0 ? -v : v);
}

void Vector2toVector3::reset() {
  RepeatingAction::reset();
  vector2 = {};
  vector3 = {};
  zValue = {};
}

void Vector2toVector3::onRun() {
  const Vector2 v = vector2.value();
  vector3.set(Vector3{v.x, v.y, zValue.value()});
}

void ObjectIsNull::reset() {
  RepeatingAction::reset();
  object = {};
  isNull = {};
  isNotNull = {};
  storeResult = {};
}

void ObjectIsNull::onRun() {
  const bool missing = object.raw().isNone();
  storeResult.set(missing);
  raiseEvent(missing ? isNull : isNotNull);
}

}  // namespace adv
