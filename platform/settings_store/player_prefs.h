#pragma once
// The player's settings: typed values (int, float, text) by key, kept in SQLite.
//
// A store lives in memory (headless runs and tests start empty and leave nothing behind) or
// in a file. A file store runs in WAL mode and every write is one transaction, so a process
// killed at any moment leaves each key with its old value or its new one and the file
// readable. Keys and values always reach SQLite as bound parameters, through a GuardedSqlite
// connection (platform/sqlite): SQL kept in a file runs nothing, values are capped at 8 MiB,
// and no statement runs unbounded.
//
// A file that is not a settings store (another program's database, not a database at all,
// or one whose schema holds more than the settings table) or that is damaged (also cut short
// by a power cut, or emptied beside a write-ahead log that holds data) is never used and
// never deleted: it is renamed aside (FILE becomes FILE.unreadable, or FILE.unreadable-2 and
// on when that name is taken, together with its -wal and -shm companions) and a new, empty
// store takes its place.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/result.h"

struct sqlite3;

namespace adv {

class GuardedSqlite;
class SqliteStatement;

class PlayerPrefs {
 public:
  // A store in memory.
  static std::unique_ptr<PlayerPrefs> inMemory();
  // Opens (or creates) the store in `path`. An unreadable file is put aside as described
  // above and `notice`, when given, receives one line saying so; the result is then a new
  // store. An error only when no store can be opened at that path at all (a missing folder,
  // no permission, a file that cannot be moved aside).
  static Result<std::unique_ptr<PlayerPrefs>> openFile(const std::string& path,
                                                       std::string* notice = nullptr);
  ~PlayerPrefs();
  PlayerPrefs(const PlayerPrefs&) = delete;
  PlayerPrefs& operator=(const PlayerPrefs&) = delete;

  // "" for a store in memory.
  const std::string& path() const { return path_; }

  bool hasKey(std::string_view key) const;
  // The value under `key` when one of that kind is stored; nothing for a missing key or a
  // value of another kind.
  std::optional<int> getInt(std::string_view key) const;
  std::optional<float> getFloat(std::string_view key) const;
  std::optional<std::string> getString(std::string_view key) const;  // UTF-8
  int getInt(std::string_view key, int fallback) const { return getInt(key).value_or(fallback); }
  float getFloat(std::string_view key, float fallback) const {
    return getFloat(key).value_or(fallback);
  }
  std::string getString(std::string_view key, std::string fallback) const {
    return getString(key).value_or(std::move(fallback));
  }

  // Each write is a transaction of its own; an error (a full disk, a read-only file) leaves
  // the stored value as it was.
  Result<void> setInt(std::string_view key, int value);
  Result<void> setFloat(std::string_view key, float value);
  Result<void> setString(std::string_view key, std::string_view value);
  Result<void> deleteKey(std::string_view key);
  Result<void> deleteAll();
  // Folds the write-ahead log into the main file (a checkpoint). Written values are safe
  // without it; it keeps the log short.
  Result<void> save();

 private:
  PlayerPrefs(std::unique_ptr<GuardedSqlite> connection, std::string path);
  std::unique_ptr<SqliteStatement> lookup(std::string_view key) const;
  Result<void> write(std::string_view key, const std::function<void(SqliteStatement&)>& bindValue);
  Result<void> exec(std::string_view sql);

  std::unique_ptr<GuardedSqlite> connection_;
  sqlite3* db_;
  std::string path_;
};

// The process's settings store (main thread only): in memory until one is installed.
PlayerPrefs& playerPrefs();
// Installs `prefs` as the process's store (nullptr: a new store in memory) and returns the
// one it replaces.
std::unique_ptr<PlayerPrefs> installPlayerPrefs(std::unique_ptr<PlayerPrefs> prefs);

// Installs a store for the scope's lifetime, then puts the previous one back.
class PlayerPrefsScope {
 public:
  explicit PlayerPrefsScope(std::unique_ptr<PlayerPrefs> prefs = nullptr)
      : previous_(installPlayerPrefs(std::move(prefs))) {}
  ~PlayerPrefsScope() { installPlayerPrefs(std::move(previous_)); }
  PlayerPrefsScope(const PlayerPrefsScope&) = delete;
  PlayerPrefsScope& operator=(const PlayerPrefsScope&) = delete;

 private:
  std::unique_ptr<PlayerPrefs> previous_;
};

}  // namespace adv
