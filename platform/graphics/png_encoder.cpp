#include "platform/graphics/png_encoder.h"

#include <libdeflate.h>

#include <array>
#include <cstring>
#include <string_view>

namespace adv {
namespace {

// Writes bits first to last from the lowest, as deflate packs them.
class BitWriter {
 public:
  explicit BitWriter(std::vector<uint8_t>& out) : out_(out) {}
  void put(uint32_t bits, int count) {
    buffer_ |= static_cast<uint64_t>(bits) << filled_;
    filled_ += count;
    if (filled_ >= 32) {
      for (int i = 0; i < 4; ++i) out_.push_back(static_cast<uint8_t>(buffer_ >> (8 * i)));
      buffer_ >>= 32;
      filled_ -= 32;
    }
  }
  // Pads the last byte with zero bits.
  void finish() {
    for (; filled_ > 0; filled_ -= 8, buffer_ >>= 8) out_.push_back(static_cast<uint8_t>(buffer_));
    filled_ = 0;
  }

 private:
  std::vector<uint8_t>& out_;
  uint64_t buffer_ = 0;
  int filled_ = 0;
};

struct Code {
  uint16_t bits = 0;  // bit-reversed, ready to write lowest first
  uint8_t count = 0;
};

uint16_t reversed(uint32_t code, int count) {
  uint16_t out = 0;
  for (int i = 0; i < count; ++i)
    out = static_cast<uint16_t>(out | ((code >> i) & 1) << (count - 1 - i));
  return out;
}

// The fixed Huffman codes of deflate's literal/length alphabet.
const std::array<Code, 288>& fixedCodes() {
  static const std::array<Code, 288> codes = [] {
    std::array<Code, 288> out{};
    for (uint32_t s = 0; s < 288; ++s) {
      if (s < 144)
        out[s] = {reversed(0x30 + s, 8), 8};
      else if (s < 256)
        out[s] = {reversed(0x190 + s - 144, 9), 9};
      else if (s < 280)
        out[s] = {reversed(s - 256, 7), 7};
      else
        out[s] = {reversed(0xC0 + s - 280, 8), 8};
    }
    return out;
  }();
  return codes;
}

// A match length (3 to 258) as its code, already written with its extra bits.
struct LengthCode {
  uint32_t bits = 0;
  uint8_t count = 0;
};
const std::array<LengthCode, 259>& lengthCodes() {
  static const std::array<LengthCode, 259> codes = [] {
    static constexpr uint16_t kBase[29] = {3,  4,  5,  6,   7,   8,   9,   10,  11, 13,
                                           15, 17, 19, 23,  27,  31,  35,  43,  51, 59,
                                           67, 83, 99, 115, 131, 163, 195, 227, 258};
    static constexpr uint8_t kExtra[29] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                           2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
    std::array<LengthCode, 259> out{};
    for (int i = 0; i < 29; ++i) {
      int last = i == 28 ? 258 : kBase[i] + (1 << kExtra[i]) - 1;
      if (i == 27) last = 257;  // 258 has a code of its own
      for (int length = kBase[i]; length <= last; ++length) {
        const Code& symbol = fixedCodes()[257 + i];
        out[length] = {symbol.bits | static_cast<uint32_t>(length - kBase[i]) << symbol.count,
                       static_cast<uint8_t>(symbol.count + kExtra[i])};
      }
    }
    return out;
  }();
  return codes;
}

// One filtered row as deflate symbols: literals, and runs of one byte as matches at distance
// 1 (distance code 0 takes five zero bits and no extra bits).
void deflateRow(const uint8_t* row, size_t size, BitWriter& bits) {
  const auto& literal = fixedCodes();
  const auto& length = lengthCodes();
  size_t i = 0;
  while (i < size) {
    const uint8_t value = row[i];
    size_t end = i + 1;
    uint64_t word;
    std::memset(&word, value, sizeof word);
    for (uint64_t next; end + 8 <= size && (std::memcpy(&next, row + end, 8), next == word);)
      end += 8;
    while (end < size && row[end] == value) ++end;
    bits.put(literal[value].bits, literal[value].count);
    size_t left = end - i - 1;
    while (left >= 3) {
      size_t run = left > 258 ? 258 : left;
      if (left - run > 0 && left - run < 3) run = left - 3;  // leave a match, not a stray literal
      bits.put(length[run].bits, length[run].count);
      bits.put(0, 5);
      left -= run;
    }
    for (; left > 0; --left) bits.put(literal[value].bits, literal[value].count);
    i = end;
  }
}

void putBigEndian(std::vector<uint8_t>& out, uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(value >> shift));
}

// A chunk: its length, type and data, and the CRC of type and data.
void putChunk(std::vector<uint8_t>& out, std::string_view type, size_t dataAt) {
  size_t size = out.size() - dataAt;
  std::vector<uint8_t> head;
  putBigEndian(head, static_cast<uint32_t>(size));
  head.insert(head.end(), type.begin(), type.end());
  out.insert(out.begin() + static_cast<std::ptrdiff_t>(dataAt), head.begin(), head.end());
  putBigEndian(out, libdeflate_crc32(0, out.data() + dataAt + 4, 4 + size));
}

}  // namespace

std::vector<uint8_t> encodePng(int width, int height, std::span<const Color32> pixels) {
  if (width <= 0 || height <= 0 || pixels.size() < static_cast<size_t>(width) * height) return {};
  const size_t rowBytes = static_cast<size_t>(width) * 4;
  const auto* bytes = reinterpret_cast<const uint8_t*>(pixels.data());
  auto sourceRow = [&](int fileRow) {
    return bytes + static_cast<size_t>(height - 1 - fileRow) * rowBytes;
  };

  std::vector<uint8_t> out;
  static constexpr uint8_t kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  out.insert(out.end(), std::begin(kSignature), std::end(kSignature));
  size_t at = out.size();
  putBigEndian(out, static_cast<uint32_t>(width));
  putBigEndian(out, static_cast<uint32_t>(height));
  out.insert(out.end(), {8, 6, 0, 0, 0});  // 8 bits, RGBA, deflate, filters, no interlace
  putChunk(out, "IHDR", at);

  // The zlib stream: a header (deflate, 32 KiB window, fastest), one final block of fixed
  // codes, and the Adler-32 of the filtered rows.
  at = out.size();
  out.push_back(0x78);
  out.push_back(0x01);
  BitWriter bits(out);
  bits.put(0b011, 3);  // final block, fixed codes
  std::vector<uint8_t> filtered(rowBytes + 1);
  uint32_t adler = 1;
  for (int y = 0; y < height; ++y) {
    const uint8_t* row = sourceRow(y);
    uint8_t* f = filtered.data() + 1;
    if (y == 0) {
      filtered[0] = 1;  // each byte less the one a pixel to the left
      std::memcpy(f, row, 4);
      for (size_t i = 4; i < rowBytes; ++i) f[i] = static_cast<uint8_t>(row[i] - row[i - 4]);
    } else {
      filtered[0] = 2;  // each byte less the one a row above
      const uint8_t* above = sourceRow(y - 1);
      for (size_t i = 0; i < rowBytes; ++i) f[i] = static_cast<uint8_t>(row[i] - above[i]);
    }
    adler = libdeflate_adler32(adler, filtered.data(), filtered.size());
    deflateRow(filtered.data(), filtered.size(), bits);
  }
  bits.put(fixedCodes()[256].bits, fixedCodes()[256].count);  // end of block
  bits.finish();
  putBigEndian(out, adler);
  putChunk(out, "IDAT", at);
  putChunk(out, "IEND", out.size());
  return out;
}

}  // namespace adv
