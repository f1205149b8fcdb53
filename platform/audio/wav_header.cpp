#include "platform/audio/wav_header.h"

#include <fstream>
#include <iterator>
#include <optional>
#include <string_view>
#include <vector>

namespace adv {
namespace {

constexpr uint16_t kFormatPcm = 1;
constexpr uint16_t kFormatFloat = 3;
constexpr uint16_t kFormatExtensible = 0xFFFE;

class Reader {
 public:
  explicit Reader(std::span<const std::byte> bytes) : bytes_(bytes) {}
  size_t size() const { return bytes_.size(); }
  uint32_t u32(size_t at) const {
    return u8(at) | u8(at + 1) << 8 | u8(at + 2) << 16 | static_cast<uint32_t>(u8(at + 3)) << 24;
  }
  uint16_t u16(size_t at) const { return static_cast<uint16_t>(u8(at) | u8(at + 1) << 8); }
  bool tag(size_t at, std::string_view name) const {
    for (size_t i = 0; i < 4; ++i)
      if (u8(at + i) != static_cast<uint8_t>(name[i])) return false;
    return true;
  }
  std::string tagText(size_t at) const {
    std::string out;
    for (size_t i = 0; i < 4; ++i) {
      char c = static_cast<char>(u8(at + i));
      out += c >= 32 && c < 127 ? c : '?';
    }
    return out;
  }

 private:
  uint32_t u8(size_t at) const { return static_cast<uint8_t>(bytes_[at]); }
  std::span<const std::byte> bytes_;
};

Result<WavInfo> readFormat(const Reader& r, size_t at, uint32_t size) {
  if (size < 16) return fail("fmt chunk is " + std::to_string(size) + " bytes, needs 16");
  WavInfo info;
  uint16_t format = r.u16(at);
  info.channels = r.u16(at + 2);
  info.sampleRate = static_cast<int>(std::min<uint32_t>(r.u32(at + 4), INT32_MAX));
  uint16_t blockAlign = r.u16(at + 12);
  info.bitsPerSample = r.u16(at + 14);
  if (format == kFormatExtensible) {
    if (size < 40)
      return fail("extensible fmt chunk is " + std::to_string(size) + " bytes, needs 40");
    format = r.u16(at + 24);  // the first two bytes of the sub-format GUID
  }
  if (format != kFormatPcm && format != kFormatFloat)
    return fail("unsupported sample format " + std::to_string(format) +
                " (only PCM and IEEE float are understood)");
  info.floatSamples = format == kFormatFloat;
  if (info.channels == 0) return fail("fmt chunk gives 0 channels");
  if (info.sampleRate == 0) return fail("fmt chunk gives a sample rate of 0");
  if (info.bitsPerSample == 0 || info.bitsPerSample % 8 != 0)
    return fail("unsupported sample size of " + std::to_string(info.bitsPerSample) + " bits");
  if (blockAlign != info.channels * info.bitsPerSample / 8)
    return fail("fmt chunk's block size " + std::to_string(blockAlign) + " does not match " +
                std::to_string(info.channels) + " channels of " +
                std::to_string(info.bitsPerSample) + " bits");
  return info;
}

}  // namespace

double WavInfo::length() const {
  double frameBytes = static_cast<double>(channels) * (bitsPerSample / 8);
  if (frameBytes <= 0 || sampleRate <= 0) return 0;
  return static_cast<double>(dataBytes) / (frameBytes * sampleRate);
}

Result<WavInfo> readWavHeader(std::span<const std::byte> file) {
  Reader r(file);
  if (r.size() < 12)
    return fail("too short for a RIFF header (" + std::to_string(r.size()) + " bytes)");
  if (!r.tag(0, "RIFF")) return fail("not a RIFF file");
  if (!r.tag(8, "WAVE")) return fail("a RIFF file, but not WAVE");
  uint64_t end = 8 + static_cast<uint64_t>(r.u32(4));
  if (end > r.size())
    return fail("truncated: the RIFF header gives " + std::to_string(end) +
                " bytes, the file has " + std::to_string(r.size()));
  std::optional<WavInfo> format;
  std::optional<uint64_t> dataBytes;
  uint64_t at = 12;
  while (at + 8 <= end) {
    uint32_t size = r.u32(at + 4);
    uint64_t body = at + 8;
    if (body + size > end)
      return fail("chunk '" + r.tagText(at) + "' of " + std::to_string(size) +
                  " bytes runs past the end of the file");
    if (r.tag(at, "fmt ") && !format) {
      auto f = readFormat(r, body, size);
      if (!f) return fail(f.error());
      format = *f;
    } else if (r.tag(at, "data") && !dataBytes) {
      dataBytes = size;
    }
    at = body + size + (size & 1);  // chunks are padded to an even size
  }
  if (!format) return fail("no fmt chunk");
  if (!dataBytes) return fail("no data chunk");
  format->dataBytes = *dataBytes;
  return *format;
}

Result<WavInfo> readWavFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return fail(path + ": cannot open the file");
  std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return fail(path + ": cannot read the file");
  auto info = readWavHeader(std::as_bytes(std::span(bytes)));
  if (!info) return fail(path + ": " + info.error());
  return info;
}

}  // namespace adv
