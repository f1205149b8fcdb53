#pragma once
// Test helpers for state machines: an action that writes each hook it receives to a
// journal and can finish itself or raise an event, and a frame driver.
#include <functional>
#include <string>
#include <vector>

#include "platform/fsm/action.h"
#include "platform/fsm/fsm.h"
#include "platform/scene/scene.h"

namespace adv::testkit {

using Journal = std::vector<std::string>;

class Step : public Action {
  ADV_ACTION(Step, "Step")
 public:
  Journal* journal = nullptr;
  std::string label;
  bool finishOnEnter = false;
  int finishAfterUpdates = -1;  // finish in the n-th onUpdate
  FsmEvent raiseOnEnter;
  bool wantsAfterUpdate = false;
  bool wantsPhysicsStep = false;
  // Runs after the hook is recorded.
  std::function<void(std::string_view hook)> react;

  void onPrepare() override {
    record("prepare");
    if (wantsAfterUpdate) requestAfterUpdate();
    if (wantsPhysicsStep) requestPhysicsStep();
  }
  void onEnter() override {
    record("enter");
    raiseEvent(raiseOnEnter);
    if (finishOnEnter) finish();
  }
  void onUpdate() override {
    record("update");
    if (--updatesLeft_ == 0) finish();
  }
  void onAfterUpdate() override { record("after"); }
  void onPhysicsStep() override { record("physics"); }
  void onExit() override { record("exit"); }

 private:
  void record(std::string_view hook) {
    if (hook == "enter") updatesLeft_ = finishAfterUpdates;
    if (journal) journal->push_back(label + "." + std::string(hook));
    if (react) react(hook);
  }
  int updatesLeft_ = -1;
};

// Adds a Step to a state, writing to `journal` under `label`.
inline Step& addStep(FsmState& state, Journal& journal, std::string label) {
  Step& s = state.addAction<Step>();
  s.journal = &journal;
  s.label = std::move(label);
  return s;
}

// Runs frames first..last (inclusive) at 60 frames a second.
inline void runFrames(Scene& scene, int first, int last) {
  for (int f = first; f <= last; ++f) scene.runFrame(f, f / 60.0, 1 / 60.0);
}

}  // namespace adv::testkit
