#pragma once
// PauseGame: stops (paused true) or restarts (false) the game clock (Time::setPaused). A
// pause menu stops it on opening and restarts it on closing: a walk, a dialogue being typed,
// tweens and timed waits stand still where they are and go on from there, while the
// interface still takes the pointer. Takes effect from the next frame; finishes at once.
#include "platform/fsm/action.h"
#include "platform/fsm/fsm_params.h"

namespace adv {

class PauseGame : public Action {
  ADV_ACTION(PauseGame, "PauseGame")
 public:
  FsmBool paused;

  static void reflect(TypeBuilder<PauseGame>& type);
  void onEnter() override;
};

}  // namespace adv
