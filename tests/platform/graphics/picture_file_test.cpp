// Picture files: rows keep their place (pixel (0, 0) is the bottom-left), PNG keeps every
// pixel, JPEG loads too, a file's bytes load as the file does, and a header that declares a
// refused size or another kind of file is refused before decoding. Missing and corrupt files:
// see the sprite content tests.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <fstream>
#include <iterator>
#include <string>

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

TEST(PictureFile, BytesLoadAsTheFileDoes) {
  testing::TempDir folder;
  ASSERT_TRUE(savePng(folder.file("p.png"), 4, 3, topRedPicture()));
  std::ifstream in(folder.file("p.png"), std::ios::binary);
  std::string file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  auto loaded = loadPictureBytes(std::as_bytes(std::span(file)), "p");
  ASSERT_TRUE(loaded) << loaded.error();
  EXPECT_EQ((*loaded)->getPixels32({0, 0, 4, 3}), topRedPicture());
}

// Headers of a few bytes that would make a decoder allocate gigabytes, or that are no picture
// the engine reads: each is refused with what is wrong, nothing decoded.
TEST(PictureFile, RefusedFromTheHeaderAlone) {
  auto big = [](uint32_t v) {
    return std::string{static_cast<char>(v >> 24), static_cast<char>(v >> 16),
                       static_cast<char>(v >> 8), static_cast<char>(v)};
  };
  // Chunks: length, type, data and a checksum (not checked before decoding).
  auto chunk = [&](uint32_t length, const char* type, const std::string& data) {
    return big(length) + type + data + big(0);
  };
  auto png = [&](uint32_t w, uint32_t h, const std::string& more = "") {
    return std::string("\x89PNG\r\n\x1a\n", 8) +
           chunk(13, "IHDR", big(w) + big(h) + std::string("\x08\x06\0\0\0", 5)) + more +
           chunk(0, "IEND", "");
  };
  auto jpeg = [&](uint16_t w, uint16_t h) {  // a comment segment, then the frame header
    return std::string("\xff\xd8\xff\xfe\0\x04hi\xff\xc0\0\x11\x08", 13) + big(h).substr(2) +
           big(w).substr(2) + std::string("\x03", 1);
  };
  // The BMP header of a fuzzed file: 16777218 x 131072 pixels in 70 bytes.
  const char bmpHeader[] =
      "\x42\x4d\x46\x00\x00\x00\x00\x00\x00\x00\x36\x00\x00\x00\x28"
      "\x00\x00\x00\x02\x00\x00\x01\x00\x00\x02\x00\x00\x00\x18\x00";
  std::string bmp(bmpHeader, sizeof bmpHeader - 1);
  bmp.resize(70, '\0');
  const struct {
    const char* name;
    std::string file;
    std::string error;
  } cases[] = {
      {"PNG too wide", png(20000, 1), "a picture of 20000x1 pixels; a side must be 1 to 16384"},
      {"PNG of no rows", png(5, 0), "a picture of 5x0 pixels"},
      {"PNG over any int", png(0xFFFFFFFF, 2), "a picture of 4294967295x2 pixels"},
      {"JPEG too tall", jpeg(1, 16385), "a picture of 1x16385 pixels"},
      {"BMP", bmp, "not a PNG or JPEG file"},
      {"empty", "", "not a PNG or JPEG file"},
      {"PNG cut short", png(1, 1).substr(0, 20), "PNG file cut short in its header"},
      // A fuzzed file of 187 bytes whose data chunk declares two gigabytes: the decoder
      // spent seconds reading past the end of the file.
      {"PNG chunk past the end", png(12, 20, big(0x7B00003D) + "IDATxy"),
       "PNG file cut short: a chunk declares 2063597629 bytes, 10 follow"},
      {"PNG without its end", png(1, 1).substr(0, 33), "PNG file cut short before its end chunk"},
      {"JPEG cut short", jpeg(1, 1).substr(0, 15), "JPEG file cut short in its frame header"},
      {"JPEG scan first", std::string("\xff\xd8\xff\xda\0\x02", 6),
       "JPEG file without a frame header"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto loaded = loadPictureBytes(std::as_bytes(std::span(c.file)), "p");
    ASSERT_FALSE(loaded);
    EXPECT_NE(loaded.error().find(c.error), std::string::npos) << loaded.error();
  }
}

// A fuzzed file that starts as a JPEG and holds "<svg": decoders that guess the kind took it
// for a drawing, and leaked (which the sanitizer build reports); it is read as the JPEG its
// header says, which it is not.
TEST(PictureFile, DecodedOnlyAsTheKindItsHeaderNames) {
  const char bytes[] =
      "\xff\xd8\xff\xc0\x01\x01\x01\x01\x01\x01\x01\x01\x01\x01\x3c\x73"
      "\x76\x67\x01\x01\x01\x01\x01\x01\x01\x01\x01\x01\x01\x01\x01\x01"
      "\x01\x01\x01\x01\x01\x01\x01\x01\x01\x01\x01\x01\x01\x01\x01\x01"
      "\x01\x01\x01\x01\x01\x01\x01\x01\x01\x01\x01\x01\x01\x01\x01\x01"
      "\x01\x00\x08";
  std::string file(bytes, sizeof bytes - 1);
  auto loaded = loadPictureBytes(std::as_bytes(std::span(file)), "p");
  ASSERT_FALSE(loaded);
  EXPECT_NE(loaded.error().find("picture p: cannot read its bytes"), std::string::npos)
      << loaded.error();
}

// The PNG decoder's own reason is the message's end, and nothing is printed besides: a data
// chunk with a wrong checksum, or one whose compressed rows stop early.
TEST(PictureFile, ACorruptPngSaysWhyInTheMessageAlone) {
  testing::TempDir folder;
  std::vector<Color32> noise(32 * 32);
  for (size_t i = 0; i < noise.size(); ++i)
    noise[i] = {static_cast<uint8_t>(i * 7), static_cast<uint8_t>(i * 13), static_cast<uint8_t>(i), 255};
  ASSERT_TRUE(savePng(folder.file("p.png"), 32, 32, noise));
  std::ifstream in(folder.file("p.png"), std::ios::binary);
  const std::string file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const size_t idat = file.find("IDAT") - 4;  // the chunk's length field
  auto u32 = [](const std::string& s, size_t at) {
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v = v << 8 | static_cast<uint8_t>(s[at + i]);
    return v;
  };
  auto put32 = [](std::string& s, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) s[at + i] = static_cast<char>(v >> (24 - 8 * i));
  };
  auto crc = [](std::string_view bytes) {
    uint32_t c = 0xFFFFFFFF;
    for (unsigned char b : bytes) {
      c ^= b;
      for (int k = 0; k < 8; ++k) c = c >> 1 ^ (0xEDB88320 & (0 - (c & 1)));
    }
    return ~c;
  };
  const uint32_t length = u32(file, idat);
  std::string badChecksum = file;
  badChecksum[idat + 8 + length] ^= 0x55;
  // The data chunk keeps its first half, with a right checksum.
  std::string cut = file.substr(0, idat + 8 + length / 2) + std::string(4, '\0') +
                    file.substr(idat + 12 + length);
  put32(cut, idat, length / 2);
  put32(cut, idat + 8 + length / 2, crc(std::string_view(cut).substr(idat + 4, 4 + length / 2)));

  for (auto [bytes, reason] : {std::pair{&badChecksum, "IDAT: CRC error"}, {&cut, "Not enough image data"}}) {
    SCOPED_TRACE(reason);
    ::testing::internal::CaptureStderr();
    auto loaded = loadPictureBytes(std::as_bytes(std::span(*bytes)), "p");
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    ASSERT_FALSE(loaded);
    EXPECT_EQ(loaded.error(), std::string("picture p: cannot read its bytes: ") + reason);
  }
}

}  // namespace
}  // namespace adv
