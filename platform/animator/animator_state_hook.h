#pragma once
// Hooks on the states of an animator's graph. A hook type is a registered component type that
// also derives from AnimatorStateHook; content attaches instances to states:
//   "states": [{"name": "Open", "hooks": [{"type": "AnimatorStateFSMEvent", "EnterEvent": "o"}]}]
// A hook belongs to its state, not to a scene object: it is never attached to one, gets no
// lifecycle calls and must not use its own sceneObject() or scene(); the animator it is
// given leads to both.
#include <string>

namespace adv {

class Animator;

// A state as a hook or a query sees it.
struct AnimatorStateInfo {
  std::string name;
  std::string clip;          // "" for a state without a clip
  float length = 0;          // of the clip, in seconds (1 for a state without a clip)
  float normalizedTime = 0;  // clip time / length; counts on past 1 (loops, or held at the end)
  float speed = 1;
  bool loop = false;
};

class AnimatorStateHook {
 public:
  virtual ~AnimatorStateHook() = default;
  virtual void onStateEnter(Animator& animator, const AnimatorStateInfo& state) {}
  virtual void onStateExit(Animator& animator, const AnimatorStateInfo& state) {}
};

}  // namespace adv
