/*
 * Hands timeScale to the game clock on entry and finishes whether or not the clock takes it.
 */
#include "game/actions/set_time_scale.h"

#include "platform/fsm/action_builder.h"
#include "platform/reflect/value.h"
#include "platform/scene/scene.h"

namespace adv {

void SetTimeScale::reflect(TypeBuilder<SetTimeScale>& type) {
  type.summary("Sets the game clock's time scale (0 pauses it).")
      .param("timeScale", &SetTimeScale::timeScale, 1.0f);
}

void SetTimeScale::onEnter() {
  const float scale = timeScale.value();
  // A refused value, such as -1, only costs a warning; the action still finishes below.
  if (!scene().time().setTimeScale(scale))
    logWarning("a time scale cannot be negative or not a number, got " + formatFloat(scale));
  finish();
}

}  // namespace adv
