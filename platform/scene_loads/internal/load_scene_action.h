#pragma once
// LoadScene: asks for `scene` (a name or content-relative path) to replace the running scene
// at the end of the frame (see scene_loads.h); then finishes.
#include "platform/fsm/action.h"

namespace adv::actions {

class LoadScene : public Action {
  ADV_ACTION(LoadScene, "LoadScene")
 public:
  FsmString scene;

  static void reflect(TypeBuilder<LoadScene>& type);
  void onEnter() override;
};

}  // namespace adv::actions
