#pragma once
// A sprite as a field: content writes the name of a sprite of the scene's "sprites" (or null
// for none); a name the scene does not declare is an error.
#include "platform/reflect/value_codec.h"
#include "platform/sprites/sprite.h"

namespace adv {

template <>
struct ValueCodec<SpritePtr> {
  static FieldType type() { return detail::typeOfKind(ValueKind::Text); }
  static Value to(const SpritePtr& sprite);
  static Result<void> from(const Value& v, SpritePtr& out, const BindingContext& context);
};

}  // namespace adv
