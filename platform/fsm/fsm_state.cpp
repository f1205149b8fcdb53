#include "platform/fsm/fsm_state.h"

#include "platform/fsm/fsm.h"

namespace adv {

Action& FsmState::addAction(std::unique_ptr<Action> action) {
  Action& a = *action;
  a.fsm_ = fsm_;
  a.state_ = this;
  actions_.push_back(std::move(action));
  a.reset();
  // Added to the state that is current, it takes part from the state's next visit on.
  if (fsm_->currentState() == this) a.finished_ = true;
  if (fsm_->running()) fsm_->prepare(a);
  return a;
}

void FsmState::addTransition(std::string event, FsmState& target) {
  for (auto& t : transitions_)
    if (t.event == event) {
      t.target = &target;
      return;
    }
  transitions_.push_back({std::move(event), &target});
}

FsmState* FsmState::transitionFor(std::string_view event) const {
  for (auto& t : transitions_)
    if (t.event == event) return t.target;
  return nullptr;
}

}  // namespace adv
