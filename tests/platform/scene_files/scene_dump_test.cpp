/*
 * Compares scene dumps with the exact output expected, first the top-level keys of an empty scene,
 * then the whole text of a loaded one. The second test registers types and a section, loads JSON,
 * runs two frames and writes the dump as text, so a change in key order, spacing or number format
 * makes it fail.
 */
#include "platform/scene_files/scene_dump.h"

#include <gtest/gtest.h>

#include "platform/scene_files/json_text.h"
#include "platform/scene_files/scene_loader.h"
#include "platform/debug/timed_log.h"
#include "tests/platform/scene_files/content_probe.h"

namespace adv::testing {
namespace {

// A section may not take a key the dump writes itself (TypeRegistry refuses them by this list).
TEST(SceneDump, ItsOwnKeysAreTheOnesSectionsMayNotTake) {
  TypeRegistry types;
  Scene scene;
  // With an empty registry there are no added sections, so what is left is the dump's own keys,
  // compared in order.
  auto dump = dumpScene(scene, types);
  std::vector<std::string> keys;
  for (auto& [key, value] : dump.items()) keys.push_back(key);
  EXPECT_EQ(keys, std::vector<std::string>(kSceneDumpKeys.begin(), kSceneDumpKeys.end()));
}

TEST(SceneDump, WritesObjectsDepthFirstInDeclarationOrderThenSections) {
  TypeRegistry types;
  types.add<TimedLog>();
  registerProbe(types);
  // The scene text has no "notes" key, yet the dump holds the section: writing it does not depend
  // on having read it.
  types.addSceneSection(
      "notes", [](const nlohmann::json&, ContentContext&) -> Result<void> { return {}; },
      [](const Scene& s, nlohmann::json& out) {
        out = {{"objects", s.objectCount()}};
      });
  auto scene = loadSceneText(R"({"objects": [
    {"name": "Room", "layer": 3, "position": [10, 0, 0], "scale": [2, 2, 2], "children": [
      {"name": "Door", "tag": "up", "active": false, "position": [2, 0.1, 3],
       "rotation": [0, 90, 0], "scale": [1, 2, 1],
       "components": [{"type": "TimedLog", "text": "hi", "delay": 0.1}]}]},
    {"name": "Sky"}]})",
                             "room.json", types);
  ASSERT_TRUE(scene) << scene.error();
  (*scene)->runFrame(0, 0, 0.5);
  (*scene)->runFrame(1, 0.5, 0.5);

  // Door's world position comes from Room's scale and position: 10 + 2 x 2 = 14, 2 x 0.1 = 0.2 and
  // 2 x 3 = 6. Its rotation of 90 reads back as 90.00001, so the text depends on exact float
  // results.
  EXPECT_EQ(writeJson(dumpScene(**scene, types)), R"({
  "scene": "room",
  "frame": 1,
  "time": 0.5,
  "objects": [
    {
      "path": "/Room",
      "active": true,
      "activeInHierarchy": true,
      "tag": "Untagged",
      "layer": 3,
      "position": [10, 0, 0],
      "rotation": [0, 0, 0],
      "scale": [2, 2, 2],
      "worldPosition": [10, 0, 0],
      "components": []
    },
    {
      "path": "/Room/Door",
      "active": false,
      "activeInHierarchy": false,
      "tag": "up",
      "layer": 0,
      "position": [2, 0.1, 3],
      "rotation": [0, 90.00001, 0],
      "scale": [1, 2, 1],
      "worldPosition": [14, 0.2, 6],
      "components": [
        {
          "type": "TimedLog",
          "enabled": true,
          "text": "hi",
          "delay": 0.1
        }
      ]
    },
    {
      "path": "/Sky",
      "active": true,
      "activeInHierarchy": true,
      "tag": "Untagged",
      "layer": 0,
      "position": [0, 0, 0],
      "rotation": [0, 0, 0],
      "scale": [1, 1, 1],
      "worldPosition": [0, 0, 0],
      "components": []
    }
  ],
  "notes": {
    "objects": 3
  },
  "cursor": {
    "texture": null,
    "hotspot": [0, 0],
    "mode": "Auto"
  }
})");
}

}  // namespace
}  // namespace adv::testing
