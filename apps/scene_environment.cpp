#include "apps/scene_environment.h"

#include <filesystem>

#include "platform/core/random.h"
#include "platform/files/data_folder.h"
#include "platform/graphics/cursor.h"
#include "platform/scene_loads/scene_loads.h"

namespace adv {

SceneEnvironment::SceneEnvironment(const SceneEnvironmentOptions& options, PublisherAnswers answers,
                                   std::unique_ptr<PlayerPrefs> prefs)
    : services_(std::move(answers)), prefs_(std::move(prefs)), locale_(options.deviceLocale) {
  setDataFolder(options.data);
  engineRandom().seed(options.seed);
  // Scenes that a run loads are named relative to the folder of the one it starts with.
  setContentFolder(std::filesystem::path(options.scene).parent_path().string());
  setCursor(nullptr, {}, CursorMode::Auto);
}

SceneEnvironment::~SceneEnvironment() {
  setCursor(nullptr, {}, CursorMode::Auto);
}

}  // namespace adv
