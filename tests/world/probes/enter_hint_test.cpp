// The hover hint: follows the pointer at depth 95, lights up over objects tagged "up", keeps
// its state over empty space, and casts its ray through the aspect-corrected pointer.
#include <gtest/gtest.h>

#include <string>

#include "platform/camera/camera.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/image.h"
#include "tests/support/loaded_scene.h"
#include "world/probes/enter_hint.h"

namespace adv {
namespace {

using testkit::LoadedScene;

// An orthographic main camera 10 units high looking down +z at the origin: 90 pixels a unit
// vertically, the screen's centre on x = 0. A door (tagged "up", x 2.5 to 3.5), a patch of
// untagged ground just left of it (x 2 to 2.5) and a crate (untagged) at x = -3.
std::string hoverScene(int width, int height) {
  return R"({"screen": {"width": )" + std::to_string(width) + R"(, "height": )" +
         std::to_string(height) + R"(},
    "objects": [
      {"name": "Camera", "tag": "MainCamera", "position": [0, 0, -10],
       "components": [{"type": "Camera", "orthographic": true, "orthographicSize": 5}]},
      {"name": "Door", "tag": "up", "position": [3, 0, 0],
       "components": [{"type": "BoxCollider", "size": [1, 1, 1]}]},
      {"name": "Ground", "position": [2.25, 0, 0],
       "components": [{"type": "BoxCollider", "size": [0.5, 1, 1]}]},
      {"name": "Crate", "position": [-3, 0, 0],
       "components": [{"type": "BoxCollider", "size": [1, 1, 1]}]},
      {"name": "Pic", "components": [{"type": "Image", "enabled": false}]},
      {"name": "Hint", "components": [{"type": "EnterHint", "theCamera": "/Camera",
                                       "layerMask": -1, "pic": "/Pic"}]}]})";
}

TEST(EnterHint, LightsOverInteractiveObjectsAndKeepsItsStateOverNothing) {
  LoadedScene w(hoverScene(1600, 900));
  auto& pic = w.component<Image>("/Pic");
  struct Move {
    const char* over;
    float x;  // pixels
    bool lit;
  };
  const Move moves[] = {
      {"door", 1070, true},       {"crate", 530, false},  {"nothing", 1400, false},
      {"door", 1070, true},       {"nothing", 200, true}, {"nothing", 1400, true},
      {"ground", 1002.5f, false},
  };
  for (const auto& m : moves) {
    SCOPED_TRACE(std::string(m.over) + " at " + std::to_string(m.x));
    w.mouseTo({m.x, 450});
    EXPECT_EQ(pic.enabled(), m.lit);
  }
}

TEST(EnterHint, FollowsTheRawPointerAtDepthNinetyFive) {
  LoadedScene w(hoverScene(1200, 900));
  SceneObject& hint = w.object("/Hint");
  w.mouseTo({802.5f, 540});
  Vector3 at = hint.transform().position();
  EXPECT_NEAR(at.x, 2.25f, 1e-4f);
  EXPECT_NEAR(at.y, 1.0f, 1e-4f);
  EXPECT_EQ(at.z, 95.0f);

  // Inside a moved, turned and scaled parent it is placed in the world all the same.
  SceneObject* rig = w.scene->createObject("Rig");
  rig->transform().setPosition({-4, 2, 7});
  rig->transform().setEulerAngles({0, 0, 90});
  rig->transform().setLocalScale({3, 3, 3});
  hint.setParent(rig);
  w.mouseTo({802.5f, 540});
  at = hint.transform().position();
  EXPECT_NEAR(at.x, 2.25f, 1e-3f);
  EXPECT_NEAR(at.y, 1.0f, 1e-3f);
  EXPECT_NEAR(at.z, 95.0f, 1e-3f);
}

TEST(EnterHint, CastsOnlyAgainstItsLayers) {
  LoadedScene w(hoverScene(1600, 900));
  w.component<EnterHint>("/Hint").layerMask = ~1u;  // everything but "Default"
  w.mouseTo({1070, 450});                           // over the door
  EXPECT_FALSE(w.component<EnterHint>("/Hint").lastHit().has_value());
  EXPECT_FALSE(w.component<Image>("/Pic").enabled());
}

TEST(EnterHint, CastsThroughTheAspectCorrectedPointer) {
  // At pixel x 1002.5 of a 16:9 screen the raw ray meets the ground patch. On a 4:3 screen
  // the same scene point sits at 802.5, and the corrected pointer (scaled by 4/3 about the
  // centre) lands on the door at x = 3 instead.
  struct Case {
    int width;
    float x;
    bool lit;
    float rayX;
  };
  const Case cases[] = {
      {1600, 1002.5f, false, 2.25f},  // exactly 16:9: not corrected
      {1200, 802.5f, true, 3.0f},     // 4:3: corrected onto the door
      {2000, 1202.5f, false, 2.25f},  // wider than 16:9: not corrected
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("width " + std::to_string(c.width));
    LoadedScene w(hoverScene(c.width, 900));
    w.component<Image>("/Pic").setEnabled(!c.lit);
    w.mouseTo({c.x, 450});
    auto& hint = w.component<EnterHint>("/Hint");
    EXPECT_NEAR(hint.lastRay().origin.x, c.rayX, 1e-3f);
    ASSERT_TRUE(hint.lastHit().has_value());
    EXPECT_EQ(w.component<Image>("/Pic").enabled(), c.lit);
  }
}

TEST(EnterHint, TheDisplayRatioIsTheMainCamerasAndThePixelSizeTheHoverCamerasOwn) {
  // On a 4:3 screen the hover ray goes through a camera on the left half (600 x 900 pixels,
  // the door's (3, 0.3) under its pixel (570, 477)). Corrected with the main camera's 4:3 and
  // this camera's size the pointer (401.25, 470.25) is over the door; with the hover
  // camera's own 2:3 the ray passes above it, with the main camera's size left of it.
  std::string scene = hoverScene(1200, 900);
  scene.insert(scene.find(R"({"name": "Door")"), R"({"name": "Eye", "position": [0, 0, -10],
       "components": [{"type": "Camera", "orthographic": true, "orthographicSize": 5,
                       "rect": {"x": 0, "y": 0, "width": 0.5, "height": 1}}]},
      )");
  LoadedScene w(scene);
  w.component<EnterHint>("/Hint").theCamera = &w.component<Camera>("/Eye");
  w.mouseTo({401.25f, 470.25f});
  EXPECT_TRUE(w.component<Image>("/Pic").enabled());
}

TEST(EnterHint, WithoutItsCamerasItDoesNothingAndDoesNotFail) {
  LoadedScene w(R"({"objects": [
      {"name": "Door", "tag": "up", "components": [{"type": "BoxCollider"}]},
      {"name": "Pic", "components": [{"type": "Image", "enabled": false}]},
      {"name": "Hint", "position": [1, 2, 3],
       "components": [{"type": "EnterHint", "pic": "/Pic"}]}]})");
  w.mouseTo({800, 450});
  EXPECT_FALSE(w.component<Image>("/Pic").enabled());
  EXPECT_EQ(w.object("/Hint").transform().position(), (Vector3{1, 2, 3}));
}

}  // namespace
}  // namespace adv

namespace adv {
namespace {

// A layer mask is written as a number, as the scene's layer names, or as "everything"; the
// same decoding serves every layer mask field.
TEST(LayerMaskField, TakesANumberLayerNamesOrEverything) {
  struct Case {
    const char* mask;
    uint32_t bits;
    const char* error;  // part of the error, or null
  };
  const Case cases[] = {
      {"-5", ~4u, nullptr},
      {"256", 1u << 8, nullptr},
      {R"(["Default", "Ground"])", 1u | 1u << 8, nullptr},
      {R"(["Ignore Raycast"])", 1u << 2, nullptr},
      {"[]", 0, nullptr},
      {R"("everything")", ~0u, nullptr},
      {R"(["Default", "Sky"])", 0, R"("Sky" is not a layer of the scene)"},
      {"[8]", 0, "expected a layer name, got 8"},
      {R"("all")", 0, R"(expected layer mask (a number, layer names or "everything"))"},
      {"1.5", 0, "got float"},
  };
  for (const Case& c : cases) {
    std::string scene = std::string(R"({"layers": {"Ground": 8}, "objects": [
      {"name": "Hint", "components": [{"type": "EnterHint", "layerMask": )") +
                        c.mask + "}]}]}";
    auto loaded = loadSceneText(scene, "mask.json", testkit::allTypes());
    if (c.error) {
      ASSERT_FALSE(loaded) << c.mask;
      EXPECT_NE(loaded.error().find(c.error), std::string::npos) << loaded.error();
      continue;
    }
    ASSERT_TRUE(loaded) << c.mask << ": " << loaded.error();
    EXPECT_EQ((*loaded)->find("Hint")->getComponent<EnterHint>()->layerMask.bits, c.bits)
        << c.mask;
  }
}

}  // namespace
}  // namespace adv
