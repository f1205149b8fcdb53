#pragma once
// The property a saved game must keep: a run that loads it and plays the rest of the steps
// ends as the run that was never interrupted.
//
// For a save asked for at frame F, the uninterrupted run plays every step with
// {"frame": F, "save": 1} added (or only the steps, for a save the content makes from a
// menu or on entering a room); the slot tells the frame S at whose end the save was taken
// (F, or later when something was in flight). The resumed run starts the same scene with
// the store as it was when the save was taken (a run stopped after frame S leaves it), plays
// {"frame": S, "load": 1} and then every step of a frame after S. Compared, byte for byte: the
// dumps after the last frame, and the log after the line "Saved games: slot 1 saved ..." of the
// first run with the log after the line "Saved games: slot 1 loaded ..." of the second.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/saves/slot_store.h"
#include "tests/apps/adventure_outcome.h"
#include "tests/temp_dir.h"

namespace adv::testing {

struct ReplayRun {
  std::string scene, steps;  // files
  int64_t frames = 0;
  std::vector<std::string> extraArgs;
};

// Lines of `log` that start with `marker`.
inline int linesStarting(const std::string& log, const std::string& marker) {
  int n = log.starts_with(marker) ? 1 : 0;
  for (size_t at = log.find("\n" + marker); at != std::string::npos;
       at = log.find("\n" + marker, at + 1))
    ++n;
  return n;
}

// The log after the `nth` line (from 1) that starts with `marker`.
inline std::string logAfter(const std::string& log, const std::string& marker, int nth = 1) {
  size_t at = 0;
  if (!log.starts_with(marker) || nth > 1) {
    at = log.starts_with(marker) ? 0 : std::string::npos;
    int seen = log.starts_with(marker) ? 1 : 0;
    for (size_t f = log.find("\n" + marker); f != std::string::npos && seen < nth;
         f = log.find("\n" + marker, f + 1)) {
      at = f + 1;
      ++seen;
    }
    if (seen < nth || at == std::string::npos) return "<no line " + marker + ">";
  }
  size_t end = log.find('\n', at);
  return end == std::string::npos ? "" : log.substr(end + 1);
}

// Checks the property for the save in `slot`: one asked for by a step at `askFrame`, or, with
// no frame, one the content makes (a pause menu's, the autosave on entering a room): the
// last one, or for a slot the play-through writes again later, the one taken at `takenAt`.
// Returns the frame the save was taken at.
inline int64_t expectResumesAsUninterrupted(const ReplayRun& run, const std::string& slot,
                                            std::optional<int64_t> askFrame,
                                            std::optional<int64_t> takenAt = std::nullopt) {
  TempDir dir;
  nlohmann::json steps = nlohmann::json::parse(readFile(run.steps));
  nlohmann::json first = steps;
  if (askFrame) first.push_back({{"frame", *askFrame}, {"save", slot}});
  std::ofstream(dir.file("first.json")) << first.dump();
  auto common = [&](const std::string& input, const std::string& saves, const std::string& dump,
                    int64_t frames) {
    std::vector<std::string> args = {
        "run", run.scene, "--input", input,      "--saves",
        saves, "--dump",  dump,      "--frames", std::to_string(frames)};
    args.insert(args.end(), run.extraArgs.begin(), run.extraArgs.end());
    return adventure(args);
  };
  auto a =
      common(dir.file("first.json"), dir.file("first.db"), dir.file("first.dump.json"), run.frames);
  EXPECT_EQ(a.code, 0) << a.err;
  // The frame of the save, and the store as the play-through left it then (the other slots
  // are the player's: a menu that loads one reads it as it was at that moment).
  auto frameIn = [&](const std::string& path) -> int64_t {
    auto store = SlotStore::openFile(path);
    if (!store) return -1;
    auto saved = (*store)->read(slot);
    if (!saved || !*saved) return -1;
    return nlohmann::json::parse((*saved)->state).at("frame").get<int64_t>();
  };
  const int64_t savedAt = takenAt ? *takenAt : frameIn(dir.file("first.db"));
  EXPECT_GE(savedAt, 0) << "slot " << slot << ": nothing saved\n" << a.out;
  if (savedAt < 0) return -1;
  auto until = common(dir.file("first.json"), dir.file("until.db"), dir.file("until.dump.json"),
                      savedAt + 1);
  EXPECT_EQ(until.code, 0) << until.err;
  EXPECT_EQ(frameIn(dir.file("until.db")), savedAt) << "slot " << slot;
  std::filesystem::copy_file(dir.file("until.db"), dir.file("second.db"));
  nlohmann::json second = nlohmann::json::array({{{"frame", savedAt}, {"load", slot}}});
  for (auto& s : steps)
    if (s.at("frame").get<int64_t>() > savedAt) second.push_back(s);
  std::ofstream(dir.file("second.json")) << second.dump();
  auto b = common(dir.file("second.json"), dir.file("second.db"), dir.file("second.dump.json"),
                  run.frames);
  EXPECT_EQ(b.code, 0) << b.err;
  std::string where = "slot " + slot + " saved at frame " + std::to_string(savedAt);
  const std::string saved = "Saved games: slot " + slot + " saved";
  EXPECT_EQ(logAfter(b.out, "Saved games: slot " + slot + " loaded"),
            logAfter(a.out, saved, linesStarting(until.out, saved)))
      << where;
  EXPECT_EQ(readFile(dir.file("second.dump.json")), readFile(dir.file("first.dump.json"))) << where;
  return savedAt;
}

}  // namespace adv::testing
