#include "apps/run_command.h"

#include <filesystem>
#include <fstream>
#include <memory>

#include "apps/input_script.h"
#include "platform/content/json_text.h"
#include "platform/content/scene_dump.h"
#include "platform/content/scene_loader.h"
#include "platform/core/random.h"
#include "platform/device/device_locale.h"
#include "platform/files/data_folder.h"
#include "platform/log/guard.h"
#include "platform/log/log.h"
#include "platform/prefs/player_prefs.h"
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

int runScene(const RunOptions& options, const TypeRegistry& types, std::ostream& out,
             std::ostream& err) {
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
  PlayerPrefsScope prefsInUse(std::move(prefs));
  DeviceLocaleScope localeInUse(options.deviceLocale);

  // Kept absolute, as an installed game's data folder is, so that its file URLs are too.
  if (!options.data.empty()) {
    auto folder = std::filesystem::absolute(options.data, ec).lexically_normal();
    if (!folder.has_filename()) folder = folder.parent_path();  // no trailing separator
    setDataFolder(folder.string());
  } else {
    setDataFolder({});
  }
  engineRandom().seed(options.seed);

  // What components log while the scene loads is held back until the steps are known to be
  // good, so that a refused run prints only its error.
  auto held = std::make_shared<CaptureSink>();
  std::unique_ptr<Scene> scene;
  InputScript script;
  {
    SinkScope holding(held);
    if (!prefsNotice.empty()) engineLog().error(prefsNotice);
    auto loaded = loadSceneFile(options.scene, types);
    if (!loaded) return refuse(loaded.error());
    scene = std::move(*loaded);
    if (!options.input.empty()) {
      auto steps = InputScript::load(options.input, *scene, types);
      if (!steps) return refuse(steps.error());
      script = std::move(*steps);
    }
  }

  int64_t frames = options.frames ? *options.frames : std::max<int64_t>(script.lastFrame() + 1, 1);
  if (size_t late = script.stepsAfter(frames - 1); late > 0)
    err << "adventure: warning: " << late << (late == 1 ? " step comes" : " steps come")
        << " after the last frame (" << frames - 1 << ") and will not run\n";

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

  for (int64_t n = 0; n < frames; ++n) {
    // Components report their own failures; this keeps one that throws from ending the run.
    guardCallback(
        [&] {
          script.applyBeforeFrame(n, *scene, types);
          scene->beginFrame(n, static_cast<double>(n) * options.frameTime, options.frameTime);
          script.applyInFrame(n, *scene, types);
          scene->runFrameBody();
        },
        [&] { return fmt::format("Frame {}", n); });
  }

  if (!options.dump.empty()) {
    std::ofstream dump(options.dump, std::ios::binary | std::ios::trunc);
    dump << writeJson(dumpScene(*scene, types)) << '\n';
    dump.close();
    if (!dump) return refuse("--dump: cannot write " + options.dump);
  }
  scene.reset();  // unloading callbacks still reach the log
  return 0;
}

}  // namespace adv
