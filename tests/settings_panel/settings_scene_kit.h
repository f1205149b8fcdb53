#pragma once
// Scenes for the settings components and actions, run through testkit::LoadedScene with every
// type; each test brings its own settings store (in memory unless given).
#include <string_view>

#include "platform/localization/localization.h"
#include "platform/settings_store/player_prefs.h"
#include "tests/support/loaded_scene.h"

namespace adv::testkit {

// A loaded scene with its settings' localisation at hand. It is read as a file of the demo's
// folder, so that the demo's pictures can be used.
struct SettingsScene : LoadedScene {
  explicit SettingsScene(std::string_view json)
      : LoadedScene(json, allTypes(), ADVENTURE_SOURCE_DIR "/content/demo/settings.json") {}
  Localization& localization() { return scene->service<Localization>(); }
};

}  // namespace adv::testkit
