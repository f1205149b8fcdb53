/*
 * Loads small scenes and checks the components that fit the game to its display and input. One
 * test follows a panel's scale across screen shapes; the other watches the frame rate, multi-touch
 * and composition mode as objects are created and activated. Both read the results from the scene
 * after stepping it.
 */
#include "settings/scale_by_screen_ratio.h"

#include "platform/scene/transform.h"
#include "tests/settings/settings_scene_kit.h"

namespace adv {
namespace {

using testkit::SettingsScene;

// The factor is the screen's ratio divided by 16:9, so 1200 x 900 gives 1.3333 / 1.7778 = 0.75,
// and a panel starting at 2 ends at 1.5. The two wider screens both get 0.93, however wide they
// are.
TEST(ScaleBaseonAspect, ScalesOnceByTheScreensRatioAgainst16By9) {
  struct Case {
    int width, height;
    float start, expected;
  };
  const Case cases[] = {{1600, 900, 1, 1},
                        {1800, 900, 1, 0.93f},
                        {2400, 900, 1, 0.93f},
                        {1200, 900, 1, 0.75f},
                        {1200, 900, 2, 1.5f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    SettingsScene s(R"({"screen": {"width": )" + std::to_string(c.width) + R"(, "height": )" +
                    std::to_string(c.height) + R"(},
      "objects": [{"name": "Cam", "tag": "MainCamera", "components": [{"type": "Camera"}]},
                  {"name": "Panel", "scale": [)" +
                    std::to_string(c.start) + ", " + std::to_string(c.start) + ", " +
                    std::to_string(c.start) +
                    R"(], "components": [{"type": "ScaleBaseonAspect"}]}]})");
    // Several frames show that the scaling happens once: repeated each frame, 0.75 would shrink to
    // about 0.42.
    s.step(3);
    EXPECT_FLOAT_EQ(s.object("/Panel").transform().localScale().x, c.expected);
    EXPECT_FLOAT_EQ(s.object("/Panel").transform().localScale().z, c.expected);
    EXPECT_FLOAT_EQ(s.component<ScaleBaseonAspect>("/Panel").defaultAsp, 1.7777778f);
  }
}

TEST(DisplaySettings, FrameRateTouchAndCompositionAreFixedAtStart) {
  SettingsScene s(R"({"objects": [
      {"name": "A", "components": [{"type": "LockFrame"}]},
      {"name": "B", "active": false, "components": [{"type": "LockFrameRate"}, {"type": "SingleTouch"}]}]})");
  EXPECT_EQ(s.scene->screen().targetFrameRate, 60) << "LockFrame acts when created";
  s.step(1);
  EXPECT_EQ(s.scene->input().imeCompositionMode(), CompositionMode::Auto);
  // B is still inactive, so its components have changed nothing yet.
  EXPECT_TRUE(s.scene->input().multiTouchEnabled());
  // Moves the rate away from 60, so that finding 60 again can only be the work of B's
  // LockFrameRate.
  s.scene->screen().targetFrameRate = 30;
  s.object("/B").setActive(true);
  s.step(1);
  EXPECT_EQ(s.scene->input().imeCompositionMode(), CompositionMode::On);
  EXPECT_FALSE(s.scene->input().multiTouchEnabled());
  EXPECT_EQ(s.scene->screen().targetFrameRate, 60);
}

}  // namespace
}  // namespace adv
