// An Ogg file's playing time, as an audio clip of a scene is measured: an error or a finite
// length of at least 0.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "fuzz/fuzz_kit.h"
#include "platform/audio/ogg_length.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const adv::fuzz::ScratchPath file("clip.ogg");
  file.write(data, size);
  auto length = adv::readOggLength(file.path());
  if (length && (!std::isfinite(*length) || *length < 0)) std::abort();
  return 0;
}
