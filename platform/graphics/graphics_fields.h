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
#include "platform/reflect/value_codec.h"

namespace adv {

class ContentContext;

template <>
struct ValueCodec<Ref<Texture2D>> {
  static FieldType type() { return detail::typeOfKind(ValueKind::Text); }
  static Value to(const Ref<Texture2D>& texture);
  static Result<void> from(const Value& v, Ref<Texture2D>& out, const BindingContext& context);
};

// The material field's content form, for TypeBuilder::jsonField.
Result<MaterialPtr> materialFromJson(Scene& scene, const nlohmann::json& json);
Value materialValue(const MaterialPtr& material);
void materialJson(const MaterialPtr& material, nlohmann::json& out);

}  // namespace adv
