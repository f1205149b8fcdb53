#pragma once
// A state of a state machine: its actions in order and its transitions (event -> state).
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/fsm/action.h"

namespace adv {

class Fsm;
class FsmState;

struct FsmTransition {
  std::string event;
  FsmState* target;
};

class FsmState {
 public:
  FsmState(Fsm& fsm, std::string name) : fsm_(&fsm), name_(std::move(name)) {}
  FsmState(const FsmState&) = delete;
  FsmState& operator=(const FsmState&) = delete;

  Fsm& fsm() const { return *fsm_; }
  const std::string& name() const { return name_; }

  // Adds an action at the end; the state takes it, calls its reset() and, if the state
  // machine is already set up, its onPrepare().
  Action& addAction(std::unique_ptr<Action> action);
  template <class T>
  T& addAction() {
    return static_cast<T&>(addAction(std::make_unique<T>()));
  }
  const std::vector<std::unique_ptr<Action>>& actions() const { return actions_; }

  // Sets the transition for `event` (replacing an earlier one for the same event).
  void addTransition(std::string event, FsmState& target);
  const std::vector<FsmTransition>& transitions() const { return transitions_; }
  FsmState* transitionFor(std::string_view event) const;

  // Whether reaching this state ends the game (the scene marks it "ending": true); the
  // exploring bot looks for dead ends only away from such states.
  bool ending = false;

 private:
  Fsm* fsm_;
  std::string name_;
  std::vector<std::unique_ptr<Action>> actions_;
  std::vector<FsmTransition> transitions_;
};

}  // namespace adv
