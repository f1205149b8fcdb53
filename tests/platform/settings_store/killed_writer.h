#pragma once
// A settings writer killed with SIGKILL at a random moment, and the check of what it left.
//
// The writer process stores `writes` values, in turn under ten keys: write i puts the text
// "value-i" under "key(i mod 10)". After the kill, the store is opened as the game opens it:
// it is damaged if it has to be put aside or SQLite's full integrity check finds a fault, and
// a key holds a foreign value if its value is
// neither absent nor one the writer stored under that key.
#include <chrono>
#include <string>

#include "platform/settings_store/player_prefs.h"
#include "tests/platform/sqlite/writer_process.h"

namespace adv::testing {

struct KilledWriterOutcome {
  bool damaged = false;
  int foreignValues = 0;
  bool killedBeforeTheEnd = false;
};

inline WriterRun prefsWriter(const std::string& path, int writes) {
  return [path, writes](WriterReports& reports) {
    auto prefs = PlayerPrefs::openFile(path);
    if (!prefs) return 3;
    reports.ready();
    for (int i = 0; i < writes; ++i)
      if (!(*prefs)->setString("key" + std::to_string(i % 10), "value-" + std::to_string(i)))
        return 4;
    return 0;
  };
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
  WriterProcess writer = startWriter(prefsWriter(path, writes));
  if (writer.pid < 0) return outcome.damaged = true, outcome;
  outcome.killedBeforeTheEnd = killAfter(writer, delay).killedMidway;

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
inline std::chrono::microseconds timePrefsWriter(const std::string& path, int writes) {
  (void)PlayerPrefs::openFile(path);
  return timeWriter(prefsWriter(path, writes));
}

}  // namespace adv::testing
