// The PNG encoder against a standard decoder: pictures built so that runs of one byte fall
// on each side of the longest match, rows repeat, differences wrap and nothing repeats at
// all, each decoded pixel for pixel as written; and the same pixels give the same bytes.
#include "platform/graphics/png_encoder.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>

#include "platform/graphics/picture_file.h"

namespace adv {
namespace {

TEST(PngEncoder, AStandardDecoderReadsBackEveryPixel) {
  std::mt19937 random(3);
  auto noise = [&] { return static_cast<uint8_t>(random()); };
  struct Case {
    const char* name;
    int width, height;
    std::function<Color32(int x, int y)> pixel;
  };
  const Case cases[] = {
      {"one pixel", 1, 1,
       [](int, int) {
         return Color32{1, 2, 3, 4};
       }},
      {"one colour", 97, 31,
       [](int, int) {
         return Color32{200, 10, 10, 255};
       }},
      // Rows of 4 x 64 bytes around the 258-byte match: runs of 255 to 261 equal bytes.
      {"runs about the longest match", 64, 8,
       [](int x, int y) {
         return x < 62 + y % 4 ? Color32{9, 9, 9, 9} : Color32{1, 9, 9, 9};
       }},
      {"a run of each short length", 40, 3,
       [](int x, int y) {
         return Color32{uint8_t(x / (y + 1)), 0, 0, uint8_t(x % 7)};
       }},
      {"differences that wrap", 33, 17,
       [](int x, int y) {
         return Color32{uint8_t((x + y) % 2 * 255), 0, 255, uint8_t(y * 40)};
       }},
      {"noise", 61, 23,
       [&](int, int) {
         return Color32{noise(), noise(), noise(), noise()};
       }},
  };
  for (const Case& c : cases) {
    std::vector<Color32> pixels;
    for (int y = 0; y < c.height; ++y)
      for (int x = 0; x < c.width; ++x) pixels.push_back(c.pixel(x, y));
    std::vector<uint8_t> file = encodePng(c.width, c.height, pixels);
    auto loaded = loadPictureBytes(std::as_bytes(std::span(file)), c.name, false);
    ASSERT_TRUE(loaded) << c.name << ": " << loaded.error();
    EXPECT_EQ((*loaded)->getPixels32({0, 0, c.width, c.height}), pixels) << c.name;
    EXPECT_EQ(encodePng(c.width, c.height, pixels), file) << c.name;
  }
}

TEST(PngEncoder, NoPictureGivesNoBytes) {
  std::vector<Color32> four(4);
  EXPECT_TRUE(encodePng(0, 4, four).empty());
  EXPECT_TRUE(encodePng(2, -2, four).empty());
  EXPECT_TRUE(encodePng(3, 2, four).empty());  // too few pixels
  EXPECT_FALSE(encodePng(2, 2, four).empty());
}

}  // namespace
}  // namespace adv
