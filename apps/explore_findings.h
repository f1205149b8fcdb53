#pragma once
// What the bot found, made small and written down: each finding's steps are shortened by
// delta debugging (runs of steps, then single steps, removed while the finding still
// shows, each try a run of its own in a copy of this process), and written with a
// screenshot of the frame where it shows:
//   NN-KIND/steps.json      the shortened steps; `adventure run SCENE --input` replays them
//                           to the finding (their last step is at the frame it shows in)
//   NN-KIND/raw.steps.json  the steps as the bot first took them
//   NN-KIND/screenshot.png  that frame as drawn at its end (for a crash or a hang, the
//                           frame before)
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "apps/explore_replay.h"

namespace adv {

class TypeRegistry;

enum class FindingKind { Crash, Hang, Error, DeadEnd };

std::string_view findingKindName(FindingKind kind);

struct ExploreFinding {
  FindingKind kind = FindingKind::Error;
  std::string what;  // the error line, the crash's signal, the hang, the dead end's cell
  int status = 0;    // a crash's exit status (128 + signal)
  std::string cell;  // a dead end: the cell it is entered at
  std::set<std::string> deadCells;                 // and the cells of its region
  nlohmann::json steps = nlohmann::json::array();  // as found
  int64_t frames = 0;                              // the frames they are run for

  // Filled in by settleFindings.
  std::string folder;  // under the findings folder: "01-error"
  nlohmann::json shortSteps = nlohmann::json::array();
  int64_t frame = -1;    // the frame it shows in (with the shortened steps)
  size_t tries = 0;      // runs the shortening took
  bool replays = false;  // the shortened steps, run once more, still show it
  bool screenshot = false;
};

// Shortens every finding and writes its folder under `folder`, up to `parallel` findings at
// once.
void settleFindings(const ExploreSetup& setup, std::vector<ExploreFinding>& findings,
                    size_t parallel, const std::string& folder, const TypeRegistry& types);

}  // namespace adv
