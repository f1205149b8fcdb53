#include "platform/fsm/fsm_runtime.h"

#include "platform/fsm/fsm.h"
#include "platform/scene/scene.h"

namespace adv {

FsmRuntime& fsmRuntime() {
  static FsmRuntime runtime;
  return runtime;
}

FsmEventData& FsmRuntime::editEventData() {
  // Ours alone when only eventData_ and editable_ hold it; otherwise events that were sent
  // with it still do, and they keep the old record.
  if (!editable_ || editable_.use_count() > 2) {
    editable_ = std::make_shared<FsmEventData>(*eventData_);
    eventData_ = editable_;
  }
  return *editable_;
}

void FsmRuntime::clearEventData() {
  editable_.reset();
  eventData_ = std::make_shared<const FsmEventData>();
}

Fsm& FsmRuntime::defaultSender() {
  // Lives for the whole process, in a scene of its own that is never run, so it appears in
  // no game scene, dump or broadcast.
  static Fsm* sender = [] {
    auto* scene = new Scene();
    SceneObject* o = scene->createObject("Default Event Sender");
    Fsm* fsm = o->addComponent<Fsm>();
    fsm->setName("Default Event Sender");
    return fsm;
  }();
  return *sender;
}

}  // namespace adv
