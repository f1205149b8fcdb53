/*
 * Reads an "until" condition from JSON, tests it against a scene, and words it for messages.
 * read() picks the kind by the key present and checks the names against the scene at that moment;
 * the condition keeps only texts and the expected JSON value, no pointers into the scene. holds()
 * and instead() therefore look everything up again through the same helpers on each call, and a
 * name that cannot be found means "not yet" rather than a failure. A log condition is only carried
 * here: its text is handed out by logText() and matched elsewhere.
 */
#include "apps/step_condition.h"

#include "platform/binding/binder.h"
#include "platform/binding/reference_path.h"
#include "platform/scene_files/content_context.h"
#include "platform/scene_files/json_keys.h"
#include "platform/scene_files/scene_content_context.h"
#include "platform/core/nearest_name.h"
#include "platform/core/wording.h"
#include "platform/fsm/fsm.h"
#include "platform/fsm/fsm_scene.h"
#include "platform/reflect/type_registry.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_object.h"

namespace adv {
namespace {

using nlohmann::json;

// `what` is the key as the message shows it, quotes included, such as "\"state\"".
Result<std::string> nonEmptyText(const json& j, std::string_view what) {
  if (!j.is_string() || j.get_ref<const std::string&>().empty())
    return fail("until: " + std::string(what) + " must be a non-empty string, got " + j.dump());
  return j.get<std::string>();
}

// The state machine a path names, as the scene is now.
Result<Fsm*> findFsm(Scene& scene, const TypeRegistry& types, std::string_view path) {
  // Resolving by a predicate on the type lets a path name the object alone or a component of it; a
  // path that leads to no state machine comes back as an error.
  SceneContentContext refs(scene, types);
  auto acting = resolveActingComponent(
      refs, types, path, [](const TypeInfo& t) { return t.name == "Fsm"; }, "a state machine");
  if (!acting) return fail(acting.error());
  auto* fsm = dynamic_cast<Fsm*>(acting->component);
  if (!fsm) return fail(std::string(path) + " is a " + acting->type->name + ", not a state machine");
  return fsm;
}

std::vector<std::string> stateNames(const Fsm& fsm) {
  std::vector<std::string> names;
  for (auto& s : fsm.states()) names.push_back(s->name());
  return names;
}

// For a global, `path` is ignored. Null covers every way of not finding the variable: no globals
// service in the scene, no such machine, or no such name. The pointer belongs to the scene, so use
// it at once and do not keep it.
const FsmVariable* findVariable(Scene& scene, const TypeRegistry& types, bool global,
                                const std::string& path, const std::string& name) {
  if (global) {
    const FsmGlobals* globals = scene.findService<FsmGlobals>();
    return globals ? globals->find(name) : nullptr;
  }
  auto fsm = findFsm(scene, types, path);
  return fsm ? (*fsm)->variables().find(name) : nullptr;
}

// The expected value converted to the variable's kind.
Result<Value> expected(Scene& scene, const TypeRegistry& types, const FsmVariable& var,
                       const json& value) {
  // The conversion needs the scene as context and the variable's own type, so it is repeated at
  // each test instead of being stored with the condition.
  SceneContentContext ctx(scene, types);
  return ctx.valueFromJson(value, var.type());
}

}  // namespace

Result<StepCondition> StepCondition::read(const json& j, Scene& scene, const TypeRegistry& types,
                                          bool mayLoadScenes) {
  if (!j.is_object())
    return fail("until: expected an object, got " + j.dump() +
                " (one of \"state\", \"log\", \"variable\", \"global\", \"active\")");
  // Refuses unknown keys first, then missing ones. A missing "is" is let through, because it is
  // optional for "active" and the other kinds report it with a message of their own. An object
  // with both "state" and "log" takes the "state" branch and is refused here for its "log" key.
  auto keysAre = [&](std::initializer_list<std::string_view> keys) -> Result<void> {
    if (auto r = checkKeys(j, {.known = {keys.begin(), keys.end()}}); !r)
      return fail("until: " + r.error());
    for (auto key : keys)
      if (key != "is" && !j.contains(key)) return fail("until: " + inQuotes(key) + " is missing");
    return {};
  };
  StepCondition c;
  // A path the scene lacks is left to the test at each frame when another scene may bring it.
  auto lacks = [&](const Result<Fsm*>& found) {
    // Only a missing object is excused. If /Door exists but has no state machine, the error stands
    // even when scenes may load, and so does a path that cannot be parsed.
    if (found || !mayLoadScenes) return false;
    auto parsed = parseReferencePath(c.path_);
    return parsed && !findObject(scene, parsed->object);
  };
  if (j.contains("state")) {
    if (auto r = keysAre({"state", "is"}); !r) return fail(r.error());
    c.kind_ = Kind::State;
    auto path = nonEmptyText(j["state"], "\"state\"");
    if (!path) return fail(path.error());
    c.path_ = *path;
    if (!j.contains("is")) return fail("until: \"is\" is missing (the state waited for)");
    auto state = nonEmptyText(j["is"], "\"is\"");
    if (!state) return fail(state.error());
    c.name_ = *state;
    auto fsm = findFsm(scene, types, c.path_);
    // c is complete at this point, so returning early skips only the checks against the scene.
    if (lacks(fsm)) return c;
    if (!fsm) return fail("until: " + fsm.error());
    if (!(*fsm)->findState(c.name_))
      return fail("until: " + c.path_ + " has no state " + inQuotes(c.name_) +
                  nameHint(c.name_, stateNames(**fsm), "states"));
    return c;
  }
  if (j.contains("log")) {
    if (auto r = keysAre({"log"}); !r) return fail(r.error());
    c.kind_ = Kind::Log;
    auto text = nonEmptyText(j["log"], "\"log\"");
    if (!text) return fail(text.error());
    c.logText_ = *text;
    return c;
  }
  if (j.contains("variable") || j.contains("global")) {
    const bool global = j.contains("global");
    // When both "variable" and "global" are written, the global form is chosen and "variable" is
    // then refused as an unknown key.
    if (auto r = global ? keysAre({"global", "is"}) : keysAre({"variable", "of", "is"}); !r)
      return fail(r.error());
    if (!j.contains("is")) return fail("until: \"is\" is missing (the value waited for)");
    c.kind_ = global ? Kind::Global : Kind::Variable;
    auto name = nonEmptyText(j[global ? "global" : "variable"], global ? "\"global\"" : "\"variable\"");
    if (!name) return fail(name.error());
    c.name_ = *name;
    c.value_ = j["is"];
    // Stays null when the scene has no globals service; the lookup and the hint below both allow
    // for that.
    const FsmVariables* vars = nullptr;
    if (global) {
      if (const FsmGlobals* globals = scene.findService<FsmGlobals>()) vars = &globals->variables();
    } else {
      auto path = nonEmptyText(j["of"], "\"of\"");
      if (!path) return fail(path.error());
      c.path_ = *path;
      auto fsm = findFsm(scene, types, c.path_);
      if (lacks(fsm)) return c;
      if (!fsm) return fail("until: " + fsm.error());
      vars = &(*fsm)->variables();
    }
    const FsmVariable* var = vars ? vars->find(c.name_) : nullptr;
    if (!var) {
      // A later scene may bring the global. A variable missing from a machine that was found is an
      // error either way.
      if (global && mayLoadScenes) return c;
      std::string owner = global ? "the scene" : c.path_;
      std::string note = vars ? nameHint(c.name_, vars->names(), "variables") : "";
      const FsmGlobals* globals = scene.findService<FsmGlobals>();
      // A name that exists as a global was probably meant as one, so this note replaces the hint
      // of similar names.
      if (!global && globals && globals->find(c.name_))
        note = "; the scene has a global " + inQuotes(c.name_) + ": write {\"global\": " +
               inQuotes(c.name_) + ", \"is\": ...}";
      return fail("until: " + owner + " has no " + (global ? "global " : "") + "variable " +
                  inQuotes(c.name_) + note);
    }
    // Converted only to report a value that does not fit the variable's type; the result is
    // dropped and value_ stays as written.
    if (auto v = expected(scene, types, *var, c.value_); !v)
      return fail("until: \"is\": " + v.error());
    return c;
  }
  if (j.contains("active")) {
    if (auto r = keysAre({"active", "is"}); !r) return fail(r.error());
    c.kind_ = Kind::Active;
    auto path = nonEmptyText(j["active"], "\"active\"");
    if (!path) return fail(path.error());
    c.path_ = *path;
    if (j.contains("is")) {
      if (!j["is"].is_boolean())
        return fail("until: \"is\" must be true or false, got " + j["is"].dump());
      c.active_ = j["is"].get<bool>();
    }
    SceneContentContext refs(scene, types);
    auto o = refs.resolveObject(c.path_);
    // The failure is excused only if scenes may load and the object really is not there; other
    // reasons for not resolving are still reported.
    if (!o && !(mayLoadScenes && !findObject(scene, c.path_)))
      return fail("until: " + o.error());
    return c;
  }
  return fail("until: expects one of \"state\", \"log\", \"variable\", \"global\", \"active\"; got " +
              j.dump());
}

// Changes nothing in the condition, so it can be asked every frame. Whatever cannot be looked up
// or converted gives false.
bool StepCondition::holds(Scene& scene, const TypeRegistry& types) const {
  switch (kind_) {
    case Kind::State: {
      auto fsm = findFsm(scene, types, path_);
      // currentState() is null before the machine has started, so it is tested before the name is
      // compared.
      return fsm && (*fsm)->currentState() && (*fsm)->currentStateName() == name_;
    }
    case Kind::Log:
      return false;
    case Kind::Variable:
    case Kind::Global: {
      const FsmVariable* var = findVariable(scene, types, kind_ == Kind::Global, path_, name_);
      if (!var) return false;
      auto v = expected(scene, types, *var, value_);
      return v && *v == var->value();
    }
    case Kind::Active: {
      auto o = findObject(scene, path_);
      // A missing object gives false for both values: waiting for "is": false needs an object that
      // exists and is inactive, so one that is absent does not count.
      return o && (*o)->activeInHierarchy() == active_;
    }
  }
  return false;
}

std::string StepCondition::describe() const {
  switch (kind_) {
    case Kind::State: return path_ + " in state " + inQuotes(name_);
    case Kind::Log: return "a log line holding " + inQuotes(logText_);
    case Kind::Variable: return path_ + " variable " + inQuotes(name_) + " = " + value_.dump();
    case Kind::Global: return "global " + inQuotes(name_) + " = " + value_.dump();
    case Kind::Active: return path_ + (active_ ? " active" : " inactive");
  }
  return {};
}

std::string StepCondition::instead(Scene& scene, const TypeRegistry& types) const {
  switch (kind_) {
    case Kind::State: {
      auto fsm = findFsm(scene, types, path_);
      // The lookup error itself is the answer here, as it says which part of the path was not
      // found.
      if (!fsm) return fsm.error();
      if (!(*fsm)->currentState()) return "it has not started";
      return "it is in " + inQuotes((*fsm)->currentStateName());
    }
    case Kind::Log: return "no such line was logged";
    case Kind::Variable:
    case Kind::Global: {
      const FsmVariable* var = findVariable(scene, types, kind_ == Kind::Global, path_, name_);
      if (!var) return "there is no such variable";
      // Written as JSON by the variable's type, so it reads like the expected value that
      // describe() shows.
      return "it is " + valueToJson(var->value(), &var->type()).dump();
    }
    case Kind::Active: {
      auto o = findObject(scene, path_);
      if (!o) return o.error();
      return (*o)->activeInHierarchy() ? "it is active" : "it is inactive";
    }
  }
  return {};
}

}  // namespace adv
