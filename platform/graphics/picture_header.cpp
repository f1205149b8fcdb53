#include "platform/graphics/picture_header.h"

#include <array>
#include <cstdint>
#include <string>

namespace adv {
namespace {

constexpr std::array<uint8_t, 8> kPngSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

uint8_t byteAt(std::span<const std::byte> file, size_t at) {
  return static_cast<uint8_t>(file[at]);
}

uint32_t bigEndian(std::span<const std::byte> file, size_t at, size_t bytes) {
  uint32_t value = 0;
  for (size_t i = 0; i < bytes; ++i) value = value << 8 | byteAt(file, at + i);
  return value;
}

bool isPng(std::span<const std::byte> file) {
  if (file.size() < kPngSignature.size()) return false;
  for (size_t i = 0; i < kPngSignature.size(); ++i)
    if (byteAt(file, i) != kPngSignature[i]) return false;
  return true;
}

bool chunkIs(std::span<const std::byte> file, size_t at, std::string_view type) {
  for (size_t i = 0; i < type.size(); ++i)
    if (byteAt(file, at + i) != static_cast<uint8_t>(type[i])) return false;
  return true;
}

// The first chunk of a PNG file is its header, "IHDR": width and height, four bytes each.
// Every chunk (length, type, data, checksum) must lie inside the file, up to the end chunk
// "IEND": the decoder does not notice a file that ends early, and would read on through
// whatever length a chunk declares, up to two gigabytes each.
Result<PictureHeader> pngHeader(std::span<const std::byte> file) {
  constexpr size_t kChunkType = 12, kWidth = 16, kEnd = 24;
  if (file.size() < kEnd) return fail("PNG file cut short in its header");
  if (!chunkIs(file, kChunkType, "IHDR")) return fail("PNG file without its header chunk");
  constexpr size_t kChunkFrame = 12;  // length, type and checksum
  for (size_t at = kPngSignature.size();;) {
    if (file.size() - at < kChunkFrame) return fail("PNG file cut short before its end chunk");
    size_t length = bigEndian(file, at, 4);
    if (length > file.size() - at - kChunkFrame)
      return fail("PNG file cut short: a chunk declares " + std::to_string(length) + " bytes, " +
                  std::to_string(file.size() - at - kChunkFrame) + " follow");
    if (chunkIs(file, at + 4, "IEND")) break;
    at += kChunkFrame + length;
  }
  return PictureHeader{PictureKind::Png, bigEndian(file, kWidth, 4),
                       bigEndian(file, kWidth + 4, 4)};
}

// The frame header (a start-of-frame marker: C0 to CF but C4, C8 and CC) gives height and
// width, two bytes each; it comes before the first scan.
Result<PictureHeader> jpegHeader(std::span<const std::byte> file) {
  size_t at = 2;  // after the start-of-image marker
  while (true) {
    if (at >= file.size()) return fail("JPEG file cut short before its frame header");
    if (byteAt(file, at) != 0xFF) return fail("JPEG file with a damaged marker");
    while (at < file.size() && byteAt(file, at) == 0xFF) ++at;  // fill bytes
    if (at >= file.size()) return fail("JPEG file cut short before its frame header");
    uint8_t marker = byteAt(file, at++);
    if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8)) continue;  // no length
    if (marker == 0xD9 || marker == 0xDA) return fail("JPEG file without a frame header");
    if (at + 2 > file.size()) return fail("JPEG file cut short before its frame header");
    uint32_t length = bigEndian(file, at, 2);
    if (length < 2) return fail("JPEG file with a damaged marker");
    bool frame =
        marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    if (frame) {
      if (length < 7 || at + 7 > file.size())
        return fail("JPEG file cut short in its frame header");
      return PictureHeader{PictureKind::Jpeg, bigEndian(file, at + 5, 2),
                           bigEndian(file, at + 3, 2)};
    }
    at += length;
  }
}

}  // namespace

Result<PictureHeader> readPictureHeader(std::span<const std::byte> file) {
  if (isPng(file)) return pngHeader(file);
  if (file.size() >= 2 && byteAt(file, 0) == 0xFF && byteAt(file, 1) == 0xD8)
    return jpegHeader(file);
  return fail("not a PNG or JPEG file");
}

}  // namespace adv
