#pragma once
// The bot's work in rounds: the jobs of a round are split into runs of consecutive jobs,
// each run done by a worker process of its own (a copy of this process), which writes each
// job's result as a line of a file. A worker that crashes or hangs ends only its own run:
// the job it was on becomes a crash or a hang, with the steps it had taken (the worker
// writes them to a journal before applying each), and the jobs after it go to a new
// worker. The results come back in job order whatever the number of workers, so that
// the same jobs give the same results at any -j.
#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "apps/explore_episode.h"

namespace adv {

class TypeRegistry;

// A job its worker did not come back from.
struct FailedJob {
  size_t job = 0;
  bool hang = false;
  int status = 0;        // the worker's exit status (128 + signal for a crash)
  int64_t frame = -1;    // of the hang; -1 when unknown
  nlohmann::json steps;  // the job's steps and those its worker took before it failed
};

struct RoundResults {
  std::vector<nlohmann::json> results;  // of the jobs that finished, in job order
  std::vector<FailedJob> failed;        // in job order
  std::vector<double> workerSeconds;    // how long each worker ran
};

// Runs the jobs on up to `workers` workers; `folder` holds their result and journal files.
RoundResults runRound(const ExploreSetup& setup, const std::vector<ExploreJob>& jobs,
                      size_t workers, const std::string& folder, const TypeRegistry& types);

}  // namespace adv
