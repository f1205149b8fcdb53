/*
 * Builds state machines from scene JSON and writes variables back out. Fsm::reflect registers the
 * fields, and its loaders pass down through states to the actions and transitions inside them.
 * Each loader returns at its first failure, and most callers put the place in front of the
 * message, so an error reads from the state inwards to the parameter. Nothing is rolled back: what
 * was added before a failure stays in the machine. The scene's global variables go through the
 * same variable code as a machine's own.
 */
#include "platform/fsm/internal/fsm_authoring.h"

#include <nlohmann/json.hpp>

#include "platform/scene_files/content_context.h"
#include "platform/scene_files/field_json.h"
#include "platform/scene_files/json_keys.h"
#include "platform/scene_files/json_positions.h"
#include "platform/scene_files/json_text.h"
#include "platform/core/wording.h"
#include "platform/core/nearest_name.h"
#include "platform/fsm/fsm.h"
#include "platform/fsm/fsm_scene.h"
#include "platform/fsm/param_json.h"
#include "platform/fsm/typed_value_json.h"
#include "platform/reflect/field_checks.h"
#include "platform/reflect/type_registry.h"
#include "platform/text/utf.h"

namespace adv {
namespace {

using nlohmann::json;

// Used in error messages: states Idle and Run give "Idle, Run", and a machine without states gives
// "none" rather than an empty list.
std::string stateNames(const Fsm& fsm) {
  std::string out;
  for (auto& s : fsm.states()) out += (out.empty() ? "" : ", ") + s->name();
  return out.empty() ? "none" : out;
}

// The kind is tested first because get_ref throws on a value that is not a string. The returned
// pointer refers to a state the machine owns.
Result<FsmState*> stateNamed(const Fsm& fsm, const json& name) {
  if (!name.is_string()) return fail("expected a state name, got " + name.dump());
  const std::string& n = name.get_ref<const std::string&>();
  if (FsmState* s = fsm.findState(n)) return s;
  return fail(inQuotes(n) + " is not a state (states: " + stateNames(fsm) + ")");
}

// Serves both a machine's own variables and the globals; `what` only supplies the word used in the
// error. Entries before a failing one remain declared.
Result<void> declareVariables(FsmVariables& variables, const json& j, ContentContext& context,
                              const char* what) {
  if (!j.is_object())
    return fail("expected an object of name: {kind: value}, got " + std::string(jsonKindName(j)));
  for (auto& [name, declaration] : j.items()) {
    auto typed = typedValueFromJson(declaration, context);
    if (!typed)
      return fail(std::string(what) + " " + inQuotes(name) + ": " + markJson(declaration) +
                  typed.error());
    if (auto v = variables.declare(name, typed->type, typed->value); !v) return fail(v.error());
  }
  return {};
}

// Puts the action into the state first and sets its parameters afterwards, so a bad parameter
// leaves a partly set action behind. `index` counts from 0 and appears in messages, as in "action
// 0".
Result<void> loadAction(FsmState& state, const json& j, size_t index, ActionLoadContext& context) {
  std::string where = markJson(j) + "action " + std::to_string(index);
  if (!j.is_object())
    return fail(where + ": expected {\"type\": action type, ...}, got " + j.dump());
  auto typeIt = j.find("type");
  if (typeIt == j.end() || !typeIt->is_string())
    return fail(where + ": \"type\" must name the action type");
  const std::string& typeName = typeIt->get_ref<const std::string&>();
  const TypeInfo* type = context.types().find(typeName);
  if (!type)
    return fail(where + ": unknown action type " + inQuotes(typeName) +
                nameHint(typeName, context.types().names(TypeCategory::Action)));
  if (type->category != TypeCategory::Action)
    return fail(where + ": " + typeName + " is a component, not an action");
  // A type without a create function gives null here, and the cast of null is null too, so that
  // case and an object that is not an Action share one error.
  std::unique_ptr<Object> made = type->create ? type->create() : nullptr;
  auto* raw = dynamic_cast<Action*>(made.get());
  if (!raw) return fail(where + ": " + typeName + " cannot be created");
  // Until the cast has succeeded `made` owns the object and frees it on the error return. It must
  // let go before the new unique_ptr takes over, or the action would be deleted twice.
  made.release();
  Action& action = state.addAction(std::unique_ptr<Action>(raw));
  where += " (" + typeName + ")";

  // Has to run before the loop below, which dereferences type->field(key) without a null test and
  // relies on keys without a field having been refused here.
  if (auto r = checkKeys(
          j, {.noun = "parameter", .besides = "type", .marked = true},
          [&](std::string_view key) { return type->field(key) != nullptr; },
          [&] { return type->fieldNames(); });
      !r)
    return fail(where + ": " + r.error());
  for (auto& [key, value] : j.items()) {
    if (key == "type") continue;
    const FieldInfo* field = type->field(key);
    if (auto r = setFieldFromJson(action, *field, value, context); !r)
      return fail(where + ", parameter " + inQuotes(key) + ": " + markJson(value) + r.error());
  }
  return {};
}

// All three keys are optional. Transitions look their targets up in the owning machine, so every
// state must already have been added.
Result<void> loadState(FsmState& state, const json& j, ActionLoadContext& context) {
  if (!j.is_object())
    return fail("expected {\"actions\": [...], \"transitions\": {...}}, got " + j.dump());
  if (auto r = checkKeys(j, {.known = {"actions", "transitions", "ending"}, .marked = true}); !r)
    return r;
  // Without the key the state keeps the `ending` value it already has.
  if (auto it = j.find("ending"); it != j.end()) {
    if (!it->is_boolean())
      return fail(markJsonKey(*it) + "\"ending\" must be true or false, got " + it->dump());
    state.ending = it->get<bool>();
  }
  if (auto it = j.find("actions"); it != j.end()) {
    if (!it->is_array()) return fail("\"actions\" must be a list");
    // List order is the order in which actions are added to the state.
    for (size_t i = 0; i < it->size(); ++i)
      if (auto r = loadAction(state, (*it)[i], i, context); !r) return r;
  }
  if (auto it = j.find("transitions"); it != j.end()) {
    if (!it->is_object()) return fail("\"transitions\" must map event names to states");
    for (auto& [event, target] : it->items()) {
      // An empty name means "no event" to FsmEvent, so it cannot stand for a transition's event.
      if (event.empty()) return fail("a transition needs an event name");
      auto s = stateNamed(state.fsm(), target);
      if (!s) return fail("transition " + inQuotes(event) + ": " + markJson(target) + s.error());
      state.addTransition(event, *s.value());
    }
  }
  return {};
}

// Works in two passes over the same object. nlohmann::json keeps object keys sorted, so states are
// added in name order, not in the order of the file.
Result<void> loadStates(Fsm& fsm, const json& j, ContentContext& context) {
  if (!j.is_object())
    return fail("expected an object of state name: state, got " + std::string(jsonKindName(j)));
  // All states first, so that transitions may name any of them.
  for (auto& [name, value] : j.items()) {
    if (name.empty()) return fail("a state needs a name");
    fsm.addState(name);
  }
  ActionLoadContext actionContext(context, fsm);
  // The dereference of findState relies on the first pass having added a state for each of these
  // keys.
  for (auto& [name, value] : j.items())
    if (auto r = loadState(*fsm.findState(name), value, actionContext); !r)
      return fail("state " + inQuotes(name) + ": " + markJson(value) + r.error());
  // "start" is read after "states"; check it once every field is set.
  context.defer([ref = Ref<Fsm>(&fsm)]() -> Result<void> {
    // This runs later, when the machine may be gone; the Ref is tested first and a vanished
    // machine passes. With one state or none "start" may be left out; with two it is required.
    if (ref && ref->states().size() > 1 && !ref->startStateSet())
      return fail("\"start\" must name the start state (states: " + stateNames(*ref) + ")");
    return {};
  });
  return {};
}

// Needs the states loaded, as targets are found by name. Follows the same rules as a state's own
// transitions: no empty event, and the target must exist.
Result<void> loadGlobalTransitions(Fsm& fsm, const json& j) {
  if (!j.is_object()) return fail("expected an object of event: state");
  for (auto& [event, target] : j.items()) {
    if (event.empty()) return fail("a transition needs an event name");
    auto s = stateNamed(fsm, target);
    if (!s) return fail("transition " + inQuotes(event) + ": " + markJson(target) + s.error());
    fsm.addGlobalTransition(event, *s.value());
  }
  return {};
}

// Starts from json::object() so that an empty set is written as {} and not as null, which a
// default json would be.
json variablesJson(const FsmVariables& variables) {
  json out = json::object();
  for (auto& v : variables.all()) out[v->name()] = valueToJson(v->value(), &v->type());
  return out;
}

// Keeps the order of variables.all(), whereas the JSON form comes out sorted by name.
Value variablesValue(const FsmVariables& variables) {
  ValueRecord record;
  for (auto& v : variables.all()) record.fields.emplace_back(v->name(), v->value());
  return Value(std::move(record));
}

}  // namespace

// "variables" has a loader, a reader and a JSON writer, while "states", "globalTransitions" and
// "start" are given a loader only.
void Fsm::reflect(TypeBuilder<Fsm>& type) {
  // Fields load in this order: variables before the states whose actions bind to them, the
  // states before the transitions and start state that name them.
  type.summary("A state machine: states with actions and transitions, own variables.")
      .property("name", &Fsm::name, &Fsm::setName)
      .field("maxTransitionsPerFrame", &Fsm::maxTransitionsPerFrame, checks::positive)
      .jsonField(
          "variables", FieldType{ValueKind::Record},
          [](Fsm& f, const json& j, ContentContext& c) {
            return declareVariables(f.variables(), j, c, "variable");
          },
          [](const Fsm& f) { return variablesValue(f.variables()); },
          [](const Fsm& f, json& out) { out = variablesJson(f.variables()); })
      .jsonField("states", FieldType{ValueKind::Record}, loadStates)
      .jsonField("globalTransitions", FieldType{ValueKind::Record},
                 [](Fsm& f, const json& j, ContentContext&) { return loadGlobalTransitions(f, j); })
      .jsonField("start", FieldType{ValueKind::Text},
                 [](Fsm& f, const json& j, ContentContext&) -> Result<void> {
                   auto s = stateNamed(f, j);
                   if (!s) return fail(s.error());
                   // This is the choice that the check deferred by loadStates looks for.
                   f.setStartState(*s.value());
                   return {};
                 })
      .readOnly("state", FieldType{ValueKind::Text},
                [](const Fsm& f) {
                  // Reads as none while the machine has no current state.
                  const FsmState* s = f.currentState();
                  return s ? Value::text(s->name()) : Value();
                })
      .op("sendEvent", std::function([](Fsm& f, std::string event) { f.sendEvent(event); }),
          {{"event", FieldRole::EventName}});
}

// The result is held back until the starting values are remembered, so this also happens when a
// declaration fails, and covers the globals declared up to that point.
Result<void> loadFsmGlobalsSection(const json& section, ContentContext& context) {
  FsmGlobals& globals = context.scene().service<FsmGlobals>();
  Result<void> declared = declareVariables(globals.variables(), section, context, "global");
  globals.rememberStartingValues();
  return declared;
}

// Only looks the service up in the const scene; a scene that has none is written as {}.
void dumpFsmGlobalsSection(const Scene& scene, json& out) {
  const FsmGlobals* globals = scene.findService<FsmGlobals>();
  out = globals ? variablesJson(globals->variables()) : json::object();
}

}  // namespace adv
