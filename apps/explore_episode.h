#pragma once
// One return-then-explore of the bot: from a fresh start, the steps of a cell of the
// archive are replayed to reach it, then actions drawn from what each frame offers are
// taken for the setup's episode frames. What it gives, as JSON (docs/explore.md):
//   {"job": N, "from": CELL, "returned": bool, "frames": N, "steps": [...],
//    "path": [{"cell": ID, "steps": K, "frames": F}, ...],
//    "cells": {ID: {"description": ..., "ending": bool, "endingKnown": bool}},
//    "errors": [{"text": LINE, "frame": F, "steps": K}], "coverage": REPORT}
// or {"job": N, "refused": MESSAGE} when the scene cannot run. A path entry says that the
// first K steps, run for F frames, reach the cell; the first entry is the cell returned
// to, each later one the cell after one more action.
#include <atomic>
#include <cstdint>
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "apps/explore_replay.h"
#include "platform/explore/bot_action.h"

namespace adv {

class TypeRegistry;

struct ExploreJob {
  size_t id = 0;
  std::string cell;  // the cell its steps reach
  nlohmann::json steps = nlohmann::json::array();
  int64_t frames = 1;
  uint64_t seed = 0;  // of the actions drawn
};

// The steps (in the steps file's form) that give an action's input from `frame` on.
nlohmann::json actionSteps(const BotAction& action, int64_t frame);

// Runs the job; `journal` gets each step before it is applied (so that a crash or a hang
// leaves the steps that led to it).
nlohmann::json exploreFrom(const ExploreSetup& setup, const ExploreJob& job,
                           const TypeRegistry& types, std::atomic<int64_t>* heartbeat,
                           const std::function<void(const nlohmann::json&)>& journal);

}  // namespace adv
