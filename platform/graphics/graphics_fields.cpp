#include "platform/graphics/graphics_fields.h"

#include <nlohmann/json.hpp>

#include "platform/content/content_context.h"
#include "platform/graphics/texture_store.h"
#include "platform/scene/component.h"
#include "platform/text/utf.h"

namespace adv {

namespace {

Result<Texture2D*> textureNamed(Scene& scene, const Value& v) {
  if (v.isNone()) return static_cast<Texture2D*>(nullptr);
  const std::u16string* name = v.get<std::u16string>();
  if (!name) return fail("expected a picture file name or null");
  return scene.service<TextureStore>().load(utf16ToUtf8(*name));
}

Result<MaterialPtr> materialFromJson(Scene& scene, const nlohmann::json& j) {
  if (j.is_null()) return MaterialPtr();
  std::string shaderName;
  const nlohmann::json* textures = nullptr;
  if (j.is_string()) {
    shaderName = j.get<std::string>();
  } else if (j.is_object()) {
    for (auto& [key, value] : j.items())
      if (key != "shader" && key != "textures") return fail("unknown material field " + key);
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
  if (shaderName == "Default")
    shader = MaterialShader::Default;
  else if (shaderName == "Masked")
    shader = MaterialShader::Masked;
  else
    return fail("no shader named \"" + shaderName + "\" (Default, Masked)");
  auto material = std::make_shared<Material>(shader);
  if (textures)
    for (auto& [property, file] : textures->items()) {
      if (!file.is_string() && !file.is_null())
        return fail("material texture " + property + ": expected a picture file name or null");
      auto t = textureNamed(scene, file.is_null() ? Value() : Value::text(file.get<std::string>()));
      if (!t) return fail("material texture " + property + ": " + t.error());
      material->setTexture(property, *t);
    }
  return material;
}

const char* shaderName(const MaterialPtr& m) {
  return m->shader() == MaterialShader::Masked ? "Masked" : "Default";
}

}  // namespace

FieldInfo textureField(std::string name, std::function<Texture2D*(const Object&)> get,
                       std::function<void(Object&, Texture2D*)> set) {
  FieldInfo f;
  f.name = std::move(name);
  f.type = ValueCodec<std::string>::type();
  f.get = [get](const Object& o) {
    Texture2D* t = get(o);
    return t ? Value::text(t->name()) : Value();
  };
  f.set = [set](Object& o, const Value& v) -> Result<void> {
    auto t = textureNamed(static_cast<Component&>(o).scene(), v);
    if (!t) return fail(t.error());
    set(o, *t);
    return {};
  };
  f.saveJson = [get](const Object& o, nlohmann::json& out) {
    Texture2D* t = get(o);
    out = t ? nlohmann::json(t->name()) : nlohmann::json(nullptr);
  };
  return f;
}

FieldInfo materialField(std::string name, std::function<MaterialPtr(const Object&)> get,
                        std::function<void(Object&, MaterialPtr)> set) {
  FieldInfo f;
  f.name = std::move(name);
  f.type = ValueCodec<std::string>::type();
  f.get = [get](const Object& o) {
    MaterialPtr m = get(o);
    return m ? Value::text(shaderName(m)) : Value();
  };
  f.set = [set](Object& o, const Value& v) -> Result<void> {
    nlohmann::json j;
    if (const std::u16string* s = v.get<std::u16string>())
      j = utf16ToUtf8(*s);
    else if (!v.isNone())
      return fail("expected a shader name or null");
    auto m = materialFromJson(static_cast<Component&>(o).scene(), j);
    if (!m) return fail(m.error());
    set(o, *m);
    return {};
  };
  f.loadJson = [set](Object& o, const nlohmann::json& j, ContentContext& ctx) -> Result<void> {
    auto m = materialFromJson(ctx.scene(), j);
    if (!m) return fail(m.error());
    set(o, *m);
    return {};
  };
  f.saveJson = [get](const Object& o, nlohmann::json& out) {
    MaterialPtr m = get(o);
    out = m ? nlohmann::json(shaderName(m)) : nlohmann::json(nullptr);
  };
  return f;
}

}  // namespace adv
