#include "apps/explore_rounds.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>

#include "apps/child_process.h"
#include "platform/scene_files/json_text.h"

namespace adv {
namespace {

using nlohmann::json;

// The worker's side: the jobs one after another, each result a line of `results`, each
// step a line of `journal` before it is applied.
int workOn(const ExploreSetup& setup, const std::vector<ExploreJob>& jobs,
           const TypeRegistry& types, const std::string& resultsPath,
           const std::string& journalPath) {
  std::FILE* results = std::fopen(resultsPath.c_str(), "wb");
  std::FILE* journal = std::fopen(journalPath.c_str(), "wb");
  if (!results || !journal) return 2;
  auto line = [](std::FILE* f, const json& j) {
    std::string text = j.dump() + "\n";
    std::fwrite(text.data(), 1, text.size(), f);
    std::fflush(f);
  };
  std::atomic<int64_t> heartbeat{-1};
  const int journalFd = fileno(journal);
  // The journal is flushed after every line, so the watch's own line follows whole ones.
  HangWatch watch(heartbeat, setup.hangSeconds, [journalFd](int64_t frame) {
    std::string text = json{{"hang", frame}}.dump() + "\n";
    (void)!write(journalFd, text.data(), text.size());
    _exit(kHangStatus);
  });
  for (const ExploreJob& job : jobs) {
    line(journal, {{"job", job.id}});
    json result = exploreFrom(setup, job, types, &heartbeat, [&](const json& step) {
      line(journal, {{"step", step}});
    });
    line(results, result);
  }
  std::fclose(results);
  std::fclose(journal);
  return 0;
}

std::vector<json> readLines(const std::string& path) {
  std::vector<json> out;
  std::ifstream in(path, std::ios::binary);
  std::string text;
  while (std::getline(in, text)) {
    auto j = json::parse(text, nullptr, false);
    if (j.is_discarded()) break;  // a line cut short by the end of its writer
    out.push_back(std::move(j));
  }
  return out;
}

// What the journal says of the job a worker did not finish.
FailedJob failure(const ExploreJob& job, const std::string& journalPath, int status) {
  FailedJob failed;
  failed.job = job.id;
  failed.status = status;
  failed.hang = status == kHangStatus;
  failed.steps = job.steps;
  bool inJob = false;
  for (const json& line : readLines(journalPath)) {
    if (line.contains("job")) inJob = line["job"].get<size_t>() == job.id;
    if (!inJob) continue;
    if (line.contains("step")) failed.steps.push_back(line["step"]);
    if (line.contains("hang")) failed.frame = line["hang"].get<int64_t>();
  }
  return failed;
}

}  // namespace

RoundResults runRound(const ExploreSetup& setup, const std::vector<ExploreJob>& jobs,
                      size_t workers, const std::string& folder, const TypeRegistry& types) {
  RoundResults round;
  std::map<size_t, json> finished;
  std::map<size_t, FailedJob> failed;
  // Runs of consecutive jobs, each still to do from its first job on.
  struct Run {
    size_t begin, end;
  };
  std::vector<Run> todo;
  workers = std::max<size_t>(1, std::min(workers, jobs.size()));
  for (size_t w = 0; w < workers; ++w)
    todo.push_back({jobs.size() * w / workers, jobs.size() * (w + 1) / workers});
  // A worker is given time for its jobs' frames at a slow rate (a thousand frames a
  // second), beyond its own watch of each frame.
  auto timeoutOf = [&](const Run& run) {
    double frames = 0;
    for (size_t j = run.begin; j < run.end; ++j)
      frames += static_cast<double>(jobs[j].frames + setup.episodeFrames);
    return 60 + frames / 1000 + setup.hangSeconds * 4;
  };
  while (!todo.empty()) {
    double timeout = 0;
    for (const Run& run : todo) timeout = std::max(timeout, timeoutOf(run));
    std::vector<std::function<int()>> bodies;
    for (size_t w = 0; w < todo.size(); ++w) {
      std::vector<ExploreJob> part(jobs.begin() + static_cast<std::ptrdiff_t>(todo[w].begin),
                                   jobs.begin() + static_cast<std::ptrdiff_t>(todo[w].end));
      std::string results = folder + "/worker-" + std::to_string(w) + ".results";
      std::string journal = folder + "/worker-" + std::to_string(w) + ".journal";
      bodies.push_back([&setup, &types, part, results, journal] {
        return workOn(setup, part, types, results, journal);
      });
    }
    auto outcomes = runForked(bodies, todo.size(), timeout);
    std::vector<Run> again;
    for (size_t w = 0; w < todo.size(); ++w) {
      std::string results = folder + "/worker-" + std::to_string(w) + ".results";
      std::string journal = folder + "/worker-" + std::to_string(w) + ".journal";
      size_t next = todo[w].begin;
      for (json& r : readLines(results)) {
        const size_t id = r["job"].get<size_t>();
        finished[id] = std::move(r);
        ++next;
      }
      if (outcomes[w]) round.workerSeconds.push_back(outcomes[w]->seconds);
      if (next >= todo[w].end) continue;
      int status = outcomes[w] ? (outcomes[w]->timedOut ? kHangStatus : outcomes[w]->status) : 1;
      failed[next] = failure(jobs[next], journal, status);
      if (next + 1 < todo[w].end) again.push_back({next + 1, todo[w].end});
    }
    todo = std::move(again);
  }
  for (auto& [id, r] : finished) round.results.push_back(std::move(r));
  for (auto& [id, f] : failed) round.failed.push_back(std::move(f));
  return round;
}

}  // namespace adv
