#pragma once
// Sets one field of an instance from its scene-file JSON: a field with a content form of its
// own reads the JSON itself; any other is converted to a value of the field's kind and set,
// bound into the scene being loaded.
#include <nlohmann/json_fwd.hpp>

#include "platform/core/result.h"

namespace adv {

class ContentContext;
class Object;
struct FieldInfo;

Result<void> setFieldFromJson(Object& target, const FieldInfo& field, const nlohmann::json& value,
                              ContentContext& context);

}  // namespace adv
