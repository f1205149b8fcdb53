#pragma once
// An animator: named parameters and an authored state graph (animator_controller_json.h)
// whose states play clips, fire the clips' events and tell hooks when they are entered
// and left.
//
// Each frame, in the update phase (onUpdate), in this order:
//   1. on the first update, the default state is entered;
//   2. transitions are checked against the parameters and the current state's time (as it
//      stood at the end of the last frame): any-state transitions first, then those of the
//      current state, each group in file order. The first that holds fires: the triggers
//      in its conditions are reset and its target state is entered at time 0. At most one
//      transition fires per frame;
//   3. the current state's time advances by the scaled frame delta x the state's speed x
//      the animator's `speed`;
//   4. the clip events whose times were reached fire, in time order: once per pass through
//      the clip (each loop of a looping clip, at most 1000 loops a frame; the first pass
//      includes time 0). A non-looping clip holds its end while its time counts on. An
//      event that changes the state ends the firing for the frame;
//   5. the hooks of this frame's state changes are called: exit of the state left, then
//      enter of the state entered.
// play() changes the state at once and calls the hooks at once. Parameters and the current
// state are kept while the animator is disabled.
//
// An event calls its operation, through the registry the scene was loaded with, on the
// first component of the animator's own object (the animator itself left out) whose type
// has an operation of that name; when none has it,
// or the call fails, a warning goes to the log. Asking for a parameter that is not declared,
// or declared as another kind, logs a warning (once per name) and does nothing.
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/animator/animator_controller.h"
#include "platform/animator/animator_state_hook.h"
#include "platform/scene/component.h"

namespace adv {

template <class T>
class TypeBuilder;

class Animator : public Component {
  ADV_COMPONENT(Animator, "Animator")
 public:
  Animator();
  ~Animator() override;

  // Speed of playback for every state (0 or more; a negative or NaN speed counts as 0).
  float speed = 1;

  const AnimatorController* controller() const { return controller_.get(); }
  // Installs a graph: parameters take their initial values and the default state becomes
  // current (entered on the next update).
  void setController(std::unique_ptr<AnimatorController> controller);

  void setFloat(const std::string& name, float value);
  float getFloat(const std::string& name) const;
  void setInteger(const std::string& name, int value);
  int getInteger(const std::string& name) const;
  void setBool(const std::string& name, bool value);
  bool getBool(const std::string& name) const;
  // A trigger stays set until a transition consumes it or it is reset.
  void setTrigger(const std::string& name);
  void resetTrigger(const std::string& name);
  bool hasParameter(const std::string& name) const;
  const std::vector<AnimatorParameter>& parameters() const { return parameters_; }

  // Jumps to a state at time 0; false (and a warning) when there is no such state.
  bool play(const std::string& stateName);
  // The current state's name, "" without a graph.
  std::string stateName() const;
  bool isInState(const std::string& name) const { return stateName() == name; }
  AnimatorStateInfo currentStateInfo() const;

  static void reflect(TypeBuilder<Animator>& type);

 protected:
  void onUpdate() override;

  // The state, its clip time and the parameters' values.
  void writeSavedState(std::vector<double>& out, std::u16string& text) const override;
  void readSavedState(std::span<const double> in, const std::u16string& text) override;

 private:
  struct HookCall {
    bool enter;
    int state;
    AnimatorStateInfo info;
  };
  AnimatorParameter* parameter(const std::string& name, AnimatorParameterType type);
  const AnimatorParameter* parameter(const std::string& name, AnimatorParameterType type) const;
  void warnOnce(const std::string& key, const std::string& message) const;
  AnimatorStateInfo infoOf(int state) const;
  double clipLength(int state) const;
  const AnimatorTransition* firingTransition() const;
  bool holds(const AnimatorCondition& condition) const;
  bool exitTimeReached(const AnimatorTransition& transition) const;
  // Makes `state` current at time 0 and queues its hooks (and those of the state left).
  void switchTo(int state);
  void advance(double seconds);
  void fireEvent(const AnimationEvent& event);
  void callHooks();

  // Shared so that a graph replaced from within an event or hook outlives that call.
  std::shared_ptr<AnimatorController> controller_;
  std::vector<AnimatorParameter> parameters_;
  int state_ = -1;
  bool entered_ = false;
  double time_ = 0;        // seconds of clip time since the state was entered
  bool firstPass_ = true;  // the next advance includes time 0
  uint64_t switches_ = 0;  // counts state changes, to notice one made by an event
  std::vector<HookCall> pendingHooks_;
  int hookDepth_ = 0;
  mutable std::set<std::string> warned_;
};

}  // namespace adv
