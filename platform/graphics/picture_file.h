#pragma once
// Reading and writing picture files: PNG (through libpng) and JPEG (through SDL2_image) in,
// PNG out (through png_encoder.h). A file of any other kind, or one whose header declares a
// refused size, is refused before decoding.
#include <cstddef>
#include <memory>
#include <span>
#include <string>

#include "platform/core/result.h"
#include "platform/graphics/texture2d.h"

namespace adv {

// A texture of the file's pixels, uploaded, named after `name`. A missing, unreadable or
// corrupt file, or a picture of a refused size, is an error naming the file.
Result<std::unique_ptr<Texture2D>> loadPictureFile(const std::string& path, const std::string& name,
                                                   bool mipChain = true);
// The same from a picture file's bytes.
Result<std::unique_ptr<Texture2D>> loadPictureBytes(std::span<const std::byte> file,
                                                    const std::string& name, bool mipChain = true);

// Writes width x height pixels (rows bottom to top) as a PNG file. The same pixels always
// give the same bytes.
Result<void> savePng(const std::string& path, int width, int height,
                     std::span<const Color32> pixels);

}  // namespace adv
