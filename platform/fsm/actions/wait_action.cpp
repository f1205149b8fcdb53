#include "platform/fsm/internal/actions/wait_action.h"

#include <nlohmann/json.hpp>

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

double Wait::clock() const {
  const Time& t = scene().time();
  return realTime ? t.realtimeAsDouble() : t.frameTimeAsDouble();
}

void Wait::onEnter() {
  startedAt_ = clock();
  if (time.value() <= 0) done();
}

void Wait::onUpdate() {
  // Time does not move within a frame, so the frame of entering counts for nothing.
  // Compared in single precision, the precision of the time given.
  if (static_cast<float>(clock() - startedAt_) >= time.value()) done();
}

bool Wait::saveProgress(nlohmann::json& out) const {
  out = {{"waited", clock() - startedAt_}};
  return true;
}

void Wait::restoreProgress(const nlohmann::json& in) {
  auto it = in.find("waited");
  if (it != in.end() && it->is_number()) startedAt_ = clock() - it->get<double>();
}

void Wait::done() {
  finish();
  raiseEvent(finishEvent);
}

}  // namespace adv::actions
