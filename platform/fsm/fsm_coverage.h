#pragma once
// Coverage of state machines: for each one, by object path and name, how often each state
// was entered and each transition taken, and which never were.
//
// A run turns counting on by making one FsmCoverageScope; while there is none, all a state
// machine does is read a null pointer. A state machine is recorded when it is first seen
// (its first state entry or transition, or its destruction for one that never ran): its
// authored states and transitions are read then, and again when it is destroyed or the
// report is written, so that what it never reached is listed with a count of 0. Once a
// state machine has been seen, counting allocates nothing.
// State machines with the same object path and name (a scene loaded twice) share one
// record: states by name, transitions by state, event and target.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/result.h"

namespace adv {

class Fsm;
class FsmState;

class FsmCoverage {
 public:
  struct Transition {
    std::string event, to;
    uint64_t taken = 0;
  };
  struct State {
    uint64_t entered = 0;
    std::vector<Transition> transitions;
  };
  struct Machine {
    std::string object, name;
    std::map<std::string, State, std::less<>> states;
    std::vector<Transition> globalTransitions;
  };
  struct Totals {
    size_t states = 0, statesReached = 0, transitions = 0, transitionsTaken = 0;
  };

  // The hooks the state machine calls.
  void entered(const Fsm& fsm, const FsmState& state);
  // `from` is the state left (null for none); the transition is the state's own one for
  // the event when it has one, else the global one, as the state machine chooses.
  void took(const Fsm& fsm, const FsmState* from, std::string_view event, const FsmState& to);
  // Reads its states and transitions one last time and forgets the pointer.
  void destroyed(const Fsm& fsm);
  // Forgets the pointer alone (the state machine is being freed).
  void forget(const Fsm& fsm);

  // Reads the states and transitions of a live state machine (seeing it if it is new), so
  // that one that never ran is reported too.
  void see(const Fsm& fsm);

  // Adds the counts of a report (as report() writes it) to these, so that the coverage of
  // several runs reads as one. A report of another form is refused whole.
  Result<void> merge(const nlohmann::json& report);

  // Keyed by object path, then name.
  const std::map<std::pair<std::string, std::string>, Machine>& machines() const {
    return machines_;
  }
  Totals totals() const;
  // "states 41/45, transitions 60/71"
  std::string summary() const;
  // The report file: totals, then each state machine with its counts and what it never
  // reached (docs/coverage.md).
  nlohmann::ordered_json report() const;

 private:
  Machine& machineOf(const Fsm& fsm);
  static void readStructure(const Fsm& fsm, Machine& machine);

  std::map<std::pair<std::string, std::string>, Machine> machines_;
  std::unordered_map<const Fsm*, Machine*> seen_;
};

namespace detail {
inline FsmCoverage* fsmCoverageInUse = nullptr;
}

// The coverage being counted, or null.
inline FsmCoverage* fsmCoverage() {
  return detail::fsmCoverageInUse;
}

// Counts into `coverage` for the scope's lifetime (main thread only; scopes nest).
class FsmCoverageScope {
 public:
  explicit FsmCoverageScope(FsmCoverage& coverage) : before_(detail::fsmCoverageInUse) {
    detail::fsmCoverageInUse = &coverage;
  }
  ~FsmCoverageScope() { detail::fsmCoverageInUse = before_; }
  FsmCoverageScope(const FsmCoverageScope&) = delete;
  FsmCoverageScope& operator=(const FsmCoverageScope&) = delete;

 private:
  FsmCoverage* before_;
};

}  // namespace adv
