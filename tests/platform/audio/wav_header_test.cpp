// Lengths from WAV headers, and the headers that are refused.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/wav_header.h"

namespace adv {
namespace {

// Builds a WAV file chunk by chunk.
struct Wav {
  // The chunks alone; file() puts the RIFF header in front.
  std::vector<uint8_t> bytes;

  // Copies exactly four characters, so shorter names need their padding, as "fmt " has.
  Wav& tag(const char* t) {
    bytes.insert(bytes.end(), t, t + 4);
    return *this;
  }
  // WAV numbers are little-endian, so the low byte goes first: 1000, or 0x03E8, becomes E8 03.
  // Bits above the low 16 are dropped.
  Wav& u16(uint32_t v) {
    for (int i = 0; i < 2; ++i) bytes.push_back(static_cast<uint8_t>(v >> (8 * i)));
    return *this;
  }
  Wav& u32(uint32_t v) {
    for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<uint8_t>(v >> (8 * i)));
    return *this;
  }
  Wav& zeros(size_t n) {
    bytes.insert(bytes.end(), n, 0);
    return *this;
  }
  // "fmt " with the common 16 bytes.
  Wav& fmt(uint16_t format, uint16_t channels, uint32_t rate, uint16_t bits, int blockAlign = -1) {
    // Worked out unless given: 2 channels of 16 bits make 4 bytes. Passing 0 or more writes that
    // value instead, which is how the tests make a header that disagrees with itself.
    uint16_t block = blockAlign >= 0 ? blockAlign : channels * bits / 8;
    return tag("fmt ")
        .u32(16)
        .u16(format)
        .u16(channels)
        .u32(rate)
        .u32(rate * block)
        .u16(block)
        .u16(bits);
  }
  // No pad byte follows an odd size, so a chunk added after one would need its own.
  Wav& data(uint32_t size) { return tag("data").u32(size).zeros(size); }
  // Prefixes the RIFF header; `riffSize` < 0 means the true size.
  std::vector<std::byte> file(int64_t riffSize = -1) const {
    // Built in a second Wav, so this one stays as it was and can give several files, as `pcm` does
    // below. The RIFF size leaves out the first 8 bytes but counts the "WAVE" tag, hence the 4
    // added.
    Wav w;
    w.tag("RIFF")
        .u32(riffSize >= 0 ? static_cast<uint32_t>(riffSize) : bytes.size() + 4)
        .tag("WAVE");
    w.bytes.insert(w.bytes.end(), bytes.begin(), bytes.end());
    std::vector<std::byte> out(w.bytes.size());
    for (size_t i = 0; i < out.size(); ++i) out[i] = static_cast<std::byte>(w.bytes[i]);
    return out;
  }
};

TEST(WavHeader, LengthIsDataOverFrameBytesAndRate) {
  struct Row {
    const char* name;
    Wav wav;
    double length;
  };
  // The length is data bytes / (bytes per frame * rate): 16000 / (4 * 8000) is 0.5, and 1000 / (4
  // * 1000) is 0.25. The chunk of size 3 takes up 4 bytes with its pad; a reader that missed the
  // pad would look for the next tag one byte early.
  const Row rows[] = {
      {"16-bit stereo", Wav().fmt(1, 2, 8000, 16).data(16000), 0.5},
      {"8-bit mono", Wav().fmt(1, 1, 11025, 8).data(11025), 1.0},
      {"32-bit float mono", Wav().fmt(3, 1, 1000, 32).data(1000), 0.25},
      {"chunks before fmt, one of odd size with its pad byte",
       Wav().tag("LIST").u32(3).zeros(4).fmt(1, 1, 1000, 16).data(500), 0.25},
      {"data before fmt", Wav().data(400).fmt(1, 2, 100, 16), 1.0},
      {"extensible PCM",
       Wav()
           .tag("fmt ")
           .u32(40)
           .u16(0xFFFE)
           .u16(1)
           .u32(1000)
           .u32(2000)
           .u16(2)
           .u16(16)
           .u16(22)
           .u16(16)
           .u32(0)
           .u16(1)
           .zeros(14)
           .data(1000),
       0.5},
      {"no samples", Wav().fmt(1, 1, 44100, 16).data(0), 0.0},
  };
  for (const Row& row : rows) {
    auto info = readWavHeader(row.wav.file());
    ASSERT_TRUE(info) << row.name << ": " << info.error();
    EXPECT_DOUBLE_EQ(info->length(), row.length) << row.name;
  }
}

TEST(WavHeader, MalformedHeadersAreRefusedWithTheReason) {
  struct Row {
    const char* name;
    std::vector<std::byte> file;
    const char* error;
  };
  // Takes a string_view with its length given, because a plain literal would end at the first zero
  // byte inside the header.
  auto raw = [](std::string_view s) {
    std::vector<std::byte> out;
    for (char c : s) out.push_back(static_cast<std::byte>(c));
    return out;
  };
  auto pcm = Wav().fmt(1, 2, 8000, 16).data(16);
  auto truncated = pcm.file();
  // The RIFF size still states the full length, so the file is now 4 bytes shorter than it claims.
  truncated.resize(truncated.size() - 4);
  // Each file is meant to fail for a single reason. In the last row 65535 channels of 65528 bits
  // multiply to about 4.29 billion, more than a 32-bit int holds, so the reader must not trip over
  // that product before it refuses the block size of 0.
  const Row rows[] = {
      {"empty", {}, "too short"},
      {"not RIFF", raw({"RIFX\x04\0\0\0WAVE", 12}), "not a RIFF file"},
      {"not WAVE", raw({"RIFF\x04\0\0\0AVI ", 12}), "not WAVE"},
      {"cut short", truncated, "truncated"},
      {"chunk past the end", Wav().fmt(1, 1, 8000, 16).tag("data").u32(100).zeros(10).file(),
       "runs past the end"},
      {"no fmt", Wav().data(16).file(), "no fmt chunk"},
      {"no data", Wav().fmt(1, 1, 8000, 16).file(), "no data chunk"},
      {"fmt too short", Wav().tag("fmt ").u32(8).zeros(8).data(4).file(), "fmt chunk is 8 bytes"},
      {"compressed", Wav().fmt(2, 1, 8000, 4).data(4).file(), "unsupported sample format 2"},
      {"no channels", Wav().fmt(1, 0, 8000, 16).data(4).file(), "0 channels"},
      {"no rate", Wav().fmt(1, 1, 0, 16).data(4).file(), "sample rate of 0"},
      {"odd sample size", Wav().fmt(1, 1, 8000, 12).data(4).file(), "12 bits"},
      {"block size disagrees", Wav().fmt(1, 2, 8000, 16, 3).data(4).file(), "block size 3"},
      {"RIFF size beyond the file", pcm.file(1 << 30), "truncated"},
      {"channels x sample size beyond an int", Wav().fmt(1, 0xFFFF, 8000, 0xFFF8, 0).data(4).file(),
       "block size 0"},
  };
  for (const Row& row : rows) {
    auto info = readWavHeader(row.file);
    ASSERT_FALSE(info) << row.name;
    EXPECT_NE(info.error().find(row.error), std::string::npos) << row.name << ": " << info.error();
  }
}

TEST(WavHeader, FilesAreReadAndErrorsNameThem) {
  auto path = std::filesystem::temp_directory_path() / "wav_header_test.wav";
  // 2000 bytes at 2 per frame and 4000 frames a second give 0.25 s.
  auto bytes = Wav().fmt(1, 1, 4000, 16).data(2000).file();
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  auto info = readWavFile(path.string());
  ASSERT_TRUE(info) << info.error();
  EXPECT_DOUBLE_EQ(info->length(), 0.25);
  // Removed here so that the same path can serve as the missing file in the first row below.
  std::filesystem::remove(path);

  // Only the chunk headers are read: a header claiming more than the file holds is refused
  // by the file's size, and what is not a regular file is refused before it is read.
  struct Row {
    std::string path;
    const char* error;
  };
  // A directory and a device are both refused by kind. Reading /dev/zero to its end would never
  // finish, so that check has to come before the read.
  const Row rows[] = {
      {path.string(), "cannot open"},
      {std::filesystem::temp_directory_path().string(), "not a regular file"},
      {"/dev/zero", "not a regular file"},
  };
  for (const Row& row : rows) {
    auto bad = readWavFile(row.path);
    ASSERT_FALSE(bad) << row.path;
    // The path must stand directly before the reason in the message.
    EXPECT_NE(bad.error().find(row.path + ": " + row.error), std::string::npos) << bad.error();
  }
}

}  // namespace
}  // namespace adv
