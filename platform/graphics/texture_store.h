#pragma once
// The textures of a scene: the engine owns them here, and components hold Ref<Texture2D>s.
// Picture files are read from the content folder (the scene file's folder) once each and
// shared by name.
#include <map>
#include <memory>
#include <string>
#include <vector>
#include <string_view>

#include "platform/core/result.h"
#include "platform/graphics/texture2d.h"
#include "platform/scene/scene.h"

namespace adv {

class TextureStore : public SceneService {
 public:
  explicit TextureStore(Scene&) {}

  void setContentFolder(std::string folder) { folder_ = std::move(folder); }
  const std::string& contentFolder() const { return folder_; }

  // A new texture owned by the store (size limits as Texture2D::create).
  Result<Texture2D*> create(int width, int height, TextureFormat format = TextureFormat::RGBA32,
                            bool mipChain = true);
  // The picture file `name` of the content folder (PNG or JPEG), read on first use.
  // A name that leaves the content folder ("..", an absolute path) is refused.
  Result<Texture2D*> load(std::string_view name);
  // Frees a texture now: every Ref to it reads as none. Textures of other owners are left.
  void destroy(Texture2D* texture);
  size_t size() const { return owned_.size(); }

  // Pictures made while the game runs (a screen capture) kept under a name, so that a later
  // scene can show them: keeping one under a name frees the texture kept there before.
  // They live as long as the store, across scene loads; the names are the content's own.
  void keep(const std::string& name, Texture2D* texture);
  Texture2D* kept(std::string_view name) const;
  // The names pictures are kept under, in name order.
  std::vector<std::string> keptNames() const;

 private:
  Texture2D* adopt(std::unique_ptr<Texture2D> texture);

  std::string folder_;
  std::map<const Texture2D*, std::unique_ptr<Texture2D>> owned_;
  std::map<std::string, Ref<Texture2D>, std::less<>> files_;
  std::map<std::string, Ref<Texture2D>, std::less<>> kept_;
};

}  // namespace adv
