// The player's live reload: a changed file the scene was made from loads the scene again,
// an unchanged one does nothing, and a broken one keeps the running scene and the error.
#include <gtest/gtest.h>

#include <filesystem>

#include "apps/scene_reload.h"
#include "platform/scene_files/scene_loader.h"
#include "platform/files/file_search.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_object.h"
#include "tests/support/loaded_scene.h"
#include "tests/temp_dir.h"

namespace adv::testing {
namespace {

std::string sceneWith(const std::string& name) {
  return R"({"objects": [{"name": ")" + name + R"("}]})";
}

// Writes `text` with a time of change clearly after the one it had, as a later save would.
void save(const TempDir& dir, const std::string& file, const std::string& text) {
  auto before = std::filesystem::last_write_time(dir.file(file));
  dir.write(file, text);
  std::filesystem::last_write_time(dir.file(file), before + std::chrono::seconds(2));
}

// A scene played from room.json (an object named Vase), its reload watching from before
// the first load, as the player's does.
struct Played {
  Played() : path(dir.write("room.json", sceneWith("Vase"))) {
    auto scene = loadSceneFile(path, testkit::allTypes());
    if (scene) running = std::move(*scene);
  }
  TempDir dir;
  std::string path;
  SceneReload reload{[this] { return loadSceneFile(path, testkit::allTypes()); }};
  std::unique_ptr<Scene> running;
};

TEST(SceneReload, ReloadsOnAChangeAndKeepsTheSceneThroughABrokenOne) {
  Played played;
  auto& [dir, path, reload, running] = played;
  ASSERT_NE(running, nullptr);

  EXPECT_EQ(reload.check(running).outcome, ReloadCheck::Outcome::Unchanged);
  ASSERT_EQ(reload.watched().size(), 1u) << "the scene file is watched from its first load";

  save(dir, "room.json", sceneWith("Lamp"));
  ReloadCheck changed = reload.check(running);
  EXPECT_EQ(changed.outcome, ReloadCheck::Outcome::Reloaded);
  EXPECT_EQ(changed.changed, path);
  EXPECT_NE(running->findByPath("/Lamp"), nullptr);
  EXPECT_EQ(reload.check(running).outcome, ReloadCheck::Outcome::Unchanged) << "once per change";

  save(dir, "room.json", R"({"objects": [{"name": "Lamp", "components": [{"type": "Lmp"}]}]})");
  Scene* before = running.get();
  ReloadCheck broken = reload.check(running);
  EXPECT_EQ(broken.outcome, ReloadCheck::Outcome::Failed);
  EXPECT_NE(broken.error.find("Lmp"), std::string::npos) << broken.error;
  EXPECT_EQ(running.get(), before) << "the scene before the broken save runs on";
  EXPECT_EQ(reload.check(running).outcome, ReloadCheck::Outcome::Unchanged)
      << "a broken file is not tried again until it changes";

  save(dir, "room.json", sceneWith("Clock"));
  EXPECT_EQ(reload.check(running).outcome, ReloadCheck::Outcome::Reloaded);
  EXPECT_NE(running->findByPath("/Clock"), nullptr);
}

TEST(SceneReload, WatchesTheFilesTheSceneReads) {
  Played played;
  auto& [dir, path, reload, running] = played;
  reload.takeReads();
  // A file content reads while the scene plays (here a picture searched for by name) is
  // watched from then on.
  std::string picture = dir.write("vase.png", "not a picture");
  FileSearch found = searchFolders("vase.png", {dir.path()});
  ASSERT_EQ(found.found, std::filesystem::path(picture).lexically_normal().string());
  EXPECT_EQ(reload.check(running).outcome, ReloadCheck::Outcome::Unchanged);
  EXPECT_EQ(reload.watched().size(), 2u);
  save(dir, "vase.png", "still not a picture");
  EXPECT_EQ(reload.check(running).outcome, ReloadCheck::Outcome::Reloaded);
}

}  // namespace
}  // namespace adv::testing
