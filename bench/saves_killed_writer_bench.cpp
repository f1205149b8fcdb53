// Reliability of the saved-game slots: a process that saves games of the demo's size (a
// state of about 100 KB and a 160 x 90 picture) into slots 1 to 3 in turn is killed with
// SIGKILL at a random moment, 100 times. After each kill the store is opened as the game
// opens it. Counters: damaged stores (put aside, or failing SQLite's integrity check),
// damaged slots (set aside on reading), saves reported done that no longer load (all three
// should be 0), and how many writers the kill caught midway.
#include <map>
#include <string>

#include "bench/killed_writer_trials.h"
#include "platform/saves/slot_store.h"
#include "tests/platform/sqlite/writer_process.h"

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

testing::WriterRun savesWriter(const std::string& path) {
  return [path](testing::WriterReports& reports) {
    auto store = SlotStore::openFile(path);
    if (!store) return 3;
    reports.ready();
    for (int i = 0; i < kWrites; ++i) {
      if (!(*store)->write(saveNumber(i))) return 4;
      reports.report(i);
    }
    return 0;
  };
}

bench::TrialCounters killWriter(const std::string& path, std::chrono::microseconds delay) {
  bench::TrialCounters out{
      {"damagedStores", 0}, {"damagedSlots", 0}, {"reportedSavesLost", 0}, {"killedMidway", 0}};
  (void)SlotStore::openFile(path);
  testing::WriterProcess writer = testing::startWriter(savesWriter(path));
  if (writer.pid < 0) return out["damagedStores"] = 1, out;
  auto killed = testing::killAfter(writer, delay);
  out["killedMidway"] = killed.killedMidway;
  std::map<std::string, int> reported;  // the last save reported done for each slot
  for (int i : killed.reports) reported[saveNumber(i).slot] = i;
  std::vector<std::string> notices;
  auto store = SlotStore::openFile(path, &notices);
  out["damagedStores"] = !store || !notices.empty() || !testing::passesIntegrityCheck(path);
  if (!store) return out;
  for (auto& [slot, i] : reported) {
    auto r = (*store)->read(slot);
    if (!r) ++out["damagedSlots"];
    // The slot holds that save or a later one (written, then killed before it could say so).
    if (!r || !*r || saveIn((**r).state) < i) ++out["reportedSavesLost"];
  }
  return out;
}

void BM_SavesKilledWriter(benchmark::State& state) {
  bench::runKilledWriterTrials(
      state, 2027, 100,
      [](const std::string& path) {
        (void)SlotStore::openFile(path);
        return testing::timeWriter(savesWriter(path));
      },
      killWriter);
}
BENCHMARK(BM_SavesKilledWriter)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace adv
