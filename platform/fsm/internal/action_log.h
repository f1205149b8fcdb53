#pragma once
// The action log channel: warnings and errors of state machines and their actions, written
// to the engine log tagged with where they come from:
//   [/Door#Fsm:State] Talk / CallMethod: TypeWriter has no operation typeTxt
// (the state machine as a reference path, then the state and the action when known).
#include <string>
#include <string_view>

#include "platform/log/log.h"

namespace adv {

class Action;
class Fsm;
class FsmState;

std::string fsmLogTag(const Fsm& fsm, const FsmState* state, const Action* action);
void logFsmMessage(LogLevel level, const Fsm& fsm, const FsmState* state, const Action* action,
                   std::string_view message);

}  // namespace adv
