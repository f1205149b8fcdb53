#pragma once
// GameSaver: what a title screen and a pause menu call to save, load and continue.
//   save(slot)        saves the game into "1", "2" or "3" (or "auto") at the end of the
//                     frame, or at the first frame end after it at which nothing is in
//                     flight that a save cannot keep
//   load(slot)        replaces the running game with the slot's at the end of the frame
//   continueGame()    loads the newest slot of this game (nothing when there is none)
//   newGame()         starts the play time again from 0
// `game` names the game (a save of another game is refused; empty: the scene the game
// began with), `version` the version of its content (a save of another version loads
// with a warning for each object, component, state or variable that no longer exists).
// `autosave` saves into "auto" on entering the scene it is in (a room), each time a scene
// load brings it in; a title screen turns it off.
// `showWhenSaved`, when set, is active exactly while the game has a saved game (the title
// screen's Continue button).
#include <string>

#include "platform/core/result.h"
#include "platform/scene/component.h"

namespace adv {

template <class T>
class TypeBuilder;

class GameSaver : public Component {
  ADV_COMPONENT(GameSaver, "GameSaver")
 public:
  std::u16string game;
  int version = 0;
  bool autosave = true;
  Ref<SceneObject> showWhenSaved;

  Result<void> save(const std::u16string& slot);
  Result<void> load(const std::u16string& slot);
  void continueGame();
  void newGame();
  bool hasSaves() const;

  void onCreate() override;
  void onStart() override;
  void onUpdate() override;
  static void reflect(TypeBuilder<GameSaver>& type);

 private:
  void showSaved();
  uint64_t shownRevision_ = ~uint64_t{0};
};

}  // namespace adv
