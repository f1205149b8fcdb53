#pragma once
// What a scene being loaded offers to the code that reads its parts: reference resolution,
// JSON-to-value conversion by field type, and error locations. Implemented by the scene
// loader; state machines and other complex fields use it from FieldInfo::loadJson and from
// scene-section handlers.
#include <functional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "platform/binding/binder.h"
#include "platform/core/result.h"
#include "platform/reflect/field_type.h"
#include "platform/reflect/value_codec.h"

namespace adv {

class Scene;
class SceneObject;
class Component;
class TypeRegistry;

class ContentContext : public ReferenceResolver {
 public:
  virtual ~ContentContext() = default;
  virtual Scene& scene() = 0;
  virtual const TypeRegistry& types() = 0;
  // The object whose component is being read (nullptr while reading scene sections).
  virtual SceneObject* currentObject() = 0;
  // The folder of the file being read, which files it names are looked for in first ("" for
  // the working directory).
  virtual std::string contentFolder() { return {}; }

  // Converts JSON to a value of the given type: numbers, true/false, strings, [x, y, z],
  // colours [r, g, b, a], enumeration members by name, records as objects, arrays as
  // arrays, references as paths ("/Door", "/Door#TypeWriter", "/Door#Fsm:State"), null as
  // none. Errors say what was expected.
  virtual Result<Value> valueFromJson(const nlohmann::json& json, const FieldType& type) = 0;

  // Work to run once every object, component and field of the scene exists (before any
  // onCreate); an error fails the load.
  virtual void defer(std::function<Result<void>()> work) = 0;
};

// Reads JSON as a value of T through T's codec (a record, a list, a number...).
template <class T>
Result<T> readFromJson(const nlohmann::json& json, ContentContext& context) {
  auto v = context.valueFromJson(json, ValueCodec<T>::type());
  if (!v) return fail(v.error());
  T out{};
  if (auto r = ValueCodec<T>::from(*v, out); !r) return fail(r.error());
  return out;
}

// Writes a value as scene files write it (references as paths, none as null, enumeration
// members by name when the type says so). Floats take their shortest single-precision
// decimal form (0.1f is 0.1), whole ones as integers; NaN and infinities, which JSON cannot
// hold, become the strings "NaN", "Infinity" and "-Infinity". Text uses the lossless form of
// textToJson (json_text.h).
nlohmann::json valueToJson(const Value& value, const FieldType* type = nullptr);
// The same with record fields in declaration order (state dumps).
nlohmann::ordered_json valueToOrderedJson(const Value& value, const FieldType* type = nullptr);

}  // namespace adv
