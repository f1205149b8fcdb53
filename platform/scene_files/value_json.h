#pragma once
// JSON forms of values: reading a value of a given field type from scene-file JSON (the
// conversion behind ContentContext::valueFromJson) and writing one (valueToJson, declared
// in content_context.h).
#include <nlohmann/json.hpp>

#include "platform/scene_files/content_context.h"
#include "platform/core/result.h"
#include "platform/reflect/field_type.h"

namespace adv {

// Reads `json` as a value of `type`; references resolve through `refs`. Errors say what
// was expected and what was found ("expected float, got string").
Result<Value> readValue(const nlohmann::json& json, const FieldType& type, ContentContext& refs);

}  // namespace adv
