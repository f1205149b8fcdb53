/*
 * Turns the JSON of one action parameter into a constant, a variable binding, an event or a
 * target. The loadParam template in the header drives most of it: null clears the parameter,
 * variableFromJson() looks for a variable reference, and only JSON that is no reference reaches
 * the loadConstant() overload for the parameter's type. Variables are looked up through the
 * ActionLoadContext, in the state machine itself or in the scene's FsmGlobals service, so both
 * must hold their declarations before the parameters are read.
 */
#include "platform/fsm/param_json.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "platform/core/wording.h"
#include "platform/core/nearest_name.h"
#include "platform/fsm/fsm.h"
#include "platform/fsm/fsm_scene.h"
#include "platform/fsm/typed_value_json.h"

namespace adv {

bool isNullJson(const nlohmann::json& json) { return json.is_null(); }

std::string jsonText(const nlohmann::json& json) { return json.dump(); }

// The pointers lead into `json` itself, so the list must outlive the result and stay unchanged
// while they are used.
Result<std::vector<const nlohmann::json*>> jsonListItems(const nlohmann::json& json) {
  if (!json.is_array()) return fail("expected a list, got " + json.dump());
  std::vector<const nlohmann::json*> items;
  for (const nlohmann::json& item : json) items.push_back(&item);
  return items;
}

// Answered from the state machine, not forwarded to the wrapped context like the other calls.
SceneObject* ActionLoadContext::currentObject() {
  return &fsm_.sceneObject();
}

// Has three outcomes: a variable, an error, or a successful nullptr that sends loadParam on to
// read a constant. `scope` is written only once the JSON has proved to be a reference with a
// string name.
Result<FsmVariable*> variableFromJson(const nlohmann::json& json, ActionLoadContext& context,
                                      VariableScope& scope) {
  // The size test also keeps begin() off an empty object. Constants such as {"array": "int",
  // "values": [1]} have two keys and leave here.
  if (!json.is_object() || json.size() != 1) return static_cast<FsmVariable*>(nullptr);
  const std::string& key = json.begin().key();
  if (key != "var" && key != "global") return static_cast<FsmVariable*>(nullptr);
  const auto& name = json.begin().value();
  if (!name.is_string()) return fail(inQuotes(key) + " takes a variable name, got " + name.dump());
  const std::string n = name.get<std::string>();
  const FsmVariables& own = context.fsm().variables();
  const FsmVariables& globals = context.scene().service<FsmGlobals>().variables();
  if (key == "var") {
    scope = VariableScope::Own;
    if (FsmVariable* v = own.find(n)) return v;
    // The other scope is searched only to word the error; a name never binds across scopes by
    // itself.
    if (globals.find(n))
      return fail("no variable " + inQuotes(n) + " in this state machine; the scene has a global " +
                  inQuotes(n) + ": write {\"global\": " + inQuotes(n) + "}");
    return fail("no variable " + inQuotes(n) + " in this state machine" +
                nameHint(n, own.names(), "variables"));
  }
  scope = VariableScope::Global;
  if (FsmVariable* v = globals.find(n)) return v;
  if (own.find(n))
    return fail("global variable " + inQuotes(n) +
                " is not declared; this state machine has its own " + inQuotes(n) +
                ": write {\"var\": " + inQuotes(n) + "}");
  return fail("global variable " + inQuotes(n) + " is not declared (declare it under \"globals\")" +
              nameHint(n, globals.names()));
}

// Reads through referenceFromJson(), so a path may name a component as well as an object.
Result<void> loadConstant(FsmObject& p, const nlohmann::json& json, ActionLoadContext& context) {
  auto v = referenceFromJson(json, context);
  if (!v) return fail(v.error());
  return p.assign(v.value());
}

Result<void> loadConstant(FsmArray& p, const nlohmann::json& json, ActionLoadContext& context) {
  if (json.is_object()) {
    auto typed = typedValueFromJson(json, context);
    if (!typed) return fail(typed.error());
    if (typed->type.kind != ValueKind::Array)
      return fail("expected an array, got " + typed->type.describe());
    FieldType expected = p.expectedType();
    // Element kinds must match exactly: {"array": "int", "values": [1]} is refused where floats
    // are expected, while a plain [1] is read as floats. A parameter without an element kind takes
    // any array.
    if (expected.element && expected.element->kind != typed->type.element->kind)
      return fail("expected " + expected.describe() + ", got " + typed->type.describe());
    p.setConstant(std::move(*typed->value.get<ValueArray>()), *typed->type.element);
    return {};
  }
  FieldType expected = p.expectedType();
  // A plain list carries no kind of its own, so without an expected one [1, 2] could be ints or
  // floats.
  if (!expected.element)
    return fail("write the element kind: {\"array\": kind, \"values\": [...]}, got " + json.dump());
  auto v = context.valueFromJson(json, expected);
  if (!v) return fail(v.error());
  return p.assign(v.value());
}

// The JSON's own form picks the kind: 2 becomes an int, 2.0 a float, "2" text.
Result<void> loadConstant(FsmVar& p, const nlohmann::json& json, ActionLoadContext& context) {
  if (json.is_boolean()) return p.assign(Value(json.get<bool>()));
  // Must come before is_number(), which is true for integers too. Reading through the context lets
  // it refuse a number, where get<int>() would convert one outside the int range without an error.
  if (json.is_number_integer()) {
    auto i = context.valueFromJson(json, FieldType{ValueKind::Int});
    if (!i) return fail(i.error());
    return p.assign(i.value());
  }
  if (json.is_number()) return p.assign(Value(json.get<float>()));
  if (json.is_string()) return p.assign(Value::text(json.get<std::string>()));
  if (json.is_object()) {
    auto typed = typedValueFromJson(json, context);
    if (!typed) return fail(typed.error());
    return p.assign(typed->value);
  }
  // A plain list of numbers stays a list; a vector, quaternion or colour parameter of an
  // operation or field takes it by its count.
  if (json.is_array() && !json.empty() &&
      std::all_of(json.begin(), json.end(), [](const auto& n) { return n.is_number(); })) {
    ValueArray items;
    for (const auto& n : json) {
      // An item that cannot be read as an int is kept as a float, so one list may hold both kinds.
      auto i = context.valueFromJson(n, FieldType{ValueKind::Int});
      items.items.push_back(i ? *i : Value(n.template get<float>()));
    }
    return p.assign(Value(std::move(items)));
  }
  // An empty list and a list with an item that is not a number also end here.
  return fail("write the kind of this value, like {\"vector3\": [1, 2, 3]}, got " + json.dump());
}

// Events cannot be bound to variables: {"var": "x"} fails as not being a string.
Result<void> loadParam(FsmEvent& p, const nlohmann::json& json, ActionLoadContext&, bool) {
  if (json.is_null()) return p = FsmEvent(), Result<void>{};
  if (!json.is_string()) return fail("expected an event name or null, got " + json.dump());
  p = FsmEvent(json.get<std::string>());
  return {};
}

Result<void> loadParam(FsmTarget& p, const nlohmann::json& json, ActionLoadContext& context, bool) {
  if (json.is_string() && json.get<std::string>() == "owner")
    return p = FsmTarget(), Result<void>{};
  // Read into a temporary, so a failure leaves `p` as it was. Null arrives here too and gives a
  // target explicitly set to none, not the owner.
  FsmObject given;
  auto r = loadParam(given, json, context, false);
  if (!r) return r;
  p.setGiven(std::move(given));
  return {};
}

}  // namespace adv

namespace adv::detail {

Error notInStateMachine(const std::string& name) {
  return fail("parameter " + inQuotes(name) + " can only be read as part of a state machine");
}

}  // namespace adv::detail
