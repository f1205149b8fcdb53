#pragma once
// SetTimeScale: the game clock's time scale := timeScale (0 stops it; negative or not a
// number is refused with a warning). A pause menu sets 0 on opening and 1 on closing: a
// walk, a typing dialogue, tweens and waits then stand still where they are and go on from
// there, while the interface still takes the pointer. Finishes at once.
#include "platform/fsm/action.h"
#include "platform/fsm/fsm_params.h"

namespace adv {

class SetTimeScale : public Action {
  ADV_ACTION(SetTimeScale)
 public:
  FsmFloat timeScale;

  static void reflect(TypeBuilder<SetTimeScale>& type);
  void onEnter() override;
};

}  // namespace adv
