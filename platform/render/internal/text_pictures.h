#pragma once
// The drawn pictures of interface texts for one SDL renderer: each text is laid out and
// rasterised once, and again only when its words, style or rectangle change.
#include <map>
#include <string>

#include "platform/fonts/text_layout.h"
#include "platform/scene/object.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace adv {

struct TextPicture {
  SDL_Texture* texture = nullptr;  // nullptr when nothing shows
  int width = 0, height = 0;
  int left = 0, top = 0;  // its top-left corner from the rectangle's top-left, y down
};

class TextPictures {
 public:
  explicit TextPictures(SDL_Renderer* renderer) : renderer_(renderer) {}
  ~TextPictures();
  TextPictures(const TextPictures&) = delete;
  TextPictures& operator=(const TextPictures&) = delete;

  // The picture of a text laid out in a rectangle of width x height, aligned.
  const TextPicture& get(Handle owner, std::u16string_view text, const TextSettings& settings,
                         TextAnchor alignment, int width, int height);
  // Frees the pictures of texts that no longer exist.
  void sweep();

 private:
  struct Entry {
    std::string key;
    TextPicture picture;
  };
  SDL_Renderer* renderer_;
  std::map<uint64_t, Entry> entries_;  // by the owner's handle
};

}  // namespace adv
