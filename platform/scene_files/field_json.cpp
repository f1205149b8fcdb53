/*
 * Chooses how a field is filled: its own loadJson comes first, even for a field without a setter,
 * and a missing setter is reported before any conversion.
 */
#include "platform/scene_files/field_json.h"

#include <nlohmann/json.hpp>

#include "platform/scene_files/content_context.h"
#include "platform/reflect/type_registry.h"

namespace adv {

Result<void> setFieldFromJson(Object& target, const FieldInfo& field, const nlohmann::json& value,
                              ContentContext& context) {
  if (field.loadJson) return field.loadJson(target, value, context);
  if (!field.set) return fail("is read-only");
  auto v = context.valueFromJson(value, field.type);
  if (!v) return fail(v.error());
  // The context goes along so that a codec can convert nested values itself, as CallList does.
  return field.set(target, *v, BindingContext{context.scene(), &context.types(), &context});
}

}  // namespace adv
