#include "platform/graphics/picture_file.h"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>

#include <SDL.h>
#include <SDL_image.h>

#include "platform/core/files_read.h"
#include "platform/graphics/picture_header.h"
#include "platform/graphics/internal/png_decode.h"
#include "platform/graphics/png_encoder.h"

namespace adv {

namespace {
// Lets unique_ptr release a surface through SDL, which allocated it, instead of with delete.
struct SurfaceFree {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceFree>;
}  // namespace

namespace {
// The texture of a picture file's bytes; `source` names the file in errors. The header is
// checked first, so that a picture of a refused size is never decoded.
Result<std::unique_ptr<Texture2D>> decodePicture(std::span<const std::byte> file,
                                                 const std::string& source, const std::string& name,
                                                 bool mipChain) {
  auto header = readPictureHeader(file);
  if (!header) return fail("picture " + name + ": cannot read " + source + ": " + header.error());
  if (header->width <= 0 || header->height <= 0 || header->width > Texture2D::kMaxSize ||
      header->height > Texture2D::kMaxSize)
    return fail("picture " + name + " (" + source + "): a picture of " +
                std::to_string(header->width) + "x" + std::to_string(header->height) +
                " pixels; a side must be 1 to " + std::to_string(Texture2D::kMaxSize));
  if (file.size() > static_cast<size_t>(std::numeric_limits<int>::max()))
    return fail("picture " + name + ": " + source + " is too large a file");
  // Decoded by the decoder of the kind its header names, and no other: the loaders that
  // guess the kind would take a file that starts as a JPEG and holds "<svg" for a drawing.
  // PNG goes to libpng directly, so that its reasons reach the message (SDL2_image's PNG
  // loader prints them and says only that reading failed).
  int w = 0, h = 0, pitch = 0;
  const uint8_t* bytes = nullptr;
  DecodedPng png;
  SurfacePtr rgba;
  if (header->kind == PictureKind::Png) {
    auto decoded = decodePng(file, Texture2D::kMaxSize);
    if (!decoded) return fail("picture " + name + ": cannot read " + source + ": " + decoded.error());
    png = std::move(*decoded);
    w = png.width, h = png.height, pitch = w * 4;
    bytes = png.rgba.data();
  } else {
    SDL_RWops* stream = SDL_RWFromConstMem(file.data(), static_cast<int>(file.size()));
    if (!stream) return fail("picture " + name + ": cannot read " + source + ": " + SDL_GetError());
    SurfacePtr loaded(IMG_LoadJPG_RW(stream));
    SDL_RWclose(stream);
    if (!loaded) return fail("picture " + name + ": cannot read " + source + ": " + IMG_GetError());
    rgba.reset(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba) return fail("picture " + name + ": cannot convert " + source + ": " + SDL_GetError());
    w = rgba->w, h = rgba->h, pitch = rgba->pitch;
    bytes = static_cast<const uint8_t*>(rgba->pixels);
  }
  auto texture = Texture2D::create(w, h, TextureFormat::RGBA32, mipChain);
  if (!texture) return fail("picture " + name + " (" + source + "): " + texture.error());
  std::vector<Color32> pixels(static_cast<size_t>(w) * h);
  // Decoded rows run top to bottom; textures bottom to top.
  for (int row = 0; row < h; ++row)
    std::memcpy(&pixels[static_cast<size_t>(h - 1 - row) * w], bytes + static_cast<size_t>(row) * pitch,
                static_cast<size_t>(w) * 4);
  (void)(*texture)->setPixels32({0, 0, w, h}, pixels);
  (*texture)->setName(name);
  (*texture)->upload();
  return std::move(*texture);
}
}  // namespace

Result<std::unique_ptr<Texture2D>> loadPictureFile(const std::string& path, const std::string& name,
                                                   bool mipChain) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec))
    return fail("picture " + name + ": no such file " + path);
  noteFileRead(path);
  std::ifstream in(path, std::ios::binary);
  if (!in) return fail("picture " + name + ": cannot read " + path);
  std::vector<char> file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return decodePicture(std::as_bytes(std::span(file)), path, name, mipChain);
}

Result<std::unique_ptr<Texture2D>> loadPictureBytes(std::span<const std::byte> file,
                                                    const std::string& name, bool mipChain) {
  // There is no path here, so "its bytes" fills the place of the file name in error messages.
  return decodePicture(file, "its bytes", name, mipChain);
}

Result<void> savePng(const std::string& path, int width, int height,
                     std::span<const Color32> pixels) {
  if (width <= 0 || height <= 0 || pixels.size() != static_cast<size_t>(width) * height)
    return fail("cannot write " + path + ": no picture to write");
  std::vector<uint8_t> bytes = encodePng(width, height, pixels);
  if (bytes.empty()) return fail("cannot write " + path + ": the picture could not be encoded");
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  out.close();
  if (!out) return fail("cannot write " + path);
  return {};
}

}  // namespace adv
