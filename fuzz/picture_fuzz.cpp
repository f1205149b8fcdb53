// A picture file, loaded into a texture. Pictures that the header declares larger than a
// million pixels are left out: the loader takes up to 16384 a side, which takes gigabytes and
// seconds to decode, more than one fuzzed input may (the size check itself is fuzzed on every
// input). The decoders are set up before the first input, which would otherwise pay for it.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include <SDL_image.h>

#include "platform/graphics/picture_file.h"
#include "platform/graphics/picture_header.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  IMG_Init(IMG_INIT_JPG | IMG_INIT_PNG);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  auto file = std::as_bytes(std::span(data, size));
  if (auto header = adv::readPictureHeader(file);
      header && static_cast<double>(header->width) * header->height > 1024.0 * 1024.0)
    return 0;
  auto texture = adv::loadPictureBytes(file, "fuzzed", true);
  if (!texture) return 0;
  if ((*texture)->width() <= 0 || (*texture)->height() <= 0) std::abort();
  return 0;
}
