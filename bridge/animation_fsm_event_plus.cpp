/*
 * Passes an animation clip event on to the running state machines of one object. It first collects
 * references to them, then sends the event to each in turn.
 */
#include "bridge/animation_fsm_event_plus.h"

#include <vector>

#include "platform/fsm/fsm.h"
#include "platform/fsm/fsm_events.h"
#include "platform/reflect/type_registry.h"

namespace adv {

void AnimationFSMEventPlus::reflect(TypeBuilder<AnimationFSMEventPlus>& type) {
  type.summary("Clip events send a named event to the running state machines of an object.")
      .field("sceneObjectFSM", &AnimationFSMEventPlus::sceneObjectFSM)
      .role(FieldRole::ActiveTarget)
      .field("FSMEvent", &AnimationFSMEventPlus::FSMEvent)
      .role(FieldRole::EventName)
      .op("sendEventString", &AnimationFSMEventPlus::sendEventString,
          {{"event", FieldRole::EventName}});
}

void AnimationFSMEventPlus::sendEventString(const std::string& event) {
  SceneObject* object = sceneObjectFSM.get();
  if (!object) return;
  // Gathered first: a receiver's actions may add or remove state machines while this runs.
  std::vector<Ref<Fsm>> targets;
  for (Fsm* f : fsmsOf(*object, false)) targets.emplace_back(f);
  // Both tests are made just before each send, so a machine that an earlier receiver has removed
  // or stopped is skipped.
  for (auto& t : targets)
    if (Fsm* f = t.get(); f && f->active()) f->sendEvent(event);
}

}  // namespace adv
