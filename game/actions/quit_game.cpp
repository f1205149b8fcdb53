/*
 * Asks the scene to quit on entry, then finishes without waiting for the quit to happen.
 */
#include "game/actions/quit_game.h"

#include "platform/fsm/action_builder.h"
#include "platform/scene/scene.h"

namespace adv {

void QuitGame::reflect(TypeBuilder<QuitGame>& type) {
  type.summary("Ends the game at the end of this frame.");
}

void QuitGame::onEnter() {
  scene().requestQuit();
  finish();
}

}  // namespace adv
