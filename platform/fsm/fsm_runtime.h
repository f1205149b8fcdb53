#pragma once
// The process-wide slots of the state-machine runtime (main thread only):
//   eventProperties   the event-properties table, or none
//   eventData         the record that travels with the next event sent
//   lastPointerEvent  the most recent pointer event a pointer proxy handled
//   sceneSender       the scene's sending state machine (registered by a scene-level proxy)
//   defaultSender()   the sender of events sent without one, created on first use
#include <memory>

#include "platform/fsm/fsm_event_data.h"
#include "platform/fsm/fsm_event_properties.h"
#include "platform/scene/object.h"

namespace adv {

class Fsm;
// Defined by the interface module; the runtime only keeps the latest one.
class PointerEventData;

class FsmRuntime {
 public:
  std::shared_ptr<FsmEventProperties> eventProperties;
  std::shared_ptr<const PointerEventData> lastPointerEvent;
  Ref<Fsm> sceneSender;

  // The record sent with the next event. Events already sent keep the record they were
  // sent with: editing copies it first if it is in use.
  const std::shared_ptr<const FsmEventData>& eventData() const { return eventData_; }
  FsmEventData& editEventData();
  // Replaces the record with a new, empty one.
  void clearEventData();

  // A state machine of the runtime's own (on an object outside every game scene) that
  // stands as the sender of events sent without one.
  Fsm& defaultSender();

 private:
  std::shared_ptr<const FsmEventData> eventData_ = std::make_shared<const FsmEventData>();
  std::shared_ptr<FsmEventData> editable_;
};

FsmRuntime& fsmRuntime();

}  // namespace adv
