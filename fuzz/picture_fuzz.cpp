// A picture file, loaded into a texture. Pictures that the header declares larger than 2048 x
// 2048 are left out: the loader takes up to 16384 a side, which needs gigabytes to decode, more
// than a fuzzing run may use (the size check itself is fuzzed on every input).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "platform/graphics/picture_file.h"
#include "platform/graphics/picture_header.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  auto file = std::as_bytes(std::span(data, size));
  if (auto header = adv::readPictureHeader(file);
      header && static_cast<double>(header->width) * header->height > 2048.0 * 2048.0)
    return 0;
  auto texture = adv::loadPictureBytes(file, "fuzzed", true);
  if (!texture) return 0;
  if ((*texture)->width() <= 0 || (*texture)->height() <= 0) std::abort();
  return 0;
}
