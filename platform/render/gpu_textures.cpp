/*
 * Keeps SDL copies of the engine's textures for one renderer, made when first asked for and
 * refreshed when the source's upload version moves on. Plain copies are stored per texture and
 * update only the changed region; masked copies are stored per pair of textures and are recomputed
 * whole. Entries are keyed by address but also hold handles, which tell when a texture has died or
 * another has taken its address. The copies must be destroyed before their renderer, since SDL
 * frees a renderer's textures along with it.
 */
#include "platform/render/internal/gpu_textures.h"

#include <vector>

#include <SDL.h>

namespace adv {

namespace {
// Copies rows [region] of bottom-up pixels into an SDL texture (top-down).
void copyRegion(SDL_Texture* target, const std::vector<Color32>& pixels, int width, int height,
                PixelRect region) {
  // The region is flipped vertically: in a texture 10 high, rows 2 to 4 go to SDL rows 5 to 7,
  // source row 4 first.
  SDL_Rect r{region.x, height - region.yMax(), region.width, region.height};
  std::vector<Color32> rows(static_cast<size_t>(region.width) * region.height);
  for (int y = 0; y < region.height; ++y) {
    int sourceRow = region.yMax() - 1 - y;
    auto begin = pixels.begin() + static_cast<size_t>(sourceRow) * width + region.x;
    std::copy(begin, begin + region.width, rows.begin() + static_cast<size_t>(y) * region.width);
  }
  SDL_UpdateTexture(target, &r, rows.data(), region.width * 4);
}
}  // namespace

GpuTextures::~GpuTextures() {
  for (auto& [key, e] : plain_) SDL_DestroyTexture(e.texture);
  for (auto& [key, e] : masked_) SDL_DestroyTexture(e.texture);
}

SDL_Texture* GpuTextures::make(int width, int height) {
  SDL_Texture* t =
      SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
  if (t) SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  return t;
}

void GpuTextures::noteOpacity(Entry& e, const Texture2D& texture, PixelRect region) {
  // Opacity is only ever lost within an entry's life, so scanning the newly uploaded region is
  // enough.
  if (!e.opaque) return;
  const auto& pixels = texture.uploadedPixels();
  for (int y = region.y; y < region.yMax() && e.opaque; ++y)
    for (int x = region.x; x < region.xMax(); ++x)
      if (pixels[static_cast<size_t>(y) * texture.width() + x].a != 255) {
        e.opaque = false;
        break;
      }
  SDL_SetTextureBlendMode(e.texture, e.opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
}

SDL_Texture* GpuTextures::get(const Texture2D& texture) {
  Entry& e = plain_[&texture];
  // Another texture now lives at this address; clearing the entry also resets its version and
  // opacity.
  if (e.texture && e.handle != texture.handle()) {
    SDL_DestroyTexture(e.texture);
    e = {};
  }
  if (!e.texture) {
    e.handle = texture.handle();
    e.texture = make(texture.width(), texture.height());
    // The entry stays without a texture, so the next call tries again.
    if (!e.texture) return nullptr;
    copyRegion(e.texture, texture.uploadedPixels(), texture.width(), texture.height(),
               {0, 0, texture.width(), texture.height()});
    noteOpacity(e, texture, {0, 0, texture.width(), texture.height()});
    e.version = texture.uploadVersion();
    return e.texture;
  }
  if (e.version != texture.uploadVersion()) {
    PixelRect region = texture.uploadedSince(e.version);
    if (!region.empty()) {
      copyRegion(e.texture, texture.uploadedPixels(), texture.width(), texture.height(), region);
      noteOpacity(e, texture, region);
    }
    e.version = texture.uploadVersion();
  }
  return e.texture;
}

SDL_Texture* GpuTextures::masked(const Texture2D& main, const Texture2D& mask) {
  Entry& e = masked_[{&main, &mask}];
  bool stale = !e.texture || e.handle != main.handle() || e.mask != mask.handle() ||
               e.version != main.uploadVersion() || e.maskVersion != mask.uploadVersion();
  if (!stale) return e.texture;
  // A new main texture may differ in size, so the old copy cannot be reused; after a mere version
  // change it is overwritten in place.
  if (e.texture && (e.handle != main.handle() || e.mask != mask.handle())) {
    SDL_DestroyTexture(e.texture);
    e.texture = nullptr;
  }
  if (!e.texture) e.texture = make(main.width(), main.height());
  if (!e.texture) return nullptr;
  e.handle = main.handle();
  e.mask = mask.handle();
  e.version = main.uploadVersion();
  e.maskVersion = mask.uploadVersion();
  int w = main.width(), h = main.height(), mw = mask.width(), mh = mask.height();
  // A copy, because the mask is multiplied into the alpha here and the source's pixels must stay
  // as they are.
  std::vector<Color32> pixels = main.uploadedPixels();
  const auto& maskPixels = mask.uploadedPixels();
  for (int y = 0; y < h; ++y) {
    // Takes the nearest mask row, so the sizes may differ: with 2 mask rows over 4, rows 0 and 1
    // read row 0, rows 2 and 3 read row 1. The 64-bit product avoids overflow.
    int my = static_cast<int>((static_cast<int64_t>(y) * mh) / h);
    for (int x = 0; x < w; ++x) {
      int mx = static_cast<int>((static_cast<int64_t>(x) * mw) / w);
      Color32& p = pixels[static_cast<size_t>(y) * w + x];
      // Adding 127 rounds to the nearest value: alphas 100 and 101 give 10227 / 255 = 40, where
      // plain division would give 39.
      p.a =
          static_cast<uint8_t>((p.a * maskPixels[static_cast<size_t>(my) * mw + mx].a + 127) / 255);
    }
  }
  copyRegion(e.texture, pixels, w, h, {0, 0, w, h});
  return e.texture;
}

// Judges entries by their handles alone and never follows the key pointers, which may point to
// textures already destroyed.
void GpuTextures::sweep() {
  auto gone = [](Handle h) { return !HandleTable::valid(h); };
  for (auto it = plain_.begin(); it != plain_.end();)
    if (gone(it->second.handle)) {
      SDL_DestroyTexture(it->second.texture);
      it = plain_.erase(it);
    } else {
      ++it;
    }
  // A masked copy goes as soon as either of its two sources is gone.
  for (auto it = masked_.begin(); it != masked_.end();)
    if (gone(it->second.handle) || gone(it->second.mask)) {
      SDL_DestroyTexture(it->second.texture);
      it = masked_.erase(it);
    } else {
      ++it;
    }
}

}  // namespace adv
