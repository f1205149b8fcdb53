/*
 * Implements the out-of-line half of Value: kind names, lookups in records, tolerant reads and
 * text for messages. The kind of a value is the index of its variant alternative, so the name
 * table, the ValueKind enumerators and the Storage alternatives must stay in the same order. The
 * as... readers report a mismatch by false or nullptr, and describe() builds on them, calling
 * itself for arrays and records.
 */
#include "platform/reflect/value.h"

#include <array>
#include <charconv>
#include <cmath>

#include "platform/scene/component.h"
#include "platform/scene/scene_object.h"
#include "platform/text/utf.h"

namespace adv {
namespace {
// Indexed by ValueKind, so a new kind needs its name at the same position here. The Text kind is
// called "string".
constexpr std::array<std::string_view, 16> kKindNames = {
    "none",  "bool",   "int",    "float",     "string", "vector2", "vector3", "vector4",
    "quaternion", "color", "rect", "object", "component", "array", "record", "asset"};
}

std::string_view kindName(ValueKind kind) { return kKindNames[static_cast<size_t>(kind)]; }

// An unknown name returns false and leaves `out` as it was, so callers must test the result.
bool kindFromName(std::string_view name, ValueKind& out) {
  for (size_t i = 0; i < kKindNames.size(); ++i)
    if (kKindNames[i] == name) {
      out = static_cast<ValueKind>(i);
      return true;
    }
  return false;
}

bool ValueArray::operator==(const ValueArray& o) const { return items == o.items; }

// Linear search; with duplicate names the first one wins. The pointer refers into `fields` and
// dangles once that vector reallocates.
const Value* ValueRecord::find(std::string_view name) const {
  for (auto& [k, v] : fields)
    if (k == name) return &v;
  return nullptr;
}

// Order counts: records with the same fields in a different order are unequal.
bool ValueRecord::operator==(const ValueRecord& o) const { return fields == o.fields; }

// A null pointer still gives a value of kind Object (or Component below), not None.
Value::Value(SceneObject* v) : v_(Ref<SceneObject>(v)) {}
Value::Value(Component* v) : v_(Ref<Component>(v)) {}

Value Value::text(std::string_view utf8) { return Value(utf8ToUtf16(utf8)); }

bool Value::asFloat(float& out) const {
  if (auto* f = get<float>()) return out = *f, true;
  // Ints beyond 2^24 may be rounded, as a float has 24 significant bits.
  if (auto* i = get<int>()) return out = static_cast<float>(*i), true;
  return false;
}

bool Value::asInt(int& out) const {
  if (auto* i = get<int>()) return out = *i, true;
  return false;
}

SceneObject* Value::asObject() const {
  if (auto* o = get<Ref<SceneObject>>()) return o->get();
  if (auto* c = get<Ref<Component>>()) return c->get() ? &c->get()->sceneObject() : nullptr;
  return nullptr;
}

Component* Value::asComponent() const {
  if (auto* c = get<Ref<Component>>()) return c->get();
  return nullptr;
}

Asset* Value::asAsset() const {
  if (auto* a = get<Ref<Asset>>()) return a->get();
  return nullptr;
}

std::string formatFloat(float f) {
  // Spelled out here because to_chars would write "nan" and "inf".
  if (std::isnan(f)) return "NaN";
  if (std::isinf(f)) return f > 0 ? "Infinity" : "-Infinity";
  char buf[32];
  auto r = std::to_chars(buf, buf + sizeof buf, f);
  return std::string(buf, r.ptr);
}

std::string describe(const Value& v) {
  // One decimal place. The longest result, the negative of the largest float, takes 42 characters
  // and so fits the buffer.
  auto one = [](float f) {
    char buf[48];
    std::snprintf(buf, sizeof buf, "%.1f", static_cast<double>(f));
    return std::string(buf);
  };
  switch (v.kind()) {
    case ValueKind::None: return "none";
    case ValueKind::Bool: return *v.get<bool>() ? "True" : "False";
    case ValueKind::Int: return std::to_string(*v.get<int>());
    case ValueKind::Float: return formatFloat(*v.get<float>());
    case ValueKind::Text: return utf16ToUtf8(*v.get<std::u16string>());
    case ValueKind::Vector2: {
      auto p = *v.get<Vector2>();
      return "(" + one(p.x) + ", " + one(p.y) + ")";
    }
    case ValueKind::Vector3: {
      auto p = *v.get<Vector3>();
      return "(" + one(p.x) + ", " + one(p.y) + ", " + one(p.z) + ")";
    }
    case ValueKind::Vector4: {
      auto p = *v.get<Vector4>();
      return "(" + one(p.x) + ", " + one(p.y) + ", " + one(p.z) + ", " + one(p.w) + ")";
    }
    case ValueKind::Quaternion: {
      auto p = *v.get<Quaternion>();
      return "(" + one(p.x) + ", " + one(p.y) + ", " + one(p.z) + ", " + one(p.w) + ")";
    }
    case ValueKind::Color: {
      auto c = *v.get<Color>();
      // Colour channels keep their full digits, since one decimal would blur a value such as 0.25.
      return "RGBA(" + formatFloat(c.r) + ", " + formatFloat(c.g) + ", " + formatFloat(c.b) + ", " +
             formatFloat(c.a) + ")";
    }
    case ValueKind::Rect: {
      auto r = *v.get<Rect>();
      return "(x:" + one(r.x) + ", y:" + one(r.y) + ", width:" + one(r.width) +
             ", height:" + one(r.height) + ")";
    }
    case ValueKind::Object: {
      auto* o = v.asObject();
      return o ? o->path() : "none";
    }
    case ValueKind::Component: {
      auto* c = v.asComponent();
      return c ? c->sceneObject().path() + "#" + std::string(c->typeName()) : "none";
    }
    case ValueKind::Array: {
      std::string s = "[";
      auto& items = v.get<ValueArray>()->items;
      // The separator goes before each item but the first: an int 1 and a float 2.5 give "[1,
      // 2.5]".
      for (size_t i = 0; i < items.size(); ++i) s += (i ? ", " : "") + describe(items[i]);
      return s + "]";
    }
    case ValueKind::Record: {
      std::string s = "{";
      auto& f = v.get<ValueRecord>()->fields;
      for (size_t i = 0; i < f.size(); ++i) s += (i ? ", " : "") + f[i].first + ": " + describe(f[i].second);
      return s + "}";
    }
    case ValueKind::Asset: {
      auto* a = v.asAsset();
      return a ? a->name() : "none";
    }
  }
  // Reached when the kind matches no case, as for a variant left valueless by an exception.
  return "?";
}

}  // namespace adv
