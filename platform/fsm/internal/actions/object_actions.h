#pragma once
// ActivateObject: sets the target object's own active flag to `activate` and finishes. With
// `resetOnExit`, leaving the state puts back the flag it had before.
#include "platform/fsm/action.h"
#include "platform/scene/object.h"

namespace adv::actions {

class ActivateObject : public Action {
  ADV_ACTION(ActivateObject, "ActivateObject")
 public:
  FsmTarget target;
  FsmBool activate;
  bool resetOnExit = false;

  static void reflect(TypeBuilder<ActivateObject>& type);
  void onEnter() override;
  void onExit() override;

 private:
  Ref<SceneObject> changed_;
  bool before_ = false;
};

}  // namespace adv::actions
