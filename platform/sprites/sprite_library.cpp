/*
 * Keeps a scene's sprites by name and fills them from scene file content. loadSection builds each
 * sprite from its JSON entry, with the picture coming from the scene's TextureStore, and hands it
 * to put, which checks it and stores it as a shared immutable record. add goes through put as
 * well, after refusing a taken name, so both routes obey the same checks.
 */
#include "platform/sprites/sprite_library.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "platform/core/wording.h"
#include "platform/scene_files/content_context.h"
#include "platform/scene_files/json_keys.h"
#include "platform/graphics/texture_store.h"
#include "platform/reflect/value_codec.h"

namespace adv {

namespace {

// Returns the first rule the sprite breaks, or an empty string when it breaks none. Finiteness is
// tested first, because comparisons with NaN are false and would let it slip through the range
// checks.
std::string spriteProblem(const Sprite& s) {
  const Rect& r = s.rect;
  if (!std::isfinite(r.x) || !std::isfinite(r.y) || !std::isfinite(r.width) ||
      !std::isfinite(r.height))
    return "rect must be finite";
  if (r.width < 0 || r.height < 0) return "rect must not have a negative size";
  if (!isFinite(s.pivot)) return "pivot must be finite";
  const Vector4& b = s.border;
  // Written as a negated >= so that NaN fails too; the sum then catches infinity.
  if (!(b.x >= 0 && b.y >= 0 && b.z >= 0 && b.w >= 0) || !std::isfinite(b.x + b.y + b.z + b.w))
    return "border must be four finite numbers, none negative";
  // Opposite edges share one dimension: left 40 and right 40 need 80 pixels, so a rect 64 wide is
  // refused, while 32 and 32 just fit.
  if (b.x + b.z > r.width || b.y + b.w > r.height) return "border is wider than rect";
  if (!(s.pixelsPerUnit > 0) || !std::isfinite(s.pixelsPerUnit))
    return "pixelsPerUnit must be a positive number";
  // Checked only while the texture exists. On a 64-pixel-wide texture, x = 32 with width 64 ends
  // at 96 and is refused.
  if (const Texture2D* t = s.texture.get();
      t && (r.x < 0 || r.y < 0 || r.xMax() > t->width() || r.yMax() > t->height()))
    return "rect lies outside its " + std::to_string(t->width()) + "x" +
           std::to_string(t->height()) + " texture";
  return {};
}

}  // namespace

Result<SpritePtr> SpriteLibrary::add(Sprite sprite) {
  if (sprites_.count(sprite.name))
    return fail("sprite " + inQuotes(sprite.name) + " already exists");
  return put(std::move(sprite));
}

// All checks come before the map is touched, so a refused sprite leaves any earlier one of that
// name stored.
Result<SpritePtr> SpriteLibrary::put(Sprite sprite) {
  if (sprite.name.empty()) return fail("a sprite needs a name");
  if (std::string why = spriteProblem(sprite); !why.empty())
    return fail("sprite " + inQuotes(sprite.name) + ": " + why);
  auto ptr = std::make_shared<const Sprite>(std::move(sprite));
  // The key is read from the new record because `sprite` has been moved from.
  sprites_.insert_or_assign(ptr->name, ptr);
  return SpritePtr(ptr);
}

SpritePtr SpriteLibrary::find(std::string_view name) const {
  auto it = sprites_.find(name);
  return it == sprites_.end() ? nullptr : it->second;
}

// Entries are stored one by one and the first error stops the loop, so sprites stored before it
// stay in the library.
Result<void> SpriteLibrary::loadSection(const nlohmann::json& json, ContentContext& ctx) {
  if (!json.is_object()) return fail("sprites: expected an object of sprites by name");
  SpriteLibrary& library = ctx.scene().service<SpriteLibrary>();
  for (auto& [name, entry] : json.items()) {
    std::string where = "sprites." + name;
    if (!entry.is_object()) return fail(where + ": expected an object");
    if (!entry.contains("texture")) return fail(where + ": texture is missing");
    if (!entry.contains("rect")) return fail(where + ": rect is missing");
    // The chain below has no branch for other keys, so unknown names have to be caught here.
    if (auto r = checkKeys(entry, {.known = {"texture", "rect", "pivot", "pixelsPerUnit", "border"},
                                   .noun = "field",
                                   .marked = true});
        !r)
      return fail(where + ": " + r.error());
    // Optional keys that are absent keep the defaults of Sprite.
    Sprite sprite;
    sprite.name = name;
    for (auto& [key, value] : entry.items()) {
      std::string field = where + "." + key;
      if (key == "texture") {
        if (!value.is_string()) return fail(field + ": expected a picture file name");
        auto texture = ctx.scene().service<TextureStore>().load(value.get<std::string>());
        if (!texture) return fail(field + ": " + texture.error());
        sprite.texture = *texture;
      } else if (key == "rect") {
        auto v = ctx.valueFromJson(value, ValueCodec<Rect>::type());
        if (!v) return fail(field + ": " + v.error());
        sprite.rect = *v->get<Rect>();
      } else if (key == "pivot") {
        auto v = ctx.valueFromJson(value, ValueCodec<Vector2>::type());
        if (!v) return fail(field + ": " + v.error());
        sprite.pivot = *v->get<Vector2>();
      } else if (key == "pixelsPerUnit") {
        // Two failures meet here: the JSON did not convert, or it converted to something that is
        // not a float. The message depends on which.
        auto v = ctx.valueFromJson(value, ValueCodec<float>::type());
        if (!v || !v->asFloat(sprite.pixelsPerUnit))
          return fail(field + ": " + (v ? "expected a number" : v.error()));
      } else if (key == "border") {
        auto v = ctx.valueFromJson(value, ValueCodec<Vector4>::type());
        if (!v) return fail(field + ": " + v.error());
        sprite.border = *v->get<Vector4>();
      }
    }
    // A scene file loaded after another may name the sprites that one named.
    auto added = library.put(std::move(sprite));
    if (!added) return fail("sprites: " + added.error());
  }
  return {};
}

}  // namespace adv
