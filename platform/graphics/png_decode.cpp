#include "platform/graphics/internal/png_decode.h"

#include <png.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace adv {
namespace {

// What libpng reads from and reports to. Plain data only: libpng leaves a failed read by a
// long jump back to the function that set it up.
struct PngSource {
  const std::byte* data;
  size_t size;
  size_t at;
  char error[160];
};

void readBytes(png_structp png, png_bytep out, size_t count) {
  auto* source = static_cast<PngSource*>(png_get_io_ptr(png));
  if (count > source->size - source->at) png_error(png, "the file ends early");
  std::memcpy(out, source->data + source->at, count);
  source->at += count;
}

void onError(png_structp png, png_const_charp message) {
  auto* source = static_cast<PngSource*>(png_get_error_ptr(png));
  std::snprintf(source->error, sizeof source->error, "%s", message);
  png_longjmp(png, 1);
}

// Warnings (an ancillary chunk with a bad checksum, a known faulty colour profile) leave the
// picture readable: they are not printed.
void onWarning(png_structp, png_const_charp) {}

// Reads the header and sets the transforms to 8-bit RGBA; false when libpng refuses it.
bool readHeader(png_structp png, png_infop info, int maxSide, png_uint_32& width,
                png_uint_32& height) {
  if (setjmp(png_jmpbuf(png))) return false;
  png_set_user_limits(png, static_cast<png_uint_32>(maxSide), static_cast<png_uint_32>(maxSide));
  png_read_info(png, info);
  png_set_expand(png);
  png_set_strip_16(png);
  png_set_gray_to_rgb(png);
  png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
  png_set_interlace_handling(png);
  png_read_update_info(png, info);
  width = png_get_image_width(png, info);
  height = png_get_image_height(png, info);
  if (png_get_rowbytes(png, info) != static_cast<size_t>(width) * 4)
    png_error(png, "unexpected row size after conversion to RGBA");
  return true;
}

bool readRows(png_structp png, png_bytepp rows) {
  if (setjmp(png_jmpbuf(png))) return false;
  png_read_image(png, rows);
  return true;
}

}  // namespace

Result<DecodedPng> decodePng(std::span<const std::byte> file, int maxSide) {
  PngSource source{file.data(), file.size(), 0, {}};
  png_structp png =
      png_create_read_struct(PNG_LIBPNG_VER_STRING, &source, onError, onWarning);
  if (!png) return fail("the PNG decoder could not start");
  png_infop info = png_create_info_struct(png);
  if (!info) {
    png_destroy_read_struct(&png, nullptr, nullptr);
    return fail("the PNG decoder could not start");
  }
  png_set_read_fn(png, &source, readBytes);
  DecodedPng out;
  png_uint_32 width = 0, height = 0;
  bool ok = readHeader(png, info, maxSide, width, height);
  std::vector<png_bytep> rows;
  if (ok) {
    out.width = static_cast<int>(width);
    out.height = static_cast<int>(height);
    out.rgba.resize(static_cast<size_t>(width) * height * 4);
    rows.resize(height);
    for (png_uint_32 y = 0; y < height; ++y) rows[y] = &out.rgba[static_cast<size_t>(y) * width * 4];
    ok = readRows(png, rows.data());
  }
  png_destroy_read_struct(&png, &info, nullptr);
  if (!ok) return fail(std::string(source.error));
  return out;
}

}  // namespace adv
