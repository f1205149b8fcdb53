#pragma once
// A material: how a renderer or an interface image draws, and the textures it draws with,
// by property name. "_MainTex" is the main picture (a sprite's or raw image's own texture
// when the material leaves it unset).
//
// Two shaders exist: Default draws the main texture tinted; Masked draws the main texture
// only where the alpha of the texture under "_RendTex" is 1, lets what lies behind show
// where that alpha is 0, and blends in between (the cover of a scratch-off picture). A
// masked material without a "_RendTex" draws like Default.
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/graphics/texture2d.h"

namespace adv {

enum class MaterialShader { Default, Masked };

class Material {
 public:
  static constexpr std::string_view kMainTexture = "_MainTex";
  static constexpr std::string_view kMaskTexture = "_RendTex";

  explicit Material(MaterialShader shader = MaterialShader::Default) : shader_(shader) {}
  // A new instance of the built-in masked material.
  static std::shared_ptr<Material> masked() {
    return std::make_shared<Material>(MaterialShader::Masked);
  }

  MaterialShader shader() const { return shader_; }
  void setTexture(std::string_view name, Texture2D* texture);
  // The texture under that name, or nullptr (also once it was destroyed).
  Texture2D* getTexture(std::string_view name) const;
  bool hasProperty(std::string_view name) const { return textures_.count(name) > 0; }
  const std::map<std::string, Ref<Texture2D>, std::less<>>& textures() const { return textures_; }

 private:
  MaterialShader shader_;
  std::map<std::string, Ref<Texture2D>, std::less<>> textures_;
};

using MaterialPtr = std::shared_ptr<Material>;

}  // namespace adv
