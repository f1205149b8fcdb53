#pragma once
// One run of the exploring bot, in the process that calls it: the scene loaded fresh as
// `adventure run` loads it, a list of steps replayed, frames run one at a time, and more
// steps added as the run goes on. Every error line of the engine's log is kept with the
// frame it came in.
#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "apps/run_command.h"
#include "platform/core/result.h"
#include "platform/explore/game_cell.h"

namespace adv {

class Scene;
class TypeRegistry;
struct LoadedRun;

// What every run of one exploration shares.
struct ExploreSetup {
  RunOptions run;  // the scene and the content flags; no output files
  std::vector<EndingState> endings;
  int64_t episodeFrames = 400;  // frames each return explores for
  double hangSeconds = 2;       // a frame that takes longer is a hang
};

struct LoggedError {
  std::string text;
  int64_t frame = 0;
};

class ReplaySession {
 public:
  ReplaySession(LoadedRun& run, const ExploreSetup& setup, const TypeRegistry& types,
                std::atomic<int64_t>* heartbeat);

  Scene& scene();
  // The next frame to run.
  int64_t frame() const { return frame_; }
  // Runs the frames up to `end` (not included), or through the frame in which the game
  // asked to quit, as `adventure run` does.
  void runTo(int64_t end);
  bool quit() const;
  // Adds a step (in the steps file's form) at or after the last one's frame.
  Result<void> add(const nlohmann::json& step);
  GameCell cell();

  std::vector<LoggedError> errors;

 private:
  LoadedRun& run_;
  const ExploreSetup& setup_;
  const TypeRegistry& types_;
  std::atomic<int64_t>* heartbeat_;
  int64_t frame_ = 0;
};

// Loads the scene fresh, with `steps` as its script, and calls `body`, which runs the
// frames. Error lines of the log go to the session's `errors` (those of the load at
// frame 0). `heartbeat`, when given, holds the frame being run. A scene or steps that
// cannot be loaded give the refusal's message.
Result<void> replay(const ExploreSetup& setup, const nlohmann::json& steps,
                    const TypeRegistry& types, std::atomic<int64_t>* heartbeat,
                    const std::function<void(ReplaySession&)>& body);

// Watches a frame counter from a thread of its own and calls `onHang` (from that thread)
// once it has stood still for longer than `seconds`; `onHang` ends the process.
class HangWatch {
 public:
  HangWatch(std::atomic<int64_t>& frame, double seconds, std::function<void(int64_t)> onHang);
  ~HangWatch();
  HangWatch(const HangWatch&) = delete;
  HangWatch& operator=(const HangWatch&) = delete;

 private:
  struct Thread;
  Thread* thread_;
};

// The exit status of a run that a hang ended.
inline constexpr int kHangStatus = 99;

}  // namespace adv
