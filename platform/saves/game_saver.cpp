/*
 * Connects a scene to its SavedGames service, which does the saving and loading; the operations
 * here only pass requests on. It also shows or hides one object depending on whether saves exist,
 * by comparing the service's revision with the last one shown on each update.
 */
#include "platform/saves/internal/game_saver.h"

#include "platform/reflect/type_registry.h"
#include "platform/saves/saved_games.h"
#include "platform/scene/scene_object.h"
#include "platform/text/utf.h"

namespace adv {

// The names given here are also the keys under which a snapshot stores field values, so a renamed
// field loses its value from older saves.
void GameSaver::reflect(TypeBuilder<GameSaver>& type) {
  type.summary("Saves the game into a slot, loads one, continues the newest; shows Continue.")
      .field("game", &GameSaver::game)
      .field("version", &GameSaver::version)
      .field("autosave", &GameSaver::autosave)
      .field("showWhenSaved", &GameSaver::showWhenSaved)
      .op("save", &GameSaver::save, {"slot"})
      .op("load", &GameSaver::load, {"slot"})
      .op("continueGame", &GameSaver::continueGame)
      .op("newGame", &GameSaver::newGame)
      .readOnly("hasSaves", &GameSaver::hasSaves);
}

void GameSaver::onCreate() {
  SavedGames& saves = SavedGames::of(scene());
  saves.setGame(u8(game), version);
}

void GameSaver::onStart() {
  showSaved();
}

void GameSaver::onUpdate() {
  if (SavedGames::of(scene()).revision() != shownRevision_) showSaved();
}

void GameSaver::showSaved() {
  SavedGames& saves = SavedGames::of(scene());
  // Noted before the object is switched, so onUpdate stays quiet until the revision moves again.
  shownRevision_ = saves.revision();
  if (SceneObject* o = showWhenSaved.get()) o->setActive(saves.hasSaves());
}

Result<void> GameSaver::save(const std::u16string& slot) {
  return SavedGames::of(scene()).requestSave(u8(slot));
}

Result<void> GameSaver::load(const std::u16string& slot) {
  return SavedGames::of(scene()).requestLoad(u8(slot));
}

void GameSaver::continueGame() {
  (void)SavedGames::of(scene()).requestContinue();
}

// Resets the play time and nothing else; it loads no scene.
void GameSaver::newGame() {
  SavedGames::of(scene()).resetPlayTime();
}

bool GameSaver::hasSaves() const {
  return SavedGames::of(scene()).hasSaves();
}

}  // namespace adv
