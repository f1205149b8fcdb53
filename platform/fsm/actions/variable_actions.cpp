/*
 * Does arithmetic on variables and resets the scene's globals. The two adders read the variable,
 * add and store it back on each run, so with everyFrame they accumulate.
 */
#include "platform/fsm/actions/variable_actions.h"

#include "platform/fsm/action_builder.h"
#include <cstdint>

#include "platform/fsm/fsm_scene.h"
#include "platform/scene/scene.h"

namespace adv::actions {

void IntAdd::reflect(TypeBuilder<IntAdd>& type) {
  type.summary(
          "Adds to an int variable, wrapping around past the int range.")
      .output("variable", &IntAdd::variable)
      .param("add", &IntAdd::add, 0)
      .base<RepeatingAction>();
}

void IntAdd::onRun() {
  // Unsigned arithmetic: overflow wraps (two's complement) instead of being undefined.
  const uint32_t sum = static_cast<uint32_t>(variable.value()) + static_cast<uint32_t>(add.value());
  // For example, 2147483647 plus 1 is stored as -2147483648.
  variable.set(static_cast<int>(sum));
}

void FloatAdd::reflect(TypeBuilder<FloatAdd>& type) {
  type.summary(
          "Adds to a float variable, per second with perSecond.")
      .output("variable", &FloatAdd::variable)
      .param("add", &FloatAdd::add, 0.0f)
      .param("perSecond", &FloatAdd::perSecond)
      .base<RepeatingAction>();
}

void FloatAdd::onRun() {
  // At 3 per second and a frame of 0.5 seconds the step is 1.5. Without perSecond the full amount
  // is added on each run, so a repeating add then depends on the frame rate.
  const float step = perSecond ? add.value() * scene().time().deltaTime() : add.value();
  variable.set(variable.value() + step);
}

void ResetGlobals::reflect(TypeBuilder<ResetGlobals>& type) {
  type.summary("Sets every global variable back to the value its scene file declared.");
}

void ResetGlobals::onEnter() {
  scene().service<FsmGlobals>().resetToStartingValues();
  finish();
}

}  // namespace adv::actions
