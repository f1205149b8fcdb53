// Texture sizes, pixel access at and beyond the edges, mip levels and uploads.
#include <gtest/gtest.h>

#include "platform/graphics/texture2d.h"
#include "platform/graphics/texture_store.h"

namespace adv {
namespace {

TEST(Texture2D, SizesOutsideOneTo16384AreRefusedWithTheSizeInTheMessage) {
  const std::pair<int, int> bad[] = {{0, 4}, {4, 0}, {-1, 4}, {16385, 1}, {1, 20000}};
  for (auto [w, h] : bad) {
    auto t = Texture2D::create(w, h);
    ASSERT_FALSE(t) << w << "x" << h;
    EXPECT_NE(t.error().find(std::to_string(w) + "x" + std::to_string(h)), std::string::npos)
        << t.error();
  }
  auto edge = Texture2D::create(16384, 1, TextureFormat::ARGB32, false);
  ASSERT_TRUE(edge) << edge.error();
  EXPECT_EQ((*edge)->mipCount(), 1);
}

TEST(Texture2D, OutOfRangeReadsAreClearAndWritesDoNothing) {
  auto t = std::move(*Texture2D::create(4, 4));
  t->setPixel32(-1, 0, {1, 1, 1, 1});
  t->setPixel32(4, 3, {1, 1, 1, 1});
  EXPECT_EQ(t->getPixel32(-1, 0), Color32{});
  EXPECT_EQ(t->getPixel32(0, 9), Color32{});
  // A block hanging over the corner writes only its part inside.
  std::vector<Color32> block(9, {9, 9, 9, 255});
  ASSERT_TRUE(t->setPixels32({2, 2, 3, 3}, block));
  EXPECT_EQ(t->getPixel32(3, 3), (Color32{9, 9, 9, 255}));
  EXPECT_EQ(t->getPixel32(1, 1), Color32{});
  auto read = t->getPixels32({3, 3, 2, 2});
  EXPECT_EQ(read[0], (Color32{9, 9, 9, 255}));
  EXPECT_EQ(read[3], Color32{});
  EXPECT_FALSE(t->setPixels32({0, 0, 2, 2}, block));  // 9 pixels do not fill 2 x 2
  // ARGB orders the raw bytes alpha first.
  auto argb = std::move(*Texture2D::create(1, 1, TextureFormat::ARGB32));
  argb->setPixel32(0, 0, {1, 2, 3, 4});
  EXPECT_EQ(argb->rawData(), (std::vector<uint8_t>{4, 1, 2, 3}));
}

TEST(Texture2D, UploadRecomputesTheMipsUnderItsRectangleOnly) {
  auto t = std::move(*Texture2D::create(8, 8));
  EXPECT_EQ(t->mipCount(), 4);
  t->setPixels32({0, 0, 8, 8}, std::vector<Color32>(64, {200, 0, 0, 255}));
  t->upload({0, 0, 2, 2});  // the bottom-left 2 x 2 feeds mip texel (0, 0) only
  EXPECT_EQ(t->getPixel32(0, 0, 1), (Color32{200, 0, 0, 255}));
  EXPECT_EQ(t->getPixel32(1, 0, 1), Color32{});
  EXPECT_EQ(t->getPixel32(0, 0, 2), (Color32{50, 0, 0, 64}));  // 1 of 4 texels below it
  EXPECT_EQ(t->getPixel32(0, 0, 3), (Color32{13, 0, 0, 16}));  // 1 of 16
  EXPECT_EQ(t->uploadedPixels()[0], (Color32{200, 0, 0, 255}));
  EXPECT_EQ(t->uploadedPixels()[2], Color32{});
  EXPECT_EQ(t->uploadedSince(0), (PixelRect{0, 0, 2, 2}));
  t->upload();
  EXPECT_EQ(t->getPixel32(0, 0, 3), (Color32{200, 0, 0, 255}));
}

TEST(TextureStore, DestroyedTexturesReadAsNone) {
  Scene scene;
  auto& store = scene.service<TextureStore>();
  Ref<Texture2D> ref = *store.create(2, 2);
  ASSERT_TRUE(ref);
  store.destroy(ref.get());
  EXPECT_FALSE(ref);
  EXPECT_EQ(store.size(), 0u);
}

}  // namespace
}  // namespace adv
