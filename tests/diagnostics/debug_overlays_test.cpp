// The frame-rate overlay, the on-screen log and the test button's hook.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "diagnostics/show_fps.h"
#include "diagnostics/show_log.h"
#include "diagnostics/reset_achievements_button.h"
#include "platform/log/log.h"
#include "platform/render/frame_renderer.h"
#include "platform/text/utf.h"
#include "platform/ui/text.h"
#include "tests/support/loaded_scene.h"

namespace adv {
namespace {

// Keeps the labels an overlay component draws.
struct LabelRecorder : OverlayPainter {
  void label(Rect a, std::u16string_view text) override {
    area = a;
    last = utf16ToUtf8(text);
  }
  Rect area;
  std::string last;
};

std::string overlayOf(ShowFPS& fps) {
  LabelRecorder r;
  fps.onOverlay(r);
  EXPECT_EQ(r.area, (Rect{0, 100, 200, 200}));
  return r.last;
}

TEST(ShowFPS, ReadsZeroUntilTheFirstIntervalThenTheRealRateChangingOnlyEachInterval) {
  testkit::LoadedScene s(R"({"objects": [{"name": "Debug", "components": [{"type": "ShowFPS"}]}]})");
  ASSERT_TRUE(s);
  auto& fps = s.component<ShowFPS>("/Debug");
  s.scene->time().setTimeScale(0);  // it counts real time: a paused game still measures
  s.step(31);  // frames 0 to 30: half a second, not yet past the interval
  EXPECT_EQ(overlayOf(fps), "FPS:0.00");
  s.step(32);  // through frame 62: two intervals at 60 frames a second
  EXPECT_EQ(overlayOf(fps), "FPS:60.00");
  // Then 30 frames a second: the reading holds for an interval, then follows.
  double now = s.frame / 60.0;
  auto slowFrame = [&] { s.scene->runFrame(s.frame++, now += 1 / 30.0, 1 / 30.0); };
  for (int i = 0; i < 14; ++i) slowFrame();
  EXPECT_EQ(overlayOf(fps), "FPS:60.00");
  for (int i = 0; i < 17; ++i) slowFrame();  // past one interval and a whole second one
  EXPECT_NEAR(fps.fps(), 30, 0.01);
}

TEST(ShowFPS, TheRendererDrawsItsLabelInTheOverlay) {
  testkit::LoadedScene s(R"({"screen": {"width": 320, "height": 240},
      "objects": [{"name": "Debug", "components": [{"type": "ShowFPS"}]}]})");
  ASSERT_TRUE(s);
  s.step(40);
  auto& renderer = s.scene->service<FrameRenderer>();
  const auto& pixels = renderer.pixels();
  // The label's top edge is 100 pixels below the screen's top: rows 0 to 139 from the
  // bottom. Something light is drawn there, and nothing above it.
  auto lightIn = [&](int rowFrom, int rowTo) {
    int n = 0;
    for (int y = rowFrom; y < rowTo; ++y)
      for (int x = 0; x < 200; ++x) n += pixels[static_cast<size_t>(y) * 320 + x].r > 200;
    return n;
  };
  EXPECT_GT(lightIn(100, 140), 20);
  EXPECT_EQ(lightIn(140, 240), 0);
}

TEST(ShowLog, WriteAppendsEachTextWithALineEnd) {
  testkit::LoadedScene s(R"({"objects": [
      {"name": "Label", "components": [{"type": "RectTransform"}, {"type": "Text", "text": "log:"}]},
      {"name": "Debug", "components": [{"type": "ShowLog", "label": "/Label"}, {"type": "TestClearAll"}]}]})");
  ASSERT_TRUE(s);
  auto& log = s.component<ShowLog>("/Debug");
  log.write(u"one");
  log.write(u"two");
  EXPECT_EQ(s.component<Text>("/Label").text(), u"log:one\r\ntwo\r\n");
}

TEST(ResetAchievementsButton, ResetLogsItsLine) {
  testkit::LoadedScene s(R"({"objects": [{"name": "Debug", "components": [{"type": "TestClearAll"}]}]})");
  ASSERT_TRUE(s);
  auto sink = std::make_shared<CaptureSink>();
  engineLog().addSink(sink);
  s.component<ResetAchievementsButton>("/Debug").reset();
  engineLog().removeSink(sink);
  EXPECT_EQ(sink->texts(), std::vector<std::string>{"reset achievements"});
}

}  // namespace
}  // namespace adv
