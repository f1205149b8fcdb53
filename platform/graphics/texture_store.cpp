/*
 * Owns textures under their own addresses and finds them again by name. Both create and load hand
 * new textures to adopt, while files_ and kept_ hold only Refs, so destroy need not touch either
 * map.
 */
#include "platform/graphics/texture_store.h"

#include <filesystem>

#include "platform/core/wording.h"
#include "platform/graphics/picture_file.h"

namespace adv {

Texture2D* TextureStore::adopt(std::unique_ptr<Texture2D> texture) {
  // Taken before the move, which leaves `texture` empty.
  Texture2D* raw = texture.get();
  owned_.emplace(raw, std::move(texture));
  return raw;
}

Result<Texture2D*> TextureStore::create(int width, int height, TextureFormat format,
                                        bool mipChain) {
  auto texture = Texture2D::create(width, height, format, mipChain);
  if (!texture) return fail(texture.error());
  return adopt(std::move(*texture));
}

Result<Texture2D*> TextureStore::load(std::string_view name) {
  // An entry whose texture was destroyed reads as none, so the file is loaded again and its Ref
  // replaced below.
  if (auto it = files_.find(name); it != files_.end() && it->second) return it->second.get();
  std::filesystem::path relative(name);
  bool escapes = name.empty() || relative.is_absolute();
  // Whole path components are compared: "a/../b.png" is refused, "a..b.png" passes.
  for (auto& part : relative)
    if (part == "..") escapes = true;
  if (escapes)
    return fail("picture " + inQuotes(name) + " must name a file inside the content folder");
  std::string path = (std::filesystem::path(folder_.empty() ? "." : folder_) / relative).string();
  auto texture = loadPictureFile(path, std::string(name));
  if (!texture) return fail(texture.error());
  Texture2D* raw = adopt(std::move(*texture));
  files_.insert_or_assign(std::string(name), Ref<Texture2D>(raw));
  return raw;
}

void TextureStore::destroy(Texture2D* texture) {
  if (texture) owned_.erase(texture);
}

void TextureStore::keep(const std::string& name, Texture2D* texture) {
  Ref<Texture2D>& slot = kept_[name];
  // Keeping the same texture again must not destroy it; a null one destroys the old and leaves an
  // empty slot, which keptNames skips.
  if (Texture2D* old = slot.get(); old && old != texture) destroy(old);
  slot = texture;
}

std::vector<std::string> TextureStore::keptNames() const {
  std::vector<std::string> names;
  for (auto& [name, texture] : kept_)
    if (texture) names.push_back(name);
  return names;
}

Texture2D* TextureStore::kept(std::string_view name) const {
  auto it = kept_.find(name);
  return it == kept_.end() ? nullptr : it->second.get();
}

}  // namespace adv
