#pragma once
// Scenes for the settings components and actions, run through testkit::LoadedScene with every
// type; each test brings its own settings store (in memory unless given).
#include "platform/localization/localization.h"
#include "platform/prefs/player_prefs.h"
#include "tests/support/loaded_scene.h"

namespace adv::testkit {

// A loaded scene with its settings' localisation at hand.
struct SettingsScene : LoadedScene {
  using LoadedScene::LoadedScene;
  Localization& localization() { return scene->service<Localization>(); }
};

}  // namespace adv::testkit
