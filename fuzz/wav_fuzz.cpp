// A WAV file's header. An accepted header must describe a playable clip.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "platform/audio/wav_header.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  auto info = adv::readWavHeader(std::as_bytes(std::span(data, size)));
  if (!info) return 0;
  if (info->channels <= 0 || info->sampleRate <= 0 || info->bitsPerSample <= 0) std::abort();
  double length = info->length();
  if (!std::isfinite(length) || length < 0) std::abort();
  return 0;
}
