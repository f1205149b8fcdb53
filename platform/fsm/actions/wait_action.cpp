#include "platform/fsm/actions/wait_action.h"

#include "platform/fsm/action_builder.h"
#include "platform/scene/scene.h"

namespace adv::actions {

void Wait::reflect(TypeBuilder<Wait>& type) {
  type.summary(
          "Finishes after time seconds (game or real time) and raises finishEvent.")
      .param("time", &Wait::time, 1.0f)
      .param("finishEvent", &Wait::finishEvent)
      .param("realTime", &Wait::realTime);
}

void Wait::onEnter() {
  elapsed_ = 0;
  startedAt_ = scene().time().realtimeAsDouble();
  if (time.value() <= 0) done();
}

void Wait::onUpdate() {
  const Time& clock = scene().time();
  if (realTime)
    elapsed_ = clock.realtimeAsDouble() - startedAt_;
  else
    elapsed_ += clock.deltaTime();
  // Compared in single precision, the precision of the time given.
  if (static_cast<float>(elapsed_) >= time.value()) done();
}

void Wait::done() {
  finish();
  raiseEvent(finishEvent);
}

}  // namespace adv::actions
