#pragma once
// `adventure run`: loads a scene, checks the scripted input, runs the frames headless and
// writes the log (and the state dump when asked).
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/core/result.h"

namespace adv {

class TypeRegistry;

// A picture of one frame as drawn at its end, written to a PNG file.
struct Screenshot {
  std::optional<int64_t> frame;  // nothing: the last frame
  std::string file;
};

// Reads "N:FILE.png" or "last:FILE.png".
Result<Screenshot> parseScreenshot(const std::string& text);

struct RunOptions {
  std::string scene;
  std::string input;              // steps file, "" for none
  std::optional<int64_t> frames;  // default: through the last step's frame
  double frameTime = 1.0 / 60.0;
  uint64_t seed = 0;
  std::string dump;  // "" for none
  std::string log;   // "" for `out`
  std::string data;  // read-only data folder, "" for none
  std::vector<Screenshot> screenshots;
  std::string prefs;  // player settings store, "" to keep them in memory
  std::string saves;  // saved-game slots, "" to keep them in memory
  std::string deviceLocale;  // canonical language tag, "" for the machine's locale
  std::string publisher;     // account services' answers script, "" for a healthy device
  std::string coverage;      // state-machine coverage report (JSON), "" for none
  bool strict = false;       // exit 1 when the engine logged a warning or an error
};

class InputScript;
class Scene;

// A run's scene and steps, once both are loaded and checked.
struct LoadedRun {
  Scene& scene;
  InputScript& script;
  InputScript* live = nullptr;  // input taken while running, applied after the script's
  // Owns `scene`: a player that reloads it puts the new scene here (and `scene` then names
  // the old one no longer: it makes a LoadedRun of its own).
  std::unique_ptr<Scene>* owner = nullptr;
};

// Sets up what a run talks to (data folder, player settings, account services, device
// locale, random seed, the system pointer), loads the scene and the steps file, checks the
// output folders, and calls `prepare`, which may refuse the run with a message before
// anything is logged. Then starts the log and calls `play`, whose exit status it returns;
// the scene is unloaded afterwards. A refusal returns 2 with one message on `err`.
int runLoaded(const RunOptions& options, const TypeRegistry& types, std::ostream& out,
              std::ostream& err, const std::function<Result<void>(LoadedRun&)>& prepare,
              const std::function<int(LoadedRun&)>& play);

// Runs frame `n` at n x frameTime of real time: the steps before its clock is set, then
// its input and calls, then its body. A failure inside is logged and goes no further.
void runFrame(LoadedRun& run, int64_t n, double frameTime, const TypeRegistry& types);

// Writes the state dump (JSON) of the scene.
Result<void> writeDump(const std::string& path, const Scene& scene, const TypeRegistry& types);

// Returns the exit status: 0, or 2 with one message on `err` for a bad scene, steps file,
// option or output file; 1 for a step that waited for a condition in vain, or, with
// options.strict, for a run in which the engine logged a warning or an error. The log goes to `out` unless options.log names a file. With a
// coverage report asked for, its summary line goes to `err` after the run.
int runScene(const RunOptions& options, const TypeRegistry& types, std::ostream& out,
             std::ostream& err);

}  // namespace adv
