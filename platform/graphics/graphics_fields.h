#pragma once
// Content fields that hold textures and materials.
//
//   texture:  a picture file of the content folder by name ("cursor.png"), or null.
//             Reads back the texture's name (a texture made at run time has its own).
//   material: null (the default material), "Default", "Masked", or
//             {"shader": "Masked", "textures": {"_RendTex": "mask.png"}}: each component
//             gets its own instance. Reads back the shader's name.
#include <functional>
#include <string>

#include "platform/graphics/material.h"
#include "platform/reflect/type_registry.h"

namespace adv {

FieldInfo textureField(std::string name, std::function<Texture2D*(const Object&)> get,
                       std::function<void(Object&, Texture2D*)> set);

FieldInfo materialField(std::string name, std::function<MaterialPtr(const Object&)> get,
                        std::function<void(Object&, MaterialPtr)> set);

// The member forms, for a data member of a component type C.
template <class C>
FieldInfo textureField(std::string name, Ref<Texture2D> C::*member) {
  return textureField(
      std::move(name),
      [member](const Object& o) { return (static_cast<const C&>(o).*member).get(); },
      [member](Object& o, Texture2D* t) { static_cast<C&>(o).*member = t; });
}

template <class C>
FieldInfo materialField(std::string name, MaterialPtr C::*member) {
  return materialField(
      std::move(name), [member](const Object& o) { return static_cast<const C&>(o).*member; },
      [member](Object& o, MaterialPtr m) { static_cast<C&>(o).*member = std::move(m); });
}

}  // namespace adv
