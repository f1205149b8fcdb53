#pragma once
// The saved-game slots of a game, kept in SQLite: one row per slot ("1", "2", "3", and
// "auto", written on entering each room), each with the game it belongs to, the format
// and content version it was written with, a sequence number (the newest slot has the
// highest), when it was saved, the play time, the scene, a small picture of the screen
// and the game's state (JSON, game_snapshot.h), and a checksum over them.
//
// Crash safety, as the settings store: a file store runs in WAL mode and each slot is
// written in one transaction, so a process killed at any moment leaves every slot with
// its old content or its new one; only the save being written can be lost.
//
// Damage: a slot whose checksum or columns do not hold is moved, in one transaction, to
// the `set_aside` table with the reason, and reading it gives an error saying so; the
// other slots stay. A file that is not a saves store (another program's database, a
// schema with anything but the engine's tables, or not a database at all) is never used
// and never deleted: it is renamed aside (FILE.unreadable, -2, ...), and a new store takes
// its place; a store damaged below the rows keeps every slot that still reads whole, in a
// new file, and the old one is renamed aside. Each such event leaves one notice.
//
// Every connection is a GuardedSqlite (platform/sqlite): SQL kept in a file runs nothing,
// values are capped at the largest state and picture, and no statement runs unbounded;
// values reach SQLite only as bound parameters.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/result.h"

struct sqlite3;

namespace adv {

class GuardedSqlite;

struct SlotRecord {
  std::string slot;  // "1", "2", "3" or "auto"
  std::string game;
  int format = 0;
  int contentVersion = 0;
  int64_t sequence = 0;  // given by the store on writing
  std::string savedAt;   // "YYYY-MM-DD HH:MM:SS" (UTC)
  double playTime = 0;   // seconds
  std::string scene;
  int pictureWidth = 0, pictureHeight = 0;
  std::vector<uint8_t> picture;  // RGBA, rows bottom to top
  std::string state;             // empty in listings
};

struct SlotStoreOptions {
  // The most the file may grow to (0: no bound); a write beyond it fails as on a full disk.
  int64_t maxBytes = 0;
};

class SlotStore {
 public:
  static constexpr int kMaxStateBytes = 16 * 1024 * 1024;
  static constexpr int kMaxPictureBytes = 1024 * 1024;

  static std::unique_ptr<SlotStore> inMemory();
  // Opens (or creates) the store in `path`; see above for files that are put aside. An
  // error only when no store can be opened at that path at all.
  static Result<std::unique_ptr<SlotStore>> openFile(const std::string& path,
                                                     std::vector<std::string>* notices = nullptr,
                                                     SlotStoreOptions options = {});
  ~SlotStore();
  SlotStore(const SlotStore&) = delete;
  SlotStore& operator=(const SlotStore&) = delete;

  const std::string& path() const { return path_; }

  // Writes a slot in one transaction (its sequence becomes the highest); on an error (a full
  // disk, a value too long) the slot keeps what it held, and the message says why.
  Result<void> write(SlotRecord record);
  // A slot's record: nothing for an empty slot; an error for a damaged one, which is set
  // aside on the way.
  Result<std::optional<SlotRecord>> read(std::string_view slot);
  // Every slot that reads whole, without its state, newest first. Damaged ones are set
  // aside, each with a line in `problems`.
  std::vector<SlotRecord> list(std::vector<std::string>* problems = nullptr);
  // How many slots were set aside so far (kept in the file).
  int setAsideCount() const;

 private:
  SlotStore(std::unique_ptr<GuardedSqlite> connection, std::string path);
  Result<std::optional<SlotRecord>> readRow(std::string_view slot, bool withState);
  void setAside(std::string_view slot, const std::string& reason);

  std::unique_ptr<GuardedSqlite> connection_;
  sqlite3* db_;
  std::string path_;
};

// The process's saves store (main thread only): in memory until one is installed.
SlotStore& slotStore();
// Installs `store` (nullptr: a new store in memory) and returns the one it replaces.
std::unique_ptr<SlotStore> installSlotStore(std::unique_ptr<SlotStore> store);

class SlotStoreScope {
 public:
  explicit SlotStoreScope(std::unique_ptr<SlotStore> store = nullptr)
      : previous_(installSlotStore(std::move(store))) {}
  ~SlotStoreScope() { installSlotStore(std::move(previous_)); }
  SlotStoreScope(const SlotStoreScope&) = delete;
  SlotStoreScope& operator=(const SlotStoreScope&) = delete;

 private:
  std::unique_ptr<SlotStore> previous_;
};

}  // namespace adv
