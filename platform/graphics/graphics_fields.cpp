/*
 * Converts texture and material fields between content values and live objects. Both forms find
 * pictures through textureNamed(), which asks the scene's TextureStore, so a scene is needed for
 * reading but not for writing back. Textures go back out as their name and materials as their
 * shader's name alone.
 */
#include "platform/graphics/graphics_fields.h"

#include <algorithm>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/nearest_name.h"
#include "platform/core/wording.h"
#include "platform/graphics/texture_store.h"
#include "platform/scene/scene.h"
#include "platform/text/utf.h"

namespace adv {

namespace {

// None succeeds with a null pointer, so callers must tell "no texture" from an error.
Result<Texture2D*> textureNamed(Scene& scene, const Value& v) {
  if (v.isNone()) return static_cast<Texture2D*>(nullptr);
  const std::u16string* name = v.get<std::u16string>();
  if (!name) return fail("expected a picture file name or null");
  return scene.service<TextureStore>().load(utf16ToUtf8(*name));
}

// Needs a material that is not null; materialValue() checks before calling.
const char* shaderName(const MaterialPtr& m) {
  return m->shader() == MaterialShader::Masked ? "Masked" : "Default";
}

}  // namespace

Value ValueCodec<Ref<Texture2D>>::to(const Ref<Texture2D>& texture) {
  return texture ? Value::text(texture->name()) : Value();
}

// `out` is assigned only on success, so a failed load keeps the previous texture.
Result<void> ValueCodec<Ref<Texture2D>>::from(const Value& v, Ref<Texture2D>& out,
                                              const BindingContext& context) {
  auto t = textureNamed(context.scene, v);
  if (!t) return fail(t.error());
  out = *t;
  return {};
}

// Null gives an empty pointer; any other valid form makes a new Material on each call, so setting
// a texture on one leaves the others alone.
Result<MaterialPtr> materialFromJson(Scene& scene, const nlohmann::json& j) {
  if (j.is_null()) return MaterialPtr();
  std::string shaderName;
  const nlohmann::json* textures = nullptr;
  if (j.is_string()) {
    shaderName = j.get<std::string>();
  } else if (j.is_object()) {
    static const std::vector<std::string> kFields = {"shader", "textures"};
    // Unknown keys are refused first, so a misspelt "texture" is reported instead of being
    // silently dropped.
    for (auto& [key, value] : j.items())
      if (std::find(kFields.begin(), kFields.end(), key) == kFields.end())
        return fail("material: " + unknownName("field", key, kFields));
    if (!j.contains("shader") || !j["shader"].is_string())
      return fail("a material needs a shader name");
    shaderName = j["shader"].get<std::string>();
    if (j.contains("textures")) {
      textures = &j["textures"];
      if (!textures->is_object())
        return fail("material textures: expected an object by property name");
    }
  } else {
    return fail("expected a material: null, a shader name or {\"shader\", \"textures\"}");
  }
  MaterialShader shader;
  // These names must agree with shaderName() above, or a material would read back under a name
  // that cannot be loaded.
  if (shaderName == "Default")
    shader = MaterialShader::Default;
  else if (shaderName == "Masked")
    shader = MaterialShader::Masked;
  else
    return fail("no shader named " + inQuotes(shaderName) + " (Default, Masked)");
  auto material = std::make_shared<Material>(shader);
  if (textures)
    for (auto& [property, file] : textures->items()) {
      if (!file.is_string() && !file.is_null())
        return fail("material texture " + property + ": expected a picture file name or null");
      // A null file still reaches setTexture(), with a null texture for that property.
      auto t = textureNamed(scene, file.is_null() ? Value() : Value::text(file.get<std::string>()));
      if (!t) return fail("material texture " + property + ": " + t.error());
      material->setTexture(property, *t);
    }
  return material;
}

// Textures are not part of the result: a "Masked" material with a mask reads back as just
// "Masked".
Value materialValue(const MaterialPtr& m) { return m ? Value::text(shaderName(m)) : Value(); }

}  // namespace adv
