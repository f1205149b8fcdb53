// Picture files: rows keep their place (pixel (0, 0) is the bottom-left), PNG keeps every
// pixel, JPEG loads too. Missing and corrupt files: see the sprite content tests.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include "tests/platform/graphics/picture_kit.h"

namespace adv {
namespace {

// 4 x 3: the top row red, the rest blue, with one half-transparent pixel bottom-right.
std::vector<Color32> topRedPicture() {
  std::vector<Color32> p(12, {0, 0, 255, 255});
  for (int x = 0; x < 4; ++x) p[2 * 4 + x] = {255, 0, 0, 255};
  p[3] = {0, 0, 255, 128};
  return p;
}

TEST(PictureFile, PngRoundTripKeepsEveryPixelInPlace) {
  testing::TempDir folder;
  ASSERT_TRUE(savePng(folder.file("p.png"), 4, 3, topRedPicture()));
  auto loaded = loadPictureFile(folder.file("p.png"), "p.png");
  ASSERT_TRUE(loaded) << loaded.error();
  Texture2D& t = **loaded;
  EXPECT_EQ(t.name(), "p.png");
  EXPECT_EQ(t.getPixels32({0, 0, 4, 3}), topRedPicture());
  EXPECT_EQ(t.getPixel32(0, 2), (Color32{255, 0, 0, 255}));  // the top row
  EXPECT_EQ(t.uploadedPixels(), topRedPicture());            // loaded pictures are uploaded
}

TEST(PictureFile, JpegFilesLoad) {
  testing::TempDir folder;
  std::vector<Color32> pixels(16 * 16, {250, 250, 250, 255});
  for (int x = 0; x < 16; ++x)
    for (int y = 8; y < 16; ++y) pixels[y * 16 + x] = {10, 10, 10, 255};  // dark on top
  std::vector<Color32> topDown(pixels.size());
  for (int row = 0; row < 16; ++row) std::copy_n(&pixels[(15 - row) * 16], 16, &topDown[row * 16]);
  SDL_Surface* s =
      SDL_CreateRGBSurfaceWithFormatFrom(topDown.data(), 16, 16, 32, 64, SDL_PIXELFORMAT_RGBA32);
  ASSERT_EQ(IMG_SaveJPG(s, folder.file("p.jpg").c_str(), 95), 0) << IMG_GetError();
  SDL_FreeSurface(s);
  auto loaded = loadPictureFile(folder.file("p.jpg"), "p.jpg");
  ASSERT_TRUE(loaded) << loaded.error();
  EXPECT_LT((*loaded)->getPixel32(3, 13).r, 60);
  EXPECT_GT((*loaded)->getPixel32(3, 2).r, 200);
}

}  // namespace
}  // namespace adv
