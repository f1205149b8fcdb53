#pragma once
// Called by animation clip events: sends a named event to one state machine, `fsm`, whatever
// state it is in. sendEvent() sends `FSMEvent`; sendEventString(e) sends `e` and leaves
// `FSMEvent` as it is. Without `fsm` both do nothing.
#include <string>

#include "platform/fsm/fsm.h"
#include "platform/scene/component.h"

namespace adv {

template <class T>
class TypeBuilder;

class AnimationFSMEvent : public Component {
  ADV_COMPONENT(AnimationFSMEvent, "AnimationFSMEvent")
 public:
  Ref<Fsm> fsm;
  std::string FSMEvent;

  void sendEvent();
  void sendEventString(const std::string& event);
  static void reflect(TypeBuilder<AnimationFSMEvent>& type);
};

}  // namespace adv
