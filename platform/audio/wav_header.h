#pragma once
// Reads the header of a RIFF/WAVE file: the "fmt " chunk (format, channels, rate, sample
// size) and the size of the "data" chunk. Uncompressed PCM and IEEE float samples are
// understood, also in the extensible format; anything else, and any header that does not
// hold together, is refused with an error saying what is wrong.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "platform/core/result.h"

namespace adv {

struct WavInfo {
  int channels = 0;
  int sampleRate = 0;     // frames per second
  int bitsPerSample = 0;  // per channel
  uint64_t dataBytes = 0;
  bool floatSamples = false;
  // Playing time in seconds: data bytes / (channels x bytes per sample x rate).
  double length() const;
};

Result<WavInfo> readWavHeader(std::span<const std::byte> file);
// Reads the file at `path`; errors name the file.
Result<WavInfo> readWavFile(const std::string& path);

}  // namespace adv
