/*
 * Builds the animator graph in a fixed order: parameters, clips, states, the default state, then
 * transitions. Each step appends to the controller, and later steps turn names into indexes by
 * searching what is already there, so the order cannot be changed freely. Most of the content
 * arrives as typed records; hooks alone are read from the raw JSON, since their fields depend on
 * their registered type. The first error ends the read, and its message gathers the place it came
 * from on the way up. A small summary function turns the finished graph back into names.
 */
#include "platform/animator/internal/animator_controller_json.h"

#include <algorithm>
#include <string_view>

#include "platform/animator/internal/animator_controller_form.h"
#include "platform/animator/animator_state_hook.h"
#include "platform/core/nearest_name.h"
#include "platform/scene_files/content_context.h"
#include "platform/scene_files/field_json.h"
#include "platform/scene_files/json_keys.h"
#include "platform/scene_files/json_text.h"
#include "platform/core/wording.h"
#include "platform/reflect/type_registry.h"

namespace adv {
namespace {

using nlohmann::json;

// The text that "from" uses for a transition out of any state. readState refuses it as a state's
// name, so the two meanings cannot clash.
constexpr std::string_view kAnyState = "any state";

// Passes a name through, or fails when it is empty; `what` is the place that opens the message.
Result<std::string> name(const std::string& given, std::string_view what) {
  if (given.empty()) return fail(std::string(what) + ": expected a non-empty name");
  return given;
}

// Turns the graph's content form into the graph: names resolve to what they name, and
// what the form's kinds cannot say is checked (lengths, times, modes that fit their
// parameters). Places are named as the file writes them ("states[1]", "state \"Walk\"").
class ControllerReader {
 public:
  explicit ControllerReader(ContentContext& context) : context_(context) {}

  // Needs both the form and the JSON it came from: readState gets each state's record together
  // with the element at the same position in "states".
  Result<std::unique_ptr<AnimatorController>> read(const json& j) {
    auto form = readFromJson<AnimatorControllerForm>(j, context_);
    if (!form) return fail(form.error());
    auto c = std::make_unique<AnimatorController>();
    // The map is walked in key order, so indexes follow sorted names, not the file: "speed",
    // "direction", "die" and "open" get 3, 1, 0 and 2. Conditions store these indexes.
    for (auto& [key, decl] : form->parameters)
      if (auto r = readParameter(key, decl, *c); !r) return fail("parameters: " + r.error());
    for (auto& [key, def] : form->clips)
      if (auto r = readClip(key, def, *c); !r) return fail("clips: " + r.error());
    for (size_t i = 0; i < form->states.size(); ++i)
      if (auto r = readState(i, form->states[i], j.at("states").at(i), *c); !r)
        return fail(r.error());
    // When it is not given, the index stays 0, the first state. This comes after the states are
    // read because the name is looked up among them.
    if (form->defaultState) {
      auto n = name(*form->defaultState, "defaultState");
      if (!n) return fail(n.error());
      c->defaultState = c->findState(*n);
      if (c->defaultState < 0) return fail("defaultState: no state named " + inQuotes(*n));
    }
    // Comes last because a transition may lead to a state further down the file. File order is
    // kept, as transitions are checked in order.
    for (size_t i = 0; i < form->transitions.size(); ++i)
      if (auto r = readTransition(i, form->transitions[i], *c); !r) return fail(r.error());
    return c;
  }

 private:
  Result<void> readParameter(const std::string& key, const AnimatorParameterForm& decl,
                             AnimatorController& c) {
    AnimatorParameter p;
    p.name = key;
    using P = AnimatorParameterType;
    // Counts the kinds that are present, whatever their values: {"int": 0} counts 1 and passes, {}
    // counts 0 and {"float": 0, "int": 2} counts 2, so both fail.
    if (decl.floatValue.has_value() + decl.intValue.has_value() + decl.boolValue.has_value() +
            decl.triggerValue.has_value() !=
        1)
      return fail(inQuotes(key) +
                  ": expected {\"float\": v}, {\"int\": v}, {\"bool\": v} or {\"trigger\": v}");
    if (decl.floatValue) {
      p.type = P::Float;
      p.floatValue = *decl.floatValue;
    } else if (decl.intValue) {
      p.type = P::Int;
      p.intValue = *decl.intValue;
    } else {
      // Tests whether the bool is present, not whether it is true: {"bool": false} is a Bool
      // holding false. With exactly one kind given, the one left is the trigger.
      p.type = decl.boolValue ? P::Bool : P::Trigger;
      p.boolValue = decl.boolValue ? *decl.boolValue : *decl.triggerValue;
    }
    c.parameters.push_back(std::move(p));
    return {};
  }

  Result<void> readClip(const std::string& key, const AnimationClipForm& def,
                        AnimatorController& c) {
    std::string where = inQuotes(key);
    // Normalized time is clip time divided by length, so a length of 0 cannot be allowed.
    if (def.length <= 0) return fail(where + ": length must be more than 0 seconds");
    AnimationClip clip;
    clip.name = key;
    clip.length = def.length;
    clip.loop = def.loop;
    for (size_t i = 0; i < def.events.size(); ++i) {
      const AnimationEventForm& e = def.events[i];
      std::string at = where + ": events[" + std::to_string(i) + "]";
      // Both ends count as inside: in a clip of 0.8 seconds an event at 0.8 is accepted and one at
      // 0.9 is not.
      if (e.time < 0 || e.time > clip.length)
        return fail(at + ": time must lie within the clip (0 to its length)");
      auto fn = name(e.function, at + ": function");
      if (!fn) return fail(fn.error());
      clip.events.push_back({e.time, *fn, e.string, e.floatArgument, e.intArgument});
    }
    // A stable sort keeps events with equal times in file order: times 0.4, 0.2, 0.4 become 0.2,
    // then the two at 0.4 as written.
    std::stable_sort(clip.events.begin(), clip.events.end(),
                     [](auto& a, auto& b) { return a.time < b.time; });
    c.clips.push_back(std::move(clip));
    return {};
  }

  Result<void> readState(size_t index, const AnimatorStateForm& s, const json& stateJson,
                         AnimatorController& c) {
    std::string where = "states[" + std::to_string(index) + "]";
    auto n = name(s.name, where + ": name");
    if (!n) return fail(n.error());
    if (*n == kAnyState) return fail(where + ": \"any state\" is reserved for transitions");
    // Only earlier states are in the graph at this point, so the error names the position of the
    // repeat. Unique names let transitions find exactly one state.
    if (c.findState(*n) >= 0) return fail(where + ": a second state named " + inQuotes(*n));
    AnimatorState state;
    state.name = *n;
    where = "state " + inQuotes(state.name);
    // Leaving "clip" out keeps the index at -1, but an empty string is an error, not a way to say
    // none.
    if (s.clip) {
      auto clip = name(*s.clip, where + ": clip");
      if (!clip) return fail(clip.error());
      state.clip = c.findClip(*clip);
      if (state.clip < 0) return fail(where + ": no clip named " + inQuotes(*clip));
    }
    if (s.speed < 0) return fail(where + ": speed must be 0 or more");
    state.speed = s.speed;
    if (auto hooks = stateJson.find("hooks"); hooks != stateJson.end())
      for (size_t i = 0; i < hooks->size(); ++i)
        if (auto r = readHook((*hooks)[i], where + ": hooks[" + std::to_string(i) + "]", state); !r)
          return r;
    c.states.push_back(std::move(state));
    return {};
  }

  // `where` is taken by value because the type's name is added to it once known.
  Result<void> readHook(const json& h, std::string where, AnimatorState& state) {
    if (!h.is_object())
      return fail(where + ": expected an object, got " + std::string(jsonKindName(h)));
    auto typeIt = h.find("type");
    if (typeIt != h.end() && !typeIt->is_string())
      return fail(where + ": type: expected a type name, got " + typeIt->dump());
    // A missing type is passed on as an empty name, so both give the same error. Non-strings are
    // refused before this, since get<std::string>() would throw on them.
    auto typeName = name(typeIt == h.end() ? "" : typeIt->get<std::string>(), where + ": type");
    if (!typeName) return fail(typeName.error());
    const TypeInfo* type = context_.types().find(*typeName);
    if (!type || !type->create)
      return fail(where + ": unknown type " + inQuotes(*typeName) +
                  nameHint(*typeName, context_.types().names(TypeCategory::Component)));
    AnimatorStateHookSlot slot;
    slot.owner = type->create();
    // The owner keeps the instance alive and `hook` is a second view of the same object. The cast
    // gives null when the registered type does not also derive from AnimatorStateHook.
    slot.hook = dynamic_cast<AnimatorStateHook*>(slot.owner.get());
    if (!slot.hook) return fail(where + ": " + *typeName + " is not an animator state hook");
    where += " (" + *typeName + ")";
    // A hook is enabled by its state: it takes no "enabled".
    KeyCheck fields{.noun = "field", .besides = "type"};
    for (auto& f : type->fields)
      if (f.name != "enabled") fields.known.push_back(f.name);
    // Keys are checked before any field is set. "enabled" was left out of the known ones, so
    // writing it is an error.
    if (auto r = checkKeys(h, fields); !r) return fail(where + ": " + r.error());
    // Fields in the order the type declares them, as components are read.
    for (auto& f : type->fields) {
      auto it = h.find(f.name);
      // A field the content leaves out keeps the value the new instance came with.
      if (it == h.end() || f.name == "enabled") continue;
      if (auto r = setFieldFromJson(*slot.owner, f, *it, context_); !r)
        return fail(where + ": field " + inQuotes(f.name) + ": " + r.error());
    }
    // Moving the slot moves only the owning pointer; the object stays where it is, so `hook`
    // remains valid.
    state.hooks.push_back(std::move(slot));
    return {};
  }

  Result<void> readTransition(size_t index, const AnimatorTransitionForm& t,
                              AnimatorController& c) {
    std::string where = "transitions[" + std::to_string(index) + "]";
    AnimatorTransition transition;
    auto from = name(t.from, where + ": from");
    if (!from) return fail(from.error());
    // "any state" leaves `from` at its default of -1. A failed lookup is negative too, so it has
    // to be refused here, or a misspelled name could pass for any state.
    if (*from != kAnyState) {
      transition.from = c.findState(*from);
      if (transition.from < 0) return fail(where + ": from: no state named " + inQuotes(*from));
    }
    auto to = name(t.to, where + ": to");
    if (!to) return fail(to.error());
    // "any state" fails here as an unknown name, since no state can be called that.
    transition.to = c.findState(*to);
    if (transition.to < 0) return fail(where + ": to: no state named " + inQuotes(*to));
    for (size_t i = 0; i < t.conditions.size(); ++i) {
      auto condition =
          readCondition(t.conditions[i], c, where + ": conditions[" + std::to_string(i) + "]");
      if (!condition) return fail(condition.error());
      transition.conditions.push_back(*condition);
    }
    if (t.exitTime) {
      // There is no upper limit, as normalized time counts on past 1. For a clip of 0.8 seconds,
      // 0.9 means 0.72 seconds in.
      if (*t.exitTime < 0) return fail(where + ": exitTime must be 0 or more");
      transition.exitTime = *t.exitTime;
    }
    transition.canTransitionToSelf = t.canTransitionToSelf;
    // With neither, nothing would hold the transition back and it could fire at once.
    if (transition.conditions.empty() && !transition.exitTime)
      return fail(where + ": a transition needs a condition or an exit time");
    c.transitions.push_back(std::move(transition));
    return {};
  }

  Result<AnimatorCondition> readCondition(const AnimatorConditionForm& k,
                                          const AnimatorController& c, const std::string& where) {
    AnimatorCondition condition;
    auto parameter = name(k.parameter, where + ": parameter");
    if (!parameter) return fail(parameter.error());
    condition.parameter = c.findParameter(*parameter);
    if (condition.parameter < 0)
      return fail(where + ": no parameter named " + inQuotes(*parameter));
    condition.mode = k.mode;
    using M = AnimatorConditionMode;
    using P = AnimatorParameterType;
    AnimatorParameterType type = c.parameters[condition.parameter].type;
    bool allowed = false;
    // The mode must suit the parameter's declared type: "equals" on a float is refused, while
    // "greater" works on floats and ints. A trigger takes "if" but not "ifNot".
    switch (condition.mode) {
      case M::If:
        allowed = type == P::Bool || type == P::Trigger;
        break;
      case M::IfNot:
        allowed = type == P::Bool;
        break;
      case M::Greater:
      case M::Less:
        allowed = type == P::Float || type == P::Int;
        break;
      case M::Equals:
      case M::NotEqual:
        allowed = type == P::Int;
        break;
    }
    if (!allowed)
      return fail(where + ": mode " +
                  inQuotes(*EnumTraits<M>::info().nameOf(static_cast<int>(condition.mode))) +
                  " does not apply to parameter " + inQuotes(*parameter));
    // Copied for every mode, although "if" and "ifNot" apply to bools and triggers, which have no
    // number to compare.
    condition.threshold = k.threshold;
    return condition;
  }

  ContentContext& context_;
};

}  // namespace

Result<std::unique_ptr<AnimatorController>> readAnimatorController(const json& json,
                                                                   ContentContext& context) {
  return ControllerReader(context).read(json);
}

json animatorControllerSummary(const AnimatorController& controller) {
  json states = json::array();
  for (auto& s : controller.states) states.push_back(s.name);
  json out = {{"states", states}};
  // The index is 0 even in a graph without states, where it points at nothing, so the summary then
  // shows null.
  out["defaultState"] =
      controller.states.empty() ? json() : json(controller.states[controller.defaultState].name);
  return out;
}

}  // namespace adv
