#pragma once
// The scene's saved games: asks to save into a slot and to load from one, taken at the end
// of a frame; the autosave on entering each room; the play time; and which scene file each
// root object came from. Slots are kept in the process's saves store (slot_store.h).
//
// A save asked for is taken at the end of the first frame (from the frame it was asked in
// on) at which nothing is in flight that a save cannot keep (game_snapshot.h); while it
// waits, one line says why. A load asked for happens at the end of the frame it was asked
// in, after the frame's destructions: the frame after it runs the saved game. Slots are
// "1", "2", "3" and "auto"; the autosave is asked for whenever a scene load completes into
// a scene with a GameSaver whose `autosave` is on (a room; a title screen has it off).
//
// Log lines (one each): "Saved games: slot N saved (scene S)" when a slot is written and
// "Saved games: slot N loaded (scene S)" when the game from it runs; a refusal or a damaged
// slot says what happened and that the other slots are kept.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/saves/game_snapshot.h"
#include "platform/saves/slot_store.h"
#include "platform/scene/scene.h"

namespace adv {

class SavedGames : public SceneService {
 public:
  static constexpr int kPictureWidth = 160;

  explicit SavedGames(Scene& scene);
  static SavedGames& of(Scene& scene) { return scene.service<SavedGames>(); }

  // "1", "2", "3" or "auto"; an error naming the slots for anything else.
  static Result<std::string> slotNamed(std::string_view name);

  // The game the slots belong to (a save of another game is refused) and the version of
  // its content (a save of another version is loaded with warnings for what changed).
  // Without a SavedGames component, the game is named after the scene the run began with.
  const std::string& game() const { return game_; }
  void setGame(std::string game, int contentVersion);
  int contentVersion() const { return contentVersion_; }

  Result<void> requestSave(std::string_view slot);
  Result<void> requestLoad(std::string_view slot);
  // Asks to load the newest slot; false when there is none.
  bool requestContinue();
  // The slots that read whole, newest first (without their states).
  std::vector<SlotRecord> slots();
  bool hasSaves();
  // Grows by one with every slot written and every game loaded, so views know when to show
  // the slots again.
  uint64_t revision() const { return revision_; }

  // Seconds of real time played since the game began (a loaded game goes on from its own).
  double playTime() const { return playTime_; }
  void resetPlayTime() { playTime_ = 0; }

  void afterDestruction() override;

 private:
  void noteRoots();
  std::vector<RootOrigin> roots() const;
  void trySave(const std::string& slot);
  void load(const std::string& slot);
  std::vector<uint8_t> picture(int& width, int& height);

  Scene& scene_;
  std::string game_;
  int contentVersion_ = 0;
  std::vector<std::pair<Ref<SceneObject>, std::string>> origins_;
  uint64_t loadsSeen_ = 0;
  std::vector<std::string> pendingSaves_;
  std::vector<std::string> waitReported_;
  std::optional<std::string> pendingLoad_;
  uint64_t revision_ = 0;
  double playTime_ = 0;
  int64_t lastCountedFrame_ = -1;
};

// What saves are stamped with ("YYYY-MM-DD HH:MM:SS", UTC): the machine's clock unless
// set. Headless runs set a clock of their own, so that their logs and dumps repeat.
std::function<std::string(const Scene&)>& savedAtClock();
// The clock of headless runs: 2000-01-01 00:00:00 plus the run's real time.
std::string runClock(const Scene& scene);

}  // namespace adv
