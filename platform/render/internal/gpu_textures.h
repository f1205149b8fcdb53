#pragma once
// The drawing side of textures for one SDL renderer: an SDL texture per Texture2D, brought
// up to date with the regions uploaded since it was last drawn, and the pictures of masked
// materials (the main texture with its alpha multiplied by the mask's). A texture whose
// pixels are all opaque is copied without blending, which is much faster; one that has
// shown a transparent pixel is blended from then on. Entries of destroyed textures are
// dropped at the next sweep.
#include <cstdint>
#include <map>
#include <utility>

#include "platform/graphics/texture2d.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace adv {

class GpuTextures {
 public:
  explicit GpuTextures(SDL_Renderer* renderer) : renderer_(renderer) {}
  ~GpuTextures();
  GpuTextures(const GpuTextures&) = delete;
  GpuTextures& operator=(const GpuTextures&) = delete;

  // The SDL texture showing `texture` as last uploaded (nullptr if it cannot be made).
  SDL_Texture* get(const Texture2D& texture);
  // `main` shown only where `mask` has alpha (the mask stretched over the main picture).
  SDL_Texture* masked(const Texture2D& main, const Texture2D& mask);
  // Frees the entries of textures that no longer exist.
  void sweep();

 private:
  struct Entry {
    Handle handle;
    SDL_Texture* texture = nullptr;
    uint64_t version = 0;
    uint64_t maskVersion = 0;
    bool opaque = true;
    Handle mask;
  };
  SDL_Texture* make(int width, int height);
  // Brings an entry's blending in line with the pixels of `region` just copied.
  void noteOpacity(Entry& e, const Texture2D& texture, PixelRect region);

  SDL_Renderer* renderer_;
  std::map<const Texture2D*, Entry> plain_;
  std::map<std::pair<const Texture2D*, const Texture2D*>, Entry> masked_;
};

}  // namespace adv
