/*
 * Converts a sprite field to and from the sprite's name, resolving names through the scene's
 * SpriteLibrary.
 */
#include "platform/sprites/sprite_codec.h"

#include "platform/core/wording.h"
#include "platform/scene/scene.h"
#include "platform/sprites/sprite_library.h"

namespace adv {

Value ValueCodec<SpritePtr>::to(const SpritePtr& sprite) {
  return sprite ? Value::text(sprite->name) : Value();
}

// `out` changes only on success: None clears it, while a value that is not text or an unknown name
// leaves the previous sprite in place.
Result<void> ValueCodec<SpritePtr>::from(const Value& v, SpritePtr& out,
                                         const BindingContext& context) {
  if (v.isNone()) return out = nullptr, Result<void>{};
  std::string name;
  if (auto r = ValueCodec<std::string>::from(v, name); !r) return r;
  SpritePtr found = context.scene.service<SpriteLibrary>().find(name);
  if (!found) return fail("no sprite named " + inQuotes(name));
  out = std::move(found);
  return {};
}

}  // namespace adv
