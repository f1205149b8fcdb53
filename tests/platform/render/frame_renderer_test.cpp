// What the frame renderer draws, probed pixel by pixel.
#include <gtest/gtest.h>

#include "platform/graphics/cursor.h"
#include "platform/graphics/texture_store.h"
#include "platform/sprites/sprite_renderer.h"
#include "platform/ui/text.h"
#include "tests/platform/render/render_kit.h"

namespace adv {
namespace {

// Returns the JSON for one object with a SpriteRenderer, without a surrounding list, so callers
// join several with commas. The names are pasted in unescaped and must not contain quotes or
// backslashes.
std::string sprite(const std::string& name, const std::string& sprite, float x, float y,
                   const std::string& layer, int order) {
  return R"({"name": ")" + name + R"(", "position": [)" + std::to_string(x) + ", " +
         std::to_string(y) + R"(, 0], "components": [{"type": "SpriteRenderer", "sprite": ")" +
         sprite + R"(", "sortingLayerName": ")" + layer + R"(", "sortingOrder": )" +
         std::to_string(order) + "}]}";
}

TEST_F(RenderScene, SortingLayerThenOrderDecideWhichSpriteIsInFront) {
  struct Case {
    const char* what;
    const char* redLayer;
    int redOrder;
    const char* blueLayer;
    int blueOrder;
    // The colour expected where the two sprites overlap.
    Color32 front;
  };
  // The undeclared layer is given order 5 against 0. Treated as g0, it would put red in front;
  // blue in front shows that it ranks below g0 and that its order does not help.
  const Case cases[] = {
      {"a later layer wins over a higher order", "g1", 0, "g0", 9, kRed},
      {"in one layer the higher order wins", "g0", 2, "g0", 1, kRed},
      {"in one layer the higher order wins (swapped)", "g0", 1, "g0", 2, kBlue},
      {"an undeclared layer draws as the first", "nope", 5, "g0", 0, kBlue},
      // Equal layer and order: the one further from the camera first, then scene order.
      {"a full tie keeps scene order", "g0", 0, "g0", 0, kBlue},
  };
  for (const Case& c : cases) {
    // Red covers x 10..20, blue 15..25; both y 10..20 (pivot at the centre).
    load(sprite("Red", "red", 15, 15, c.redLayer, c.redOrder) + ", " +
         sprite("Blue", "blue", 20, 15, c.blueLayer, c.blueOrder));
    runFrame();
    // x 12 lies in red alone, 22 in blue alone, and 17 in the overlap from 15 to 20. The first two
    // show that both sprites were drawn, so the third tests only their order.
    EXPECT_EQ(pixel(12, 15), kRed) << c.what;
    EXPECT_EQ(pixel(22, 15), kBlue) << c.what;
    EXPECT_EQ(pixel(17, 15), c.front) << c.what;
    EXPECT_EQ(pixel(5, 5), kBlack) << c.what << ": the background";
  }
}

TEST_F(RenderScene, HalfTransparentSpriteBlendsOverTheOneBehindAndTintsApply) {
  load(sprite("Red", "red", 15, 15, "g0", 0) + ", " + sprite("Half", "half", 15, 15, "g1", 0) + R"(,
       {"name": "Tinted", "position": [50, 15, 0], "components": [
         {"type": "SpriteRenderer", "sprite": "red", "color": [1, 1, 1, 0.5]}]})");
  runFrame();
  Color32 p = pixel(15, 15);
  // About half of the red behind remains, 127 of 255, and the sprite in front adds about 128 of
  // green. The margin of 2 allows for rounding in the blend.
  EXPECT_NEAR(p.r, 127, 2) << p;
  EXPECT_NEAR(p.g, 128, 2) << p;
  EXPECT_EQ(p.b, 0) << p;
  // The tint's alpha of 0.5 over the black background leaves 255 * 0.5, about 128. At x 50 this
  // sprite is clear of the other two.
  Color32 tinted = pixel(50, 15);
  EXPECT_NEAR(tinted.r, 128, 2) << tinted;
  EXPECT_EQ(tinted.g, 0) << tinted;
}

// A see-through pixel blends to exactly these levels on every processor: the frame's byte
// order keeps SDL off its processor-specific blending routines, whose roundings differ.
TEST_F(RenderScene, SeeThroughPixelsBlendToTheSameLevelsOnEveryProcessor) {
  load(sprite("Red", "red", 15, 15, "g0", 0) + ", " + sprite("Half", "half", 15, 15, "g1", 0) +
       ", " + sprite("Alone", "half", 50, 15, "g1", 0));
  runFrame();
  EXPECT_EQ(pixel(15, 15), (Color32{127, 127, 0, 254})) << pixel(15, 15);
  EXPECT_EQ(pixel(50, 15), (Color32{0, 127, 0, 254})) << pixel(50, 15);
}

TEST_F(RenderScene, MaskedRawImageShowsOnlyWhereItsMaskIsOpaque) {
  // A blue image, and over it a red raw image through the masked material whose mask is
  // opaque on the left half only.
  load(R"({"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
      {"name": "Back", "rect": {"anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
                                "sizeDelta": [100, 50]},
       "components": [{"type": "Image", "sprite": "blue"}]},
      {"name": "Cover", "rect": {"anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
                                 "sizeDelta": [100, 50]},
       "components": [{"type": "RawImage", "texture": "red.png",
                       "material": {"shader": "Masked", "textures": {"_RendTex": "mask.png"}}}]}]})");
  runFrame();
  // Both images span x 0 to 100. x 10 is under the opaque half of the mask, 90 is under the clear
  // half where the blue image shows through, and 150 is beyond both.
  EXPECT_EQ(pixel(10, 25), kRed);
  EXPECT_EQ(pixel(90, 25), kBlue);
  EXPECT_EQ(pixel(150, 25), kBlack);
}

TEST_F(RenderScene, TextDrawsInsideItsRectangleOnly) {
  struct Case {
    const char* what;
    const char* text;
  };
  const Case cases[] = {{"latin", "Hello there, wrapped words"}, {"chinese", "钥匙在箱子里"}};
  for (const Case& c : cases) {
    load(std::string(R"({"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
        {"name": "Label", "rect": {"anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
                                   "sizeDelta": [120, 60], "anchoredPosition": [40, 20]},
         "components": [{"type": "Text", "fontSize": 16, "color": [1, 1, 1, 1], "text": ")") +
         c.text + R"("}]}]})");
    runFrame();
    int inside = 0, outside = 0;
    for (int y = 0; y < 100; ++y)
      for (int x = 0; x < 200; ++x) {
        // The label starts at (40, 20) and measures 120 x 60, so it ends at x 160 and y 80, both
        // exclusive.
        bool in = x >= 40 && x < 160 && y >= 20 && y < 80;
        // Any pixel that differs from the background counts, including the faint edges of glyphs,
        // so even a slight spill outside is caught.
        if (pixel(x, y) != kBlack) ++(in ? inside : outside);
      }
    // Without a minimum of drawn pixels, a label that drew nothing would pass the check on the
    // outside.
    EXPECT_GT(inside, 50) << c.what;
    EXPECT_EQ(outside, 0) << c.what;
  }
}

TEST_F(RenderScene, PreferredSizeFollowsTheWordsAndTheWrapWidth) {
  load(R"({"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
      {"name": "Label", "rect": {"sizeDelta": [80, 20]},
       "components": [{"type": "Text", "fontSize": 16, "text": "one two three four"}]}]})");
  auto* text = scene->findByPath("/Canvas/Label")->getComponent<Text>();
  // Set before measuring, so that both figures below describe a single unwrapped line.
  text->horizontalOverflow = HorizontalWrapMode::Overflow;
  float oneLine = text->preferredHeight();
  float width = text->preferredWidth();
  EXPECT_GT(width, 80);  // on one line the words need more than the rectangle's width
  // A longer text must widen the measurement, which a size remembered from the old text would not
  // do. The height stays, as it is still one line.
  text->setText(u"one two three four five");
  EXPECT_GT(text->preferredWidth(), width);
  EXPECT_EQ(text->preferredHeight(), oneLine);
  text->horizontalOverflow = HorizontalWrapMode::Wrap;  // wrapped at 80 onto several lines
  // A lower bound only, because the exact number of lines depends on the widths of the glyphs.
  // Text wider than 80 needs at least two.
  EXPECT_GE(text->preferredHeight(), 2 * oneLine);
}

TEST_F(RenderScene, ScreenReadCopiesTheFramebufferRegionAndLeavesOffScreenPartsClear) {
  load(sprite("Red", "red", 195, 5, "g0", 0));  // the bottom-right corner: x 190..200, y 0..10
  runFrame();
  Texture2D* target = *scene->service<TextureStore>().create(20, 20);
  // Fills the target with a value that is neither clear nor on the screen. Parts that readScreen
  // skipped would keep the 9s and fail, instead of passing as clear.
  target->setPixels32({0, 0, 20, 20}, std::vector<Color32>(400, {9, 9, 9, 9}));
  // 20 x 20 from (185, -5): the lower 5 rows and the right 5 columns lie off the screen.
  scene->service<FrameRenderer>().readScreen({185, -5, 20, 20}, *target);
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 20; ++x) {
      int sx = 185 + x, sy = -5 + y;
      // The region begins at x 185 and ends below y 15, so only the right and lower edges of the
      // screen can be crossed.
      Color32 want = sx < 200 && sy >= 0 ? pixel(sx, sy) : Color32{};
      ASSERT_EQ(target->getPixel32(x, y), want) << x << ", " << y;
    }
  // Target (10, 10) is screen (195, 5), inside the red sprite. This rules out a match in which
  // everything compared was just background.
  EXPECT_EQ(target->getPixel32(10, 10), kRed);
}

TEST_F(RenderScene, OnlyTheUploadedDirtyRectangleShowsNewPixels) {
  load(sprite("Red", "red", 15, 15, "g0", 0));
  runFrame();
  Texture2D* red =
      scene->findByPath("/Red")->getComponent<SpriteRenderer>()->sprite()->texture.get();
  ASSERT_TRUE(red);
  // Changes the whole 10 x 10 picture in the texture, but drawing shows only what upload() has
  // sent.
  red->setPixels32({0, 0, 10, 10}, std::vector<Color32>(100, kBlue));
  red->upload({0, 0, 2, 2});  // the bottom-left 2 x 2 only
  runFrame();
  // The sprite's lower left corner is at (10, 10), so the uploaded 2 x 2 covers pixels 10 and 11
  // on each axis. (12, 12) is the first one outside it along the diagonal.
  EXPECT_EQ(pixel(10, 10), kBlue);
  EXPECT_EQ(pixel(11, 11), kBlue);
  EXPECT_EQ(pixel(12, 12), kRed);
  EXPECT_EQ(pixel(18, 18), kRed);
  // With no rectangle given, the whole texture is sent, so the far corner turns blue as well.
  red->upload();
  runFrame();
  EXPECT_EQ(pixel(18, 18), kBlue);
}

TEST_F(RenderScene, SoftwareCursorIsDrawnLastAtTheMouse) {
  load(sprite("Red", "red", 100, 50, "g1", 9));
  // A blue 10 x 10 picture whose hotspot pixel, 2 from the left and 3 from the top, is green.
  Texture2D* cursor = *scene->service<TextureStore>().create(10, 10);
  const Color32 kGreen{0, 255, 0, 255};
  std::vector<Color32> pixels(100, kBlue);
  pixels[(10 - 1 - 3) * 10 + 2] = kGreen;  // rows run bottom to top
  ASSERT_TRUE(cursor->setPixels32({0, 0, 10, 10}, pixels));
  cursor->upload();
  setCursor(cursor, {2, 3}, CursorMode::ForceSoftware);
  scene->input().setMousePosition({100, 50});
  runFrame();
  // The hotspot pixel is the pixel the pointer is in, as pointer hit tests take it.
  EXPECT_EQ(pixel(100, 50), kGreen);
  for (auto [x, y] : {std::pair{99, 50}, {101, 50}, {100, 49}, {100, 51}, {98, 53}, {107, 44}})
    EXPECT_EQ(pixel(x, y), kBlue) << x << "," << y;
  EXPECT_EQ(pixel(104, 54), kRed);
  setCursor(cursor, {2, 3}, CursorMode::Auto);
  runFrame();
  EXPECT_EQ(pixel(100, 50), kRed);
  setCursor(nullptr, {}, CursorMode::Auto);
}

}  // namespace
}  // namespace adv
