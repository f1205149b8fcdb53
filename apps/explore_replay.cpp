/*
 * Plays one run of the game inside the calling process and collects the error lines logged
 * meanwhile. replay() goes through runLoaded with two callbacks: the first parses the steps and
 * attaches them to the run, the second builds a ReplaySession and hands it to the caller's body,
 * which advances frames with runTo and may append steps between calls. One log sink spans both
 * phases. HangWatch runs beside this and polls a frame counter such as the heartbeat runTo stores.
 */
#include "apps/explore_replay.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <sstream>
#include <thread>

#include "apps/input_script.h"
#include "platform/log/log.h"
#include "platform/scene/scene.h"

namespace adv {
namespace {

// Keeps the error lines of the log, with the frame they came in.
class ErrorSink : public LogSink {
 public:
  void write(LogLevel level, std::string_view text) override {
    if (level != LogLevel::Error) return;
    if (session)
      session->errors.push_back({std::string(text), session->frame()});
    else
      early.push_back(std::string(text));
  }
  ReplaySession* session = nullptr;
  std::vector<std::string> early;  // before the session began: the load's
};

// Discards what is written to it.
class NullBuffer : public std::streambuf {
 protected:
  int overflow(int c) override { return c; }
};

}  // namespace

ReplaySession::ReplaySession(LoadedRun& run, const ExploreSetup& setup, const TypeRegistry& types,
                             std::atomic<int64_t>* heartbeat)
    : run_(run), setup_(setup), types_(types), heartbeat_(heartbeat) {}

Scene& ReplaySession::scene() {
  return run_.scene;
}

void ReplaySession::runTo(int64_t end) {
  // The quit test comes before each frame, so the frame that asks to quit is completed and none
  // follows it. With frame_ at 3 and `end` at 5, frames 3 and 4 run and frame_ is left at 5.
  for (; frame_ < end && !quit(); ++frame_) {
    // Stored before the frame runs, so a frame that never returns leaves its own number for the
    // watch to report.
    if (heartbeat_) heartbeat_->store(frame_, std::memory_order_relaxed);
    runFrame(run_, frame_, setup_.run.frameTime, types_);
  }
}

bool ReplaySession::quit() const {
  return run_.scene.quitRequested();
}

Result<void> ReplaySession::add(const nlohmann::json& step) {
  return run_.live->append(step, run_.scene, types_);
}

GameCell ReplaySession::cell() {
  return readGameCell(run_.scene, setup_.endings);
}

Result<void> replay(const ExploreSetup& setup, const nlohmann::json& steps,
                    const TypeRegistry& types, std::atomic<int64_t>* heartbeat,
                    const std::function<void(ReplaySession&)>& body) {
  RunOptions options = setup.run;
  options.input.clear();
  options.dump.clear();
  options.log.clear();
  options.coverage.clear();
  options.screenshots.clear();
  NullBuffer nothing;
  std::ostream out(&nothing);
  std::ostringstream err;
  auto sink = std::make_shared<ErrorSink>();
  engineLog().addSink(sink);
  InputScript live;
  const std::string text = steps.dump();
  int status = runLoaded(
      options, types, out, err,
      [&](LoadedRun& run) -> Result<void> {
        auto script = InputScript::read(text, "steps", run.scene, types);
        if (!script) return fail(script.error());
        run.script = std::move(*script);
        run.live = &live;
        return {};
      },
      [&](LoadedRun& run) {
        ReplaySession session(run, setup, types, heartbeat);
        // Errors of the load go in first, before the sink is pointed at the session, so `errors`
        // stays in the order they were logged.
        for (auto& line : sink->early) session.errors.push_back({line, 0});
        sink->session = &session;
        body(session);
        // The session is local to this callback while the sink stays registered until runLoaded
        // has returned, so the pointer must be dropped here.
        sink->session = nullptr;
        return 0;
      });
  engineLog().removeSink(sink);
  if (status != 0) {
    std::string message = err.str();
    while (!message.empty() && message.back() == '\n') message.pop_back();
    const std::string prefix = "adventure: ";
    if (message.rfind(prefix, 0) == 0) message.erase(0, prefix.size());
    return fail(message.empty() ? "the run could not start" : message);
  }
  return {};
}

struct HangWatch::Thread {
  std::mutex mutex;
  std::condition_variable wake;
  bool stop = false;
  std::thread thread;
};

HangWatch::HangWatch(std::atomic<int64_t>& frame, double seconds,
                     std::function<void(int64_t)> onHang)
    : thread_(new Thread) {
  thread_->thread = std::thread([this, &frame, seconds, onHang = std::move(onHang)] {
    using Clock = std::chrono::steady_clock;
    int64_t last = frame.load(std::memory_order_relaxed);
    auto since = Clock::now();
    std::unique_lock lock(thread_->mutex);
    // Each wait gives up the mutex for about 10 ms and ends the loop only once `stop` is set, so a
    // hang is noticed up to one poll late.
    while (!thread_->wake.wait_for(lock, std::chrono::milliseconds(10),
                                   [this] { return thread_->stop; })) {
      int64_t now = frame.load(std::memory_order_relaxed);
      if (now != last) {
        last = now;
        since = Clock::now();
      } else if (std::chrono::duration<double>(Clock::now() - since).count() > seconds) {
        onHang(now);
        return;
      }
    }
  });
}

HangWatch::~HangWatch() {
  {
    // Setting `stop` under the mutex keeps the wake-up from falling between the thread's check and
    // its sleep. The join must come before the delete, as the thread reads *thread_ until it ends.
    std::lock_guard lock(thread_->mutex);
    thread_->stop = true;
  }
  thread_->wake.notify_one();
  thread_->thread.join();
  delete thread_;
}

}  // namespace adv
