/*
 * Runs a state machine as one loop over pending work. receive() handles an event on the spot or
 * queues it; settle() takes events, runs outstanding enter hooks and raises FINISHED until nothing
 * is left, the transition limit is hit or the machine is disabled. Phase hooks go through
 * runPass(), which settles before the first action and after each one it calls. busy_ and
 * settling_ keep this work from nesting within one machine, and visit_ tells a pass that the state
 * was entered anew.
 */
#include "platform/fsm/fsm.h"

#include <exception>

#include <fmt/format.h>

#include "platform/fsm/fsm_coverage.h"
#include "platform/fsm/fsm_runtime.h"
#include "platform/fsm/fsm_scene.h"
#include "platform/fsm/internal/action_log.h"
#include "platform/log/guard.h"
#include "platform/scene/scene.h"

namespace adv {
namespace {

// Nesting of synchronous deliveries (a hook of one state machine sending to another, whose
// hook sends on...). Past the limit, an event waits in its receiver's queue for the
// receiver's next phase, so a long chain cannot exhaust the stack.
constexpr int kMaxDeliveryDepth = 32;
// Shared by all state machines, since a chain of deliveries runs through several of them.
int deliveryDepth = 0;

// Gives currentStateName() something lasting to return a reference to when there is no state.
const std::string kNoState;

}  // namespace

Fsm::Fsm() = default;
Fsm::~Fsm() {
  if (FsmCoverage* coverage = fsmCoverage()) coverage->forget(*this);
}

FsmState& Fsm::addState(std::string name) {
  if (FsmState* existing = findState(name)) return *existing;
  states_.push_back(std::make_unique<FsmState>(*this, std::move(name)));
  return *states_.back();
}

FsmState* Fsm::findState(std::string_view name) const {
  for (auto& s : states_)
    if (s->name() == name) return s.get();
  return nullptr;
}

FsmState* Fsm::startState() const {
  if (start_) return start_;
  return states_.empty() ? nullptr : states_.front().get();
}

void Fsm::addGlobalTransition(std::string event, FsmState& target) {
  // One entry per event: adding the same event again redirects it to the new target.
  for (auto& t : globalTransitions_)
    if (t.event == event) {
      t.target = &target;
      return;
    }
  globalTransitions_.push_back({std::move(event), &target});
}

FsmGlobals& Fsm::globals() const {
  return scene().service<FsmGlobals>();
}

FsmVariable* Fsm::findVariable(std::string_view name) const {
  if (FsmVariable* v = variables_.find(name)) return v;
  return globals().find(name);
}

FsmVariable* Fsm::requireVariable(std::string_view name, ValueKind kind) const {
  FsmVariable* v = findVariable(name);
  if (!v) {
    logFsmMessage(LogLevel::Warning, *this, current_, nullptr,
                  fmt::format("no variable \"{}\"", name));
    return nullptr;
  }
  // An own variable of the wrong kind hides a global of the right kind, because the lookup stops
  // at the first name found.
  if (v->kind() != kind) {
    logFsmMessage(
        LogLevel::Warning, *this, current_, nullptr,
        fmt::format("variable \"{}\" is {}, not {}", name, v->type().describe(), kindName(kind)));
    return nullptr;
  }
  return v;
}

const std::string& Fsm::currentStateName() const {
  return current_ ? current_->name() : kNoState;
}

void Fsm::sendEvent(std::string_view event, Fsm* sender) {
  if (!isActiveAndEnabled()) return;
  FsmRuntime& runtime = fsmRuntime();
  receive({std::string(event), sender ? sender : &runtime.defaultSender(), runtime.eventData()});
}

void Fsm::receive(const FsmEventInfo& event) {
  if (!isActiveAndEnabled()) return;
  if (running_ && !current_) return;  // started without states
  if (running_ && !busy_ && !settling_ && queueHead_ == queue_.size() &&
      deliveryDepth < kMaxDeliveryDepth) {
    settle(&event);  // nothing waits: handled at once, without queueing
    return;
  }
  queue_.push_back(event);
  // If a hook or settle() of this machine is already running, this call returns at once and the
  // outer loop picks the event up.
  if (running_ && deliveryDepth < kMaxDeliveryDepth) settle();
}

void Fsm::start() {
  if (running_ || !isActiveAndEnabled()) return;
  running_ = true;
  for (auto& s : states_)
    for (auto& a : s->actions()) prepare(*a);
  FsmState* first = startState();
  if (!first) {
    queue_.clear();
    queueHead_ = 0;
    return;
  }
  // Events that came before the start wait until the start state has been entered.
  std::vector<FsmEventInfo> early;
  // Set aside because settle() takes events before enter hooks, so an early event could leave the
  // start state before its actions had entered. Events raised by those enter hooks now come ahead
  // of the early ones.
  early.swap(queue_);
  queueHead_ = 0;
  enterState(*first);
  settle();
  for (auto& e : early) queue_.push_back(std::move(e));
  settle();
}

void Fsm::restore(FsmState& state, const std::vector<bool>& finished) {
  if (!running_) {
    running_ = true;
    for (auto& s : states_)
      for (auto& a : s->actions()) prepare(*a);
  }
  queue_.clear();
  queueHead_ = 0;
  current_ = &state;
  ++visit_;
  const auto& list = state.actions();
  // Past the last action, so settle() calls no onEnter. With three actions and finished = {true},
  // unfinished_ ends at 2 and FINISHED is still to come.
  enterIndex_ = list.size();
  unfinished_ = 0;
  for (size_t i = 0; i < list.size(); ++i) {
    list[i]->entered_ = true;
    list[i]->finished_ = i < finished.size() && finished[i];
    if (!list[i]->finished_) ++unfinished_;
  }
  finishedRaised_ = unfinished_ == 0;
}

void Fsm::prepare(Action& action) {
  callHook(action, &Action::onPrepare, "onPrepare");
}

void Fsm::settle(const FsmEventInfo* first) {
  if (busy_ || settling_ || !running_) return;
  // The common case, checked before any bookkeeping: nothing waits.
  if (!first && queueHead_ == queue_.size() && (finishedRaised_ || unfinished_ > 0) &&
      (!current_ || enterIndex_ == current_->actions().size()))
    return;
  settling_ = true;
  ++deliveryDepth;
  if (first) {
    // Past the frame's transition limit the event waits first in the queue.
    if (FsmState* target = targetFor(*first)) {
      if (countTransition())
        transition(*first, *target);
      else
        queue_.insert(queue_.begin() + static_cast<ptrdiff_t>(queueHead_), *first);
    }
  }
  // One step per round, events before enter hooks. If the first of two actions raises an event in
  // onEnter and it leads elsewhere, the second is never entered and gets no onExit either.
  while (isActiveAndEnabled()) {
    if (queueHead_ < queue_.size()) {
      FsmState* target = targetFor(queue_[queueHead_]);
      // Paused for the rest of the frame: the event stays first in the queue and is taken
      // in the next frame.
      if (target && !countTransition()) break;
      // Moved out before the transition, whose exit hooks may append to queue_ and relocate its
      // elements.
      FsmEventInfo event = std::move(queue_[queueHead_++]);
      if (queueHead_ == queue_.size()) {
        queue_.clear();
        queueHead_ = 0;
      }
      if (target) transition(event, *target);
      continue;
    }
    if (!current_) break;
    if (enterIndex_ < current_->actions().size()) {
      enterNext();
      continue;
    }
    if (!finishedRaised_ && allFinished()) {
      finishedRaised_ = true;
      // Queued like any other event, so it is matched against the transitions and counts toward
      // the frame's limit if it leads somewhere.
      queue_.push_back({std::string(kFinished), Ref<Fsm>(this), fsmRuntime().eventData()});
      continue;
    }
    break;
  }
  if (!isActiveAndEnabled()) {
    queue_.clear();
    queueHead_ = 0;
  }
  --deliveryDepth;
  settling_ = false;
}

FsmState* Fsm::targetFor(const FsmEventInfo& event) const {
  if (FsmState* target = current_ ? current_->transitionFor(event.name) : nullptr) return target;
  for (auto& t : globalTransitions_)
    if (t.event == event.name) return t.target;
  return nullptr;
}

void Fsm::transition(const FsmEventInfo& event, FsmState& target) {
  if (FsmCoverage* coverage = fsmCoverage()) coverage->took(*this, current_, event.name, target);
  // Exit hooks still see the old state and the old lastEvent_. The new event is recorded before
  // the state is entered, so the enter hooks can read it.
  exitCurrent();
  lastEvent_ = event;
  enterState(target);
}

bool Fsm::countTransition() {
  const int64_t frame = scene().time().frameCount();
  if (frame != counterFrame_) {
    counterFrame_ = frame;
    transitionsThisFrame_ = 0;
  }
  // With a limit of 1000, the 1001st request in a frame is refused and not counted; the caller
  // keeps the event queued.
  if (transitionsThisFrame_ < maxTransitionsPerFrame) {
    ++transitionsThisFrame_;
    return true;
  }
  if (!limitReported_) {
    limitReported_ = true;
    logFsmMessage(LogLevel::Warning, *this, current_, nullptr,
                  fmt::format("more than {} transitions in one frame (an event loop?); the "
                              "state machine pauses until the next frame",
                              maxTransitionsPerFrame));
  }
  return false;
}

void Fsm::exitCurrent() {
  if (!current_) return;
  for (auto& a : current_->actions()) {
    // Only actions that were reached get onExit, whether or not they have finished.
    if (!a->entered_) continue;
    callHook(*a, &Action::onExit, "onExit");
    a->entered_ = false;
  }
}

void Fsm::enterState(FsmState& state) {
  if (FsmCoverage* coverage = fsmCoverage()) coverage->entered(*this, state);
  current_ = &state;
  ++visit_;
  // No hook runs here: resetting the index leaves the enter hooks to settle(), one at a time.
  enterIndex_ = 0;
  finishedRaised_ = false;
  for (auto& a : state.actions()) {
    a->finished_ = false;
    a->entered_ = false;
  }
  unfinished_ = state.actions().size();
}

void Fsm::enterNext() {
  Action& a = *current_->actions()[enterIndex_++];
  // Set before the hook, so an action whose onEnter throws still gets its onExit.
  a.entered_ = true;
  callHook(a, &Action::onEnter, "onEnter");
}

bool Fsm::allFinished() const {
  return unfinished_ == 0;
}

void Fsm::markFinished(Action& action) {
  // A repeated finish must not count twice, or unfinished_ would drop too far. A late finish from
  // an action of another state leaves the count alone as well.
  if (action.finished_) return;
  action.finished_ = true;
  if (action.state_ == current_) --unfinished_;
}

void Fsm::callHook(Action& action, void (Action::*hook)(), const char* hookName) {
  // While this is set, arriving events are only queued, so none is handled underneath a running
  // hook.
  busy_ = true;
  guardCallback([&] { (action.*hook)(); }, [&] { return std::string(hookName); },
                [&](const std::string& failure) {
                  // Otherwise a throwing action would be called again in later passes and hold
                  // back FINISHED for good.
                  markFinished(action);
                  action.logError(failure);
                });
  busy_ = false;
}

void Fsm::runPass(void (Action::*hook)(), const char* hookName) {
  if (!running_) return;
  settle();
  // Enter hooks can still be outstanding when the machine paused at the transition limit; no
  // action gets a phase hook until all have entered.
  if (!current_ || enterIndex_ < current_->actions().size()) return;
  const uint64_t visit = visit_;
  const auto& actions = current_->actions();
  for (size_t i = 0; i < actions.size(); ++i) {
    Action& a = *actions[i];
    if (a.finished_) continue;
    callHook(a, hook, hookName);
    settle();
    // Comparing visits also catches a transition from a state to itself, where current_ stays the
    // same but the actions have started over.
    if (visit_ != visit || !isActiveAndEnabled()) return;
  }
}

void Fsm::actionFinished() {
  // A finish from outside the state machine's own hooks (a callback, a routine) is noticed
  // at once; inside them, settle() notices it when the hook returns.
  if (!busy_) settle();
}

void Fsm::onPhysicsStep() {
  // Without a request the phase does not even settle, so waiting events are left for onUpdate().
  if (wantsPhysicsStep_) runPass(&Action::onPhysicsStep, "onPhysicsStep");
}

void Fsm::onUpdate() {
  runPass(&Action::onUpdate, "onUpdate");
}

void Fsm::onAfterUpdate() {
  if (wantsAfterUpdate_) runPass(&Action::onAfterUpdate, "onAfterUpdate");
}

void Fsm::onCreate() {
  scene().service<FsmDirectory>().add(*this);
}

void Fsm::onDisable() {
  queue_.clear();
  queueHead_ = 0;
}

void Fsm::onDestroy() {
  if (FsmCoverage* coverage = fsmCoverage()) coverage->destroyed(*this);
  scene().service<FsmDirectory>().remove(*this);
}

}  // namespace adv
