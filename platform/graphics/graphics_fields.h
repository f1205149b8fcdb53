#pragma once
// Content fields that hold textures and materials.
//
//   texture:  a picture file of the content folder by name ("cursor.png"), or null; it
//             reads back the texture's name (a texture made at run time has its own).
//   material: null (the default material), "Default", "Masked", or
//             {"shader": "Masked", "textures": {"_RendTex": "mask.png"}}: each component
//             gets its own instance. It reads back the shader's name.
#include <nlohmann/json_fwd.hpp>

#include "platform/graphics/material.h"
#include "platform/reflect/binding_context.h"
#include "platform/reflect/type_registry.h"
#include "platform/reflect/value_codec.h"

namespace adv {

class ContentContext;

template <>
struct ValueCodec<Ref<Texture2D>> {
  static FieldType type() { return detail::typeOfKind(ValueKind::Text); }
  static Value to(const Ref<Texture2D>& texture);
  static Result<void> from(const Value& v, Ref<Texture2D>& out, const BindingContext& context);
};

// The material's content form, read into a new instance, and the shader name it reads back as.
Result<MaterialPtr> materialFromJson(Scene& scene, const nlohmann::json& json);
Value materialValue(const MaterialPtr& material);

// A material member is a field of its own content form (`.field("material", &Image::material)`
// on a component). Only the scene file sets it: a saved game does not carry it, as the
// shader's name it reads back as would lose the textures.
template <>
struct FieldBinding<MaterialPtr> {
  template <class T, class B>
  static FieldInfo make(std::string name, MaterialPtr B::*member, bool /*output*/) {
    FieldInfo f;
    f.name = std::move(name);
    f.type = ValueCodec<std::string>::type();
    f.get = [member](const Object& o) { return materialValue(static_cast<const T&>(o).*member); };
    f.loadJson = [member](Object& o, const nlohmann::json& j, ContentContext&) -> Result<void> {
      T& component = static_cast<T&>(o);
      auto material = materialFromJson(component.scene(), j);
      if (!material) return fail(material.error());
      component.*member = std::move(*material);
      return {};
    };
    return f;
  }
};

}  // namespace adv
