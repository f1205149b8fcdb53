/*
 * Stores textures by property name; setting a name again replaces its entry, and an unknown name
 * reads as nullptr.
 */
#include "platform/graphics/material.h"

namespace adv {

void Material::setTexture(std::string_view name, Texture2D* texture) {
  textures_.insert_or_assign(std::string(name), Ref<Texture2D>(texture));
}

Texture2D* Material::getTexture(std::string_view name) const {
  auto it = textures_.find(name);
  return it == textures_.end() ? nullptr : it->second.get();
}

}  // namespace adv
