#pragma once
// A settings writer killed with SIGKILL at a random moment, and the check of what it left.
//
// The writer process stores `writes` values, in turn under ten keys: write i puts the text
// "value-i" under "key(i mod 10)". After the kill, the store is opened as the game opens it:
// it is damaged if it has to be put aside or SQLite's full integrity check finds a fault, and
// a key holds a foreign value if its value is
// neither absent nor one the writer stored under that key.
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <string>
#include <thread>

#include "platform/settings_store/player_prefs.h"

namespace adv::testing {

struct KilledWriterOutcome {
  bool damaged = false;
  int foreignValues = 0;
  bool killedBeforeTheEnd = false;
};

// Starts a writer process and returns once it has opened the store and is about to write.
inline pid_t startWriter(const std::string& path, int writes) {
  int ready[2];
  if (pipe(ready) != 0) return -1;
  pid_t child = fork();
  if (child == 0) {
    close(ready[0]);
    auto prefs = PlayerPrefs::openFile(path);
    if (!prefs) _exit(3);
    if (write(ready[1], "w", 1) != 1) _exit(5);
    for (int i = 0; i < writes; ++i)
      if (!(*prefs)->setString("key" + std::to_string(i % 10), "value-" + std::to_string(i)))
        _exit(4);
    _exit(0);
  }
  close(ready[1]);
  char c = 0;
  if (read(ready[0], &c, 1) != 1) c = 0;
  close(ready[0]);
  return child;
}

inline bool passesIntegrityCheck(const std::string& path) {
  sqlite3* db = nullptr;
  bool ok = false;
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &stmt, nullptr) == SQLITE_OK &&
        sqlite3_step(stmt) == SQLITE_ROW)
      ok = std::string(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0))) == "ok";
    sqlite3_finalize(stmt);
  }
  sqlite3_close(db);
  return ok;
}

inline bool writtenUnder(int key, const std::string& value, int writes) {
  if (value.rfind("value-", 0) != 0) return false;
  try {
    size_t used = 0;
    int i = std::stoi(value.substr(6), &used);
    return used == value.size() - 6 && i >= 0 && i < writes && i % 10 == key &&
           value == "value-" + std::to_string(i);
  } catch (...) {
    return false;
  }
}

// Runs one writer on the store in `path` (created first) and kills it `delay` after its
// first write began.
inline KilledWriterOutcome killWriter(const std::string& path, int writes,
                                      std::chrono::microseconds delay) {
  KilledWriterOutcome outcome;
  if (!PlayerPrefs::openFile(path)) return outcome.damaged = true, outcome;
  pid_t child = startWriter(path, writes);
  if (child < 0) return outcome.damaged = true, outcome;
  std::this_thread::sleep_for(delay);
  kill(child, SIGKILL);
  int status = 0;
  waitpid(child, &status, 0);
  outcome.killedBeforeTheEnd = WIFSIGNALED(status);

  std::string notice;
  auto prefs = PlayerPrefs::openFile(path, &notice);
  outcome.damaged = !prefs || !notice.empty() || !passesIntegrityCheck(path);
  if (!prefs) return outcome;
  for (int key = 0; key < 10; ++key) {
    std::string name = "key" + std::to_string(key);
    if (!(*prefs)->hasKey(name)) continue;
    auto value = (*prefs)->getString(name);
    if (!value || !writtenUnder(key, *value, writes)) ++outcome.foreignValues;
  }
  return outcome;
}

// How long a writer takes for all its writes, uninterrupted.
inline std::chrono::microseconds timeWriter(const std::string& path, int writes) {
  (void)PlayerPrefs::openFile(path);
  pid_t child = startWriter(path, writes);
  auto start = std::chrono::steady_clock::now();
  int status = 0;
  waitpid(child, &status, 0);
  return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() -
                                                               start);
}

}  // namespace adv::testing
