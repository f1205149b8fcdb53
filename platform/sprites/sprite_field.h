#pragma once
// The "sprite" field of a component that shows a sprite (a sprite renderer, an interface
// image): content names a sprite of the scene's library, or null for none; it reads back
// the sprite's name (a sprite made at run time has its own).
#include <nlohmann/json.hpp>

#include "platform/content/content_context.h"
#include "platform/reflect/type_registry.h"
#include "platform/scene/component.h"
#include "platform/sprites/sprite.h"

namespace adv {

// The sprite of the component's scene named by `v` (none gives nullptr).
Result<SpritePtr> spriteNamed(Scene& scene, const Value& v);

// For a component type C with sprite() and setSprite(SpritePtr).
template <class C>
FieldInfo spriteField() {
  FieldInfo f;
  f.name = "sprite";
  f.type = ValueCodec<std::string>::type();
  f.get = [](const Object& o) {
    auto& sprite = static_cast<const C&>(o).sprite();
    return sprite ? Value::text(sprite->name) : Value();
  };
  f.set = [](Object& o, const Value& v) -> Result<void> {
    auto& c = static_cast<C&>(o);
    auto sprite = spriteNamed(c.scene(), v);
    if (!sprite) return fail(sprite.error());
    c.setSprite(std::move(*sprite));
    return {};
  };
  f.loadJson = [](Object& o, const nlohmann::json& json, ContentContext& ctx) -> Result<void> {
    if (!json.is_null() && !json.is_string()) return fail("expected a sprite name or null");
    auto sprite =
        spriteNamed(ctx.scene(), json.is_null() ? Value() : Value::text(json.get<std::string>()));
    if (!sprite) return fail(sprite.error());
    static_cast<C&>(o).setSprite(std::move(*sprite));
    return {};
  };
  f.saveJson = [](const Object& o, nlohmann::json& out) {
    auto& sprite = static_cast<const C&>(o).sprite();
    out = sprite ? nlohmann::json(sprite->name) : nlohmann::json(nullptr);
  };
  return f;
}

}  // namespace adv
