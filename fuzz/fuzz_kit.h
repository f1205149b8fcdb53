#pragma once
// What the fuzz targets share: the process-wide services a run installs (as `adventure run`
// does, so that no input sees what an earlier one left behind), and a scene run for a few
// frames with a click in the middle, so that a scene that loads but breaks at run time is
// caught too. An exception that escapes a frame ends the process,
// as a crash would: the frame loop must never see one.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

#include <unistd.h>

#include "apps/gameplay_types.h"
#include "platform/core/random.h"
#include "platform/device/device_locale.h"
#include "platform/files/data_folder.h"
#include "platform/graphics/cursor.h"
#include "platform/input/input.h"
#include "platform/settings_store/player_prefs.h"
#include "platform/publisher_bridge/publisher_bridge.h"
#include "platform/reflect/type_registry.h"
#include "platform/scene/scene.h"
#include "platform/scene_loads/scene_loads.h"
#include "textinput/filter_help.h"

namespace adv::fuzz {

// The demo content, where scenes that the input loads by name are found.
inline std::string contentFolder() {
  return std::string(ADVENTURE_SOURCE_DIR) + "/content/demo";
}

// A demo file's text, read once per process.
inline std::string contentText(std::string_view file) {
  std::ifstream in(contentFolder() + "/" + std::string(file), std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The services of one run: fresh settings in memory, a healthy publisher, a fixed device
// locale and random seed, no data folder, the system cursor and no word list.
class RunScope {
 public:
  RunScope() : locale_("en-US") {
    engineRandom().seed(1);
    setDataFolder({});
    setContentFolder(contentFolder());
    setCursor(nullptr, {}, CursorMode::Auto);
    FilterHelp::setSentiWords(nullptr);
  }
  ~RunScope() {
    setCursor(nullptr, {}, CursorMode::Auto);
    FilterHelp::setSentiWords(nullptr);
  }

 private:
  PublisherBridgeScope services_;
  PlayerPrefsScope prefs_;
  DeviceLocaleScope locale_;
};

// A file or folder of this process under the temporary folder, for targets whose input is
// read from a file; removed when the process ends.
class ScratchPath {
 public:
  explicit ScratchPath(std::string_view name)
      : path_((std::filesystem::temp_directory_path() /
               ("fuzz-" + std::to_string(::getpid()) + "-" + std::string(name)))
                  .string()) {}
  ~ScratchPath() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  const std::string& path() const { return path_; }
  // Writes the bytes as the whole file.
  void write(const uint8_t* data, size_t size) const {
    std::ofstream(path_, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }

 private:
  std::string path_;
};

inline constexpr double kFrameTime = 1.0 / 60;

// Runs frames [first, first + count) of `scene`, pressing the left button in the middle of the
// screen at frame 3 and releasing it at frame 4.
inline void runFrames(Scene& scene, int64_t first, int64_t count) {
  for (int64_t n = first; n < first + count; ++n) {
    scene.beginFrame(n, static_cast<double>(n) * kFrameTime, kFrameTime);
    Input& input = scene.input();
    if (n == 3 || n == 4) {
      input.setMousePosition({800, 450});
      if (n == 3)
        input.pressMouse(0);
      else
        input.releaseMouse(0);
    }
    scene.runFrameBody();
  }
}

}  // namespace adv::fuzz
