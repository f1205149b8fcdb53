#pragma once
// The JSON forms of action parameters in scene files:
//   a constant         in the parameter's kind (2, "text", [x, y, z], an enumeration
//                      member by name, an object path); a parameter of any kind takes a
//                      plain number, string or bool, or the kind written out ({"vector3":
//                      [1, 2, 3]}, see typed_value_json.h)
//   {"var": "name"}    bound to the state machine's own variable
//   {"global": "name"} bound to a global variable of the scene
//   null               none
// A target parameter takes "owner" (the state machine's own object, the default), an object
// or component path, or an object variable. Events are names (or null). Parameters that an
// action writes (registered with output()) take only a variable or null.
#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/scene_files/content_context.h"
#include "platform/fsm/fsm_params.h"

namespace adv {

class Fsm;

// The content context while an action of a state machine is read: forwards to the scene
// loader's context and knows the state machine, whose variables the parameters bind to.
class ActionLoadContext final : public ContentContext {
 public:
  ActionLoadContext(ContentContext& content, Fsm& fsm) : content_(content), fsm_(fsm) {}
  Fsm& fsm() { return fsm_; }

  Scene& scene() override { return content_.scene(); }
  const TypeRegistry& types() override { return content_.types(); }
  SceneObject* currentObject() override;
  std::string contentFolder() override { return content_.contentFolder(); }
  Result<Value> valueFromJson(const nlohmann::json& json, const FieldType& type) override {
    return content_.valueFromJson(json, type);
  }
  Result<SceneObject*> resolveObject(std::string_view path) override {
    return content_.resolveObject(path);
  }
  Result<Component*> resolveComponent(std::string_view path) override {
    return content_.resolveComponent(path);
  }
  void defer(std::function<Result<void>()> work) override { content_.defer(std::move(work)); }

 private:
  ContentContext& content_;
  Fsm& fsm_;
};

// {"var": name} or {"global": name}: the declared variable (an error when it is not). A
// result of nullptr means the JSON is not a variable reference.
Result<FsmVariable*> variableFromJson(const nlohmann::json& json, ActionLoadContext& context,
                                      VariableScope& scope);

// What loadParam reads of the JSON itself, kept out of line so that this header needs no
// more than the JSON library's declarations.
bool isNullJson(const nlohmann::json& json);
std::string jsonText(const nlohmann::json& json);
// The items of a JSON list, or an error saying that it is none.
Result<std::vector<const nlohmann::json*>> jsonListItems(const nlohmann::json& json);

Result<void> loadConstant(FsmObject& p, const nlohmann::json& json, ActionLoadContext& context);
Result<void> loadConstant(FsmArray& p, const nlohmann::json& json, ActionLoadContext& context);
Result<void> loadConstant(FsmVar& p, const nlohmann::json& json, ActionLoadContext& context);
// Value, enumeration parameters: the constant in the parameter's own kind.
template <class P>
Result<void> loadConstant(P& p, const nlohmann::json& json, ActionLoadContext& context) {
  auto v = context.valueFromJson(json, P::fieldType());
  if (!v) return fail(v.error());
  return p.assign(v.value());
}

template <class P>
requires std::is_base_of_v<FsmParam, P> Result<void> loadParam(P& p, const nlohmann::json& json,
                                                               ActionLoadContext& context,
                                                               bool variableOnly) {
  if (isNullJson(json)) return p.clear(), Result<void>{};
  VariableScope scope = VariableScope::Own;
  auto variable = variableFromJson(json, context, scope);
  if (!variable) return fail(variable.error());
  if (variable.value()) return p.bind(*variable.value(), scope);
  if (variableOnly)
    return fail("takes a variable ({\"var\": name} or {\"global\": name}) or null, got " +
                jsonText(json));
  return loadConstant(p, json, context);
}
Result<void> loadParam(FsmEvent& p, const nlohmann::json& json, ActionLoadContext& context,
                       bool variableOnly);
Result<void> loadParam(FsmTarget& p, const nlohmann::json& json, ActionLoadContext& context,
                       bool variableOnly);

}  // namespace adv
