/*
 * Reads values whose kind is written beside them, and references to objects or components.
 * typedValueFromJson() takes the kind from the first key, then reads the value in that kind,
 * sending objects through referenceFromJson() and the rest through the content context. Arrays
 * take their own branch, because they have a second key and need an element kind.
 */
#include "platform/fsm/typed_value_json.h"

#include <vector>

#include "platform/core/nearest_name.h"
#include "platform/core/wording.h"
#include "platform/scene_files/json_keys.h"
#include "platform/binding/binder.h"
#include "platform/fsm/fsm_variable.h"

namespace adv {
namespace {

// The kinds a variable may have, as content names them.
const std::vector<std::string> kKindNames = {"bool",    "int",     "float",      "string", "color",
                                             "vector2", "vector3", "quaternion", "object", "array"};
// These lists only word the errors; kindFromName() and isVariableKind() decide what is accepted. A
// new kind has to be added to them by hand.
constexpr const char* kKinds =
    "bool, int, float, string, color, vector2, vector3, quaternion, object or array";
// Leaves out array, since an array of arrays is refused.
constexpr const char* kElementKinds =
    "bool, int, float, string, color, vector2, vector3, quaternion or object";

}  // namespace

// A path that names a component yields the component: "/Door#TypeWriter" gives the TypeWriter,
// "/Door" the object.
Result<Value> referenceFromJson(const nlohmann::json& json, ContentContext& context) {
  if (json.is_null()) return Value();
  if (!json.is_string()) return fail("expected an object path or null, got " + json.dump());
  auto target = resolveTarget(context, json.get_ref<const std::string&>());
  if (!target) return fail(target.error());
  return target->component ? Value(target->component) : Value(target->object);
}

Result<TypedValue> typedValueFromJson(const nlohmann::json& json, ContentContext& context) {
  if (!json.is_object() || json.empty())
    return fail(std::string("expected a kind and a value, like {\"float\": 2} (kinds: ") + kKinds +
                "), got " + json.dump());
  // The JSON library sorts object keys, so "array" comes before "values" whichever is written
  // first.
  const std::string key = json.begin().key();
  ValueKind kind;
  if (!kindFromName(key, kind) || !isVariableKind(kind))
    return fail(unknownName("kind", key, kKindNames));

  if (kind == ValueKind::Array) {
    if (auto r = checkKeys(json, {.known = {"array", "values"}}); !r)
      return fail("an array: " + r.error());
    const auto& elementName = json.at("array");
    ValueKind element;
    if (!elementName.is_string() || !kindFromName(elementName.get<std::string>(), element) ||
        !isVariableKind(element) || element == ValueKind::Array)
      return fail(std::string("\"array\" names the element kind (") + kElementKinds + "), got " +
                  elementName.dump());
    FieldType type{ValueKind::Array};
    type.element = std::make_shared<FieldType>(FieldType{element});
    auto values = json.find("values");
    // {"array": "int"} alone declares an empty array that still knows its element kind.
    if (values == json.end()) return TypedValue{type, Value(ValueArray{})};
    if (!values->is_array()) return fail("\"values\" must be a list, got " + values->dump());
    ValueArray items;
    // The first bad item fails the whole array; the index in the error counts from 0.
    for (size_t i = 0; i < values->size(); ++i) {
      auto item = element == ValueKind::Object ? referenceFromJson((*values)[i], context)
                                               : context.valueFromJson((*values)[i], *type.element);
      if (!item) return fail("item " + std::to_string(i) + ": " + item.error());
      items.items.push_back(std::move(item.value()));
    }
    return TypedValue{type, Value(std::move(items))};
  }

  // Checked only after the array branch, whose form may have two keys. {"float": 2, "int": 1}
  // fails here.
  if (json.size() != 1) return fail("give one kind and its value, got " + json.dump());
  FieldType type{kind};
  auto value = kind == ValueKind::Object ? referenceFromJson(json.begin().value(), context)
                                         : context.valueFromJson(json.begin().value(), type);
  if (!value) return fail(key + ": " + value.error());
  return TypedValue{type, std::move(value.value())};
}

}  // namespace adv
