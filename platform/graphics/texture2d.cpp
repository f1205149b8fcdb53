/*
 * Holds a picture twice: levels_, which the pixel calls read and edit, and uploaded_, which the
 * drawing side reads. Edits touch level 0 only; upload() then clips the dirty rectangle, copies
 * its rows to uploaded_, rebuilds the mip texels under it and records the region under a new
 * version. A renderer passes the version it last saw to uploadedSince() to learn which part to
 * copy again. Until upload() runs, both uploaded_ and the smaller levels keep their old pixels.
 */
#include "platform/graphics/texture2d.h"

#include <string>

namespace adv {

namespace {
// How many upload regions are remembered; a renderer further behind than this gets the whole
// picture from uploadedSince().
constexpr size_t kUploadHistory = 16;

// Never below 1, so the shorter side of a long picture stays at 1 while the other goes on halving.
int levelSize(int size, int mip) {
  return std::max(1, size >> mip);
}
}  // namespace

Result<std::unique_ptr<Texture2D>> Texture2D::create(int width, int height, TextureFormat format,
                                                     bool mipChain) {
  if (width <= 0 || height <= 0 || width > kMaxSize || height > kMaxSize)
    return fail("a texture of " + std::to_string(width) + "x" + std::to_string(height) +
                " pixels is refused: each side must be from 1 to " + std::to_string(kMaxSize));
  return std::unique_ptr<Texture2D>(new Texture2D(width, height, format, mipChain));
}

Texture2D::Texture2D(int width, int height, TextureFormat format, bool mipChain)
    : width_(width), height_(height), format_(format) {
  // Counts levels until both sides shift to 0: 8 x 2 gives four levels, 8 x 2, 4 x 1, 2 x 1 and 1
  // x 1.
  int count = 1;
  if (mipChain)
    while ((width >> count) > 0 || (height >> count) > 0) ++count;
  levels_.resize(count);
  for (int m = 0; m < count; ++m)
    levels_[m].assign(static_cast<size_t>(levelSize(width, m)) * levelSize(height, m), Color32{});
  // The drawing side starts with a full-size clear copy at version 0, so upload() can copy into it
  // without resizing.
  uploaded_ = levels_[0];
}

int Texture2D::width(int mip) const {
  return mip >= 0 && mip < mipCount() ? levelSize(width_, mip) : 0;
}

int Texture2D::height(int mip) const {
  return mip >= 0 && mip < mipCount() ? levelSize(height_, mip) : 0;
}

Color32 Texture2D::getPixel32(int x, int y, int mip) const {
  int w = width(mip), h = height(mip);
  // A level the texture lacks has size 0, so this test also catches a bad `mip` before levels_ is
  // indexed.
  if (x < 0 || y < 0 || x >= w || y >= h) return {};
  return levels_[mip][static_cast<size_t>(y) * w + x];
}

void Texture2D::setPixel32(int x, int y, Color32 c) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  levels_[0][static_cast<size_t>(y) * width_ + x] = c;
}

std::vector<Color32> Texture2D::getPixels32(PixelRect block, int mip) const {
  std::vector<Color32> out;
  if (block.empty()) return out;
  out.reserve(static_cast<size_t>(block.width) * block.height);
  for (int y = block.y; y < block.yMax(); ++y)
    for (int x = block.x; x < block.xMax(); ++x) out.push_back(getPixel32(x, y, mip));
  return out;
}

Result<void> Texture2D::setPixels32(PixelRect block, std::span<const Color32> pixels) {
  // Negative sides are caught first, since the cast to size_t would turn them into huge numbers.
  if (block.width < 0 || block.height < 0 ||
      pixels.size() != static_cast<size_t>(block.width) * block.height)
    return fail("setPixels: " + std::to_string(pixels.size()) + " pixels do not fill a block of " +
                std::to_string(block.width) + "x" + std::to_string(block.height));
  PixelRect inside = block.intersect({0, 0, width_, height_});
  for (int y = inside.y; y < inside.yMax(); ++y) {
    // Skips the clipped part of the source while still stepping by the full block width. A block
    // at x = -2 has inside.x = 0, so each row starts at its third pixel.
    const Color32* src =
        pixels.data() + static_cast<size_t>(y - block.y) * block.width + (inside.x - block.x);
    std::copy(src, src + inside.width,
              levels_[0].begin() + static_cast<size_t>(y) * width_ + inside.x);
  }
  return {};
}

void Texture2D::setAlpha(PixelRect block, uint8_t alpha) {
  PixelRect inside = block.intersect({0, 0, width_, height_});
  for (int y = inside.y; y < inside.yMax(); ++y) {
    Color32* row = levels_[0].data() + static_cast<size_t>(y) * width_;
    for (int x = inside.x; x < inside.xMax(); ++x) row[x].a = alpha;
  }
}

std::vector<uint8_t> Texture2D::rawData() const {
  std::vector<uint8_t> out;
  out.reserve(levels_[0].size() * 4);
  for (Color32 c : levels_[0]) {
    // The bytes are written channel by channel, as Color32 itself is stored r, g, b, a whatever
    // the format.
    if (format_ == TextureFormat::ARGB32)
      out.insert(out.end(), {c.a, c.r, c.g, c.b});
    else
      out.insert(out.end(), {c.r, c.g, c.b, c.a});
  }
  return out;
}

void Texture2D::upload() {
  upload({0, 0, width_, height_});
}

void Texture2D::upload(PixelRect dirty) {
  PixelRect region = dirty.intersect({0, 0, width_, height_});
  // An upload wholly outside the picture leaves the version alone, so renderers see no change.
  if (region.empty()) return;
  for (int y = region.y; y < region.yMax(); ++y) {
    size_t row = static_cast<size_t>(y) * width_;
    std::copy(levels_[0].begin() + row + region.x, levels_[0].begin() + row + region.xMax(),
              uploaded_.begin() + row + region.x);
  }
  rebuildMips(region);
  ++version_;
  recentUploads_.push_back({version_, region});
  if (recentUploads_.size() > kUploadHistory) recentUploads_.erase(recentUploads_.begin());
}

PixelRect Texture2D::uploadedSince(uint64_t version) const {
  // The caller is already up to date, so there is nothing to copy.
  if (version >= version_) return {};
  // The oldest remembered upload must directly follow `version`, or some regions are lost. At
  // version 20 the list holds 5 to 20: asking since 4 joins all of them, asking since 3 returns
  // the whole picture.
  if (recentUploads_.empty() || recentUploads_.front().version > version + 1)
    return {0, 0, width_, height_};
  PixelRect r;
  for (const Upload& u : recentUploads_)
    if (u.version > version) r = r.unite(u.region);
  return r;
}

void Texture2D::rebuildMips(PixelRect region) {
  // Each level is the box average of the 2 x 2 block above it (edge texels repeat where a
  // side is odd or already 1); only the texels whose block meets the region change.
  for (int m = 1; m < mipCount(); ++m) {
    int pw = width(m - 1), ph = height(m - 1), w = width(m), h = height(m);
    // Rounds the start down and the end up, so a half-covered block counts. Columns 3 to 5 (xMax
    // 6) give x0 = 1 and x1 = 3, so texels 1 and 2 are rebuilt.
    int x0 = region.x / 2, y0 = region.y / 2;
    int x1 = std::min(w, (region.xMax() + 1) / 2), y1 = std::min(h, (region.yMax() + 1) / 2);
    const auto& above = levels_[m - 1];
    auto& level = levels_[m];
    for (int y = y0; y < std::max(y1, y0 + 1) && y < h; ++y)
      for (int x = x0; x < std::max(x1, x0 + 1) && x < w; ++x) {
        // The clamp matters when the level above is one texel wide or high: both samples then read
        // that same texel.
        int sx0 = std::min(2 * x, pw - 1), sx1 = std::min(2 * x + 1, pw - 1);
        int sy0 = std::min(2 * y, ph - 1), sy1 = std::min(2 * y + 1, ph - 1);
        const Color32* p[4] = {&above[sy0 * pw + sx0], &above[sy0 * pw + sx1],
                               &above[sy1 * pw + sx0], &above[sy1 * pw + sx1]};
        // The sum is an int, so four bytes cannot overflow it; adding 2 rounds to nearest, so a
        // sum of 10 gives 3.
        auto avg = [&](uint8_t Color32::*ch) {
          return static_cast<uint8_t>((p[0]->*ch + p[1]->*ch + p[2]->*ch + p[3]->*ch + 2) / 4);
        };
        level[static_cast<size_t>(y) * w + x] = {avg(&Color32::r), avg(&Color32::g),
                                                 avg(&Color32::b), avg(&Color32::a)};
      }
    // The region is now in this level's coordinates, ready for the next pass, which reads the
    // texels just written.
    region = {x0, y0, std::max(1, x1 - x0), std::max(1, y1 - y0)};
  }
}

}  // namespace adv
