/*
 * Prefixes state-machine messages with where they come from, in the form "[path#Fsm:name] state /
 * action: message", and sends them to the engine log.
 */
#include "platform/fsm/internal/action_log.h"

#include <fmt/format.h>

#include "platform/fsm/action.h"
#include "platform/fsm/fsm.h"
#include "platform/scene/scene_object.h"

namespace adv {

std::string fsmLogTag(const Fsm& fsm, const FsmState* state, const Action* action) {
  std::string tag = fmt::format("[{}#Fsm:{}]", fsm.sceneObject().path(), fsm.name());
  if (state) tag += fmt::format(" {}", state->name());
  // The slash only separates an action from a state; without a state the action follows the
  // bracket after a space.
  if (action) tag += fmt::format("{}{}", state ? " / " : " ", action->typeName());
  return tag;
}

void logFsmMessage(LogLevel level, const Fsm& fsm, const FsmState* state, const Action* action,
                   std::string_view message) {
  engineLog().engine(level, fmt::format("{}: {}", fsmLogTag(fsm, state, action), message));
}

}  // namespace adv
