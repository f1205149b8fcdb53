// The scratch-off cover: what a press, a stroke and a release erase from the mask, at the
// mask's edges and at any pointer speed, how local points map through the element's
// rectangle, what is uploaded, Reset, and covers that cannot be scratched.
#include <cmath>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "minigames/scratch_card.h"
#include "platform/graphics/texture_store.h"
#include "platform/log/log.h"
#include "platform/loop/routine.h"
#include "platform/ui/raw_image.h"
#include "tests/support/loaded_scene.h"

namespace adv {
namespace {

using Pixels = std::set<std::pair<int, int>>;

struct CardSetup {
  Vector2 pivot{0.5f, 0.5f};
  Vector2 size{100, 100};
  int texture = 100;  // width and height of the cover picture
  int brush = 4;
  Vector2 sizeBeforeStart{NAN, NAN};  // when set, the element's size before its first frame
};

// A cover element at the centre of a 1600 x 900 overlay canvas: its pivot is on screen
// point (800, 450), so local point (x, y) is screen point (800 + x, 450 + y).
struct CardScene {
  explicit CardScene(CardSetup s = {})
      : scene(fmt::format(R"({{"objects": [{{"name": "Canvas", "components": [{{"type": "Canvas"}}],
          "children": [{{"name": "Cover",
            "rect": {{"pivot": [{}, {}], "sizeDelta": [{}, {}]}},
            "components": [{{"type": "RawImage", "material": "Masked"}},
                           {{"type": "UIEraserTexture", "image": "/Canvas/Cover#RawImage",
                             "brushScale": {}}}]}}]}}]}})",
                          s.pivot.x, s.pivot.y, s.size.x, s.size.y, s.brush)) {
    if (s.texture > 0)
      scene.component<RawImage>("/Canvas/Cover").texture =
          *scene.scene->service<TextureStore>().create(s.texture, s.texture);
    if (!std::isnan(s.sizeBeforeStart.y))
      scene.component<RectTransform>("/Canvas/Cover").setSizeDelta(s.sizeBeforeStart);
    scene.step();  // the eraser starts and builds its mask
  }

  ScratchCard& eraser() { return scene.component<ScratchCard>("/Canvas/Cover"); }
  Texture2D& mask() { return *eraser().mask(); }
  static Vector2 screen(Vector2 local) { return {800 + local.x, 450 + local.y}; }

  // A press at the first point, one frame at each further point, the release at the last.
  void stroke(std::vector<Vector2> local) {
    scene.mouseDown(screen(local.front()));
    for (size_t i = 1; i < local.size(); ++i) scene.mouseTo(screen(local[i]));
    scene.mouseUp(screen(local.back()));
  }

  Pixels erased() { return erasedIn(mask().rawData(), mask().width()); }
  Pixels uploadedErased() {
    Pixels out;
    const auto& up = mask().uploadedPixels();
    for (size_t i = 0; i < up.size(); ++i)
      if (up[i].a == 0) out.insert({static_cast<int>(i) % mask().width(),
                                    static_cast<int>(i) / mask().width()});
    return out;
  }
  static Pixels erasedIn(const std::vector<uint8_t>& argb, int width) {
    Pixels out;
    for (size_t i = 0; i < argb.size() / 4; ++i)
      if (argb[i * 4] == 0) out.insert({static_cast<int>(i) % width, static_cast<int>(i) / width});
    return out;
  }

  testkit::LoadedScene scene;
};

// The pixels of a block, clipped to a 100 x 100 mask.
Pixels block(int x, int y, int w, int h) {
  Pixels out;
  for (int i = std::max(x, 0); i < std::min(x + w, 100); ++i)
    for (int j = std::max(y, 0); j < std::min(y + h, 100); ++j) out.insert({i, j});
  return out;
}

bool warned(CaptureSink& log, std::string_view text) {
  for (const LogEntry& e : log.entries)
    if (e.level == LogLevel::Warning && e.text.find(text) != std::string::npos) return true;
  return false;
}

// Every pixel the 4-pixel brush covers at some point of the segment, by dense sampling.
Pixels sampledSweep(Vector2 a, Vector2 b) {
  Pixels out;
  constexpr int kSamples = 20000;
  for (int k = 0; k <= kSamples; ++k) {
    double t = static_cast<double>(k) / kSamples;
    int x = static_cast<int>(std::floor(a.x + (b.x - a.x) * t));
    int y = static_cast<int>(std::floor(a.y + (b.y - a.y) * t));
    Pixels s = block(x, y, 4, 4);
    out.insert(s.begin(), s.end());
  }
  return out;
}

TEST(ScratchCard, PressAndReleaseInPlaceErasesOneBrushSquareAndLogsBoth) {
  ScopedLogCapture log;
  CardScene card;
  EXPECT_EQ(card.mask().format(), TextureFormat::ARGB32);
  EXPECT_GT(card.mask().mipCount(), 1);
  EXPECT_EQ(card.scene.component<RawImage>("/Canvas/Cover").material->getTexture("_RendTex"),
            &card.mask());
  card.stroke({{10, 20}});
  EXPECT_EQ(card.erased(), block(60, 70, 4, 4));
  EXPECT_EQ(card.uploadedErased(), block(60, 70, 4, 4));
  EXPECT_TRUE(log->contains("OnPointerDown...(810.0, 470.0)"));
  EXPECT_TRUE(log->contains("OnPointerUp...(810.0, 470.0)"));
  EXPECT_FALSE(card.eraser().isScratching());
}

TEST(ScratchCard, StampsAcrossAnEdgeEraseTheirPartInsideTheMask) {
  struct Case {
    const char* edge;
    Vector2 from, to;  // mask pixels: pressed inside, released across the edge
  };
  const Case cases[] = {{"left", {1.5f, 50.5f}, {-1.5f, 50.5f}},
                        {"right", {97.5f, 50.5f}, {98.5f, 50.5f}},
                        {"bottom", {50.5f, 0.5f}, {50.5f, -2.5f}},
                        {"top", {50.5f, 95.5f}, {50.5f, 97.5f}},
                        {"lower left", {0.5f, 0.5f}, {-2.5f, -2.5f}},
                        {"upper right", {98.5f, 98.5f}, {99.5f, 99.5f}}};
  for (const Case& c : cases) {
    CardScene card;
    card.stroke({c.from - Vector2{50, 50}, c.to - Vector2{50, 50}});
    Pixels want = sampledSweep(c.from, c.to);
    Pixels lastStamp = block(static_cast<int>(std::floor(c.to.x)),
                             static_cast<int>(std::floor(c.to.y)), 4, 4);
    ASSERT_FALSE(lastStamp.empty()) << c.edge;
    EXPECT_EQ(card.erased(), want) << c.edge;
    EXPECT_EQ(card.uploadedErased(), want) << c.edge;
  }
}

TEST(ScratchCard, FastStrokesLeaveNoGapAndEraseOnlyTheSweptBrush) {
  struct Case {
    const char* name;
    std::vector<Vector2> local;
  };
  const Case cases[] = {
      {"straight from the centre", {{0, 0}, {40, 0}}},
      {"straight down", {{-30.5f, 40.5f}, {-30.5f, -45.5f}}},
      {"diagonal", {{-40.5f, -40.5f}, {35.5f, 30.5f}}},
      {"diagonal through pixel corners", {{-40, -40}, {30, 30}}},
      {"steep diagonal back", {{20.3f, -45.1f}, {-10.7f, 44.9f}}},
      {"two steps, leaving the cover", {{-30, 10}, {20, -20}, {80, -60}}},
  };
  for (const Case& c : cases) {
    CardScene card;
    card.stroke(c.local);
    Pixels want;
    for (size_t i = 0; i + 1 < c.local.size() || i == 0; ++i) {
      Vector2 a = c.local[i], b = c.local[std::min(i + 1, c.local.size() - 1)];
      Pixels s = sampledSweep({a.x + 50, a.y + 50}, {b.x + 50, b.y + 50});
      want.insert(s.begin(), s.end());
    }
    EXPECT_EQ(card.erased(), want) << c.name;
    EXPECT_EQ(card.uploadedErased(), want) << c.name;
  }
}

TEST(ScratchCard, UploadsOnlyTheChangedRectangleOnceAFrame) {
  CardScene card;
  uint64_t before = card.mask().uploadVersion();
  card.scene.mouseDown(CardScene::screen({-40, -40}));
  card.scene.mouseTo(CardScene::screen({-20, -30}));
  EXPECT_EQ(card.mask().uploadVersion(), before + 2);
  EXPECT_EQ(card.mask().uploadedSince(before + 1), (PixelRect{10, 10, 24, 14}));
  card.scene.step(3);  // held still: the same square again, once a frame
  EXPECT_EQ(card.mask().uploadVersion(), before + 5);
  card.scene.mouseUp(CardScene::screen({-20, -30}));
  card.scene.step(3);  // released: nothing more
  EXPECT_EQ(card.mask().uploadVersion(), before + 6);
}

TEST(ScratchCard, ResetRestoresTheCoverAndKeepsColourChannels) {
  CardScene card;
  Texture2D& mask = card.mask();
  for (int x = 0; x < 100; ++x)
    for (int y = 0; y < 100; ++y)
      mask.setPixel32(x, y, {static_cast<uint8_t>(x), static_cast<uint8_t>(y), 7, 255});
  card.stroke({{-40, -40}, {40, 40}});
  ASSERT_FALSE(card.erased().empty());
  card.eraser().restoreCover();
  EXPECT_TRUE(card.erased().empty());
  EXPECT_TRUE(card.uploadedErased().empty());
  for (int x = 0; x < 100; ++x)
    for (int y = 0; y < 100; ++y)
      ASSERT_EQ(mask.getPixel32(x, y), (Color32{static_cast<uint8_t>(x), static_cast<uint8_t>(y), 7, 255}))
          << x << "," << y;
}

TEST(ScratchCard, LocalPointsMapThroughThePivotAndSizeOfTheRectangle) {
  struct Case {
    const char* name;
    CardSetup setup;
    Vector2 local;
    PixelRect erased;
  };
  const Case cases[] = {
      {"centred, texture size", {}, {10, 20}, {60, 70, 4, 4}},
      {"lower-left pivot", {{0, 0}, {100, 100}}, {10, 20}, {10, 20, 4, 4}},
      {"twice as wide, half as high", {{0, 0}, {200, 50}}, {41, 11}, {20, 22, 4, 4}},
      {"upper-right pivot, 64-pixel cover", {{1, 1}, {200, 200}, 64}, {-167.1875f, -135.9375f},
       {10, 20, 4, 4}},
  };
  for (const Case& c : cases) {
    CardScene card(c.setup);
    card.stroke({c.local});
    Pixels want;
    for (int x = c.erased.x; x < c.erased.xMax(); ++x)
      for (int y = c.erased.y; y < c.erased.yMax(); ++y) want.insert({x, y});
    EXPECT_EQ(card.erased(), want) << c.name;
  }
}

TEST(ScratchCard, APointerThatMissesTheElementsPlaneErasesNothing) {
  CardScene card;
  card.scene.mouseDown(CardScene::screen({-40, -40}));
  // Turned edge-on to the screen mid-stroke: no screen point meets its plane any more.
  card.scene.object("/Canvas/Cover").transform().setLocalEulerAngles({0, 90, 0});
  card.scene.mouseTo(CardScene::screen({10, 10}));
  card.scene.mouseUp(CardScene::screen({10, 10}));
  EXPECT_EQ(card.erased(), block(10, 10, 4, 4));  // the press frame's stamp alone
}

TEST(ScratchCard, DisablingTheEraserEndsItsStroke) {
  CardScene card;
  card.scene.mouseDown(CardScene::screen({-40, -40}));
  card.eraser().setEnabled(false);
  card.eraser().setEnabled(true);
  card.scene.mouseTo(CardScene::screen({10, 10}));  // held, but no press since
  EXPECT_FALSE(card.eraser().isScratching());
  EXPECT_EQ(card.uploadedErased(), block(10, 10, 4, 4));
}

// Disabled in the frame of a stroke, after the stroke's stamp but before that frame's
// upload: what the stroke erased still reaches the uploaded mask.
TEST(ScratchCard, DisablingInTheFrameOfAStrokeStillUploadsIt) {
  CardScene card;
  ScratchCard& eraser = card.eraser();
  // Resumes in the routine phase of the press frame: after the updates, before the uploads.
  card.scene.component<RawImage>("/Canvas/Cover")
      .startRoutine([](ScratchCard& e) -> Routine {
        co_await NextFrame{};
        e.setEnabled(false);
      }(eraser));
  card.scene.mouseDown(CardScene::screen({10, 10}));
  ASSERT_FALSE(eraser.enabled());
  EXPECT_EQ(card.uploadedErased(), block(60, 60, 4, 4));
}

TEST(ScratchCard, CoversThatCannotBeScratchedWarnAndEraseNothing) {
  struct Case {
    const char* name;
    CardSetup setup;
    const char* warning;
  };
  const Case cases[] = {
      {"no texture", {.texture = 0}, "the cover image shows no texture"},
      {"no area", {.sizeBeforeStart = {0, 100}}, "the element's rectangle has no area"},
      {"negative size", {.sizeBeforeStart = {100, -100}}, "the element's rectangle has no area"},
      {"NaN size", {.sizeBeforeStart = {NAN, 100}}, "the element's rectangle has no area"},
  };
  for (const Case& c : cases) {
    ScopedLogCapture log;
    CardScene card(c.setup);
    card.stroke({{-10, -10}, {10, 10}});
    EXPECT_TRUE(warned(*log, c.warning)) << c.name;
    if (card.eraser().mask()) EXPECT_TRUE(card.erased().empty()) << c.name;
  }
}

TEST(ScratchCard, ABrushLargerThanTheCoverWarnsAndErasesUpToTheEdges) {
  ScopedLogCapture log;
  CardScene card({.brush = 1 << 30});
  card.stroke({{-10, -10}});
  EXPECT_EQ(card.erased(), block(40, 40, 100, 100));
  EXPECT_TRUE(warned(*log, "brushScale 1073741824 is larger than the cover"));
}

}  // namespace
}  // namespace adv
