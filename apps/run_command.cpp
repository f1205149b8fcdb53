#include "apps/run_command.h"

#include <cctype>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>

#include "apps/input_script.h"
#include "apps/scene_environment.h"
#include "platform/scene_files/json_text.h"
#include "platform/scene_files/scene_dump.h"
#include "platform/scene_files/scene_loader.h"
#include "platform/fsm/fsm_coverage.h"
#include "platform/log/guard.h"
#include "platform/graphics/picture_file.h"
#include "platform/log/log.h"
#include "platform/settings_store/player_prefs.h"
#include "platform/publisher_bridge/publisher_bridge.h"
#include "platform/render/frame_renderer.h"
#include "platform/saves/saved_games.h"
#include "platform/scene/scene.h"

namespace adv {
namespace {

// Writes log entries to a C++ stream, one line each, as StreamSink does for C streams.
class OstreamSink : public LogSink {
 public:
  explicit OstreamSink(std::ostream& out) : out_(out) {}
  void write(LogLevel, std::string_view text) override { out_ << text << '\n'; }

 private:
  std::ostream& out_;
};

// Keeps a sink on the engine log for the scope's lifetime.
class SinkScope {
 public:
  explicit SinkScope(std::shared_ptr<LogSink> sink) : sink_(std::move(sink)) {
    engineLog().addSink(sink_);
  }
  ~SinkScope() { engineLog().removeSink(sink_); }
  SinkScope(const SinkScope&) = delete;
  SinkScope& operator=(const SinkScope&) = delete;

 private:
  std::shared_ptr<LogSink> sink_;
};

}  // namespace

Result<Screenshot> parseScreenshot(const std::string& text) {
  size_t colon = text.find(':');
  auto bad = [&] {
    return fail("--screenshot: expected N:FILE.png or last:FILE.png, got " + text);
  };
  if (colon == std::string::npos || colon == 0) return bad();
  Screenshot shot;
  shot.file = text.substr(colon + 1);
  std::string frame = text.substr(0, colon);
  if (frame != "last") {
    int64_t n = 0;
    auto r = std::from_chars(frame.data(), frame.data() + frame.size(), n);
    if (r.ec != std::errc() || r.ptr != frame.data() + frame.size() || n < 0) return bad();
    shot.frame = n;
  }
  std::string ext = std::filesystem::path(shot.file).extension().string();
  for (char& ch : ext) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  if (ext != ".png" || std::filesystem::path(shot.file).filename() == ".png") return bad();
  return shot;
}

int runLoaded(const RunOptions& options, const TypeRegistry& types, std::ostream& out,
              std::ostream& err, const std::function<Result<void>(LoadedRun&)>& prepare,
              const std::function<int(LoadedRun&)>& play) {
  auto refuse = [&](const std::string& message) {
    err << "adventure: " << message << '\n';
    return 2;
  };
  std::error_code ec;
  if (!options.data.empty() && !std::filesystem::is_directory(options.data, ec))
    return refuse("--data: " + options.data + " is not a folder");
  // Output files are written only by a run that goes ahead, so a refused run leaves the
  // files of an earlier one as they were; their folders are checked now.
  auto folderMissing = [&](const std::string& file) {
    auto folder = std::filesystem::path(file).parent_path();
    return !folder.empty() && !std::filesystem::is_directory(folder, ec);
  };
  if (!options.log.empty() && folderMissing(options.log))
    return refuse("--log: the folder of " + options.log + " does not exist");
  if (!options.dump.empty() && folderMissing(options.dump))
    return refuse("--dump: the folder of " + options.dump + " does not exist");
  if (!options.coverage.empty() && folderMissing(options.coverage))
    return refuse("--coverage: the folder of " + options.coverage + " does not exist");
  for (const Screenshot& shot : options.screenshots)
    if (folderMissing(shot.file))
      return refuse("--screenshot: the folder of " + shot.file + " does not exist");

  // The player's settings: a new store in memory unless a file is named. A file that cannot
  // hold a store at all refuses the run; an unreadable one is put aside (the notice goes to
  // the log).
  std::unique_ptr<PlayerPrefs> prefs = PlayerPrefs::inMemory();
  std::string prefsNotice;
  if (!options.prefs.empty()) {
    auto opened = PlayerPrefs::openFile(options.prefs, &prefsNotice);
    if (!opened) return refuse("--prefs: " + opened.error());
    prefs = std::move(*opened);
  }
  // Saved games likewise: in memory for the run unless a file keeps them between runs.
  std::unique_ptr<SlotStore> saves = SlotStore::inMemory();
  std::vector<std::string> savesNotices;
  if (!options.saves.empty()) {
    auto opened = SlotStore::openFile(options.saves, &savesNotices);
    if (!opened) return refuse("--saves: " + opened.error());
    saves = std::move(*opened);
  }
  SlotStoreScope savesInUse(std::move(saves));
  PublisherAnswers answers;
  if (!options.publisher.empty()) {
    auto read = readPublisherAnswers(options.publisher);
    if (!read) return refuse("--publisher: " + read.error());
    answers = std::move(*read);
  }
  // Each run talks to services of its own: nothing registered or answered before carries over.
  // The data folder is kept absolute, as an installed game's is, so that its file URLs are too.
  SceneEnvironmentOptions environment{options.scene, "", options.seed, options.deviceLocale};
  if (!options.data.empty()) {
    auto folder = std::filesystem::absolute(options.data, ec).lexically_normal();
    if (!folder.has_filename()) folder = folder.parent_path();  // no trailing separator
    environment.data = folder.string();
  }
  SceneEnvironment inUse(environment, std::move(answers), std::move(prefs));

  // Counted from the load on, so that state machines of every scene the run loads count.
  FsmCoverage coverage;
  std::optional<FsmCoverageScope> counting;
  if (!options.coverage.empty()) counting.emplace(coverage);

  // What components log while the scene loads is held back until the steps are known to be
  // good, so that a refused run prints only its error.
  auto held = std::make_shared<CaptureSink>();
  std::unique_ptr<Scene> scene;
  InputScript script;
  {
    SinkScope holding(held);
    if (!prefsNotice.empty()) engineLog().error(prefsNotice);
    for (auto& notice : savesNotices) engineLog().error(notice);
    auto loaded = loadSceneFile(options.scene, types);
    if (!loaded) return refuse(loaded.error());
    scene = std::move(*loaded);
    // From the start, so that it knows which scene file each object came from.
    SavedGames::of(*scene);
    if (!options.input.empty()) {
      auto steps = InputScript::load(options.input, *scene, types);
      if (!steps) return refuse(steps.error());
      script = std::move(*steps);
    }
  }

  LoadedRun run{*scene, script};
  run.owner = &scene;
  if (auto ready = prepare(run); !ready) return refuse(ready.error());

  std::shared_ptr<LogSink> sink;
  if (options.log.empty()) {
    sink = std::make_shared<OstreamSink>(out);
  } else {
    auto file = std::make_shared<StreamSink>(options.log);
    if (!file->ok()) return refuse("--log: cannot write " + options.log);
    sink = file;
  }
  SinkScope logging(sink);
  for (auto& e : held->entries) sink->write(e.level, e.text);
  held->entries.clear();

  int status = play(run);
  scene.reset();  // unloading callbacks still reach the log (and the coverage)
  if (counting && status == 0) {
    counting.reset();
    std::ofstream report(options.coverage, std::ios::binary | std::ios::trunc);
    report << writeJson(coverage.report()) << '\n';
    report.close();
    if (!report) return refuse("--coverage: cannot write " + options.coverage);
    err << coverage.summary() << '\n';
  }
  return status;
}

void runFrame(LoadedRun& run, int64_t n, double frameTime, const TypeRegistry& types) {
  // Components report their own failures; this keeps one that throws from ending the run.
  guardCallback(
      [&] {
        run.script.applyBeforeFrame(n, run.scene, types);
        if (run.live) run.live->applyBeforeFrame(n, run.scene, types);
        run.scene.beginFrame(n, static_cast<double>(n) * frameTime, frameTime);
        run.script.applyInFrame(n, run.scene, types);
        if (run.live) run.live->applyInFrame(n, run.scene, types);
        run.scene.runFrameBody();
      },
      [&] { return fmt::format("Frame {}", n); });
}

Result<void> writeDump(const std::string& path, const Scene& scene, const TypeRegistry& types) {
  std::ofstream dump(path, std::ios::binary | std::ios::trunc);
  dump << writeJson(dumpScene(scene, types)) << '\n';
  dump.close();
  if (!dump) return fail("--dump: cannot write " + path);
  return {};
}

int runScene(const RunOptions& options, const TypeRegistry& types, std::ostream& out,
             std::ostream& err) {
  const size_t warningsBefore = engineLog().engineWarnings();
  const size_t errorsBefore = engineLog().engineErrors();
  int64_t frames = 0;
  bool untilDone = false;
  std::multimap<int64_t, std::string> shots;
  std::vector<std::string> lastShots;  // drawn after a run whose length its steps decide
  FrameRenderer* renderer = nullptr;
  auto prepare = [&](LoadedRun& run) -> Result<void> {
    frames = options.frames ? *options.frames : std::max<int64_t>(run.script.lastFrame() + 1, 1);
    // Steps that wait for a condition end the run when the last of them has acted.
    untilDone = !options.frames && run.script.hasWaits();
    if (size_t late = run.script.stepsAfter(frames - 1); late > 0)
      err << "adventure: warning: " << late << (late == 1 ? " step comes" : " steps come")
          << " after the last frame (" << frames - 1 << ") and will not run\n";

    // Which frames to draw, and the files each one goes to.
    for (const Screenshot& shot : options.screenshots) {
      if (untilDone && !shot.frame) {
        lastShots.push_back(shot.file);
        continue;
      }
      int64_t n = shot.frame.value_or(frames - 1);
      if (untilDone) {
        shots.emplace(n, shot.file);
        continue;
      }
      if (n >= frames)
        return fail("--screenshot: frame " + std::to_string(n) + " is after the last frame (" +
                    std::to_string(frames - 1) + ")");
      shots.emplace(n, shot.file);
    }
    // A run that asks for no picture never makes a renderer.
    renderer = shots.empty() && lastShots.empty() ? nullptr : &run.scene.service<FrameRenderer>();
    for (auto& [n, file] : shots) renderer->wantFrame(n);
    return {};
  };
  auto play = [&](LoadedRun& run) {
    auto save = [&](const std::string& file) -> bool {
      const auto& pixels = renderer->pixels();
      if (auto written = savePng(file, renderer->width(), renderer->height(), pixels); !written) {
        err << "adventure: --screenshot: " << written.error() << '\n';
        return false;
      }
      return true;
    };
    auto more = [&](int64_t n) {
      if (!untilDone) return n < frames;
      auto end = run.script.endFrame();
      return n < kMaxFrames && (!end || n <= std::max<int64_t>(*end, 0));
    };
    int64_t n = 0;
    for (; more(n) && !run.script.failure(); ++n) {
      runFrame(run, n, options.frameTime, types);
      for (auto [it, end] = shots.equal_range(n); it != end; ++it)
        if (!save(it->second)) return 2;
      // The game quits at the end of the frame that asked.
      if (run.scene.quitRequested()) {
        ++n;
        break;
      }
    }
    if (!run.script.failure()) run.script.finish(n - 1, run.scene, types);
    for (const std::string& file : lastShots)
      if (!save(file)) return 2;
    if (!options.dump.empty())
      if (auto written = writeDump(options.dump, run.scene, types); !written) {
        err << "adventure: " << written.error() << '\n';
        return 2;
      }
    if (run.script.failure()) {
      err << "adventure: " << *run.script.failure() << '\n';
      return 1;
    }
    return 0;
  };
  // Saves of a headless run are stamped by its own clock, so that runs repeat.
  savedAtClock() = runClock;
  int status = runLoaded(options, types, out, err, prepare, play);
  if (status != 0 || !options.strict) return status;
  // Counted to the end, unloading included.
  const size_t warnings = engineLog().engineWarnings() - warningsBefore;
  const size_t errors = engineLog().engineErrors() - errorsBefore;
  if (warnings + errors == 0) return 0;
  err << "adventure: --strict: the engine logged " << errors << (errors == 1 ? " error" : " errors")
      << " and " << warnings << (warnings == 1 ? " warning" : " warnings") << '\n';
  return 1;
}

}  // namespace adv
