/*
 * Finds the sample format and the amount of sample data in a WAVE file without loading the
 * samples. readWavHeader and readWavFile wrap their source, a byte span or a file stream, in a
 * ReadAt callback and hand it to readChunks with the total size. readChunks checks the RIFF
 * header, steps from chunk to chunk and passes the body of the format chunk to readFormat. Numbers
 * are decoded by Reader, which relies on its caller to supply enough bytes.
 */
#include "platform/audio/wav_header.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string_view>

namespace adv {
namespace {

constexpr uint16_t kFormatPcm = 1;
constexpr uint16_t kFormatFloat = 3;
constexpr uint16_t kFormatExtensible = 0xFFFE;

// Little-endian fields of a few bytes read from the file.
class Reader {
 public:
  // Holds a view only, so the bytes must outlive the Reader, and every offset used must lie inside
  // them.
  explicit Reader(std::span<const std::byte> bytes) : bytes_(bytes) {}
  // The bytes are widened to unsigned before shifting, so a top byte of 0x80 or more cannot
  // overflow a signed int. Bytes 44 AC 00 00 give 0x0000AC44, which is 44100.
  uint32_t u32(size_t at) const {
    return u8(at) | u8(at + 1) << 8 | u8(at + 2) << 16 | static_cast<uint32_t>(u8(at + 3)) << 24;
  }
  uint16_t u16(size_t at) const { return static_cast<uint16_t>(u8(at) | u8(at + 1) << 8); }
  // Compares exactly four characters, so `name` must have at least four; "fmt " needs its trailing
  // space.
  bool tag(size_t at, std::string_view name) const {
    for (size_t i = 0; i < 4; ++i)
      if (u8(at + i) != static_cast<uint8_t>(name[i])) return false;
    return true;
  }
  std::string tagText(size_t at) const {
    std::string out;
    for (size_t i = 0; i < 4; ++i) {
      char c = static_cast<char>(u8(at + i));
      // A damaged file can hold any byte here; those outside printable ASCII become '?' so that
      // the error message stays readable.
      out += c >= 32 && c < 127 ? c : '?';
    }
    return out;
  }

 private:
  uint32_t u8(size_t at) const { return static_cast<uint8_t>(bytes_[at]); }
  std::span<const std::byte> bytes_;
};

// Fills `out` with the bytes at an offset of the file; false when they cannot be read.
using ReadAt = std::function<bool(uint64_t at, std::span<std::byte> out)>;

// `size` is the size the chunk declares, not the number of bytes behind `r`. The caller always
// supplies 40 bytes, zero-filled past the chunk's end, so the size checks are what keep padding
// from being taken for fields.
Result<WavInfo> readFormat(const Reader& r, size_t at, uint32_t size) {
  if (size < 16) return fail("fmt chunk is " + std::to_string(size) + " bytes, needs 16");
  WavInfo info;
  uint16_t format = r.u16(at);
  info.channels = r.u16(at + 2);
  // The field is unsigned but is stored in an int: values above INT32_MAX are capped, as they
  // would otherwise turn negative.
  info.sampleRate = static_cast<int>(std::min<uint32_t>(r.u32(at + 4), INT32_MAX));
  uint16_t blockAlign = r.u16(at + 12);
  info.bitsPerSample = r.u16(at + 14);
  // The extensible format keeps the real sample format further on in the chunk, so it is replaced
  // before the check for PCM or float below.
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
  // Only whole bytes per sample pass, which lets length() divide by 8 without losing a remainder:
  // 16 and 24 bits are accepted, 12 is refused.
  if (info.bitsPerSample == 0 || info.bitsPerSample % 8 != 0)
    return fail("unsupported sample size of " + std::to_string(info.bitsPerSample) + " bits");
  // In unsigned widths: two 16-bit fields multiplied overflow an int.
  if (blockAlign != static_cast<uint32_t>(info.channels) * info.bitsPerSample / 8)
    return fail("fmt chunk's block size " + std::to_string(blockAlign) + " does not match " +
                std::to_string(info.channels) + " channels of " +
                std::to_string(info.bitsPerSample) + " bits");
  return info;
}

}  // namespace

double WavInfo::length() const {
  // One frame is one sample for each channel. Stereo at 16 bits takes 4 bytes, so 176400 data
  // bytes at 44100 frames per second last 176400 / (4 x 44100) = 1 second. A default-constructed
  // WavInfo has no frame size and gives 0 instead of dividing by zero.
  double frameBytes = static_cast<double>(channels) * (bitsPerSample / 8);
  if (frameBytes <= 0 || sampleRate <= 0) return 0;
  return static_cast<double>(dataBytes) / (frameBytes * sampleRate);
}

namespace {

// Walks the chunk headers of a file of `fileSize` bytes, reading only the headers and the
// "fmt " chunk's body, so that the size of the file costs nothing.
Result<WavInfo> readChunks(uint64_t fileSize, const ReadAt& read) {
  std::array<std::byte, 12> head{};
  if (fileSize < head.size())
    return fail("too short for a RIFF header (" + std::to_string(fileSize) + " bytes)");
  if (!read(0, head)) return fail("cannot read the RIFF header");
  Reader h(head);
  if (!h.tag(0, "RIFF")) return fail("not a RIFF file");
  if (!h.tag(8, "WAVE")) return fail("a RIFF file, but not WAVE");
  // The RIFF size leaves out the 8 bytes of tag and size before it. The sum is made in 64 bits so
  // that a size near the 32-bit limit cannot wrap. The walk stops at this end, so bytes after the
  // RIFF data are ignored.
  uint64_t end = 8 + static_cast<uint64_t>(h.u32(4));
  if (end > fileSize)
    return fail("truncated: the RIFF header gives " + std::to_string(end) +
                " bytes, the file has " + std::to_string(fileSize));
  std::optional<WavInfo> format;
  std::optional<uint64_t> dataBytes;
  uint64_t at = 12;
  // Fewer than 8 bytes left cannot hold another chunk header, so the walk ends there without an
  // error.
  while (at + 8 <= end) {
    std::array<std::byte, 8> chunk{};
    if (!read(at, chunk)) return fail("cannot read the chunk at byte " + std::to_string(at));
    Reader c(chunk);
    uint32_t size = c.u32(4);
    uint64_t body = at + 8;
    // Checked for every chunk, also the skipped ones, so `at` never moves past `end` by more than
    // the padding byte.
    if (body + size > end)
      return fail("chunk '" + c.tagText(0) + "' of " + std::to_string(size) +
                  " bytes runs past the end of the file");
    // The first "fmt " and the first "data" chunk count; later ones are stepped over like unknown
    // chunks. Either may come first, since both results are kept until the walk is over.
    if (c.tag(0, "fmt ") && !format) {
      std::array<std::byte, 40> fields{};  // the longest format read, the extensible one
      // A shorter chunk is read only up to its own size, so the next chunk's bytes never end up
      // among the fields.
      auto wanted = std::span(fields).first(std::min<size_t>(size, fields.size()));
      if (!read(body, wanted)) return fail("cannot read the fmt chunk");
      auto f = readFormat(Reader(fields), 0, size);
      if (!f) return fail(f.error());
      format = *f;
    } else if (c.tag(0, "data") && !dataBytes) {
      dataBytes = size;
    }
    // A 5-byte chunk at byte 12 has its body at 20 and ends at 25, so the next header is at 26.
    // The position grows by at least 8 each time, even for an empty chunk, so the loop ends.
    at = body + size + (size & 1);  // chunks are padded to an even size
  }
  if (!format) return fail("no fmt chunk");
  if (!dataBytes) return fail("no data chunk");
  format->dataBytes = *dataBytes;
  return *format;
}

}  // namespace

Result<WavInfo> readWavHeader(std::span<const std::byte> file) {
  return readChunks(file.size(), [file](uint64_t at, std::span<std::byte> out) {
    // `at` is compared first so that the subtraction cannot wrap; adding `at` and the length
    // instead could overflow.
    if (at > file.size() || out.size() > file.size() - at) return false;
    std::copy_n(file.begin() + static_cast<ptrdiff_t>(at), out.size(), out.begin());
    return true;
  });
}

Result<WavInfo> readWavFile(const std::string& path) {
  std::error_code ec;
  auto status = std::filesystem::status(path, ec);
  if (ec || !std::filesystem::exists(status)) return fail(path + ": cannot open the file");
  // The walk needs a known size and a source it can seek in, which a directory or a pipe does not
  // give.
  if (!std::filesystem::is_regular_file(status)) return fail(path + ": not a regular file");
  uint64_t size = std::filesystem::file_size(path, ec);
  if (ec) return fail(path + ": cannot read the file");
  std::ifstream in(path, std::ios::binary);
  if (!in) return fail(path + ": cannot open the file");
  auto info = readChunks(size, [&in](uint64_t at, std::span<std::byte> out) {
    // seekg does nothing on a stream in a failed state, so the state is reset before each read.
    in.clear();
    in.seekg(static_cast<std::streamoff>(at));
    in.read(reinterpret_cast<char*>(out.data()), static_cast<std::streamsize>(out.size()));
    // A short read counts as a failure, for instance when the file has shrunk since its size was
    // taken.
    return in.gcount() == static_cast<std::streamsize>(out.size());
  });
  if (!info) return fail(path + ": " + info.error());
  return info;
}

}  // namespace adv
