#pragma once
// A small scene on a 200 x 100 screen whose camera shows one world unit per pixel, with a
// few one-colour pictures, and pixel probes of its drawn frame.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "apps/gameplay_types.h"
#include "platform/scene_files/scene_loader.h"
#include "platform/reflect/type_registry.h"
#include "platform/render/frame_renderer.h"
#include "tests/platform/graphics/picture_kit.h"

namespace adv {

class RenderScene : public ::testing::Test {
 protected:
  RenderScene() {
    registerAllTypes(types);
    writePicture(folder, "red.png", 10, 10, {255, 0, 0, 255});
    writePicture(folder, "blue.png", 10, 10, {0, 0, 255, 255});
    writePicture(folder, "green-half.png", 10, 10, {0, 255, 0, 128});
    // Opaque on its left half, clear on its right half.
    std::vector<Color32> mask(100);
    for (int i = 0; i < 100; ++i)
      mask[i] = {255, 255, 255, static_cast<uint8_t>(i % 10 < 5 ? 255 : 0)};
    EXPECT_TRUE(savePng(folder.file("mask.png"), 10, 10, mask));
  }

  // `objects` goes into the scene's object list after the camera; `sprites` names sprites
  // over the pictures above at one pixel per unit.
  void load(const std::string& objects, const std::string& extra = "") {
    std::string text = R"({"screen": {"width": 200, "height": 100},
      "sortingLayers": ["Default", "g0", "g1"],
      "sprites": {
        "red": {"texture": "red.png", "rect": {"x": 0, "y": 0, "width": 10, "height": 10}, "pixelsPerUnit": 1},
        "blue": {"texture": "blue.png", "rect": {"x": 0, "y": 0, "width": 10, "height": 10}, "pixelsPerUnit": 1},
        "half": {"texture": "green-half.png", "rect": {"x": 0, "y": 0, "width": 10, "height": 10}, "pixelsPerUnit": 1}},
      )" + extra + R"(
      "objects": [
        {"name": "Camera", "tag": "MainCamera", "position": [100, 50, -10],
         "components": [{"type": "Camera", "orthographic": true, "orthographicSize": 50,
                         "backgroundColor": [0, 0, 0, 1]}]})" +
                       (objects.empty() ? "" : ", " + objects) + "]}";
    auto loaded = loadSceneText(text, folder.file("scene.json"), types);
    ASSERT_TRUE(loaded) << loaded.error();
    scene = std::move(*loaded);
  }

  void runFrame() {
    scene->runFrame(frame, frame / 60.0, 1 / 60.0);
    ++frame;
  }

  // A pixel of the current frame (origin bottom-left).
  Color32 pixel(int x, int y) {
    auto& r = scene->service<FrameRenderer>();
    return r.pixels()[static_cast<size_t>(y) * r.width() + x];
  }

  testing::TempDir folder;
  TypeRegistry types;
  std::unique_ptr<Scene> scene;
  int64_t frame = 0;
};

// The colours the drawing tests paint and probe.
inline constexpr Color32 kRed{255, 0, 0, 255}, kBlue{0, 0, 255, 255}, kBlack{0, 0, 0, 255};

inline std::ostream& operator<<(std::ostream& os, Color32 c) {
  return os << "(" << +c.r << ", " << +c.g << ", " << +c.b << ", " << +c.a << ")";
}

}  // namespace adv
