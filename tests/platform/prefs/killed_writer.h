#pragma once
// A settings writer killed with SIGKILL at a random moment, and the check of what it left.
//
// The writer process stores `writes` values, in turn under ten keys: write i puts the text
// "value-i" under "key(i mod 10)". After the kill, the store is opened as the game opens it:
// it is damaged if it has to be put aside, and a key holds a foreign value if its value is
// neither absent nor one the writer stored under that key.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <string>
#include <thread>

#include "platform/prefs/player_prefs.h"

namespace adv::testing {

struct KilledWriterOutcome {
  bool damaged = false;
  int foreignValues = 0;
  bool killedBeforeTheEnd = false;
};

inline void writeSettings(const std::string& path, int writes) {
  auto prefs = PlayerPrefs::openFile(path);
  if (!prefs) _exit(3);
  for (int i = 0; i < writes; ++i)
    if (!(*prefs)->setString("key" + std::to_string(i % 10), "value-" + std::to_string(i)))
      _exit(4);
  _exit(0);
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

// Runs one writer on the store in `path` (created first) and kills it after `delay`.
inline KilledWriterOutcome killWriter(const std::string& path, int writes,
                                      std::chrono::microseconds delay) {
  KilledWriterOutcome outcome;
  if (!PlayerPrefs::openFile(path)) return outcome.damaged = true, outcome;
  pid_t child = fork();
  if (child == 0) writeSettings(path, writes);
  std::this_thread::sleep_for(delay);
  kill(child, SIGKILL);
  int status = 0;
  waitpid(child, &status, 0);
  outcome.killedBeforeTheEnd = WIFSIGNALED(status);

  std::string notice;
  auto prefs = PlayerPrefs::openFile(path, &notice);
  outcome.damaged = !prefs || !notice.empty();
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
  auto start = std::chrono::steady_clock::now();
  pid_t child = fork();
  if (child == 0) writeSettings(path, writes);
  int status = 0;
  waitpid(child, &status, 0);
  return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() -
                                                               start);
}

}  // namespace adv::testing
