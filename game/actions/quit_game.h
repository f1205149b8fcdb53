#pragma once
// QuitGame: ends the game once this frame is over (Scene::requestQuit): the window player
// closes, a scripted run stops there. Finishes at once.
#include "platform/fsm/action.h"

namespace adv {

class QuitGame : public Action {
  ADV_ACTION(QuitGame, "QuitGame")
 public:
  static void reflect(TypeBuilder<QuitGame>& type);
  void onEnter() override;
};

}  // namespace adv
