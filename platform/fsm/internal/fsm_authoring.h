#pragma once
// State machines in scene files. An Fsm component reads:
//   "name"               its name (default "FSM")
//   "variables"          {"spd": {"float": 2}, ...}: own variables (typed_value_json.h)
//   "states"             {"Idle": {"actions": [...], "transitions": {"quit": "Talk"}}, ...}
//   "globalTransitions"  {"event": "State"}: taken from any state
//   "start"              the start state; required when there is more than one state
//   "maxTransitionsPerFrame"  transitions in one frame before it pauses until the next
//                        (default 1000; fsm.h)
// An action is {"type": "CallMethod", parameter: value, ...} (parameter forms: param_json.h).
// Actions run in the order of their list. States, variables and transitions are keyed by
// name: the order of those keys carries no meaning (the dump lists them by name).
// The top-level "globals" section declares the scene's global variables the same way.
// Errors name the state, the action (its index and type) and the parameter.
// In a dump, an Fsm shows "name", "state" (the current state, null before it starts) and
// "variables" (name: value); the "globals" section shows the globals' values.
#include <nlohmann/json_fwd.hpp>

#include "platform/core/result.h"

namespace adv {

class ContentContext;
class Scene;

// The "globals" scene section (the Fsm component declares itself in Fsm::reflect).
Result<void> loadFsmGlobalsSection(const nlohmann::json& section, ContentContext& context);
void dumpFsmGlobalsSection(const Scene& scene, nlohmann::json& out);

}  // namespace adv
