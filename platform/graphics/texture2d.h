#pragma once
// A picture the engine draws: width x height pixels of 8-bit channels, with an optional
// full chain of mip levels (each half the size of the one before, down to 1 x 1).
//
// Pixel (0, 0) is the bottom-left corner. Reads and writes go to the texture's own copy;
// upload() hands that copy (all of it, or a dirty rectangle) to the drawing side and
// recomputes the mip levels under the rectangle only, so writes show on screen only once
// uploaded. Reads outside the picture give a clear colour and writes there do nothing.
// Textures are engine objects: the TextureStore owns them, and a Ref<Texture2D> to a
// destroyed one reads as none.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/core/result.h"
#include "platform/graphics/color32.h"
#include "platform/graphics/pixel_rect.h"
#include "platform/scene/object.h"

namespace adv {

// The byte order of a pixel in rawData(): red-green-blue-alpha or alpha-red-green-blue.
enum class TextureFormat { RGBA32, ARGB32 };

class Texture2D : public Object {
 public:
  static constexpr int kMaxSize = 16384;

  // Refused: a width or height of 0, negative or above kMaxSize. The pixels start clear.
  static Result<std::unique_ptr<Texture2D>> create(int width, int height,
                                                   TextureFormat format = TextureFormat::RGBA32,
                                                   bool mipChain = true);

  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }
  int width() const { return width_; }
  int height() const { return height_; }
  TextureFormat format() const { return format_; }
  int mipCount() const { return static_cast<int>(levels_.size()); }
  // The size of a mip level (0 for a level the texture does not have).
  int width(int mip) const;
  int height(int mip) const;

  Color32 getPixel32(int x, int y, int mip = 0) const;
  void setPixel32(int x, int y, Color32 c);
  Color getPixel(int x, int y, int mip = 0) const { return getPixel32(x, y, mip).toColor(); }
  void setPixel(int x, int y, Color c) { setPixel32(x, y, Color32::from(c)); }
  // A block, rows bottom to top; the part outside the picture reads clear.
  std::vector<Color32> getPixels32(PixelRect block, int mip = 0) const;
  // Writes a block of block.width x block.height pixels (rows bottom to top); the part
  // outside the picture is skipped. Refused when the sizes do not match.
  Result<void> setPixels32(PixelRect block, std::span<const Color32> pixels);
  // Sets the alpha of every pixel of a block (the part inside the picture), keeping its
  // colour channels; a row at a time, for masks that only their alpha carries.
  void setAlpha(PixelRect block, uint8_t alpha);
  // Level 0 in the format's byte order, rows bottom to top.
  std::vector<uint8_t> rawData() const;

  // Hands the whole texture, or the part under `dirty` (clipped to the picture), to the
  // drawing side, recomputing the mip levels below that part.
  void upload();
  void upload(PixelRect dirty);

  // The drawing side: level 0 as last uploaded, rows bottom to top; a counter that grows
  // with every upload, and the region the uploads since `version` touched.
  const std::vector<Color32>& uploadedPixels() const { return uploaded_; }
  uint64_t uploadVersion() const { return version_; }
  PixelRect uploadedSince(uint64_t version) const;

 private:
  Texture2D(int width, int height, TextureFormat format, bool mipChain);
  void rebuildMips(PixelRect region);

  std::string name_;
  int width_, height_;
  TextureFormat format_;
  std::vector<std::vector<Color32>> levels_;
  std::vector<Color32> uploaded_;
  uint64_t version_ = 0;
  struct Upload {
    uint64_t version;
    PixelRect region;
  };
  std::vector<Upload> recentUploads_;  // the last few, for renderers that sync often
};

}  // namespace adv
