#pragma once
// A state machine drawn as a graph: its states as nodes (the start state with a double
// border), its transitions as arrows labelled with their events, and its global transitions
// as dashed arrows from a small "any state" point. Laid out and rendered to SVG by Graphviz.
//
// With counts (a coverage report read in), each state carries a reach class by how often it
// was entered and each arrow whether it was taken; without, everything is "unmeasured". The
// classes land on the SVG groups ("node reach-never", "edge untaken") so that a page can
// style and a test can read them; the colours are also set on the shapes, so that a file on
// its own shows them.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/result.h"

namespace adv {

struct StateMachineDrawing {
  struct State {
    std::string name;
    uint64_t entered = 0;
    bool flaggedUnreachable = false;  // the content check found no way into it
  };
  struct Transition {
    std::string from;  // "" for a global transition, taken from any state
    std::string event;
    std::string to;
    uint64_t taken = 0;
  };
  std::string object;  // the state machine's object path, "/Chest"
  std::string name;    // its name, "State"
  std::string start;   // the start state, "" when not known
  bool counted = false;  // entered and taken hold a run's counts
  std::vector<State> states;
  std::vector<Transition> transitions;
};

// The class of a state's reach: "unmeasured" without counts, else "never", "once", "few"
// (2 to 9 entries) or "many".
std::string_view reachClass(const StateMachineDrawing& drawing, const StateMachineDrawing::State& s);
// "unmeasured", "taken" or "untaken".
std::string_view takenClass(const StateMachineDrawing& drawing,
                            const StateMachineDrawing::Transition& t);

// The drawing as an SVG document (starting at "<svg"), or Graphviz's error.
Result<std::string> stateMachineSvg(const StateMachineDrawing& drawing);

}  // namespace adv
