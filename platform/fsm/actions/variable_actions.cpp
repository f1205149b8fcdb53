#include "platform/fsm/actions/variable_actions.h"

#include <cstdint>

#include "platform/scene/scene.h"

namespace adv::actions {

void IntAdd::reset() {
  RepeatingAction::reset();
  variable = {};
  add = 0;
}

void IntAdd::onRun() {
  // Unsigned arithmetic: overflow wraps (two's complement) instead of being undefined.
  const uint32_t sum = static_cast<uint32_t>(variable.value()) + static_cast<uint32_t>(add.value());
  variable.set(static_cast<int>(sum));
}

void FloatAdd::reset() {
  RepeatingAction::reset();
  variable = {};
  add = 0.0f;
  perSecond = false;
}

void FloatAdd::onRun() {
  const float step = perSecond ? add.value() * scene().time().deltaTime() : add.value();
  variable.set(variable.value() + step);
}

}  // namespace adv::actions
