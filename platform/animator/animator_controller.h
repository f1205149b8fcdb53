#pragma once
// The authored graph of an animator: parameters with their initial values, clips with their
// events, states, and transitions between states. Read from content by
// readAnimatorController (animator_controller_json.h); the Animator plays it.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/reflect/value_codec.h"
#include "platform/scene/object.h"

namespace adv {

class AnimatorStateHook;

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

template <>
struct EnumTraits<AnimatorParameterType> {
  static const EnumInfo& info() {
    using P = AnimatorParameterType;
    static const EnumInfo i = enumInfo<P>(
        "AnimatorParameterType",
        {{"float", P::Float}, {"int", P::Int}, {"bool", P::Bool}, {"trigger", P::Trigger}});
    return i;
  }
};

struct AnimatorParameter {
  std::string name;
  AnimatorParameterType type = AnimatorParameterType::Float;
  float floatValue = 0;
  int intValue = 0;
  bool boolValue = false;  // bools and triggers
};

// At `time` seconds into its clip, calls the operation `function` on the first component
// of the animator's object that has it, passing the argument that suits the operation's
// parameter (text, float or int), or none when it takes no argument.
struct AnimationEvent {
  float time = 0;
  std::string function;
  std::u16string stringParameter;
  float floatParameter = 0;
  int intParameter = 0;
};

struct AnimationClip {
  std::string name;
  float length = 1;  // seconds, more than 0
  bool loop = false;
  std::vector<AnimationEvent> events;  // by time, ties in file order
};

enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

template <>
struct EnumTraits<AnimatorConditionMode> {
  static const EnumInfo& info() {
    using M = AnimatorConditionMode;
    static const EnumInfo i = enumInfo<M>("AnimatorConditionMode", {{"if", M::If},
                                                                    {"ifNot", M::IfNot},
                                                                    {"greater", M::Greater},
                                                                    {"less", M::Less},
                                                                    {"equals", M::Equals},
                                                                    {"notEqual", M::NotEqual}});
    return i;
  }
};

struct AnimatorCondition {
  AnimatorConditionMode mode = AnimatorConditionMode::If;
  int parameter = 0;  // index into the parameters
  float threshold = 0;
};

struct AnimatorTransition {
  static constexpr int kAnyState = -1;
  int from = kAnyState;  // a state index, or any state
  int to = 0;
  std::vector<AnimatorCondition> conditions;
  // The normalized time of the source state from which the transition may fire; none:
  // whenever the conditions hold.
  std::optional<float> exitTime;
  // For any-state transitions: whether one may restart the state it leads to.
  bool canTransitionToSelf = true;
};

struct AnimatorStateHookSlot {
  std::unique_ptr<Object> owner;  // the hook's registered instance
  AnimatorStateHook* hook = nullptr;
};

struct AnimatorState {
  std::string name;
  int clip = -1;  // index into the clips, or -1 for none
  float speed = 1;
  std::vector<AnimatorStateHookSlot> hooks;
};

struct AnimatorController {
  std::vector<AnimatorParameter> parameters;
  std::vector<AnimationClip> clips;
  std::vector<AnimatorState> states;
  std::vector<AnimatorTransition> transitions;
  int defaultState = 0;

  int findState(std::string_view name) const;
  int findParameter(std::string_view name) const;
  int findClip(std::string_view name) const;
};

}  // namespace adv
