#pragma once
// Value: a dynamically typed value as content sees it (fields, operation arguments and
// results, state-machine variables).
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "platform/math/math.h"
#include "platform/scene/asset.h"
#include "platform/scene/object.h"

namespace adv {

class SceneObject;
class Component;
class Value;

enum class ValueKind {
  None, Bool, Int, Float, Text, Vector2, Vector3, Vector4, Quaternion, Color, Rect,
  Object, Component, Array, Record, Asset
};

// The content name of a kind: "none", "bool", "int", "float", "string", "vector2", ...
std::string_view kindName(ValueKind kind);
// The kind with that content name, or None when there is none.
bool kindFromName(std::string_view name, ValueKind& out);

struct ValueArray {
  std::vector<Value> items;
  bool operator==(const ValueArray&) const;
};

// A record: named values in a fixed order.
struct ValueRecord {
  std::vector<std::pair<std::string, Value>> fields;
  const Value* find(std::string_view name) const;
  bool operator==(const ValueRecord&) const;
};

class Value {
 public:
  using Storage = std::variant<std::monostate, bool, int, float, std::u16string, Vector2, Vector3,
                               Vector4, Quaternion, Color, Rect, Ref<SceneObject>, Ref<Component>,
                               ValueArray, ValueRecord, Ref<Asset>>;

  Value() = default;
  Value(bool v) : v_(v) {}
  Value(int v) : v_(v) {}
  Value(float v) : v_(v) {}
  Value(std::u16string v) : v_(std::move(v)) {}
  Value(const char16_t* v) : v_(std::u16string(v)) {}
  Value(Vector2 v) : v_(v) {}
  Value(Vector3 v) : v_(v) {}
  Value(Vector4 v) : v_(v) {}
  Value(Quaternion v) : v_(v) {}
  Value(Color v) : v_(v) {}
  Value(Rect v) : v_(v) {}
  Value(Ref<SceneObject> v) : v_(v) {}
  Value(Ref<Component> v) : v_(v) {}
  Value(SceneObject* v);
  Value(Component* v);
  Value(ValueArray v) : v_(std::move(v)) {}
  Value(ValueRecord v) : v_(std::move(v)) {}
  Value(Ref<Asset> v) : v_(v) {}
  Value(Asset* v) : v_(Ref<Asset>(v)) {}
  // Text from UTF-8.
  static Value text(std::string_view utf8);
  // A string literal would otherwise become a bool: write Value::text("...") or u"...".
  Value(const char*) = delete;

  ValueKind kind() const { return static_cast<ValueKind>(v_.index()); }
  bool isNone() const { return kind() == ValueKind::None; }
  template <class T>
  const T* get() const { return std::get_if<T>(&v_); }
  template <class T>
  T* get() { return std::get_if<T>(&v_); }

  // Numbers read as float whether stored as int or float.
  bool asFloat(float& out) const;
  bool asInt(int& out) const;  // only an int
  // A live object, or the object of a live component; nullptr otherwise.
  SceneObject* asObject() const;
  Component* asComponent() const;
  // A live asset, or nullptr.
  Asset* asAsset() const;

  bool operator==(const Value& o) const { return v_ == o.v_; }
  const Storage& storage() const { return v_; }

 private:
  Storage v_;
};

// Short readable form for messages and logs ("3", "2.5", "(1.0, 2.0)", "/Door", "True").
std::string describe(const Value& v);
// Shortest round-trip text of a float, the form log lines use.
std::string formatFloat(float f);

}  // namespace adv
