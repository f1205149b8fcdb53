/*
 * Converts between parsed JSON and the engine's Value in both directions, guided by a FieldType.
 * readValue picks a reader by the type's kind; arrays, maps and records call it again for their
 * parts, and each level puts its element index or field name before an error coming from below.
 * References and layer names are looked up through the ContentContext, so the scene's objects and
 * layers must be in place before a read. writeValue is the way back, shared by both public
 * writers, and needs no context because references are written as text.
 */
#include "platform/scene_files/value_json.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "platform/binding/binder.h"
#include "platform/binding/reference_path.h"
#include "platform/core/nearest_name.h"
#include "platform/core/wording.h"
#include "platform/scene_files/json_keys.h"
#include "platform/scene_files/json_text.h"
#include "platform/scene/layer_bits.h"
#include "platform/scene/layer_table.h"
#include "platform/scene/scene_object.h"

namespace adv {
namespace {

using nlohmann::json;

std::string formatNumber(const json& j) {
  return j.dump();
}

// Names the JSON kind that was found, not its value. `form` is the notation to show after the
// type, and stays empty where the type's own description is enough.
Error expected(const FieldType& type, std::string_view form, const json& got) {
  std::string want = type.describe();
  if (!form.empty()) want += " " + std::string(form);
  return fail("expected " + want + ", got " + std::string(jsonKindName(got)));
}

// Takes integers as well as fractions. Precision beyond a float is lost without an error: 16777217
// becomes 16777216.
Result<float> readFloat(const json& j, const FieldType& type) {
  if (!j.is_number()) return expected(type, "", j);
  double d = j.get<double>();
  auto f = static_cast<float>(d);
  // The check comes after narrowing because 1e39 is finite as a double but becomes infinity as a
  // float.
  if (!std::isfinite(f)) return fail(formatNumber(j) + " is out of range for float");
  return f;
}

// Accepts a number in whatever way the JSON library stores it, as long as it is whole and fits an
// int; nothing is rounded or clamped.
Result<int> readInt(const json& j, const FieldType& type) {
  constexpr auto lo = std::numeric_limits<int>::min();
  constexpr auto hi = std::numeric_limits<int>::max();
  // Must come before the is_number_integer branch, which is also true for unsigned numbers: there
  // a value above the int64_t range would wrap to a negative one and could pass the range check.
  if (j.is_number_unsigned()) {
    auto u = j.get<uint64_t>();
    if (u > static_cast<uint64_t>(hi)) return fail(formatNumber(j) + " is out of range for int");
    return static_cast<int>(u);
  }
  if (j.is_number_integer()) {
    auto i = j.get<int64_t>();
    if (i < lo || i > hi) return fail(formatNumber(j) + " is out of range for int");
    return static_cast<int>(i);
  }
  if (j.is_number_float()) {
    double d = j.get<double>();
    // 3.0 equals its floor and is read as 3, while 3.5 is refused instead of being cut to 3.
    if (d != std::floor(d))
      return fail("expected " + type.describe() + ", got float " + formatNumber(j));
    // Doubles hold both int limits exactly, so the comparison is precise. It has to precede the
    // cast, which is undefined for a value outside int.
    if (d < lo || d > hi) return fail(formatNumber(j) + " is out of range for int");
    return static_cast<int>(d);
  }
  return expected(type, "", j);
}

// An enum value may be given by member name or by number. The Value holds the number in both
// cases, so the receiver can't tell which form the file used.
Result<Value> readEnum(const json& j, const FieldType& type) {
  const EnumInfo& e = *type.enumInfo;
  // Joins the member names as "A, B, C" for the error about an unknown number; an unknown name
  // gets a hint from nameHint instead.
  auto members = [&] {
    std::string s;
    for (auto& [n, v] : e.members) s += (s.empty() ? "" : ", ") + n;
    return s;
  };
  int value;
  if (j.is_string()) {
    if (!e.valueOf(j.get_ref<const std::string&>(), value))
      return fail(j.dump() + " is not a member of enum " + e.name +
                  nameHint(j.get_ref<const std::string&>(), e.memberNames(), "members"));
    return Value(value);
  }
  if (!j.is_number()) return expected(type, "(a member name)", j);
  auto i = readInt(j, type);
  // Result<int> can't be returned as Result<Value>, so the message is moved into a new failure.
  // The same step recurs in the readers below.
  if (!i) return fail(i.error());
  // A number has to belong to a member too: with members 0, 1 and 2, a 3 fails, and so does a
  // combination of bits that has no name of its own.
  if (!e.nameOf(*i))
    return fail(std::to_string(*i) + " is not a member of enum " + e.name + " (" + members() + ")");
  return Value(*i);
}

// Reads an array of exactly `n` numbers.
template <size_t N>
Result<std::array<float, N>> readFloats(const json& j, const FieldType& type,
                                        std::string_view form) {
  if (!j.is_array()) return expected(type, form, j);
  // An exact match is required, so a colour without alpha is an error and isn't filled up. It also
  // keeps j[i] below within the array.
  if (j.size() != N)
    return fail("expected " + type.describe() + " " + std::string(form) + ", got an array of " +
                std::to_string(j.size()));
  std::array<float, N> out{};
  for (size_t i = 0; i < N; ++i) {
    // Checked here so that the message shows the whole expected form and the index, counted from
    // 0. After this, readFloat can fail only on range.
    if (!j[i].is_number())
      return fail("expected " + type.describe() + " " + std::string(form) + ", element " +
                  std::to_string(i) + " is " + std::string(jsonKindName(j[i])));
    auto f = readFloat(j[i], type);
    if (!f) return fail("element " + std::to_string(i) + ": " + f.error());
    out[i] = *f;
  }
  return out;
}

// A rect is an object with four named numbers, all of them required, unlike the vectors, which are
// arrays.
Result<Value> readRect(const json& j, const FieldType& type) {
  constexpr std::string_view kForm = "{x, y, width, height}";
  if (!j.is_object()) return expected(type, kForm, j);
  Rect r;
  std::pair<const char*, float*> parts[] = {
      {"x", &r.x}, {"y", &r.y}, {"width", &r.width}, {"height", &r.height}};
  // This `r` is the check's result and hides the Rect only inside the if; `parts` already points
  // into the Rect.
  if (auto r = checkKeys(j, {.known = {"x", "y", "width", "height"}, .noun = "field"}); !r)
    return fail("rect: " + r.error());
  for (auto& [name, slot] : parts) {
    auto it = j.find(name);
    if (it == j.end()) return fail("rect is missing " + inQuotes(name));
    // Read as a plain float type, so an error speaks of a float and not of the whole rect.
    auto f = readFloat(*it, FieldType{ValueKind::Float});
    if (!f) return fail(std::string(name) + ": " + f.error());
    *slot = *f;
  }
  return Value(r);
}

// null gives an empty object reference, which is still a Value of object kind and not a Value
// without a kind.
Result<Value> readObjectRef(const json& j, const FieldType& type, ContentContext& refs) {
  if (j.is_null()) return Value(Ref<SceneObject>());
  if (!j.is_string()) return expected(type, "(a path like \"/Door\", or null)", j);
  auto o = refs.resolveObject(j.get_ref<const std::string&>());
  if (!o) return fail(o.error());
  return Value(*o);
}

Result<Value> readComponentRef(const json& j, const FieldType& type, ContentContext& refs) {
  if (j.is_null()) return Value(Ref<Component>());
  if (!j.is_string()) return expected(type, "(a path like \"/Door#Type\", or null)", j);
  auto target = resolveTarget(refs, j.get_ref<const std::string&>());
  if (!target) return fail(target.error());
  // A path that names a component gives exactly that one; componentType isn't compared here.
  if (target->component) return Value(target->component);
  // An object in place of a component means its first component of the field's type; the
  // field itself checks the type when the value is set.
  if (!type.componentType.empty())
    if (Component* c = target->object->getComponentByTypeName(type.componentType)) return Value(c);
  return Value(target->object);
}

// A value of any kind, as the JSON gives it: numbers without a fraction as ints (floats
// beyond the int range), strings as text, arrays and objects as arrays and records of the
// same. The field it goes to converts it further.
Value readAnyValue(const json& j) {
  switch (j.type()) {
    case json::value_t::boolean:
      return Value(j.get<bool>());
    case json::value_t::number_integer:
    case json::value_t::number_unsigned: {
      // One range check in double serves signed and unsigned numbers. Whatever passes fits an int,
      // so get<int64_t> below can't wrap. 3000000000 fails it and becomes a float.
      double d = j.get<double>();
      if (d >= std::numeric_limits<int>::min() && d <= std::numeric_limits<int>::max())
        return Value(static_cast<int>(j.get<int64_t>()));
      return Value(static_cast<float>(d));
    }
    case json::value_t::number_float:
      // The notation decides: 2.0 is a JSON float and stays a float here, while 2 takes the branch
      // above and becomes an int.
      return Value(j.get<float>());
    case json::value_t::string:
      return Value(textFromJson(j.get_ref<const std::string&>()));
    case json::value_t::array: {
      ValueArray a;
      for (auto& item : j) a.items.push_back(readAnyValue(item));
      return Value(std::move(a));
    }
    case json::value_t::object: {
      ValueRecord r;
      for (auto& [key, item] : j.items()) r.fields.emplace_back(key, readAnyValue(item));
      return Value(std::move(r));
    }
    default:
      // null ends up here and becomes a Value of no kind.
      return Value();
  }
}

// Stops at the first bad element. Prefixes add up in nested arrays, as in "element 2: element 0:
// ...". An empty array gives an empty ValueArray.
Result<Value> readArray(const json& j, const FieldType& type, ContentContext& refs) {
  if (!j.is_array()) return expected(type, "", j);
  if (!type.element) return fail("an array field without an element type cannot be read");
  ValueArray a;
  a.items.reserve(j.size());
  for (size_t i = 0; i < j.size(); ++i) {
    auto v = readValue(j[i], *type.element, refs);
    if (!v) return fail("element " + std::to_string(i) + ": " + v.error());
    a.items.push_back(std::move(*v));
  }
  return Value(std::move(a));
}

// Values by name, each of the element type.
Result<Value> readMap(const json& j, const FieldType& type, ContentContext& refs) {
  // Names are free here, so there is no key check. type.element must be set, which readRecord
  // makes sure of before it calls this.
  if (!j.is_object()) return expected(type, "(an object of name: value)", j);
  ValueRecord r;
  for (auto& [name, item] : j.items()) {
    auto v = readValue(item, *type.element, refs);
    if (!v) return fail(inQuotes(name) + ": " + v.error());
    r.fields.emplace_back(name, std::move(*v));
  }
  return Value(std::move(r));
}

// Handles two shapes: a type with an element type but no RecordInfo is a map with free names,
// while one with a RecordInfo has a fixed set of fields.
Result<Value> readRecord(const json& j, const FieldType& type, ContentContext& refs) {
  if (!type.record && type.element) return readMap(j, type, refs);
  if (!j.is_object()) return expected(type, "", j);
  if (!type.record) return fail("a record field without a record type cannot be read");
  const RecordInfo& record = *type.record;
  // Runs before the fields are read, so a misspelled required field is reported as an unknown key
  // and not as a missing one. The names are given as a function, since they matter only for an
  // error.
  if (auto r = checkKeys(
          j, {.noun = "field"}, [&](std::string_view key) { return record.find(key) != nullptr; },
          [&] { return record.fieldNames(); });
      !r)
    return fail("record " + type.record->name + ": " + r.error());
  ValueRecord r;
  // Goes through the declared fields, not the JSON keys, so the result follows the order of
  // declaration whatever the order in the file.
  for (auto& f : type.record->fields) {
    auto it = j.find(f.name);
    if (it == j.end() && f.required)
      return fail("record " + type.record->name + ": " + inQuotes(f.name) + " is missing");
    // An optional field that is absent is left out of the result; its defaultValue isn't copied
    // in.
    if (it == j.end()) continue;
    // A field that is none by default (one content may leave out) may also be written null.
    if (it->is_null() && f.defaultValue.isNone()) {
      // readValue would refuse null for kinds such as Float or Text, so the none value is stored
      // without calling it.
      r.fields.emplace_back(f.name, Value());
      continue;
    }
    auto v = readValue(*it, f.type, refs);
    if (!v) return fail(f.name + ": " + v.error());
    r.fields.emplace_back(f.name, std::move(*v));
  }
  return Value(std::move(r));
}

// Floats through their shortest single-precision text: 0.1f is written 0.1, not
// 0.10000000149011612; whole values as integers, as a person writes them.
template <class J>
J floatToJson(float f) {
  std::string text = formatFloat(f);  // "NaN" and "Infinity" stay strings
  // JSON has no number for NaN or infinity, so these return before the text is parsed.
  if (!std::isfinite(f)) return text;
  double d = 0;
  // Parsing the short text as a double gives the double nearest to 0.1. Widening the float
  // directly would bring back the digits 0.10000000149011612.
  std::from_chars(text.data(), text.data() + text.size(), d);
  // The size limit keeps the cast within int64_t. Negative zero stays a double, because an integer
  // 0 would lose its sign.
  if (d == std::floor(d) && std::fabs(d) < 9007199254740992.0 && !(d == 0 && std::signbit(d)))
    return static_cast<int64_t>(d);
  return d;
}

// `type` may be null: the value's own kind decides the JSON form, and the type only adds what the
// value doesn't know, such as enum names. J is a template parameter because the two JSON classes
// differ in how they order keys.
template <class J>
J writeValue(const Value& v, const FieldType* type) {
  auto floats = [](std::initializer_list<float> list) {
    J a = J::array();
    for (float f : list) a.push_back(floatToJson<J>(f));
    return a;
  };
  switch (v.kind()) {
    case ValueKind::None:
      return nullptr;
    case ValueKind::Bool:
      return *v.get<bool>();
    case ValueKind::Int: {
      int i = *v.get<int>();
      // A number without a member name is written as it is, as are enums when no type is given. A
      // layer mask is also written as its number, which readLayerMask accepts.
      if (type && type->enumInfo)
        if (const std::string* name = type->enumInfo->nameOf(i)) return *name;
      return i;
    }
    case ValueKind::Float:
      return floatToJson<J>(*v.get<float>());
    case ValueKind::Text:
      return textToJson(*v.get<std::u16string>());
    case ValueKind::Vector2: {
      auto p = *v.get<Vector2>();
      return floats({p.x, p.y});
    }
    case ValueKind::Vector3: {
      auto p = *v.get<Vector3>();
      return floats({p.x, p.y, p.z});
    }
    case ValueKind::Vector4: {
      auto p = *v.get<Vector4>();
      return floats({p.x, p.y, p.z, p.w});
    }
    case ValueKind::Quaternion: {
      auto q = *v.get<Quaternion>();
      return floats({q.x, q.y, q.z, q.w});
    }
    case ValueKind::Color: {
      auto c = *v.get<Color>();
      return floats({c.r, c.g, c.b, c.a});
    }
    case ValueKind::Rect: {
      auto r = *v.get<Rect>();
      J o = J::object();
      o["x"] = floatToJson<J>(r.x);
      o["y"] = floatToJson<J>(r.y);
      o["width"] = floatToJson<J>(r.width);
      o["height"] = floatToJson<J>(r.height);
      return o;
    }
    case ValueKind::Object: {
      // A reference without an object becomes null, which readObjectRef turns back into an empty
      // reference.
      SceneObject* o = v.asObject();
      return o ? J(o->path()) : J(nullptr);
    }
    case ValueKind::Component: {
      Component* c = v.asComponent();
      return c ? J(referenceTo(*c)) : J(nullptr);
    }
    case ValueKind::Asset: {
      // Written by name for output only: readValue has no way to read an asset back.
      Asset* a = v.asAsset();
      return a ? J(a->name()) : J(nullptr);
    }
    case ValueKind::Array: {
      const FieldType* element = type && type->element ? type->element.get() : nullptr;
      J a = J::array();
      for (auto& item : v.get<ValueArray>()->items) a.push_back(writeValue<J>(item, element));
      return a;
    }
    case ValueKind::Record: {
      J o = J::object();
      for (auto& [name, value] : v.get<ValueRecord>()->fields) {
        // A field that the record type doesn't list, or a record written without a type, is still
        // written, just without type information for its value.
        const RecordField* f = type && type->record ? type->record->find(name) : nullptr;
        o[name] = writeValue<J>(value, f ? &f->type : nullptr);
      }
      return o;
    }
  }
  return nullptr;
}

// A layer mask: a number, a list of the scene's layer names, or "everything".
Result<Value> readLayerMask(const json& j, const FieldType& type, ContentContext& refs) {
  // The match is exact. Another string, even a single layer name, falls through to the error
  // below; one layer has to be written as a list of one.
  if (j.is_string() && j.get_ref<const std::string&>() == "everything")
    return Value(static_cast<int>(kAllLayers));
  if (j.is_array()) {
    const LayerTable& layers = refs.scene().service<LayerTable>();
    // Layers 0 and 3 give 1 | 8 = 9. A repeated name changes nothing, and an empty list gives 0, a
    // mask without layers.
    uint32_t bits = 0;
    for (const json& name : j) {
      if (!name.is_string()) return fail("expected a layer name, got " + name.dump());
      int layer = layers.layer(name.get_ref<const std::string&>());
      if (layer < 0) return fail(name.dump() + " is not a layer of the scene");
      // The shift is unsigned because layer 31 would reach the sign bit of an int.
      bits |= 1u << layer;
    }
    return Value(static_cast<int>(bits));
  }
  if (!j.is_number()) return expected(type, "(a number, layer names or \"everything\")", j);
  // Masks are stored as int, so one with the highest bit set is written as a negative number: -1
  // means all 32 bits.
  auto i = readInt(j, type);
  if (!i) return fail(i.error());
  return Value(*i);
}

}  // namespace

// The one entry point for reading, also used by the array, map and record readers for their parts.
// On failure no partial value is returned.
Result<Value> readValue(const json& j, const FieldType& type, ContentContext& refs) {
  switch (type.kind) {
    case ValueKind::None:
      return readAnyValue(j);
    case ValueKind::Bool:
      if (j.is_boolean()) return Value(j.get<bool>());
      return expected(type, "", j);
    case ValueKind::Int: {
      // Enums and layer masks are ints with extra rules, so both have to be tested before the
      // plain int reading.
      if (type.enumInfo) return readEnum(j, type);
      if (type.layerMask) return readLayerMask(j, type, refs);
      auto i = readInt(j, type);
      if (!i) return fail(i.error());
      return Value(*i);
    }
    case ValueKind::Float: {
      auto f = readFloat(j, type);
      if (!f) return fail(f.error());
      return Value(*f);
    }
    case ValueKind::Text:
      if (j.is_string()) return Value(textFromJson(j.get_ref<const std::string&>()));
      return expected(type, "", j);
    case ValueKind::Vector2: {
      auto a = readFloats<2>(j, type, "[x, y]");
      if (!a) return fail(a.error());
      return Value(Vector2{(*a)[0], (*a)[1]});
    }
    case ValueKind::Vector3: {
      auto a = readFloats<3>(j, type, "[x, y, z]");
      if (!a) return fail(a.error());
      return Value(Vector3{(*a)[0], (*a)[1], (*a)[2]});
    }
    case ValueKind::Vector4: {
      auto a = readFloats<4>(j, type, "[x, y, z, w]");
      if (!a) return fail(a.error());
      return Value(Vector4{(*a)[0], (*a)[1], (*a)[2], (*a)[3]});
    }
    case ValueKind::Quaternion: {
      auto a = readFloats<4>(j, type, "[x, y, z, w]");
      if (!a) return fail(a.error());
      return Value(Quaternion{(*a)[0], (*a)[1], (*a)[2], (*a)[3]});
    }
    case ValueKind::Color: {
      auto a = readFloats<4>(j, type, "[r, g, b, a]");
      if (!a) return fail(a.error());
      return Value(Color{(*a)[0], (*a)[1], (*a)[2], (*a)[3]});
    }
    case ValueKind::Rect:
      return readRect(j, type);
    case ValueKind::Object:
      return readObjectRef(j, type, refs);
    case ValueKind::Component:
      return readComponentRef(j, type, refs);
    case ValueKind::Array:
      return readArray(j, type, refs);
    case ValueKind::Record:
      return readRecord(j, type, refs);
    case ValueKind::Asset:
      break;  // assets reach values from the engine, never from content
  }
  // Reached for an asset field, or for a kind that has no case above.
  return fail("unknown field kind");
}

// nlohmann::json sorts object keys by name, so records lose their field order here.
nlohmann::json valueToJson(const Value& value, const FieldType* type) {
  return writeValue<nlohmann::json>(value, type);
}

// Keeps keys in the order they were added: record fields as in the ValueRecord, and a rect as x,
// y, width, height.
nlohmann::ordered_json valueToOrderedJson(const Value& value, const FieldType* type) {
  return writeValue<nlohmann::ordered_json>(value, type);
}

}  // namespace adv
