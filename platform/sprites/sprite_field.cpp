/*
 * Looks a sprite up by name for spriteField, whose setter and JSON loader both come here, so both
 * refuse an unknown name alike.
 */
#include "platform/sprites/sprite_field.h"

#include "platform/sprites/sprite_library.h"

namespace adv {

Result<SpritePtr> spriteNamed(Scene& scene, const Value& v) {
  if (v.isNone()) return SpritePtr();
  std::string name;
  if (auto r = ValueCodec<std::string>::from(v, name); !r) return fail(r.error());
  SpritePtr sprite = scene.service<SpriteLibrary>().find(name);
  if (!sprite) return fail("no sprite named \"" + name + "\"");
  return sprite;
}

}  // namespace adv
