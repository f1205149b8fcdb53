/*
 * Carries out small operations on state-machine variables: blending colours, taking an absolute
 * value, widening a vector and testing for a missing object. Each reflect() ties parameter names
 * to fields, and the run methods read the variables, compute and store the result. The blend runs
 * once on entering, while the last three, built on RepeatingAction, do their work in onRun.
 */
#include "bridge/actions/value_actions.h"

#include <cmath>
#include <limits>

#include "platform/fsm/action_builder.h"
#include "platform/math/math.h"

namespace adv {

void SendAchievement::reflect(TypeBuilder<SendAchievement>& type) {
  type.summary("Carries an achievement ID; this platform records none, so it only finishes.")
      .param("ID", &SendAchievement::ID);
}

void ColorLerp::reflect(TypeBuilder<ColorLerp>& type) {
  type.summary("storeResult := fromColor + (toColor - fromColor) x amount, amount clamped to 0..1.")
      .param("fromColor", &ColorLerp::fromColor)
      .param("toColor", &ColorLerp::toColor)
      .param("amount", &ColorLerp::amount)
      .output("storeResult", &ColorLerp::storeResult);
}

void ColorLerp::onEnter() {
  // Finishing does not leave the method, so the result is still stored below in the same call.
  finish();
  const float a = amount.value();
  // NaN is caught before clamping because its comparisons are all false, so a clamp need not
  // remove it. An amount of 1.5 gives t = 1, which yields toColor.
  const float t = std::isnan(a) ? 0.0f : clamp01(a);
  storeResult.set(Color::lerpUnclamped(fromColor.value(), toColor.value(), t));
}

void IntAbs::reflect(TypeBuilder<IntAbs>& type) {
  type.summary("intVariable := its absolute value.")
      .output("intVariable", &IntAbs::intVariable)
      .base<RepeatingAction>();
}

void IntAbs::onRun() {
  const int v = intVariable.value();
  // Negating the smallest int would overflow, which is undefined in C++, so it is caught first; -5
  // takes the other branch and becomes 5.
  if (v == std::numeric_limits<int>::min())
    intVariable.set(std::numeric_limits<int>::max());
  else
    intVariable.set(v < 0 ? -v : v);
}

void Vector2ToVector3::reflect(TypeBuilder<Vector2ToVector3>& type) {
  type.summary("vector3 := (vector2.x, vector2.y, zValue).")
      .param("vector2", &Vector2ToVector3::vector2)
      .output("vector3", &Vector2ToVector3::vector3)
      .param("zValue", &Vector2ToVector3::zValue)
      .base<RepeatingAction>();
}

void Vector2ToVector3::onRun() {
  const Vector2 v = vector2.value();
  vector3.set(Vector3{v.x, v.y, zValue.value()});
}

void ObjectIsNull::reflect(TypeBuilder<ObjectIsNull>& type) {
  type.summary(
          "Raises isNull when the object is missing or destroyed, else isNotNull; the outcome goes "
          "to storeResult.")
      .param("Object", &ObjectIsNull::object)
      .param("isNull", &ObjectIsNull::isNull)
      .param("isNotNull", &ObjectIsNull::isNotNull)
      .output("storeResult", &ObjectIsNull::storeResult)
      .base<RepeatingAction>();
}

void ObjectIsNull::onRun() {
  const bool missing = object.raw().isNone();
  // Stored before the event is raised, so whatever the event sets off can already read the
  // outcome.
  storeResult.set(missing);
  raiseEvent(missing ? isNull : isNotNull);
}

}  // namespace adv
