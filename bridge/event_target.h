#pragma once
// Where a state-machine event goes (EventTarget) and which event it is (NamedEvent): the
// records the pointer proxies hold and send through.
//
// Modes: Owner and GivenObject both deliver through `targetObject` (its state machines, and
// with `includeChildren` those of every descendant); BroadcastAll reaches every state machine
// of the scene; GivenStateMachine reaches `stateMachine` alone. An empty object or state
// machine reaches nobody. Content writes the mode by member name.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/fsm/fsm.h"
#include "platform/reflect/value_codec.h"
#include "platform/scene/object.h"

namespace adv {

class Scene;
class SceneObject;

enum class EventTargetMode : int32_t {
  Owner = 0,
  GivenObject = 1,
  BroadcastAll = 2,
  GivenStateMachine = 3
};

template <>
struct EnumTraits<EventTargetMode> {
  static const EnumInfo& info() {
    static const EnumInfo i = enumInfo<EventTargetMode>(
        "EventTargetMode", {{"Owner", EventTargetMode::Owner},
                            {"GivenObject", EventTargetMode::GivenObject},
                            {"BroadcastAll", EventTargetMode::BroadcastAll},
                            {"GivenStateMachine", EventTargetMode::GivenStateMachine}});
    return i;
  }
};

struct EventTarget {
  static constexpr std::string_view kRecordName = "EventTarget";

  EventTargetMode mode = EventTargetMode::Owner;
  Ref<SceneObject> targetObject;
  bool includeChildren = true;
  Ref<Fsm> stateMachine;

  template <class B>
  static void reflect(B& b) {
    b.field("mode", &EventTarget::mode);
    b.field("targetObject", &EventTarget::targetObject);
    b.role(FieldRole::ActiveTarget);
    b.field("includeChildren", &EventTarget::includeChildren);
    b.field("stateMachine", &EventTarget::stateMachine);
    b.role(FieldRole::ActiveTarget);
  }
};

struct NamedEvent {
  static constexpr std::string_view kRecordName = "NamedEvent";

  NamedEvent() = default;
  explicit NamedEvent(std::string name) : eventName(name), defaultEventName(std::move(name)) {}

  std::string eventName;
  bool allowLocalEvents = false;  // kept with the record; sending does not read it
  std::string defaultEventName;

  // Sends `eventName` to `target`; a broadcast reaches the state machines of `scene`.
  // Without a sender the runtime's default sender stands in. Always returns true.
  bool SendEvent(Fsm* sender, const EventTarget& target, Scene& scene) const;

  template <class B>
  static void reflect(B& b) {
    b.field("eventName", &NamedEvent::eventName);
    b.role(FieldRole::EventName);
    b.field("allowLocalEvents", &NamedEvent::allowLocalEvents);
    b.field("defaultEventName", &NamedEvent::defaultEventName);
  }
};

}  // namespace adv
