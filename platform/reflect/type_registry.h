#pragma once
// TypeRegistry: the component and action types content can name, with their public fields
// and the operations content calls by name. Each subsystem registers its types through one
// `registerTypes(TypeRegistry&)` function.
//
//   registry.component<MapClicker>()
//       .field("clickObject", &MapClicker::clickObject)
//       .field("distance", &MapClicker::distance)
//       .op("click", &MapClicker::click);
//
// Every component type also has the field "enabled".
#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/core/result.h"
#include "platform/core/wording.h"
#include "platform/reflect/value_codec.h"

namespace adv {

class ContentContext;
class Scene;

struct FieldInfo {
  std::string name;
  FieldType type;
  std::function<Value(const Object&)> get;
  std::function<Result<void>(Object&, const Value&)> set;  // empty for a read-only field
  // For fields with a content form beyond a plain value (state-machine parameters that may
  // name a variable): loads and writes the JSON form directly.
  std::function<Result<void>(Object&, const nlohmann::json&, ContentContext&)> loadJson;
  std::function<void(const Object&, nlohmann::json&)> saveJson;
};

struct ParamInfo {
  std::string name;
  FieldType type;
};

struct OperationInfo {
  std::string name;
  std::vector<ParamInfo> params;
  FieldType result;  // kind None: returns nothing
  std::function<Result<Value>(Object&, std::span<const Value>)> call;
};

enum class TypeCategory { Component, Action };

struct TypeInfo {
  std::string name;
  TypeCategory category = TypeCategory::Component;
  std::string summary;
  std::function<std::unique_ptr<Object>()> create;
  std::vector<FieldInfo> fields;
  std::vector<OperationInfo> operations;

  const FieldInfo* field(std::string_view n) const;
  const OperationInfo* operation(std::string_view n) const;
};

template <class T>
class TypeBuilder {
 public:
  explicit TypeBuilder(TypeInfo& info) : info_(&info) {}

  TypeBuilder& summary(std::string text) {
    info_->summary = std::move(text);
    return *this;
  }

  // A public data member (of T or of one of its bases).
  template <class M, class B>
    requires std::is_base_of_v<B, T>
  TypeBuilder& field(std::string name, M B::*member) {
    FieldInfo f;
    f.name = std::move(name);
    f.type = ValueCodec<M>::type();
    f.get = [member](const Object& o) { return ValueCodec<M>::to(static_cast<const T&>(o).*member); };
    f.set = [member](Object& o, const Value& v) {
      return ValueCodec<M>::from(v, static_cast<T&>(o).*member);
    };
    return add(std::move(f));
  }

  // A public data member whose writes are checked: `check` returns "" for a value it accepts,
  // else why it refuses it; a refused write is an error and the member keeps its value.
  template <class M>
  TypeBuilder& field(std::string name, M T::*member,
                     std::type_identity_t<std::function<std::string(const M&)>> check) {
    field(name, member);
    auto it = std::find_if(info_->fields.begin(), info_->fields.end(),
                           [&](const FieldInfo& f) { return f.name == name; });
    it->set = [member, check](Object& o, const Value& v) -> Result<void> {
      M m{};
      auto r = ValueCodec<M>::from(v, m);
      if (!r) return r;
      if (std::string why = check(m); !why.empty()) return fail(why);
      static_cast<T&>(o).*member = std::move(m);
      return {};
    };
    return *this;
  }

  // A field read and written through functions (a setter may be omitted: read-only).
  template <class M>
  TypeBuilder& property(std::string name, std::function<M(const T&)> get,
                        std::function<void(T&, M)> set = {}) {
    FieldInfo f;
    f.name = std::move(name);
    f.type = ValueCodec<M>::type();
    f.get = [get](const Object& o) { return ValueCodec<M>::to(get(static_cast<const T&>(o))); };
    if (set)
      f.set = [set](Object& o, const Value& v) -> Result<void> {
        M m{};
        auto r = ValueCodec<M>::from(v, m);
        if (!r) return r;
        set(static_cast<T&>(o), std::move(m));
        return {};
      };
    return add(std::move(f));
  }

  // A field described in full (state-machine parameters use this).
  TypeBuilder& rawField(FieldInfo f) { return add(std::move(f)); }

  // An operation bound to a member function; parameter names are optional.
  template <class R, class B, class... A>
    requires std::is_base_of_v<B, T>
  TypeBuilder& op(std::string name, R (B::*fn)(A...), std::vector<std::string> names = {}) {
    return bind<R, A...>(std::move(name), std::move(names),
                         [fn](T& t, std::decay_t<A>&... a) -> R { return (t.*fn)(a...); });
  }
  template <class R, class B, class... A>
    requires std::is_base_of_v<B, T>
  TypeBuilder& op(std::string name, R (B::*fn)(A...) const, std::vector<std::string> names = {}) {
    return bind<R, A...>(std::move(name), std::move(names),
                         [fn](T& t, std::decay_t<A>&... a) -> R { return (t.*fn)(a...); });
  }
  // An operation with hand-written argument handling.
  TypeBuilder& rawOp(OperationInfo o) {
    info_->operations.push_back(std::move(o));
    return *this;
  }

 private:
  TypeBuilder& add(FieldInfo f) {
    for (auto& existing : info_->fields)
      if (existing.name == f.name) {
        existing = std::move(f);
        return *this;
      }
    info_->fields.push_back(std::move(f));
    return *this;
  }

  template <class R, class... A, class F>
  TypeBuilder& bind(std::string name, std::vector<std::string> names, F invoke) {
    OperationInfo o;
    o.name = name;
    size_t i = 0;
    ((o.params.push_back({i < names.size() ? names[i] : "arg" + std::to_string(i),
                          ValueCodec<std::decay_t<A>>::type()}),
      ++i),
     ...);
    if constexpr (!std::is_void_v<R>) o.result = ValueCodec<std::decay_t<R>>::type();
    o.call = [invoke, name](Object& obj, std::span<const Value> args) -> Result<Value> {
      constexpr size_t n = sizeof...(A);
      if (args.size() != n)
        return fail(argumentCountError(name, n, args.size()));
      std::tuple<std::decay_t<A>...> values;
      std::string error;
      size_t k = 0;
      auto convert = [&](auto& slot) {
        if (!error.empty()) return;
        auto r = ValueCodec<std::decay_t<decltype(slot)>>::from(args[k], slot);
        if (!r) error = "argument " + std::to_string(k) + " of " + name + ": " + r.error();
        ++k;
      };
      std::apply([&](auto&... slot) { (convert(slot), ...); }, values);
      if (!error.empty()) return fail(error);
      T& t = static_cast<T&>(obj);
      if constexpr (std::is_void_v<R>) {
        std::apply([&](auto&... a) { invoke(t, a...); }, values);
        return Value();
      } else {
        return ValueCodec<std::decay_t<R>>::to(std::apply([&](auto&... a) { return invoke(t, a...); }, values));
      }
    };
    info_->operations.push_back(std::move(o));
    return *this;
  }

  TypeInfo* info_;
};

class TypeRegistry {
 public:
  // Registers (or extends) the component type T under T::kTypeName.
  template <ComponentType T>
  TypeBuilder<T> component() {
    TypeInfo& info = slot(std::string(T::kTypeName), TypeCategory::Component);
    info.create = [] { return std::unique_ptr<Object>(new T()); };
    TypeBuilder<T> b(info);
    if (!info.field("enabled"))
      b.template property<bool>("enabled", [](const T& c) { return c.enabled(); },
                                [](T& c, bool v) { c.setEnabled(v); });
    return b;
  }
  // Registers a state-machine action type T under `name`.
  template <class T>
  TypeBuilder<T> action(std::string name) {
    TypeInfo& info = slot(std::move(name), TypeCategory::Action);
    info.create = [] { return std::unique_ptr<Object>(new T()); };
    return TypeBuilder<T>(info);
  }

  const TypeInfo* find(std::string_view name) const;
  // The registered type of a live component (by its type name).
  const TypeInfo* typeOf(const Component& c) const { return find(c.typeName()); }
  // All types, ordered by name.
  std::vector<const TypeInfo*> all() const;
  // Default field values of a type, read from a new instance.
  std::vector<std::pair<std::string, Value>> defaults(const TypeInfo& type) const;

  // Top-level keys of a scene file beyond the engine's own ("globals" of the state
  // machines, ...): read after the objects exist and before any field is set; and the
  // matching parts of a state dump.
  using SceneSectionLoader = std::function<Result<void>(const nlohmann::json&, ContentContext&)>;
  using SceneSectionDumper = std::function<void(const Scene&, nlohmann::json& out)>;
  void addSceneSection(std::string key, SceneSectionLoader load, SceneSectionDumper dump = {});
  struct SceneSection {
    std::string key;
    SceneSectionLoader load;
    SceneSectionDumper dump;
  };
  const std::vector<SceneSection>& sceneSections() const { return sections_; }

  // Field and operation access by name: failures are errors, never crashes.
  Result<Value> getField(const Object& target, const TypeInfo& type, std::string_view field) const;
  Result<void> setField(Object& target, const TypeInfo& type, std::string_view field,
                        const Value& value) const;
  Result<Value> call(Object& target, const TypeInfo& type, std::string_view op,
                     std::span<const Value> args) const;
  // The same for a component, looking up its type.
  Result<Value> getField(const Component& c, std::string_view field) const;
  Result<void> setField(Component& c, std::string_view field, const Value& value) const;
  Result<Value> call(Component& c, std::string_view op, std::span<const Value> args) const;

 private:
  TypeInfo& slot(std::string name, TypeCategory category);
  std::map<std::string, std::unique_ptr<TypeInfo>, std::less<>> types_;
  std::vector<SceneSection> sections_;
};

}  // namespace adv
