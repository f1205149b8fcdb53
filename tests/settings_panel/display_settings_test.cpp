/*
 * Checks the components that adapt a scene to its display: panel scaling by aspect ratio, frame
 * rate, touch and text composition settings, and the windowed-mode toggle. Each test loads a scene
 * from JSON, runs a few frames, and compares the components with the scene's screen and input
 * state. For the toggle, control runs both ways: opening the panel copies the display mode into
 * the toggle, and later changes of the toggle flip the display through changeValue. The canChange
 * flag keeps the first direction from setting off the second.
 */
#include "settings_panel/scale_by_screen_ratio.h"
#include "settings_panel/switch_windowed.h"

#include "platform/controls/toggle.h"
#include "platform/log/log.h"

#include "platform/scene/transform.h"
#include "tests/settings_panel/settings_scene_kit.h"

namespace adv {
namespace {

using testkit::SettingsScene;

TEST(ScaleBasedOnAspect, ScalesOnceByTheScreensRatioAgainst16By9) {
  struct Case {
    int width, height;
    float start, expected;
  };
  // Narrower screens scale by their ratio over 16:9: 1200 / 900 = 1.333, and 1.333 / 1.778 = 0.75.
  // Wider ones get a fixed 0.93 however wide they are, as 2.0 and 2.67 both show. The factor
  // multiplies the scale the panel starts with, so 2 becomes 1.5.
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
    // Three frames show that the factor is applied once; applied each frame, 0.75 would shrink to
    // about 0.42.
    s.step(3);
    EXPECT_FLOAT_EQ(s.object("/Panel").transform().localScale().x, c.expected);
    EXPECT_FLOAT_EQ(s.object("/Panel").transform().localScale().z, c.expected);
    EXPECT_FLOAT_EQ(s.component<ScaleBasedOnAspect>("/Panel").defaultAsp, 1.7777778f);
  }
}

TEST(DisplaySettings, FrameRateTouchAndCompositionAreFixedAtStart) {
  SettingsScene s(R"({"objects": [
      {"name": "A", "components": [{"type": "LockFrame"}]},
      {"name": "B", "active": false, "components": [{"type": "LockFrameRate"}, {"type": "SingleTouch"}]}]})");
  EXPECT_EQ(s.scene->screen().targetFrameRate, 60) << "LockFrame acts when created";
  // B is still inactive, so a frame leaves composition and multi-touch at their defaults.
  s.step(1);
  EXPECT_EQ(s.scene->input().imeCompositionMode(), CompositionMode::Auto);
  EXPECT_TRUE(s.scene->input().multiTouchEnabled());
  // Overwrites the 60 set by LockFrame, so the last check passes only if the rate is written again
  // after B is activated.
  s.scene->screen().targetFrameRate = 30;
  s.object("/B").setActive(true);
  s.step(1);
  EXPECT_EQ(s.scene->input().imeCompositionMode(), CompositionMode::On);
  EXPECT_FALSE(s.scene->input().multiTouchEnabled());
  EXPECT_EQ(s.scene->screen().targetFrameRate, 60);
}

// A settings panel's windowed-mode toggle, bound to changeValue as content binds it.
std::string windowedToggleScene(bool fullScreen) {
  // The canvas sits on the parent, so closing the panel means deactivating /Settings, which takes
  // the toggle and SwitchWindowed with it.
  return std::string(R"({"screen": {"fullScreen": )") + (fullScreen ? "true" : "false") +
         R"(}, "objects": [{"name": "Settings", "components": [{"type": "Canvas"}],
      "children": [{"name": "Windowed", "rect": {"sizeDelta": [100, 40]}, "components": [
        {"type": "Image"},
        {"type": "Toggle", "onValueChanged": [{"target": "/Settings/Windowed#SwitchWindowed",
                                               "method": "changeValue", "args": []}]},
        {"type": "SwitchWindowed"}]}]}]})";
}

TEST(SwitchWindowed, OpeningSyncsTheToggleAndOnlyThePlayersChangesFlipTheDisplay) {
  for (bool fullScreen : {true, false}) {
    SCOPED_TRACE(fullScreen ? "full screen" : "windowed");
    ScopedLogCapture log;
    SettingsScene s(windowedToggleScene(fullScreen));
    auto& toggle = s.component<Toggle>("/Settings/Windowed");
    auto& windowed = s.component<SwitchWindowed>("/Settings/Windowed");
    s.step(1);
    EXPECT_EQ(toggle.isOn(), !fullScreen) << "the toggle is on in a window";
    EXPECT_EQ(s.scene->screen().fullScreen, fullScreen) << "syncing never flips the display";
    EXPECT_TRUE(windowed.canChange);
    // The single line is the display's full-screen state. A "change value" line here would mean
    // that syncing had gone through as a player's change.
    EXPECT_EQ(log->texts(), (std::vector<std::string>{fullScreen ? "True" : "False"}));

    // After syncing, the toggle holds !fullScreen, so this value is always a real change and
    // notifies.
    toggle.setIsOn(fullScreen);  // the player ticks or unticks it
    EXPECT_EQ(s.scene->screen().fullScreen, !fullScreen);
    EXPECT_EQ(log->texts().back(), "change value");
  }
}

TEST(SwitchWindowed, ClosingAndReopeningResyncsWithoutFlipping) {
  ScopedLogCapture log;
  SettingsScene s(windowedToggleScene(true));
  auto& toggle = s.component<Toggle>("/Settings/Windowed");
  s.step(1);
  toggle.setIsOn(true);  // to a window
  ASSERT_FALSE(s.scene->screen().fullScreen);

  s.object("/Settings").setActive(false);  // the panel closes
  EXPECT_FALSE(s.component<SwitchWindowed>("/Settings/Windowed").canChange);
  toggle.setIsOn(false);  // changed while closed: the display stays
  EXPECT_FALSE(s.scene->screen().fullScreen);
  s.scene->screen().fullScreen = true;  // the display changes elsewhere meanwhile

  log->entries.clear();
  // No frame runs before the check, so the sync has to happen during activation itself.
  s.object("/Settings").setActive(true);  // reopening reads the display again
  EXPECT_FALSE(toggle.isOn());
  // The opening above found the toggle already off. With the display now windowed, reopening has
  // to turn it on, which calls changeValue while canChange is still false.
  s.scene->screen().fullScreen = false;
  s.object("/Settings").setActive(false);
  s.object("/Settings").setActive(true);
  EXPECT_TRUE(toggle.isOn());  // set on, notifying, before changes go through
  EXPECT_FALSE(s.scene->screen().fullScreen);
  // One line for each of the two openings and no "change value", so neither sync reached the
  // display.
  EXPECT_EQ(log->texts(), (std::vector<std::string>{"True", "False"}));
}

TEST(SwitchWindowed, WithoutAToggleItWarnsAndStillFlipsWhenCalled) {
  ScopedLogCapture log;
  SettingsScene s(R"({"objects": [{"name": "Lone", "components": [{"type": "SwitchWindowed"}]}]})");
  // The warning comes while the scene loads, before any frame, and names the object by its path.
  ASSERT_FALSE(log->entries.empty());
  EXPECT_EQ(log->entries[0].level, LogLevel::Warning);
  EXPECT_NE(log->entries[0].text.find("/Lone"), std::string::npos);
  // The scene gives no screen settings and starts in full screen, so one call ends in a window.
  s.component<SwitchWindowed>("/Lone").changeValue();
  EXPECT_FALSE(s.scene->screen().fullScreen);
}

}  // namespace
}  // namespace adv
