#pragma once
// Scenes for the world components, run through testkit::LoadedScene with every type: a
// 20 x 20 walkable ground (navigation mesh and collider on layer 8) seen straight down by an
// orthographic main camera, so that the world point (x, z) lies under the screen pixel
// (centre x + 45 x, centre y + 45 z) at a screen height of 900.
#include <string>

#include "tests/support/loaded_scene.h"

namespace adv::testkit {

// The ground, the camera and `objects` (more objects as JSON, comma-separated).
inline std::string groundScene(const std::string& objects, int width = 1600, int height = 900) {
  return R"({"screen": {"width": )" + std::to_string(width) + R"(, "height": )" +
         std::to_string(height) + R"(},
    "layers": {"Ground": 8},
    "audioClips": {"step": {"length": 0.4}},
    "navigation": {"box": [-10, -10, 10, 10], "agentRadius": 0.25, "cellSize": 0.05},
    "objects": [
      {"name": "Ground", "layer": "Ground", "position": [0, -0.1, 0],
       "components": [{"type": "BoxCollider", "size": [20, 0.2, 20]},
                      {"type": "MeshRenderer"}]},
      {"name": "Camera", "tag": "MainCamera", "position": [0, 20, 0], "rotation": [90, 0, 0],
       "components": [{"type": "Camera", "orthographic": true, "orthographicSize": 10}]})" +
         (objects.empty() ? "" : ",\n" + objects) + "]}";
}

}  // namespace adv::testkit
