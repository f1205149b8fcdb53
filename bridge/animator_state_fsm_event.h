#pragma once
// A hook on a state of an animator's graph: when the animator enters the state it sends
// `EnterEvent`, when it leaves it `ExitEvent`, to the first state machine on the animator's
// object whose name is exactly `FSMName` (later ones of the same name get nothing). Nothing
// is sent when no state machine has that name. The object is always the calling animator's.
#include <string>

#include "platform/animator/animator_state_hook.h"
#include "platform/scene/component.h"

namespace adv {

template <class T>
class TypeBuilder;

class AnimatorStateFSMEvent : public Component, public AnimatorStateHook {
  ADV_COMPONENT(AnimatorStateFSMEvent, "AnimatorStateFSMEvent")
 public:
  std::string FSMName = "State";
  std::string EnterEvent;
  std::string ExitEvent;

  void onStateEnter(Animator& animator, const AnimatorStateInfo& state) override;
  void onStateExit(Animator& animator, const AnimatorStateInfo& state) override;
  static void reflect(TypeBuilder<AnimatorStateFSMEvent>& type);

 private:
  void sendTo(Animator& animator, const std::string& event) const;
};

}  // namespace adv
