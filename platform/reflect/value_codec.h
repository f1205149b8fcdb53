#pragma once
// ValueCodec<T>: how a C++ field or parameter type maps to a content Value. Specialised for
// the engine's value types; enumerations and records opt in:
//
//   enum class Facing { Up, Down };
//   template <> struct EnumTraits<Facing> {
//     static const EnumInfo& info() {
//       static const EnumInfo i = enumInfo<Facing>("Facing", {{"Up", Facing::Up}, {"Down",
//       Facing::Down}}); return i;
//     }
//   };
// This is the one declaration of the enumeration's member names: everything that reads or
// writes a member by name (content, dumps, logs, listings) goes through it.
//
//   struct NamedEvent {
//     static constexpr std::string_view kRecordName = "NamedEvent";
//     std::string eventName;
//     template <class B> static void reflect(B& b) { b.field("eventName", &NamedEvent::eventName);
//     }
//   };
#include <algorithm>
#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/core/nearest_name.h"
#include "platform/core/result.h"
#include "platform/core/wording.h"
#include "platform/reflect/binding_context.h"
#include "platform/reflect/field_type.h"
#include "platform/scene/component.h"
#include "platform/scene/scene_object.h"
#include "platform/text/utf.h"

namespace adv {

template <class E>
struct EnumTraits;

// The member list of an enumeration from its members themselves (no numbers repeated).
template <class E>
requires std::is_enum_v<E> EnumInfo
enumInfo(std::string name, std::initializer_list<std::pair<const char*, E>> members) {
  EnumInfo info{std::move(name), {}};
  for (auto& [n, v] : members) info.members.emplace_back(n, static_cast<int>(v));
  return info;
}

template <class T>
concept RegisteredEnum = std::is_enum_v<T> && requires {
  EnumTraits<T>::info();
};

template <class T>
concept ReflectedRecord = requires {
  T::kRecordName;
};

template <class T>
concept ComponentType = std::is_base_of_v<Component, T>;

template <class T, class Enable = void>
struct ValueCodec;

// A codec that decodes with the binding context (names looked up in the scene).
template <class T>
concept BindingCodec = requires(const Value& v, T& out, const BindingContext& c) {
  ValueCodec<T>::from(v, out, c);
};

// Decodes `v` into `out` by T's codec, giving it the context if it takes one.
template <class T>
Result<void> decodeValue(const Value& v, T& out, const BindingContext& context) {
  if constexpr (BindingCodec<T>)
    return ValueCodec<T>::from(v, out, context);
  else
    return ValueCodec<T>::from(v, out);
}

namespace detail {
Error wrongKind(const FieldType& expected, const Value& got);

// A plain type of one kind (every other member at its default).
inline FieldType typeOfKind(ValueKind kind) {
  FieldType t;
  t.kind = kind;
  return t;
}

template <class T, ValueKind K>
struct PlainCodec {
  static FieldType type() { return detail::typeOfKind(K); }
  static Value to(const T& v) { return Value(v); }
  static Result<void> from(const Value& v, T& out) {
    if (auto* p = v.get<T>()) {
      out = *p;
      return {};
    }
    return wrongKind(type(), v);
  }
};
}  // namespace detail

template <>
struct ValueCodec<bool> : detail::PlainCodec<bool, ValueKind::Bool> {};
template <>
struct ValueCodec<int> : detail::PlainCodec<int, ValueKind::Int> {};
template <>
struct ValueCodec<std::u16string> : detail::PlainCodec<std::u16string, ValueKind::Text> {};
namespace detail {
// A value of N floats (vectors, quaternions, colours). It also takes an array of N numbers,
// the plain form a constant of unknown kind is written in ([1, 2, 3] for a vector3).
template <class T, ValueKind K, size_t N>
struct FloatsCodec : PlainCodec<T, K> {
  static Result<void> from(const Value& v, T& out) {
    if (auto* p = v.get<T>()) {
      out = *p;
      return {};
    }
    auto* array = v.get<ValueArray>();
    float f[N];
    if (!array || array->items.size() != N) return wrongKind(PlainCodec<T, K>::type(), v);
    for (size_t i = 0; i < N; ++i)
      if (!array->items[i].asFloat(f[i])) return wrongKind(PlainCodec<T, K>::type(), v);
    out = [&]<size_t... I>(std::index_sequence<I...>) { return T{f[I]...}; }(
        std::make_index_sequence<N>());
    return {};
  }
};
}  // namespace detail

template <>
struct ValueCodec<Vector2> : detail::FloatsCodec<Vector2, ValueKind::Vector2, 2> {};
template <>
struct ValueCodec<Vector3> : detail::FloatsCodec<Vector3, ValueKind::Vector3, 3> {};
template <>
struct ValueCodec<Vector4> : detail::FloatsCodec<Vector4, ValueKind::Vector4, 4> {};
template <>
struct ValueCodec<Quaternion> : detail::FloatsCodec<Quaternion, ValueKind::Quaternion, 4> {};
template <>
struct ValueCodec<Color> : detail::FloatsCodec<Color, ValueKind::Color, 4> {};
template <>
struct ValueCodec<Rect> : detail::PlainCodec<Rect, ValueKind::Rect> {};

// Floats also accept ints (widening); nothing else converts.
template <>
struct ValueCodec<float> {
  static FieldType type() { return detail::typeOfKind(ValueKind::Float); }
  static Value to(float v) { return Value(v); }
  static Result<void> from(const Value& v, float& out) {
    if (v.asFloat(out)) return {};
    return detail::wrongKind(type(), v);
  }
};

// UTF-8 strings (names, keys) travel as text.
template <>
struct ValueCodec<std::string> {
  static FieldType type() { return detail::typeOfKind(ValueKind::Text); }
  static Value to(const std::string& v) { return Value::text(v); }
  static Result<void> from(const Value& v, std::string& out) {
    if (auto* t = v.get<std::u16string>()) {
      out = utf16ToUtf8(*t);
      return {};
    }
    return detail::wrongKind(type(), v);
  }
};

template <>
struct ValueCodec<Ref<SceneObject>> {
  static FieldType type() { return detail::typeOfKind(ValueKind::Object); }
  static Value to(const Ref<SceneObject>& v) { return Value(v); }
  static Result<void> from(const Value& v, Ref<SceneObject>& out) {
    if (v.isNone()) return out = nullptr, Result<void>{};
    if (v.kind() == ValueKind::Object || v.kind() == ValueKind::Component) {
      out = v.asObject();
      return {};
    }
    return detail::wrongKind(type(), v);
  }
};

// A reference to a component of type T; an object given in its place means its first T.
template <ComponentType T>
struct ValueCodec<Ref<T>> {
  static FieldType type() {
    FieldType t = detail::typeOfKind(ValueKind::Component);
    if constexpr (requires { T::kTypeName; }) t.componentType = std::string(T::kTypeName);
    return t;
  }
  static Value to(const Ref<T>& v) { return Value(Ref<Component>(v.get())); }
  static Result<void> from(const Value& v, Ref<T>& out) {
    if (v.isNone()) return out = nullptr, Result<void>{};
    if (v.kind() == ValueKind::Component) {
      Component* c = v.asComponent();
      if (!c) return out = nullptr, Result<void>{};
      if (auto* t = dynamic_cast<T*>(c)) return out = t, Result<void>{};
      return fail("expected a component of type " + type().componentType + ", got " +
                  std::string(c->typeName()));
    }
    if (v.kind() == ValueKind::Object) {
      SceneObject* o = v.asObject();
      if (!o) return out = nullptr, Result<void>{};
      if (auto* t = o->getComponent<T>()) return out = t, Result<void>{};
      return fail("object " + o->path() + " has no " + type().componentType);
    }
    return detail::wrongKind(type(), v);
  }
};

template <RegisteredEnum E>
struct ValueCodec<E> {
  static FieldType type() {
    FieldType t = detail::typeOfKind(ValueKind::Int);
    t.enumInfo = &EnumTraits<E>::info();
    return t;
  }
  static Value to(E v) { return Value(static_cast<int>(v)); }
  static Result<void> from(const Value& v, E& out) {
    int i;
    if (!v.asInt(i)) return detail::wrongKind(type(), v);
    if (!EnumTraits<E>::info().nameOf(i))
      return fail("no member " + std::to_string(i) + " in enum " + EnumTraits<E>::info().name);
    out = static_cast<E>(i);
    return {};
  }
};

template <class T>
struct ValueCodec<std::vector<T>> {
  static FieldType type() {
    FieldType t = detail::typeOfKind(ValueKind::Array);
    t.element = std::make_shared<FieldType>(ValueCodec<T>::type());
    return t;
  }
  // Elements are copied through a plain T, so that std::vector<bool> works as well.
  static Value to(const std::vector<T>& v) {
    ValueArray a;
    a.items.reserve(v.size());
    for (size_t i = 0; i < v.size(); ++i) a.items.push_back(ValueCodec<T>::to(T(v[i])));
    return Value(std::move(a));
  }
  static Result<void> from(const Value& v, std::vector<T>& out) requires(!BindingCodec<T>) {
    return decode(v, out, [](const Value& item, T& into) { return ValueCodec<T>::from(item, into); });
  }
  // Elements whose codec looks names up in the scene (sprites, clips...) get the context.
  static Result<void> from(const Value& v, std::vector<T>& out, const BindingContext& context) {
    return decode(v, out, [&](const Value& item, T& into) { return decodeValue(item, into, context); });
  }

 private:
  template <class Decode>
  static Result<void> decode(const Value& v, std::vector<T>& out, const Decode& decodeItem) {
    auto* a = v.get<ValueArray>();
    if (!a) return detail::wrongKind(type(), v);
    std::vector<T> tmp;
    tmp.reserve(a->items.size());
    for (size_t i = 0; i < a->items.size(); ++i) {
      T item{};
      auto r = decodeItem(a->items[i], item);
      if (!r) return fail("element " + std::to_string(i) + ": " + r.error());
      tmp.push_back(std::move(item));
    }
    out = std::move(tmp);
    return {};
  }
};

// A value of any kind, as content gives it; what takes it converts it further.
template <>
struct ValueCodec<Value> {
  static FieldType type() { return detail::typeOfKind(ValueKind::None); }
  static Value to(const Value& v) { return v; }
  static Result<void> from(const Value& v, Value& out) {
    out = v;
    return {};
  }
};

// A value content may leave out or write as null: none while it has no value.
template <class T>
struct ValueCodec<std::optional<T>> {
  static FieldType type() { return ValueCodec<T>::type(); }
  static Value to(const std::optional<T>& v) { return v ? ValueCodec<T>::to(*v) : Value(); }
  static Result<void> from(const Value& v, std::optional<T>& out) {
    if (v.isNone()) return out.reset(), Result<void>{};
    T value{};
    if (auto r = ValueCodec<T>::from(v, value); !r) return r;
    out = std::move(value);
    return {};
  }
};

// Values by name: content writes an object of name: value (a record of any names).
template <class T>
struct ValueCodec<std::map<std::string, T>> {
  static FieldType type() {
    FieldType t = detail::typeOfKind(ValueKind::Record);
    t.element = std::make_shared<FieldType>(ValueCodec<T>::type());
    return t;
  }
  static Value to(const std::map<std::string, T>& v) {
    ValueRecord out;
    for (auto& [name, item] : v) out.fields.emplace_back(name, ValueCodec<T>::to(item));
    return Value(std::move(out));
  }
  static Result<void> from(const Value& v, std::map<std::string, T>& out) {
    auto* rec = v.get<ValueRecord>();
    if (!rec) return detail::wrongKind(type(), v);
    std::map<std::string, T> tmp;
    for (auto& [name, item] : rec->fields)
      if (auto r = ValueCodec<T>::from(item, tmp[name]); !r)
        return fail(inQuotes(name) + ": " + r.error());
    out = std::move(tmp);
    return {};
  }
};

// Records: a struct with kRecordName and reflect(builder), read and written field by field.
template <class R>
class RecordBinding {
 public:
  struct Field {
    std::string name;
    std::function<Value(const R&)> get;
    std::function<Result<void>(R&, const Value&)> set;
  };
  template <class M>
  RecordBinding& field(std::string name, M R::*member) {
    info_.fields.push_back({name, ValueCodec<M>::type(), ValueCodec<M>::to(R{}.*member)});
    fields_.push_back(
        {std::move(name), [member](const R& r) { return ValueCodec<M>::to(r.*member); },
         [member](R& r, const Value& v) { return ValueCodec<M>::from(v, r.*member); }});
    return *this;
  }
  // What the field declared last names (FieldRole), for the content checks.
  RecordBinding& role(FieldRole r) {
    info_.fields.back().type.role = r;
    return *this;
  }
  // The field declared last is one content must give.
  RecordBinding& required() {
    info_.fields.back().required = true;
    return *this;
  }
  static const RecordBinding& get() {
    static const RecordBinding b = [] {
      RecordBinding b;
      b.info_.name = std::string(R::kRecordName);
      R::reflect(b);
      return b;
    }();
    return b;
  }
  const RecordInfo& info() const { return info_; }
  const std::vector<Field>& fields() const { return fields_; }

 private:
  RecordInfo info_;
  std::vector<Field> fields_;
};

template <ReflectedRecord R>
struct ValueCodec<R> {
  static FieldType type() {
    FieldType t = detail::typeOfKind(ValueKind::Record);
    t.record = &RecordBinding<R>::get().info();
    return t;
  }
  static Value to(const R& r) {
    ValueRecord out;
    for (auto& f : RecordBinding<R>::get().fields()) out.fields.emplace_back(f.name, f.get(r));
    return Value(std::move(out));
  }
  // Fields missing from the value keep their current values; unknown ones are errors.
  static Result<void> from(const Value& v, R& out) {
    auto* rec = v.get<ValueRecord>();
    if (!rec) return detail::wrongKind(type(), v);
    R tmp = out;
    auto& fields = RecordBinding<R>::get().fields();
    for (auto& [name, value] : rec->fields) {
      auto it = std::find_if(fields.begin(), fields.end(),
                             [&name = name](auto& f) { return f.name == name; });
      if (it == fields.end())
        return fail("record " + std::string(R::kRecordName) + ": " +
                    unknownName("field", name, RecordBinding<R>::get().info().fieldNames()));
      auto r = it->set(tmp, value);
      if (!r) return fail(name + ": " + r.error());
    }
    out = std::move(tmp);
    return {};
  }
};

}  // namespace adv
