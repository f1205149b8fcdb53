#pragma once
// The property a saved game must keep: a run that loads it and plays the rest of the steps
// ends as the run that was never interrupted.
//
// For a save asked for at frame F, the uninterrupted run plays every step with
// {"frame": F, "save": 1} added (or only the steps, for a save the content makes from a
// menu or on entering a room); the slot tells the frame S at whose end the save was taken
// (F, or later when something was in flight). The resumed run starts the same scene with a
// copy of the store as the first run left it (the other slots are the player's, as a menu
// that shows them reads them), plays {"frame": S, "load": 1} and then every step of a
// frame after S. Compared, byte for byte: the dumps after the last frame, and the log after
// the line "Saved games: slot 1 saved ..." of the first run with the log after the line
// "Saved games: slot 1 loaded ..." of the second.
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
  std::string scene, steps;     // files
  int64_t frames = 0;
  std::vector<std::string> extraArgs;
};

// The log after the first line that starts with `marker` (empty when there is none).
inline std::string logAfter(const std::string& log, const std::string& marker) {
  size_t at = 0;
  if (!log.starts_with(marker)) {
    at = log.find("\n" + marker);
    if (at == std::string::npos) return "<no line " + marker + ">";
    ++at;
  }
  size_t end = log.find('\n', at);
  return end == std::string::npos ? "" : log.substr(end + 1);
}

// Checks the property for the save in `slot`: one asked for by a step at `askFrame`, or, with
// no frame, the one the content makes (a pause menu's, the autosave on entering a room);
// returns the frame it was taken at.
inline int64_t expectResumesAsUninterrupted(const ReplayRun& run, const std::string& slot,
                                            std::optional<int64_t> askFrame) {
  TempDir dir;
  nlohmann::json steps = nlohmann::json::parse(readFile(run.steps));
  nlohmann::json first = steps;
  if (askFrame) first.push_back({{"frame", *askFrame}, {"save", slot}});
  std::ofstream(dir.file("first.json")) << first.dump();
  auto common = [&](const std::string& input, const std::string& saves, const std::string& dump) {
    std::vector<std::string> args = {"run",     run.scene, "--input", input, "--saves", saves,
                                     "--dump",  dump,      "--frames", std::to_string(run.frames)};
    args.insert(args.end(), run.extraArgs.begin(), run.extraArgs.end());
    return adventure(args);
  };
  auto a = common(dir.file("first.json"), dir.file("first.db"), dir.file("first.dump.json"));
  EXPECT_EQ(a.code, 0) << a.err;
  int64_t savedAt = -1;
  {
    auto store = SlotStore::openFile(dir.file("first.db"));
    EXPECT_TRUE(store);
    if (!store) return -1;
    auto saved = (*store)->read(slot);
    EXPECT_TRUE(saved && *saved) << "slot " << slot << ": nothing saved\n" << a.out;
    if (!saved || !*saved) return -1;
    savedAt = nlohmann::json::parse((*saved)->state).at("frame").get<int64_t>();
  }
  std::filesystem::copy_file(dir.file("first.db"), dir.file("second.db"));
  nlohmann::json second = nlohmann::json::array({{{"frame", savedAt}, {"load", slot}}});
  for (auto& s : steps)
    if (s.at("frame").get<int64_t>() > savedAt) second.push_back(s);
  std::ofstream(dir.file("second.json")) << second.dump();
  auto b = common(dir.file("second.json"), dir.file("second.db"), dir.file("second.dump.json"));
  EXPECT_EQ(b.code, 0) << b.err;
  std::string where = "slot " + slot + " saved at frame " + std::to_string(savedAt);
  EXPECT_EQ(logAfter(b.out, "Saved games: slot " + slot + " loaded"),
            logAfter(a.out, "Saved games: slot " + slot + " saved"))
      << where;
  EXPECT_EQ(readFile(dir.file("second.dump.json")), readFile(dir.file("first.dump.json"))) << where;
  return savedAt;
}

}  // namespace adv::testing
