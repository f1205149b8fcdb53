/*
 * Each record pairs members, whose initial values are the defaults, with a reflect function that
 * names the key for each member to a builder. The records nest as the file does, from the
 * controller down to events and conditions. Names stay plain text here, and rules that span
 * several values, such as an event lying within its clip, are left to the reader. A new key needs
 * both a member and a line in reflect, and the reader must then copy it into the graph.
 */
#pragma once
// The content form of an animator's graph, as records: the scene file's "controller" object
// is read into these (keys, kinds and defaults checked by their declarations), then
// readAnimatorController (animator_controller_json.h) resolves their names into the graph.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/animator/animator_controller.h"
#include "platform/reflect/value_codec.h"

namespace adv {

// {"float": 0}, {"int": 2}, {"bool": false} or {"trigger": false}: one kind, its initial value.
struct AnimatorParameterForm {
  static constexpr std::string_view kRecordName = "AnimatorParameter";
  // Optional, so that a kind written with 0 or false differs from one not written. The reader
  // requires exactly one of the four.
  std::optional<float> floatValue;
  std::optional<int> intValue;
  std::optional<bool> boolValue;
  std::optional<bool> triggerValue;

  template <class B>
  static void reflect(B& b) {
    using P = AnimatorParameterType;
    // The keys come from the enum's own names, so content spells a kind the same way everywhere.
    // The dereference relies on EnumTraits listing each kind used here.
    auto kind = [](P p) { return *EnumTraits<P>::info().nameOf(static_cast<int>(p)); };
    b.field(kind(P::Float), &AnimatorParameterForm::floatValue)
        .field(kind(P::Int), &AnimatorParameterForm::intValue)
        .field(kind(P::Bool), &AnimatorParameterForm::boolValue)
        .field(kind(P::Trigger), &AnimatorParameterForm::triggerValue);
  }
};

// The three arguments may be given together; the reader copies them all, and those left out stay
// empty or 0.
struct AnimationEventForm {
  static constexpr std::string_view kRecordName = "AnimationEvent";
  float time = 0;
  std::string function;
  std::u16string string;
  float floatArgument = 0;
  int intArgument = 0;

  template <class B>
  static void reflect(B& b) {
    // required() applies to the field named just before it, so here to "time" and then to
    // "function".
    b.field("time", &AnimationEventForm::time)
        .required()
        .field("function", &AnimationEventForm::function)
        .required()
        .field("string", &AnimationEventForm::string)
        .field("float", &AnimationEventForm::floatArgument)
        .field("int", &AnimationEventForm::intArgument);
  }
};

// Has no name of its own: the clip's name is its key in the controller's "clips".
struct AnimationClipForm {
  static constexpr std::string_view kRecordName = "AnimationClip";
  float length = 1;
  bool loop = false;
  std::vector<AnimationEventForm> events;

  template <class B>
  static void reflect(B& b) {
    b.field("length", &AnimationClipForm::length)
        .required()
        .field("loop", &AnimationClipForm::loop)
        .field("events", &AnimationClipForm::events);
  }
};

struct AnimatorStateForm {
  static constexpr std::string_view kRecordName = "AnimatorState";
  std::string name;
  std::optional<std::string> clip;
  float speed = 1;
  // Registered hook types with their fields, read from their JSON as components are.
  std::vector<Value> hooks;

  template <class B>
  static void reflect(B& b) {
    // "hooks" is declared so that the key is accepted, but the reader builds the hooks from the
    // state's JSON, not from this member.
    b.field("name", &AnimatorStateForm::name)
        .required()
        .field("clip", &AnimatorStateForm::clip)
        .field("speed", &AnimatorStateForm::speed)
        .field("hooks", &AnimatorStateForm::hooks);
  }
};

struct AnimatorConditionForm {
  static constexpr std::string_view kRecordName = "AnimatorCondition";
  std::string parameter;
  AnimatorConditionMode mode = AnimatorConditionMode::If;
  // A "greater" condition written without a threshold compares with 0.
  float threshold = 0;

  template <class B>
  static void reflect(B& b) {
    b.field("parameter", &AnimatorConditionForm::parameter)
        .required()
        .field("mode", &AnimatorConditionForm::mode)
        .required()
        .field("threshold", &AnimatorConditionForm::threshold);
  }
};

struct AnimatorTransitionForm {
  static constexpr std::string_view kRecordName = "AnimatorTransition";
  std::string from;  // a state or "any state"
  std::string to;
  std::vector<AnimatorConditionForm> conditions;
  // 0 is not the same as none: a transition without conditions is accepted with an exit time of 0
  // and refused without one.
  std::optional<float> exitTime;
  float duration = 0;  // accepted and ignored: transitions are instant
  bool canTransitionToSelf = true;

  template <class B>
  static void reflect(B& b) {
    // "duration" stays listed so that content carrying it still reads; the reader does not copy
    // it.
    b.field("from", &AnimatorTransitionForm::from)
        .required()
        .field("to", &AnimatorTransitionForm::to)
        .required()
        .field("conditions", &AnimatorTransitionForm::conditions)
        .field("exitTime", &AnimatorTransitionForm::exitTime)
        .field("duration", &AnimatorTransitionForm::duration)
        .field("canTransitionToSelf", &AnimatorTransitionForm::canTransitionToSelf);
  }
};

struct AnimatorControllerForm {
  static constexpr std::string_view kRecordName = "AnimatorController";
  // Maps for what is found by name, vectors for states and transitions, whose order matters.
  std::map<std::string, AnimatorParameterForm> parameters;
  std::map<std::string, AnimationClipForm> clips;
  std::vector<AnimatorStateForm> states;
  std::optional<std::string> defaultState;  // the first state when not given
  std::vector<AnimatorTransitionForm> transitions;

  template <class B>
  static void reflect(B& b) {
    // No key is required, so {} reads as a graph without states.
    b.field("parameters", &AnimatorControllerForm::parameters)
        .field("clips", &AnimatorControllerForm::clips)
        .field("states", &AnimatorControllerForm::states)
        .field("defaultState", &AnimatorControllerForm::defaultState)
        .field("transitions", &AnimatorControllerForm::transitions);
  }
};

}  // namespace adv
