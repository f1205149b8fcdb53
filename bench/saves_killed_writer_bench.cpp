// Reliability of the saved-game slots: a process that saves games of the demo's size (a
// state of about 100 KB and a 160 x 90 picture) into slots 1 to 3 in turn is killed with
// SIGKILL at a random moment, 100 times. After each kill the store is opened as the game
// opens it. Counters: damaged stores (put aside, or failing SQLite's integrity check),
// damaged slots (set aside on reading), saves reported done that no longer load (all three
// should be 0), and how many writers the kill caught midway.
#include <benchmark/benchmark.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <map>
#include <random>
#include <string>
#include <thread>

#include "platform/saves/slot_store.h"
#include "tests/temp_dir.h"

namespace adv {
namespace {

constexpr int kWrites = 200;

SlotRecord saveNumber(int i) {
  SlotRecord r;
  r.slot = std::to_string(i % 3 + 1);
  r.game = "demo";
  r.format = 1;
  r.savedAt = "2000-01-01 00:00:00";
  r.scene = "room";
  r.pictureWidth = 160;
  r.pictureHeight = 90;
  r.picture.assign(160 * 90 * 4, static_cast<uint8_t>(i));
  r.state = "{\"save\":" + std::to_string(i) + ",\"pad\":\"" + std::string(100 * 1024, 'x') + "\"}";
  return r;
}

int saveIn(const std::string& state) {
  return std::stoi(state.substr(8, state.find(',') - 8));
}

// Starts a writer that reports each save once its write has returned; returns its pid and
// the reading end of its reports.
std::pair<pid_t, int> startWriter(const std::string& path) {
  int reports[2];
  if (pipe(reports) != 0) return {-1, -1};
  pid_t child = fork();
  if (child == 0) {
    close(reports[0]);
    auto store = SlotStore::openFile(path);
    if (!store) _exit(3);
    int ready = -1;
    if (write(reports[1], &ready, sizeof ready) != sizeof ready) _exit(5);
    for (int i = 0; i < kWrites; ++i) {
      if (!(*store)->write(saveNumber(i))) _exit(4);
      if (write(reports[1], &i, sizeof i) != sizeof i) _exit(5);
    }
    _exit(0);
  }
  close(reports[1]);
  int first = 0;
  if (read(reports[0], &first, sizeof first) != sizeof first) first = 0;
  return {child, reports[0]};
}

bool integrityOk(const std::string& path) {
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

struct Outcome {
  bool damagedStore = false, killedMidway = false;
  int damagedSlots = 0, lostSaves = 0;
};

Outcome killWriter(const std::string& path, std::chrono::microseconds delay) {
  Outcome out;
  (void)SlotStore::openFile(path);
  auto [child, reports] = startWriter(path);
  std::this_thread::sleep_for(delay);
  kill(child, SIGKILL);
  int status = 0;
  waitpid(child, &status, 0);
  out.killedMidway = WIFSIGNALED(status);
  std::map<std::string, int> reported;  // the last save reported done for each slot
  for (int i; read(reports, &i, sizeof i) == sizeof i;) reported[saveNumber(i).slot] = i;
  close(reports);
  std::vector<std::string> notices;
  auto store = SlotStore::openFile(path, &notices);
  out.damagedStore = !store || !notices.empty() || !integrityOk(path);
  if (!store) return out;
  for (auto& [slot, i] : reported) {
    auto r = (*store)->read(slot);
    if (!r) ++out.damagedSlots;
    // The slot holds that save or a later one (written, then killed before it could say so).
    if (!r || !*r || saveIn((**r).state) < i) ++out.lostSaves;
  }
  return out;
}

void BM_SavesKilledWriter(benchmark::State& state) {
  const int trials = 100;
  for (auto _ : state) {
    testing::TempDir dir;
    auto start = std::chrono::steady_clock::now();
    {
      auto [child, reports] = startWriter(dir.file("timing.db"));
      int status = 0;
      waitpid(child, &status, 0);
      close(reports);
    }
    auto whole = std::chrono::duration_cast<std::chrono::microseconds>(
        std::chrono::steady_clock::now() - start);
    std::mt19937 random(2027);
    std::uniform_int_distribution<long> moment(0, whole.count());
    int damagedStores = 0, damagedSlots = 0, lost = 0, midway = 0;
    for (int trial = 0; trial < trials; ++trial) {
      auto o = killWriter(dir.file("saves" + std::to_string(trial) + ".db"),
                          std::chrono::microseconds(moment(random)));
      damagedStores += o.damagedStore;
      damagedSlots += o.damagedSlots;
      lost += o.lostSaves;
      midway += o.killedMidway;
    }
    state.counters["damagedStores"] = damagedStores;
    state.counters["damagedSlots"] = damagedSlots;
    state.counters["reportedSavesLost"] = lost;
    state.counters["killedMidway"] = midway;
    state.counters["writerMicroseconds"] = static_cast<double>(whole.count());
  }
}
BENCHMARK(BM_SavesKilledWriter)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace adv
