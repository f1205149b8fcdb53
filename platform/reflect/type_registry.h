#pragma once
// TypeRegistry: the component and action types content can name, with their public fields
// and the operations content calls by name. Each type describes itself in one static
// function of its own class, and each folder's register file lists its types:
//
//   class MapClicker : public Component {
//     ...
//     static void reflect(TypeBuilder<MapClicker>& type);
//   };
//   void MapClicker::reflect(TypeBuilder<MapClicker>& type) {
//     type.summary("...")
//         .field("clickObject", &MapClicker::clickObject)
//         .field("distance", &MapClicker::distance, checks::notNegative<float>)
//         .op("click", &MapClicker::click);
//   }
//   registry.add<MapClicker>();   // in the folder's register file
//
// A base class with fields of its own declares them in its own reflect(); a derived type
// takes them with `type.base<Graphic>()`. Every component type also has the field "enabled".
// A name is taken by one C++ class of one category: registering another class under it, or
// the same field twice, is refused with TypeRegistrationError.
//
// See docs/adding-a-type.md.
#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/core/result.h"
#include "platform/core/wording.h"
#include "platform/reflect/value_codec.h"

namespace adv {

// The binding context of a live component: its scene and that scene's types.
BindingContext bindingContextOf(Component& c);

class ContentContext;
class Scene;

// A state-machine variable a parameter is bound to.
struct VariableUse {
  std::string name;
  bool global = false;
};

struct FieldInfo {
  std::string name;
  FieldType type;
  // A state-machine parameter the type writes (declared with output()).
  bool output = false;
  // The variables the field is bound to on an instance (state-machine parameters only).
  std::function<std::vector<VariableUse>(const Object&)> variables;
  std::function<Value(const Object&)> get;
  // Empty for a read-only field; the context is the scene the value is bound into.
  std::function<Result<void>(Object&, const Value&, const BindingContext&)> set;
  // For fields with a content form beyond a plain value (state-machine parameters that may
  // name a variable): loads and writes the JSON form directly.
  std::function<Result<void>(Object&, const nlohmann::json&, ContentContext&)> loadJson;
  std::function<void(const Object&, nlohmann::json&)> saveJson;
};

struct ParamInfo {
  std::string name;
  FieldType type;
  std::optional<Value> defaultValue;  // set: content may leave the argument out
};

struct OperationInfo {
  std::string name;
  std::vector<ParamInfo> params;
  FieldType result;  // kind None: returns nothing
  std::function<Result<Value>(Object&, std::span<const Value>)> call;

  // The leading parameters content must give; the rest have defaults.
  size_t required() const;
  bool accepts(size_t argumentCount) const {
    return argumentCount >= required() && argumentCount <= params.size();
  }
  // "1 argument", "2 arguments", "1 to 2 arguments".
  std::string argumentCountText() const;
};

// A parameter name in op(...), with the default of an argument content may leave out:
//   .op("playOneShot", ..., {"clip", {"volumeScale", 1.0f}})
// Only trailing parameters may have defaults.
struct OpParam {
  OpParam(const char* n) : name(n) {}
  OpParam(std::string n) : name(std::move(n)) {}
  OpParam(std::string n, Value d) : name(std::move(n)), defaultValue(std::move(d)) {}
  // A parameter whose argument names something the content checks follow (an event...).
  OpParam(std::string n, FieldRole r) : name(std::move(n)), role(r) {}
  std::string name;
  std::optional<Value> defaultValue;
  FieldRole role = FieldRole::Plain;
};

// The top-level keys of a scene file that the scene loader reads itself, and those a state
// dump writes beside the sections' own.
inline constexpr std::array<std::string_view, 4> kSceneLoaderKeys = {"screen", "layers",
                                                                     "sortingLayers", "objects"};
inline constexpr std::array<std::string_view, 5> kSceneDumpKeys = {"scene", "frame", "time",
                                                                   "objects", "cursor"};

enum class TypeCategory { Component, Action };
// "component" or "action".
std::string_view categoryName(TypeCategory c);

// A registration that would make one name mean two things; raised at start-up.
class TypeRegistrationError : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

// A component a type looks up on its own object and cannot work without (TypeBuilder::needs).
struct Companion {
  std::string type;
  std::function<bool(const SceneObject&)> present;
};

// A readable name of a C++ type ("adv::actions::Wait").
std::string cppTypeName(std::type_index type);

struct TypeInfo {
  std::string name;
  TypeCategory category = TypeCategory::Component;
  std::type_index cppType = typeid(void);  // the class registered under `name`
  std::string summary;
  // The folder whose register file lists the type ("ui", "world"): its family in the docs.
  std::string family;
  // A new instance; for an action its declared parameter defaults are already applied.
  std::function<std::unique_ptr<Object>()> create;
  // Sets the parameters declared with a default (param(name, member, default)) to it.
  std::function<void(Object&)> applyDefaults;
  // For an action: its reset(), which the state machine calls on every action it is given.
  std::function<void(Object&)> reset;
  std::vector<FieldInfo> fields;
  std::vector<OperationInfo> operations;
  // State-machine events the type sends, and when (TypeBuilder::sends).
  std::vector<std::pair<std::string, std::string>> events;
  // What the content checks look at: the companions the type needs on its object, the tags it
  // looks objects up by, and the state-machine variables it reads by fixed names.
  std::vector<Companion> companions;
  std::vector<std::string> tagsLookedFor;
  std::vector<std::string> variablesRead;
  // A check of the whole instance once a scene file has set its fields (fields that are only
  // valid together); an error fails the load.
  std::function<Result<void>(const Object&)> validate;

  const FieldInfo* field(std::string_view n) const;
  const OperationInfo* operation(std::string_view n) const;
  // Names in declaration order, for messages about a name that is not there.
  std::vector<std::string> fieldNames() const;
  std::vector<std::string> operationNames() const;
};

template <class R>
struct IsResult : std::false_type {};
template <class V>
struct IsResult<Result<V>> : std::true_type {
  using Inner = V;
};

// How a member becomes a field: by its ValueCodec unless a module specialises this (the
// state machine does for its parameter kinds). `output` marks a field the type writes.
template <class M, class Enable = void>
struct FieldBinding {
  template <class T, class B>
  static FieldInfo make(std::string name, M B::*member, bool /*output*/) {
    FieldInfo f;
    f.name = std::move(name);
    f.type = ValueCodec<M>::type();
    f.get = [member](const Object& o) {
      return ValueCodec<M>::to(static_cast<const T&>(o).*member);
    };
    f.set = [member](Object& o, const Value& v, const BindingContext& c) {
      return decodeValue(v, static_cast<T&>(o).*member, c);
    };
    return f;
  }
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
  requires std::is_base_of_v<B, T> TypeBuilder& field(std::string name, M B::*member) {
    return add(FieldBinding<M>::template make<T>(std::move(name), member, false));
  }

  // A public data member whose writes are checked: `check` returns "" for a value it accepts,
  // else why it refuses it; a refused write is an error and the member keeps its value.
  template <class M, class B>
  requires std::is_base_of_v<B, T> TypeBuilder& field(
      std::string name, M B::*member,
      std::type_identity_t<std::function<std::string(const M&)>> check) {
    FieldInfo f = FieldBinding<M>::template make<T>(std::move(name), member, false);
    f.set = [member, check](Object& o, const Value& v, const BindingContext& c) -> Result<void> {
      M m = static_cast<T&>(o).*member;
      auto r = decodeValue(v, m, c);
      if (!r) return r;
      if (std::string why = check(m); !why.empty()) return fail(why);
      static_cast<T&>(o).*member = std::move(m);
      return {};
    };
    return add(std::move(f));
  }

  // A field read and written through member functions; the setter may refuse a value by
  // returning an error (Result<void>), or return nothing.
  template <class G, class S>
  TypeBuilder& property(std::string name, G (T::*get)() const, S set) {
    using M = std::decay_t<G>;
    return property<M>(
        std::move(name), [get](const T& t) { return M((t.*get)()); },
        std::function<Result<void>(T&, M)>([set](T& t, M v) -> Result<void> {
          if constexpr (std::is_void_v<decltype((t.*set)(std::move(v)))>) {
            (t.*set)(std::move(v));
            return {};
          } else {
            return (t.*set)(std::move(v));
          }
        }));
  }

  // A property whose writes are checked as a checked field's are: a value the check refuses
  // is an error and the setter is not called.
  template <class G, class S>
  TypeBuilder& property(std::string name, G (T::*get)() const, S set,
                        std::type_identity_t<std::function<std::string(const std::decay_t<G>&)>> check) {
    using M = std::decay_t<G>;
    property(std::move(name), get, set);
    auto& f = info_->fields.back();
    f.set = [inner = std::move(f.set), get, check](Object& o, const Value& v,
                                                   const BindingContext& c) -> Result<void> {
      M m{};
      if constexpr (ReflectedRecord<M>) m = (static_cast<const T&>(o).*get)();
      auto r = decodeValue(v, m, c);
      if (!r) return r;
      if (std::string why = check(m); !why.empty()) return fail(why);
      return inner(o, v, c);
    };
    return *this;
  }

  // A field read and written through functions (a setter may be omitted: read-only).
  template <class M>
  TypeBuilder& property(std::string name, std::function<M(const T&)> get,
                        std::function<void(T&, M)> set = {}) {
    std::function<Result<void>(T&, M)> checked;
    if (set)
      checked = [set](T& t, M v) -> Result<void> {
        set(t, std::move(v));
        return {};
      };
    return property<M>(std::move(name), std::move(get), std::move(checked));
  }
  // The same with a setter that may refuse a value.
  template <class M>
  TypeBuilder& property(std::string name, std::function<M(const T&)> get,
                        std::function<Result<void>(T&, M)> set) {
    FieldInfo f;
    f.name = std::move(name);
    f.type = ValueCodec<M>::type();
    f.get = [get](const Object& o) { return ValueCodec<M>::to(get(static_cast<const T&>(o))); };
    if (set)
      f.set = [set, get](Object& o, const Value& v, const BindingContext& c) -> Result<void> {
        // A record given in part keeps the rest of the current value.
        M m{};
        if constexpr (ReflectedRecord<M>) m = get(static_cast<const T&>(o));
        auto r = decodeValue(v, m, c);
        if (!r) return r;
        return set(static_cast<T&>(o), std::move(m));
      };
    return add(std::move(f));
  }
  // A read-only field of the given kind whose getter builds the value (none included).
  TypeBuilder& readOnly(std::string name, FieldType type, std::function<Value(const T&)> get) {
    FieldInfo f;
    f.name = std::move(name);
    f.type = std::move(type);
    f.get = [get](const Object& o) { return get(static_cast<const T&>(o)); };
    return add(std::move(f));
  }
  // A read-only field read through a const member function.
  template <class G>
  TypeBuilder& readOnly(std::string name, G (T::*get)() const) {
    using M = std::decay_t<G>;
    return property<M>(std::move(name),
                       std::function<M(const T&)>([get](const T& t) { return M((t.*get)()); }));
  }

  // A field with a content form of its own, loaded from and written to its JSON directly.
  // Only the state-machine and animator graphs need this; everything else is a field.
  // `get` (optional) gives its value to operations and dumps, `save` its JSON for listings.
  TypeBuilder& jsonField(
      std::string name, FieldType type,
      std::function<Result<void>(T&, const nlohmann::json&, ContentContext&)> load,
      std::function<Value(const T&)> get = {},
      std::function<void(const T&, nlohmann::json&)> save = {}) {
    FieldInfo f;
    f.name = std::move(name);
    f.type = std::move(type);
    f.loadJson = [load](Object& o, const nlohmann::json& j, ContentContext& c) {
      return load(static_cast<T&>(o), j, c);
    };
    if (get) f.get = [get](const Object& o) { return get(static_cast<const T&>(o)); };
    if (save)
      f.saveJson = [save](const Object& o, nlohmann::json& out) {
        save(static_cast<const T&>(o), out);
      };
    return add(std::move(f));
  }

  // An operation bound to a member function; parameter names are optional.
  template <class R, class B, class... A>
  requires std::is_base_of_v<B, T> TypeBuilder& op(std::string name, R (B::*fn)(A...),
                                                   std::vector<OpParam> names = {}) {
    return bind<R, A...>(std::move(name), std::move(names),
                         [fn](T& t, std::decay_t<A>&... a) -> R { return (t.*fn)(a...); });
  }
  template <class R, class B, class... A>
  requires std::is_base_of_v<B, T> TypeBuilder& op(std::string name, R (B::*fn)(A...) const,
                                                   std::vector<OpParam> names = {}) {
    return bind<R, A...>(std::move(name), std::move(names),
                         [fn](T& t, std::decay_t<A>&... a) -> R { return (t.*fn)(a...); });
  }
  // An operation given as a function of the instance and its arguments:
  //   .op("sendEvent", std::function([](Fsm& f, std::string event) { f.sendEvent(event); }),
  //       {"event"})
  template <class R, class... A>
  TypeBuilder& op(std::string name, std::function<R(T&, A...)> fn,
                  std::vector<OpParam> names = {}) {
    return bind<R, A...>(std::move(name), std::move(names),
                         [fn](T& t, std::decay_t<A>&... a) -> R { return fn(t, a...); });
  }
  // A state-machine event the type sends, and when; for listings and the docs pages.
  TypeBuilder& sends(std::string_view event, std::string when) {
    info_->events.emplace_back(std::string(event), std::move(when));
    return *this;
  }

  // What the field declared last names (an event, a sorting layer, a tag...): FieldRole.
  TypeBuilder& role(FieldRole r) {
    if (info_->fields.empty())
      throw TypeRegistrationError(info_->name + ": role() follows the field it describes");
    info_->fields.back().type.role = r;
    return *this;
  }
  // A component the type looks up on its own object and needs there.
  template <class C>
  TypeBuilder& needs() {
    auto present = [](const auto& o) { return o.template getComponent<C>() != nullptr; };
    info_->companions.push_back({std::string(C::kTypeName), present});
    return *this;
  }
  // A tag the type finds objects by ("up").
  TypeBuilder& looksForTag(std::string tag) {
    info_->tagsLookedFor.push_back(std::move(tag));
    return *this;
  }
  // A variable the type reads by this name from state machines it is given.
  TypeBuilder& readsVariable(std::string name) {
    info_->variablesRead.push_back(std::move(name));
    return *this;
  }

  // A check of the whole instance, run once a scene has set every field (TypeInfo::validate).
  TypeBuilder& validate(Result<void> (T::*check)() const) {
    info_->validate = [check](const Object& o) { return (static_cast<const T&>(o).*check)(); };
    return *this;
  }

  // Moves the field declared last to just after `name`, so that a type can keep its content
  // order (loads, listings and dumps follow it) around fields a base class declares.
  TypeBuilder& placeAfter(std::string_view name) {
    auto& fields = info_->fields;
    auto at = std::find_if(fields.begin(), fields.end(), [&](auto& f) { return f.name == name; });
    if (at == fields.end() || fields.empty())
      throw TypeRegistrationError(info_->name + " has no field " + std::string(name));
    std::rotate(at + 1, fields.end() - 1, fields.end());
    return *this;
  }

  // The fields and operations a base class declares in its own reflect().
  template <class B>
  requires(std::is_base_of_v<B, T> && !std::is_same_v<B, T>) TypeBuilder& base() {
    TypeBuilder<B> b(*info_);
    B::reflect(b);
    return *this;
  }

  // A parameter or field with its default: the default is set on every new instance (for
  // an action, this is its reset), so the name and the default are written once, here.
  template <class M, class B, class D>
  requires std::is_base_of_v<B, T> TypeBuilder& param(std::string name, M B::*member,
                                                      D defaultValue) {
    param(std::move(name), member);
    addDefault(
        [member, d = M(std::move(defaultValue))](Object& o) { static_cast<T&>(o).*member = d; });
    return *this;
  }
  // A parameter without a default of its own (its kind's none or zero).
  template <class M, class B>
  requires std::is_base_of_v<B, T> TypeBuilder& param(std::string name, M B::*member) {
    return add(FieldBinding<M>::template make<T>(std::move(name), member, false));
  }
  // A parameter the type writes (state-machine outputs: content gives a variable or null).
  template <class M, class B>
  requires std::is_base_of_v<B, T> TypeBuilder& output(std::string name, M B::*member) {
    return add(FieldBinding<M>::template make<T>(std::move(name), member, true));
  }
  // The same with a default, set on every new instance as param() does.
  template <class M, class B, class D>
  requires std::is_base_of_v<B, T> TypeBuilder& output(std::string name, M B::*member,
                                                       D defaultValue) {
    output(std::move(name), member);
    addDefault(
        [member, d = M(std::move(defaultValue))](Object& o) { static_cast<T&>(o).*member = d; });
    return *this;
  }

 private:
  TypeBuilder& add(FieldInfo f) {
    if (info_->field(f.name))
      throw TypeRegistrationError(info_->name + "." + f.name + " is registered twice");
    info_->fields.push_back(std::move(f));
    return *this;
  }

  void addDefault(std::function<void(Object&)> apply) {
    auto before = std::move(info_->applyDefaults);
    info_->applyDefaults = [before, apply](Object& o) {
      if (before) before(o);
      apply(o);
    };
  }

  template <class R, class... A, class F>
  TypeBuilder& bind(std::string name, std::vector<OpParam> names, F invoke) {
    OperationInfo o;
    o.name = name;
    if (names.size() > sizeof...(A))
      throw TypeRegistrationError(info_->name + "." + name + " names " +
                                  std::to_string(names.size()) + " parameters of " +
                                  std::to_string(sizeof...(A)));
    size_t i = 0;
    ((o.params.push_back({i < names.size() ? names[i].name : "arg" + std::to_string(i),
                          ValueCodec<std::decay_t<A>>::type(),
                          i < names.size() ? names[i].defaultValue : std::nullopt}),
      o.params.back().type.role = i < names.size() ? names[i].role : FieldRole::Plain, ++i),
     ...);
    for (size_t k = 1; k < o.params.size(); ++k)
      if (o.params[k - 1].defaultValue && !o.params[k].defaultValue)
        throw TypeRegistrationError(info_->name + "." + name + ": parameter " + o.params[k].name +
                                    " needs a default, as the one before it has one");
    if constexpr (IsResult<R>::value) {
      if constexpr (!std::is_void_v<typename IsResult<R>::Inner>)
        o.result = ValueCodec<std::decay_t<typename IsResult<R>::Inner>>::type();
    } else if constexpr (!std::is_void_v<R>) {
      o.result = ValueCodec<std::decay_t<R>>::type();
    }
    o.call = [invoke, name, params = o.params, text = o.argumentCountText(),
              required = o.required()](Object& obj, std::span<const Value> given) -> Result<Value> {
      constexpr size_t n = sizeof...(A);
      if (given.size() < required || given.size() > n)
        return fail(name + " takes " + text + ", got " + std::to_string(given.size()));
      // Arguments left out take their declared defaults and convert as given ones do.
      std::vector<Value> args(given.begin(), given.end());
      for (size_t k = args.size(); k < n; ++k) args.push_back(*params[k].defaultValue);
      std::tuple<std::decay_t<A>...> values;
      std::string error;
      size_t k = 0;
      auto convert = [&](auto& slot) {
        if (!error.empty()) return;
        using S = std::decay_t<decltype(slot)>;
        Result<void> r;
        if constexpr (BindingCodec<S>) {
          static_assert(ComponentType<T>, "an argument named in the scene needs a component");
          r = decodeValue(args[k], slot, bindingContextOf(static_cast<Component&>(obj)));
        } else {
          r = ValueCodec<S>::from(args[k], slot);
        }
        if (!r) error = "argument " + std::to_string(k) + " of " + name + ": " + r.error();
        ++k;
      };
      std::apply([&](auto&... slot) { (convert(slot), ...); }, values);
      if (!error.empty()) return fail(error);
      T& t = static_cast<T&>(obj);
      if constexpr (std::is_void_v<R>) {
        std::apply([&](auto&... a) { invoke(t, a...); }, values);
        return Value();
      } else if constexpr (IsResult<R>::value) {
        // An operation that can refuse: its error is the call's.
        auto r = std::apply([&](auto&... a) { return invoke(t, a...); }, values);
        if (!r) return fail(name + ": " + r.error());
        if constexpr (std::is_void_v<typename IsResult<R>::Inner>)
          return Value();
        else
          return ValueCodec<std::decay_t<typename IsResult<R>::Inner>>::to(*r);
      } else {
        return ValueCodec<std::decay_t<R>>::to(
            std::apply([&](auto&... a) { return invoke(t, a...); }, values));
      }
    };
    info_->operations.push_back(std::move(o));
    return *this;
  }

  TypeInfo* info_;
};

class TypeRegistry {
 public:
  // Registers the type T: a component under T::kTypeName, or a state-machine action (a
  // class declaring kActionType) under its kTypeName; T::reflect declares the rest.
  template <class T>
  requires requires(TypeBuilder<T>& b) { T::reflect(b); }
  void add(const char* file = __builtin_FILE()) {
    if constexpr (ComponentType<T>) {
      auto b = component<T>();
      T::reflect(b);
      stampFamily(T::kTypeName, file);
    } else {
      static_assert(
          requires { T::kActionType; }, "add<T>() takes a component or an action");
      auto b = action<T>(std::string(T::kTypeName));
      T::reflect(b);
      stampFamily(T::kTypeName, file);
    }
  }

  const TypeInfo* find(std::string_view name) const;
  // The registered type of a live component (by its type name).
  const TypeInfo* typeOf(const Component& c) const { return find(c.typeName()); }
  // All types, ordered by name.
  std::vector<const TypeInfo*> all() const;
  // The names of the types of one category, ordered.
  std::vector<std::string> names(TypeCategory category) const;
  // Calls `read` with a default instance built as the engine builds real ones: a component
  // on an object of a scratch scene, an action after its reset(). False when the type
  // cannot be created.
  // The scratch object is named kDefaultObjectName, so a default that refers to the
  // component's own object shows as "/Self".
  static constexpr std::string_view kDefaultObjectName = "Self";
  bool withDefaultInstance(const TypeInfo& type,
                           const std::function<void(const Object&)>& read) const;
  // Default field values of a type, read from a default instance.
  std::vector<std::pair<std::string, Value>> defaults(const TypeInfo& type) const;

  // Top-level keys of a scene file beyond the engine's own ("globals" of the state
  // machines, ...): read after the objects exist and before any field is set; and the
  // matching parts of a state dump. A key is taken once: a key another module's section
  // holds, or one of kSceneLoaderKeys or kSceneDumpKeys, is refused with
  // TypeRegistrationError.
  using SceneSectionLoader = std::function<Result<void>(const nlohmann::json&, ContentContext&)>;
  using SceneSectionDumper = std::function<void(const Scene&, nlohmann::json& out)>;
  void addSceneSection(std::string key, SceneSectionLoader load, SceneSectionDumper dump = {},
                       const char* file = __builtin_FILE());
  struct SceneSection {
    std::string key;
    SceneSectionLoader load;
    SceneSectionDumper dump;
    std::string module;  // the folder of the file that registered it
  };
  const std::vector<SceneSection>& sceneSections() const { return sections_; }

  // Checks of a loaded scene that warn a content author of something the file allows but
  // that cannot work (an element no pointer can reach, ...); run once the scene has started.
  using LoadCheck = std::function<void(Scene&)>;
  void addLoadCheck(LoadCheck check) { loadChecks_.push_back(std::move(check)); }
  const std::vector<LoadCheck>& loadChecks() const { return loadChecks_; }

  // Field and operation access by name: failures are errors, never crashes.
  Result<Value> getField(const Object& target, const TypeInfo& type, std::string_view field) const;
  Result<void> setField(Object& target, const TypeInfo& type, std::string_view field,
                        const Value& value, const BindingContext& context) const;
  Result<Value> call(Object& target, const TypeInfo& type, std::string_view op,
                     std::span<const Value> args) const;
  // The same for a component, looking up its type; values bind into the component's scene.
  Result<Value> getField(const Component& c, std::string_view field) const;
  Result<void> setField(Component& c, std::string_view field, const Value& value) const;
  Result<Value> call(Component& c, std::string_view op, std::span<const Value> args) const;

 private:
  // The builders add<T>() uses.
  template <ComponentType T>
  TypeBuilder<T> component() {
    TypeInfo& info = slot(std::string(T::kTypeName), TypeCategory::Component, typeid(T));
    TypeBuilder<T> b(info);
    if (!info.create) {
      info.create = [] { return std::unique_ptr<Object>(new T()); };
      b.template property<bool>(
          "enabled", [](const T& c) { return c.enabled(); }, [](T& c, bool v) { c.setEnabled(v); });
    }
    return b;
  }
  template <class T>
  TypeBuilder<T> action(std::string name) {
    TypeInfo& info = slot(std::move(name), TypeCategory::Action, typeid(T));
    info.create = [&info] {
      auto made = std::unique_ptr<Object>(new T());
      if (info.applyDefaults) info.applyDefaults(*made);
      return made;
    };
    if constexpr (requires(T & t) { t.reset(); })
      info.reset = [](Object& o) { static_cast<T&>(o).reset(); };
    return TypeBuilder<T>(info);
  }

  TypeInfo& slot(std::string name, TypeCategory category, const std::type_info& cppType);
  // The family of a type is the folder of the file that registered it.
  void stampFamily(std::string_view name, std::string_view file);
  std::map<std::string, std::unique_ptr<TypeInfo>, std::less<>> types_;
  std::vector<SceneSection> sections_;
  std::vector<LoadCheck> loadChecks_;
};

}  // namespace adv
