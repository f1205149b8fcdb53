#include "platform/graphics/material.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/rect_mask_2d.h"
#include "tests/platform/render/render_kit.h"

namespace adv {
namespace {

// A 60 x 40 window at (20, 20) with a red child twice its size; a blue child of the child
// inside a second, nested mask at (30..50, 30..50) that reaches past the window's right
// edge. Each draws only inside every mask above it.
TEST_F(RenderScene, RectMaskClipsEverythingBelowIt) {
  load(R"({"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
      {"name": "Window", "rect": {"anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
                                  "sizeDelta": [60, 40], "anchoredPosition": [20, 20]},
       "components": [{"type": "RectMask2D"}],
       "children": [
        {"name": "Sheet", "rect": {"anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
                                   "sizeDelta": [120, 80], "anchoredPosition": [-30, -20]},
         "components": [{"type": "Image", "sprite": "red"}],
         "children": [
          {"name": "Inner", "rect": {"anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
                                     "sizeDelta": [20, 20], "anchoredPosition": [40, 30]},
           "components": [{"type": "RectMask2D"}],
           "children": [
            {"name": "Tile", "rect": {"anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
                                      "sizeDelta": [100, 10], "anchoredPosition": [5, 5]},
             "components": [{"type": "Image", "sprite": "blue"}]}]}]}]}]})");
  runFrame();
  EXPECT_EQ(pixel(25, 25), kRed);    // inside the window
  EXPECT_EQ(pixel(10, 10), kBlack);  // the sheet covers it, the window does not
  EXPECT_EQ(pixel(85, 50), kBlack);
  EXPECT_EQ(pixel(40, 40), kBlue);   // the tile inside both masks
  EXPECT_EQ(pixel(55, 40), kRed);    // the tile past the inner mask
  EXPECT_EQ(pixel(90, 40), kBlack);  // and past the window
  // Without the window's mask the sheet shows outside it.
  scene->findByPath("/Canvas/Window")->getComponent<RectMask2D>()->setEnabled(false);
  runFrame();
  EXPECT_EQ(pixel(10, 10), kRed);
}

// A masked picture drawn once, then a new mask uploaded: the next frame shows the new mask.
TEST_F(RenderScene, AMaskUploadedAfterAFrameChangesTheNextFrame) {
  load(R"({"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
      {"name": "Cover", "rect": {"anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
                                 "sizeDelta": [100, 50]},
       "components": [{"type": "RawImage", "texture": "red.png",
                       "material": {"shader": "Masked", "textures": {"_RendTex": "mask.png"}}}]}]})");
  runFrame();
  ASSERT_EQ(pixel(10, 25), kRed);
  ASSERT_EQ(pixel(90, 25), kBlack);
  auto* image = scene->findByPath("/Canvas/Cover")->getComponent<RawImage>();
  Texture2D* mask = image->material->getTexture(Material::kMaskTexture);
  ASSERT_NE(mask, nullptr);
  // The mask's halves swapped: clear on the left, opaque on the right.
  for (int x = 0; x < 10; ++x)
    for (int y = 0; y < 10; ++y)
      mask->setPixel32(x, y, {255, 255, 255, static_cast<uint8_t>(x < 5 ? 0 : 255)});
  mask->upload();
  runFrame();
  EXPECT_EQ(pixel(10, 25), kBlack);
  EXPECT_EQ(pixel(90, 25), kRed);
}

}  // namespace
}  // namespace adv
