#pragma once
// Base of every state-machine action. An action belongs to one state of one state machine.
// Hooks, as the state machine calls them:
//   reset         restores state beyond the declared parameters; called once when the action
//                 is added to its state (before content sets its parameters). Parameters
//                 declared with a default in reflect() get it when the action is created.
//   onPrepare     once, when its state machine is set up (before the start state is entered);
//                 the place to ask for after-update or physics-step calls
//   onEnter       when its state is entered; the finished flag was cleared just before
//   onUpdate      every frame while the state is current and the action has not finished
//   onAfterUpdate after all per-frame updates, if the state machine was asked for them
//   onPhysicsStep every fixed step, if the state machine was asked for them
//   onExit        when its state is left (for every action whose onEnter ran, finished or not)
// See fsm.h for the order within a frame and around transitions.
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "platform/fsm/fsm_params.h"
#include "platform/scene/object.h"

namespace adv {

class Fsm;
class FsmState;
template <class T>
class TypeBuilder;
class Scene;
class SceneObject;

// Declares the name content gives an action class (which may be spelt apart from the C++
// name, since stored scenes rely on it), and marks it an action for TypeRegistry::add.
#define ADV_ACTION(Name, ContentName)                        \
 public:                                                     \
  static constexpr std::string_view kTypeName = ContentName; \
  static constexpr bool kActionType = true;            \
  std::string_view typeName() const override {         \
    return kTypeName;                                  \
  }

class Action : public Object {
 public:
  ~Action() override;
  virtual std::string_view typeName() const = 0;

  virtual void reset() {}
  virtual void onPrepare() {}
  virtual void onEnter() {}
  virtual void onUpdate() {}
  virtual void onAfterUpdate() {}
  virtual void onPhysicsStep() {}
  virtual void onExit() {}

  // What a saved game keeps of an action that has entered and not finished. An action whose
  // progress is all in its parameters returns true and writes nothing; one with progress of
  // its own (a timer) writes it to `out` and reads it back in restoreProgress. The default,
  // false, says its progress cannot be kept: a save waits until the action finishes or its
  // state is left.
  virtual bool saveProgress(nlohmann::json& out) const;
  virtual void restoreProgress(const nlohmann::json& in);

  // Marks the action done for this visit of its state. When every action of the current
  // state has finished, the state machine raises "FINISHED".
  void finish();
  bool finished() const { return finished_; }
  // True between this action's onEnter and the exit of its state.
  bool entered() const { return entered_; }

  Fsm& fsm() const { return *fsm_; }
  FsmState& state() const { return *state_; }
  // The state machine's own object and scene.
  SceneObject& owner() const;
  Scene& scene() const;

  // Raises an event on the action's own state machine; the current state's transitions
  // take it (after this hook returns). A none event raises nothing.
  void raiseEvent(const FsmEvent& event);
  // Asks the state machine for after-update or physics-step calls.
  void requestAfterUpdate();
  void requestPhysicsStep();

  // The target object: the owner, or the given one (nullptr when none or gone).
  SceneObject* resolve(const FsmTarget& target) const;

  // The action log channel: tagged with the state machine, the state and this action.
  void logWarning(std::string_view message) const;
  void logError(std::string_view message) const;

 private:
  friend class Fsm;
  friend class FsmState;
  Fsm* fsm_ = nullptr;
  FsmState* state_ = nullptr;
  bool finished_ = false;
  bool entered_ = false;
};

}  // namespace adv
