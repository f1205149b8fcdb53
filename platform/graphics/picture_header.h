#pragma once
// The kind and size of a picture file, read from its header alone, so that a file is refused
// before any pixel is decoded: a small file can declare a picture of gigabytes.
// Pictures are PNG or JPEG files; a PNG file must hold every chunk it declares.
#include <cstddef>
#include <span>

#include "platform/core/result.h"

namespace adv {

enum class PictureKind { Png, Jpeg };

struct PictureHeader {
  PictureKind kind = PictureKind::Png;
  long long width = 0, height = 0;
};

// An error says what is wrong: not a PNG or JPEG file, or a file cut short.
Result<PictureHeader> readPictureHeader(std::span<const std::byte> file);

}  // namespace adv
