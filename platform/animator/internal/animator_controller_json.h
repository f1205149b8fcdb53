#pragma once
// The content form of an animator's graph (the Animator's "controller" field):
//
//   {"parameters": {"speed": {"float": 0}, "direction": {"int": 2}, "die": {"bool": false},
//                   "open": {"trigger": false}},
//    "clips": {"Walk": {"length": 0.8, "loop": true,
//                       "events": [{"time": 0.4, "function": "play"},
//                                  {"time": 0.8, "function": "sendEventString", "string":
//                                  "step"}]}},
//    "states": [{"name": "Idle"},
//               {"name": "Walk", "clip": "Walk", "speed": 1.5,
//                "hooks": [{"type": "AnimatorStateFSMEvent", "EnterEvent": "walking"}]}],
//    "defaultState": "Idle",
//    "transitions": [{"from": "Idle", "to": "Walk",
//                     "conditions": [{"parameter": "speed", "mode": "greater", "threshold": 0.1}]},
//                    {"from": "any state", "to": "Idle", "exitTime": 0.9, "duration": 0.25,
//                     "conditions": [{"parameter": "open", "mode": "if"}]}]}
//
// - parameters: each declared once by kind with its initial value;
// - clips: length in seconds (more than 0), loop (default false), events at times from 0 to
//   the length, each naming an operation, with an optional "string", "float" or "int"
//   argument;
// - states: in order, names unique (and not "any state"), an optional clip, a speed of 0 or
//   more (default 1), hooks as registered hook types with their fields;
// - defaultState: the first state when not given;
// - transitions: checked in order; "from" a state or "any state"; conditions "if" and
//   "ifNot" on bools and triggers (only "if" on a trigger), "greater" and "less" on floats
//   and ints, "equals" and "notEqual" on ints; "exitTime" in normalized time of the source
//   state; "duration" is accepted and ignored (transitions are instant);
//   "canTransitionToSelf" (default true) for any-state transitions. A transition needs a
//   condition or an exit time.
// The keys, their kinds and defaults are declared by the records of
// animator_controller_form.h; any other key, a missing name or a name that is not declared
// is an error.
#include <memory>

#include <nlohmann/json.hpp>

#include "platform/animator/animator_controller.h"
#include "platform/core/result.h"

namespace adv {

class ContentContext;

Result<std::unique_ptr<AnimatorController>> readAnimatorController(const nlohmann::json& json,
                                                                   ContentContext& context);

// What a dump shows of the graph: the state names and the default state.
nlohmann::json animatorControllerSummary(const AnimatorController& controller);

}  // namespace adv
