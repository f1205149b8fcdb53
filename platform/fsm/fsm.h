#pragma once
// Fsm: a state machine on a scene object. It has a name, states (each with actions and
// transitions, event -> state), global transitions (taken from any state), its own variables,
// and reaches the scene's global variables (FsmGlobals).
//
// Life: it starts when it first runs (the scene's start phase): every action's onPrepare,
// then the start state (the first state added, unless set) is entered. Disabling it (or
// deactivating its object) pauses it where it is: a disabled state machine runs no actions
// and drops the events sent to it; enabled again, it goes on in the same state.
//
// Order within a frame, for one state machine (phases as in scene.h):
//   start    (its first frame only) onPrepare of all actions; the start state is entered
//   physics  per fixed step, if requested: onPhysicsStep of each unfinished action
//   update   onUpdate of each unfinished action of the current state, in order
//   after    if requested: onAfterUpdate of each unfinished action
// Within a phase, actions are called in their order in the state. Requests for after-update
// and physics-step calls are per state machine and last for its lifetime.
//
// Events and transitions. An event is matched against the current state's transitions
// first, then the global transitions; an event neither takes is ignored. A transition runs at
// once, in the same frame: onExit of every action of the old state that was entered, then
// the new state becomes current, its actions' finished flags are cleared and their onEnter
// hooks run in order. A state whose actions have all finished (at once, for a state without
// actions) raises "FINISHED", once per visit.
// An event that reaches a state machine while one of its actions is running (an action
// raising an event, or any send that loops back) waits in its queue and is handled when that
// hook returns; then the state machine goes on only if it is still in the same visit of the
// same state, so actions after a transition taken by an earlier one are not called. Events
// that arrive during exit hooks are matched against the state being entered, before its
// actions enter. Events that arrive before the state machine has started wait until its start
// state has been entered. A state entered during the state machine's own turn in a phase
// gets that phase's hook the next time the phase runs; one entered earlier in the phase (by
// another component) gets it when the state machine's turn comes.
// At most maxTransitionsPerFrame transitions are taken per frame, so an event loop cannot
// hang the frame. A state machine that reaches the limit pauses for the rest of the frame:
// the event that would cross it waits first in the queue with the events behind it, and in
// the next frame the state machine carries on with it. The first pause is logged, once.
//
// Exceptions thrown by an action's hook are caught, logged as the action's error, and the
// action counts as finished.
//
// While a coverage record is in use (fsm_coverage.h), every state entry and transition is
// counted in it.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/fsm/fsm_event_data.h"
#include "platform/fsm/fsm_state.h"
#include "platform/fsm/fsm_variable.h"
#include "platform/scene/component.h"

namespace adv {

class FsmGlobals;
template <class T>
class TypeBuilder;

class Fsm final : public Component {
  ADV_COMPONENT(Fsm, "Fsm")
 public:
  static constexpr std::string_view kFinished = "FINISHED";
  static constexpr int kDefaultMaxTransitionsPerFrame = 1000;

  Fsm();
  ~Fsm() override;

  // Its fields in load order and content form (fsm_authoring.cpp).
  static void reflect(TypeBuilder<Fsm>& type);

  // Transitions taken in one frame before the state machine pauses until the next (at
  // least 1). High enough for loops over long arrays and long chains of states.
  int maxTransitionsPerFrame = kDefaultMaxTransitionsPerFrame;

  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }

  // Building. States are found by name; a name already present returns that state.
  FsmState& addState(std::string name);
  FsmState* findState(std::string_view name) const;
  const std::vector<std::unique_ptr<FsmState>>& states() const { return states_; }
  void setStartState(FsmState& state) { start_ = &state; }
  FsmState* startState() const;
  bool startStateSet() const { return start_ != nullptr; }
  void addGlobalTransition(std::string event, FsmState& target);
  const std::vector<FsmTransition>& globalTransitions() const { return globalTransitions_; }

  FsmVariables& variables() { return variables_; }
  const FsmVariables& variables() const { return variables_; }
  // The scene's global variables.
  FsmGlobals& globals() const;
  // An own variable of that name, else a global one, else nullptr.
  FsmVariable* findVariable(std::string_view name) const;
  // The same for a variable of the given kind; logs a warning (tagged with the state
  // machine) when there is none, or when it is of another kind.
  FsmVariable* requireVariable(std::string_view name, ValueKind kind) const;

  // Running.
  // Started, enabled, on an active object, and in a state.
  bool active() const { return running_ && current_ && isActiveAndEnabled(); }
  bool running() const { return running_; }
  FsmState* currentState() const { return current_; }
  // The current state's name, or "" before the state machine has started.
  const std::string& currentStateName() const;
  // The event that led into the current state (empty name for the start state).
  const FsmEventInfo& lastEvent() const { return lastEvent_; }

  // Sends an event to this state machine alone. Without a sender, the runtime's default
  // sender stands in; the runtime's current event data goes with it.
  void sendEvent(std::string_view event, Fsm* sender = nullptr);
  // Delivers an event that already carries its sender and data.
  void receive(const FsmEventInfo& event);

  void requestAfterUpdate() { wantsAfterUpdate_ = true; }
  void requestPhysicsStep() { wantsPhysicsStep_ = true; }
  bool wantsAfterUpdate() const { return wantsAfterUpdate_; }
  bool wantsPhysicsStep() const { return wantsPhysicsStep_; }

  // Starts the state machine now if it has not started (the scene does it in its start
  // phase); does nothing for a disabled one.
  void start();
  // Puts the state machine in `state` as a saved game left it, without entering it: every
  // action's onPrepare runs (as at a start), the state's actions count as entered and, as
  // `finished` says, finished (missing entries: not finished); FINISHED counts as raised
  // when all are. Events waiting are dropped. Runs whatever the enabled state.
  void restore(FsmState& state, const std::vector<bool>& finished);

  void onCreate() override;
  void onStart() override { start(); }
  void onPhysicsStep() override;
  void onUpdate() override;
  void onAfterUpdate() override;
  void onDisable() override;
  void onDestroy() override;

 private:
  friend class Action;
  friend class FsmDirectory;
  friend class FsmState;

  // Works through the queue and pending enter hooks; `first`, when given, is handled before
  // the queue (an event that arrived while nothing was waiting).
  void settle(const FsmEventInfo* first = nullptr);
  // The state an event leads to from the current state (or a global transition), or null.
  FsmState* targetFor(const FsmEventInfo& event) const;
  void transition(const FsmEventInfo& event, FsmState& target);
  // Counts a transition against the frame's limit; false (paused) once it is reached.
  bool countTransition();
  void exitCurrent();
  void enterState(FsmState& state);
  void enterNext();
  bool allFinished() const;
  void runPass(void (Action::*hook)(), const char* hookName);
  void callHook(Action& action, void (Action::*hook)(), const char* hookName);
  void prepare(Action& action);
  void markFinished(Action& action);
  void actionFinished();

  std::string name_ = "FSM";
  std::vector<std::unique_ptr<FsmState>> states_;
  std::vector<FsmTransition> globalTransitions_;
  FsmState* start_ = nullptr;
  FsmVariables variables_;

  FsmState* current_ = nullptr;
  uint64_t visit_ = 0;  // counts state entries, so a re-entry of the same state is told apart
  size_t enterIndex_ = 0;
  size_t unfinished_ = 0;  // actions of the current visit that have not finished
  FsmEventInfo lastEvent_;
  std::vector<FsmEventInfo> queue_;
  size_t queueHead_ = 0;
  size_t directorySlot_ = 0;  // place in the scene's FsmDirectory
  int64_t counterFrame_ = -2;
  int transitionsThisFrame_ = 0;

  bool running_ = false;
  bool busy_ = false;      // an action hook is running
  bool settling_ = false;  // the event queue and enter hooks are being worked through
  bool finishedRaised_ = false;
  bool limitReported_ = false;
  bool wantsAfterUpdate_ = false;
  bool wantsPhysicsStep_ = false;
};

}  // namespace adv
