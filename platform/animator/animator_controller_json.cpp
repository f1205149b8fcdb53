#include "platform/animator/internal/animator_controller_json.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string_view>

#include "platform/animator/animator_state_hook.h"
#include "platform/core/nearest_name.h"
#include "platform/scene_files/content_context.h"
#include "platform/scene_files/field_json.h"
#include "platform/scene_files/json_text.h"
#include "platform/core/wording.h"
#include "platform/reflect/type_registry.h"

namespace adv {
namespace {

using nlohmann::json;

constexpr std::string_view kAnyState = "any state";

Result<void> onlyKeys(const json& j, std::initializer_list<std::string_view> keys) {
  for (auto& [key, value] : j.items())
    if (std::find(keys.begin(), keys.end(), key) == keys.end()) {
      std::string list;
      for (auto k : keys) list += (list.empty() ? "" : ", ") + std::string(k);
      return fail("unknown key " + inQuotes(key) + " (" + list + ")");
    }
  return {};
}

Result<void> expectObject(const json& j, std::string_view what) {
  if (j.is_object()) return {};
  return fail(std::string(what) + ": expected an object, got " + std::string(jsonKindName(j)));
}

Result<float> number(const json& j, std::string_view what) {
  if (!j.is_number() || !std::isfinite(j.get<double>()))
    return fail(std::string(what) + ": expected a number, got " + std::string(jsonKindName(j)));
  return j.get<float>();
}

Result<std::string> name(const json& j, std::string_view what) {
  if (!j.is_string() || j.get_ref<const std::string&>().empty())
    return fail(std::string(what) + ": expected a non-empty name, got " + j.dump());
  return j.get<std::string>();
}

class ControllerReader {
 public:
  ControllerReader(ContentContext& context) : context_(context) {}

  Result<std::unique_ptr<AnimatorController>> read(const json& j) {
    if (auto r = expectObject(j, "controller"); !r) return fail(r.error());
    if (auto r = onlyKeys(j, {"parameters", "clips", "states", "defaultState", "transitions"}); !r)
      return fail(r.error());
    auto c = std::make_unique<AnimatorController>();
    if (auto it = j.find("parameters"); it != j.end())
      if (auto r = readParameters(*it, *c); !r) return fail("parameters: " + r.error());
    if (auto it = j.find("clips"); it != j.end())
      if (auto r = readClips(*it, *c); !r) return fail("clips: " + r.error());
    if (auto it = j.find("states"); it != j.end())
      if (auto r = readStates(*it, *c); !r) return fail(r.error());
    if (auto it = j.find("defaultState"); it != j.end()) {
      auto n = name(*it, "defaultState");
      if (!n) return fail(n.error());
      c->defaultState = c->findState(*n);
      if (c->defaultState < 0) return fail("defaultState: no state named " + inQuotes(*n));
    }
    if (auto it = j.find("transitions"); it != j.end())
      if (auto r = readTransitions(*it, *c); !r) return fail(r.error());
    return c;
  }

 private:
  Result<void> readParameters(const json& j, AnimatorController& c) {
    if (auto r = expectObject(j, "parameters"); !r) return r;
    for (auto& [key, decl] : j.items()) {
      std::string where = inQuotes(key);
      if (!decl.is_object() || decl.size() != 1)
        return fail(where +
                    ": expected {\"float\": v}, {\"int\": v}, {\"bool\": v} or {\"trigger\": v}");
      AnimatorParameter p;
      p.name = key;
      auto only = decl.begin();
      const std::string& kind = only.key();
      const json& value = only.value();
      int member = 0;
      if (!EnumTraits<AnimatorParameterType>::info().valueOf(kind, member))
        return fail(where + ": unknown kind " + inQuotes(kind) + " (float, int, bool, trigger)");
      p.type = static_cast<AnimatorParameterType>(member);
      if (p.type == AnimatorParameterType::Float) {
        auto v = number(value, where);
        if (!v) return fail(v.error());
        p.floatValue = *v;
      } else if (p.type == AnimatorParameterType::Int) {
        if (!value.is_number_integer() || value.get<int64_t>() != value.get<int>())
          return fail(where + ": expected an int, got " + value.dump());
        p.intValue = value.get<int>();
      } else {
        if (!value.is_boolean())
          return fail(where + ": expected true or false, got " + value.dump());
        p.boolValue = value.get<bool>();
      }
      c.parameters.push_back(std::move(p));
    }
    return {};
  }

  Result<void> readClips(const json& j, AnimatorController& c) {
    if (auto r = expectObject(j, "clips"); !r) return r;
    for (auto& [key, def] : j.items()) {
      std::string where = inQuotes(key);
      if (auto r = expectObject(def, where); !r) return r;
      if (auto r = onlyKeys(def, {"length", "loop", "events"}); !r)
        return fail(where + ": " + r.error());
      AnimationClip clip;
      clip.name = key;
      auto length = def.contains("length") ? number(def["length"], where + ": length")
                                           : Result<float>(fail(where + ": \"length\" is missing"));
      if (!length) return fail(length.error());
      if (*length <= 0) return fail(where + ": length must be more than 0 seconds");
      clip.length = *length;
      if (auto it = def.find("loop"); it != def.end()) {
        if (!it->is_boolean()) return fail(where + ": loop: expected true or false");
        clip.loop = it->get<bool>();
      }
      if (auto it = def.find("events"); it != def.end())
        if (auto r = readEvents(*it, clip, where); !r) return r;
      c.clips.push_back(std::move(clip));
    }
    return {};
  }

  Result<void> readEvents(const json& j, AnimationClip& clip, const std::string& clipWhere) {
    if (!j.is_array()) return fail(clipWhere + ": events: expected an array");
    for (size_t i = 0; i < j.size(); ++i) {
      std::string where = clipWhere + ": events[" + std::to_string(i) + "]";
      const json& e = j[i];
      if (auto r = expectObject(e, where); !r) return r;
      if (auto r = onlyKeys(e, {"time", "function", "string", "float", "int"}); !r)
        return fail(where + ": " + r.error());
      AnimationEvent event;
      auto time = e.contains("time") ? number(e["time"], where + ": time")
                                     : Result<float>(fail(where + ": \"time\" is missing"));
      if (!time) return fail(time.error());
      if (*time < 0 || *time > clip.length)
        return fail(where + ": time must lie within the clip (0 to its length)");
      event.time = *time;
      auto fn = name(e.value("function", json()), where + ": function");
      if (!fn) return fail(fn.error());
      event.function = *fn;
      if (auto it = e.find("string"); it != e.end()) {
        if (!it->is_string()) return fail(where + ": string: expected a string");
        event.stringParameter = textFromJson(it->get_ref<const std::string&>());
      }
      if (auto it = e.find("float"); it != e.end()) {
        auto f = number(*it, where + ": float");
        if (!f) return fail(f.error());
        event.floatParameter = *f;
      }
      if (auto it = e.find("int"); it != e.end()) {
        if (!it->is_number_integer() || it->get<int64_t>() != it->get<int>())
          return fail(where + ": int: expected an int");
        event.intParameter = it->get<int>();
      }
      clip.events.push_back(std::move(event));
    }
    std::stable_sort(clip.events.begin(), clip.events.end(),
                     [](auto& a, auto& b) { return a.time < b.time; });
    return {};
  }

  Result<void> readStates(const json& j, AnimatorController& c) {
    if (!j.is_array()) return fail("states: expected an array");
    for (size_t i = 0; i < j.size(); ++i) {
      std::string where = "states[" + std::to_string(i) + "]";
      const json& s = j[i];
      if (auto r = expectObject(s, where); !r) return r;
      if (auto r = onlyKeys(s, {"name", "clip", "speed", "hooks"}); !r)
        return fail(where + ": " + r.error());
      AnimatorState state;
      auto n = name(s.value("name", json()), where + ": name");
      if (!n) return fail(n.error());
      if (*n == kAnyState) return fail(where + ": \"any state\" is reserved for transitions");
      if (c.findState(*n) >= 0) return fail(where + ": a second state named " + inQuotes(*n));
      state.name = *n;
      where = "state " + inQuotes(state.name);
      if (auto it = s.find("clip"); it != s.end() && !it->is_null()) {
        auto clip = name(*it, where + ": clip");
        if (!clip) return fail(clip.error());
        state.clip = c.findClip(*clip);
        if (state.clip < 0) return fail(where + ": no clip named " + inQuotes(*clip));
      }
      if (auto it = s.find("speed"); it != s.end()) {
        auto speed = number(*it, where + ": speed");
        if (!speed) return fail(speed.error());
        if (*speed < 0) return fail(where + ": speed must be 0 or more");
        state.speed = *speed;
      }
      if (auto it = s.find("hooks"); it != s.end())
        if (auto r = readHooks(*it, state, where); !r) return r;
      c.states.push_back(std::move(state));
    }
    return {};
  }

  Result<void> readHooks(const json& j, AnimatorState& state, const std::string& stateWhere) {
    if (!j.is_array()) return fail(stateWhere + ": hooks: expected an array");
    for (size_t i = 0; i < j.size(); ++i) {
      std::string where = stateWhere + ": hooks[" + std::to_string(i) + "]";
      const json& h = j[i];
      if (auto r = expectObject(h, where); !r) return r;
      auto typeName = name(h.value("type", json()), where + ": type");
      if (!typeName) return fail(typeName.error());
      const TypeInfo* type = context_.types().find(*typeName);
      if (!type || !type->create)
        return fail(where + ": unknown type " + inQuotes(*typeName) +
                    nameHint(*typeName, context_.types().names(TypeCategory::Component)));
      AnimatorStateHookSlot slot;
      slot.owner = type->create();
      slot.hook = dynamic_cast<AnimatorStateHook*>(slot.owner.get());
      if (!slot.hook) return fail(where + ": " + *typeName + " is not an animator state hook");
      where += " (" + *typeName + ")";
      for (auto& [key, value] : h.items())
        if (key != "type" && (key == "enabled" || !type->field(key)))
          return fail(where + ": unknown field " + inQuotes(key) +
                      nameHint(key, type->fieldNames(), "fields"));
      // Fields in the order the type declares them, as components are read.
      for (auto& f : type->fields) {
        auto it = h.find(f.name);
        if (it == h.end() || f.name == "enabled") continue;
        if (auto r = setField(*slot.owner, f, *it); !r)
          return fail(where + ": field " + inQuotes(f.name) + ": " + r.error());
      }
      state.hooks.push_back(std::move(slot));
    }
    return {};
  }

  Result<void> setField(Object& o, const FieldInfo& f, const json& value) {
    return setFieldFromJson(o, f, value, context_);
  }

  Result<void> readTransitions(const json& j, AnimatorController& c) {
    if (!j.is_array()) return fail("transitions: expected an array");
    for (size_t i = 0; i < j.size(); ++i) {
      std::string where = "transitions[" + std::to_string(i) + "]";
      const json& t = j[i];
      if (auto r = expectObject(t, where); !r) return r;
      if (auto r = onlyKeys(
              t, {"from", "to", "conditions", "exitTime", "duration", "canTransitionToSelf"});
          !r)
        return fail(where + ": " + r.error());
      AnimatorTransition transition;
      auto from = name(t.value("from", json()), where + ": from");
      if (!from) return fail(from.error());
      if (*from != kAnyState) {
        transition.from = c.findState(*from);
        if (transition.from < 0) return fail(where + ": from: no state named " + inQuotes(*from));
      }
      auto to = name(t.value("to", json()), where + ": to");
      if (!to) return fail(to.error());
      transition.to = c.findState(*to);
      if (transition.to < 0) return fail(where + ": to: no state named " + inQuotes(*to));
      if (auto it = t.find("conditions"); it != t.end())
        if (auto r = readConditions(*it, c, transition, where); !r) return r;
      if (auto it = t.find("exitTime"); it != t.end() && !it->is_null()) {
        auto exit = number(*it, where + ": exitTime");
        if (!exit) return fail(exit.error());
        if (*exit < 0) return fail(where + ": exitTime must be 0 or more");
        transition.exitTime = *exit;
      }
      if (auto it = t.find("duration"); it != t.end())
        if (auto d = number(*it, where + ": duration"); !d) return fail(d.error());
      if (auto it = t.find("canTransitionToSelf"); it != t.end()) {
        if (!it->is_boolean()) return fail(where + ": canTransitionToSelf: expected true or false");
        transition.canTransitionToSelf = it->get<bool>();
      }
      if (transition.conditions.empty() && !transition.exitTime)
        return fail(where + ": a transition needs a condition or an exit time");
      c.transitions.push_back(std::move(transition));
    }
    return {};
  }

  Result<void> readConditions(const json& j, const AnimatorController& c,
                              AnimatorTransition& transition, const std::string& transitionWhere) {
    if (!j.is_array()) return fail(transitionWhere + ": conditions: expected an array");
    for (size_t i = 0; i < j.size(); ++i) {
      std::string where = transitionWhere + ": conditions[" + std::to_string(i) + "]";
      const json& k = j[i];
      if (auto r = expectObject(k, where); !r) return r;
      if (auto r = onlyKeys(k, {"parameter", "mode", "threshold"}); !r)
        return fail(where + ": " + r.error());
      AnimatorCondition condition;
      auto parameter = name(k.value("parameter", json()), where + ": parameter");
      if (!parameter) return fail(parameter.error());
      condition.parameter = c.findParameter(*parameter);
      if (condition.parameter < 0)
        return fail(where + ": no parameter named " + inQuotes(*parameter));
      auto mode = name(k.value("mode", json()), where + ": mode");
      if (!mode) return fail(mode.error());
      AnimatorParameterType type = c.parameters[condition.parameter].type;
      using M = AnimatorConditionMode;
      using P = AnimatorParameterType;
      int member = 0;
      if (!EnumTraits<M>::info().valueOf(*mode, member))
        return fail(where + ": unknown mode " + inQuotes(*mode) +
                    " (if, ifNot, greater, less, equals, notEqual)");
      condition.mode = static_cast<M>(member);
      bool allowed = false;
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
        return fail(where + ": mode " + inQuotes(*mode) + " does not apply to parameter " +
                    inQuotes(*parameter));
      if (auto it = k.find("threshold"); it != k.end()) {
        auto threshold = number(*it, where + ": threshold");
        if (!threshold) return fail(threshold.error());
        condition.threshold = *threshold;
      }
      transition.conditions.push_back(condition);
    }
    return {};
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
  out["defaultState"] =
      controller.states.empty() ? json() : json(controller.states[controller.defaultState].name);
  return out;
}

}  // namespace adv
