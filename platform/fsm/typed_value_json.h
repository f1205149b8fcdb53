#pragma once
// The JSON form of a value with its kind written out, as variables and globals are declared
// and as constants of any kind are given:
//   {"bool": false}  {"int": 3}  {"float": 2}  {"string": "hi"}  {"color": [r, g, b, a]}
//   {"vector2": [x, y]}  {"vector3": [x, y, z]}  {"quaternion": [x, y, z, w]}
//   {"object": "/Path"}  {"array": "int", "values": [1, 2]}
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/scene_files/content_context.h"
#include "platform/core/result.h"
#include "platform/reflect/field_type.h"

namespace adv {

struct TypedValue {
  FieldType type;
  Value value;
};

Result<TypedValue> typedValueFromJson(const nlohmann::json& json, ContentContext& context);

// An object or component reference: "/Door", "/Door#TypeWriter", "/Door#Fsm:State"; null is
// none.
Result<Value> referenceFromJson(const nlohmann::json& json, ContentContext& context);

}  // namespace adv
