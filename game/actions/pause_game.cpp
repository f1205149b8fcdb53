/*
 * Hands the paused parameter to the scene's clock when its state is entered, then finishes in the
 * same call.
 */
#include "game/actions/pause_game.h"

#include "platform/fsm/action_builder.h"
#include "platform/scene/scene.h"

namespace adv {

void PauseGame::reflect(TypeBuilder<PauseGame>& type) {
  type.summary("Stops or restarts the game clock (a pause menu).")
      .param("paused", &PauseGame::paused, true);
}

void PauseGame::onEnter() {
  scene().time().setPaused(paused.value());
  finish();
}

}  // namespace adv
