#pragma once
// Actions that send events.
#include "platform/fsm/action.h"
#include "platform/reflect/value_codec.h"

namespace adv::actions {

// Where SendEvent delivers: its own state machine (the current state's transitions take the
// event), the state machines on an object, one state machine, or every one of the scene.
enum class SendEventTo { Self, Object, StateMachine, All };

}  // namespace adv::actions

namespace adv {
template <>
struct EnumTraits<actions::SendEventTo> {
  static const EnumInfo& info() {
    using To = actions::SendEventTo;
    static const EnumInfo i = enumInfo<To>("SendEventTo", {{"Self", To::Self},
                                                       {"Object", To::Object},
                                                       {"StateMachine", To::StateMachine},
                                                       {"All", To::All}});
    return i;
  }
};
}  // namespace adv

namespace adv::actions {

// Sends `event` and finishes. For Object: the state machines on `target`, with those of its
// descendants when `includeChildren`. For StateMachine: `target` given as a state machine
// ("/Door#Fsm:State"), or the first state machine named `fsmName` on the target object (the
// first of all when `fsmName` is empty). The sender is the action's own state machine.
class SendEvent : public Action {
  ADV_ACTION(SendEvent, "SendEvent")
 public:
  FsmEvent event;
  SendEventTo to = SendEventTo::Self;
  FsmTarget target;
  FsmBool includeChildren;
  FsmString fsmName;

  static void reflect(TypeBuilder<SendEvent>& type);
  void onEnter() override;
};

// Raises `event` on its own state machine in the next frame's update, then finishes.
class NextFrameEvent : public Action {
  ADV_ACTION(NextFrameEvent, "NextFrameEvent")
 public:
  FsmEvent event;

  static void reflect(TypeBuilder<NextFrameEvent>& type);
  void onEnter() override;
  void onUpdate() override;

 private:
  int64_t enteredFrame_ = 0;
};

}  // namespace adv::actions
