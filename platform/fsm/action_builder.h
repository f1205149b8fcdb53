#pragma once
// State-machine parameters as fields. An action declares its parameters, in order, in its
// own reflect(), with the default that its reset gives them:
//
//   void SetFSMSBool::reflect(TypeBuilder<SetFSMSBool>& type) {
//     type.summary("...")
//         .param("target", &SetFSMSBool::target)
//         .param("variableName", &SetFSMSBool::variableName, u"")
//         .param("setValue", &SetFSMSBool::setValue, false)
//         .param("everyFrame", &SetFSMSBool::everyFrame, false);
//   }
//
// and its folder's register file lists it: registry.add<SetFSMSBool>(). A member may be a
// parameter of fsm_params.h, a list of such parameters (std::vector), or a plain field of a
// kind the reflection knows (bool, int, float, an enumeration...). output() declares a
// parameter the action writes: content must give it a variable or null.
#include <string>
#include <type_traits>
#include <vector>

#include "platform/fsm/action.h"
#include "platform/fsm/param_json.h"
#include "platform/reflect/type_registry.h"

namespace adv {

template <class P>
concept FsmParameter = requires(P& p, const P& cp, const Value& v) {
  { P::fieldType() } -> std::same_as<FieldType>;
  { cp.toValue() } -> std::same_as<Value>;
  { p.assign(v) } -> std::same_as<Result<void>>;
};

template <class T>
struct IsParamList : std::false_type {};
template <FsmParameter P>
struct IsParamList<std::vector<P>> : std::true_type {};

namespace detail {

// The variable-holding part of a parameter, or nullptr for a kind that binds none.
template <class P>
const FsmParam* boundParam(const P& p) {
  if constexpr (std::is_base_of_v<FsmParam, P>)
    return p.isVariable() ? &p : nullptr;
  else if constexpr (requires { p.given(); })
    return !p.isOwner() && p.given().isVariable() ? &p.given() : nullptr;
  else
    return nullptr;
}

inline ActionLoadContext* actionContext(ContentContext& context) {
  return dynamic_cast<ActionLoadContext*>(&context);
}
Error notInStateMachine(const std::string& name);

template <class T, class M, class C>
FieldInfo actionField(std::string name, M C::*member, bool variableOnly) {
  FieldInfo f;
  f.name = std::move(name);
  f.output = variableOnly;
  f.variables = [member](const Object& o) {
    std::vector<VariableUse> uses;
    auto add = [&](const auto& p) {
      if (const FsmParam* bound = boundParam(p); bound && bound->variable())
        uses.push_back({bound->variable()->name(), bound->scope() == VariableScope::Global});
    };
    if constexpr (FsmParameter<M>)
      add(static_cast<const T&>(o).*member);
    else
      for (const auto& p : static_cast<const T&>(o).*member) add(p);
    return uses;
  };
  if constexpr (FsmParameter<M>) {
    f.type = M::fieldType();
    f.get = [member](const Object& o) { return (static_cast<const T&>(o).*member).toValue(); };
    f.set = [member](Object& o, const Value& v, const BindingContext&) {
      return (static_cast<T&>(o).*member).assign(v);
    };
    f.loadJson = [member, variableOnly, n = f.name](Object& o, const nlohmann::json& json,
                                                    ContentContext& context) -> Result<void> {
      ActionLoadContext* ac = actionContext(context);
      if (!ac) return notInStateMachine(n);
      return loadParam(static_cast<T&>(o).*member, json, *ac, variableOnly);
    };
  } else {  // a list of parameters (plain members go through FieldBinding's default)
    using P = typename M::value_type;
    f.type = FieldType{ValueKind::Array};
    f.type.element = std::make_shared<FieldType>(P::fieldType());
    f.get = [member](const Object& o) {
      ValueArray a;
      for (auto& p : static_cast<const T&>(o).*member) a.items.push_back(p.toValue());
      return Value(std::move(a));
    };
    f.set = [member](Object& o, const Value& v, const BindingContext&) -> Result<void> {
      const ValueArray* a = v.get<ValueArray>();
      if (!a) return fail("expected a list, got " + std::string(kindName(v.kind())));
      M list(a->items.size());
      for (size_t i = 0; i < list.size(); ++i)
        if (auto r = list[i].assign(a->items[i]); !r)
          return fail("item " + std::to_string(i) + ": " + r.error());
      static_cast<T&>(o).*member = std::move(list);
      return {};
    };
    f.loadJson = [member, variableOnly, n = f.name](Object& o, const nlohmann::json& json,
                                                    ContentContext& context) -> Result<void> {
      ActionLoadContext* ac = actionContext(context);
      if (!ac) return notInStateMachine(n);
      auto items = jsonListItems(json);
      if (!items) return fail(items.error());
      M list(items->size());
      for (size_t i = 0; i < list.size(); ++i)
        if (auto r = loadParam(list[i], *(*items)[i], *ac, variableOnly); !r)
          return fail("item " + std::to_string(i) + ": " + r.error());
      static_cast<T&>(o).*member = std::move(list);
      return {};
    };
  }
  return f;
}

}  // namespace detail

template <class M>
requires(FsmParameter<M> || IsParamList<M>::value) struct FieldBinding<M> {
  template <class T, class B>
  static FieldInfo make(std::string name, M B::*member, bool output) {
    return detail::actionField<T>(std::move(name), member, output);
  }
};

}  // namespace adv
