#pragma once
// Scenes for the settings components and actions, loaded with every registered type and run
// at 60 frames per second; each test brings its own settings store (in memory unless given).
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/content/scene_loader.h"
#include "platform/localization/localization.h"
#include "platform/prefs/player_prefs.h"
#include "platform/scene/scene.h"
#include "tests/world/depth/world_scene.h"

namespace adv::testkit {

using testing::allTypes;

struct SettingsScene {
  explicit SettingsScene(const std::string& json) {
    // Named as a file of the demo's folder, so that the demo's pictures can be used.
    auto r = loadSceneText(json, ADVENTURE_SOURCE_DIR "/content/demo/settings.json", allTypes());
    if (!r) ADD_FAILURE() << r.error();
    loaded = r ? std::move(*r) : std::make_unique<Scene>();
  }
  Scene& scene() { return *loaded; }
  SceneObject& object(const std::string& path) { return *scene().findByPath(path); }
  template <class T>
  T& component(const std::string& path) {
    return *object(path).getComponent<T>();
  }
  Localization& localization() { return scene().service<Localization>(); }
  void frames(int n) {
    for (int i = 0; i < n; ++i, ++next) scene().runFrame(next, next / 60.0, 1.0 / 60);
  }

  std::unique_ptr<Scene> loaded;
  int64_t next = 0;
};

}  // namespace adv::testkit
