#include "apps/input_script.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/content/json_text.h"
#include "platform/content/scene_content_context.h"
#include "platform/fsm/typed_value_json.h"
#include "platform/fsm/value_conversion.h"
#include "platform/log/log.h"
#include "platform/reflect/type_registry.h"
#include "platform/scene/scene.h"
#include "platform/scenes/scene_loads.h"

namespace adv {
namespace {

using nlohmann::json;
using Action = InputScript::Action;
using Step = InputScript::Step;

struct ActionName {
  std::string_view key;
  Action action;
};
constexpr std::array<ActionName, 13> kActions = {{
    {"mouse", Action::Mouse},
    {"mouseDown", Action::MouseDown},
    {"mouseUp", Action::MouseUp},
    {"click", Action::Click},
    {"touch", Action::Touch},
    {"key", Action::Key},
    {"wheel", Action::Wheel},
    {"call", Action::Call},
    {"set", Action::Set},
    {"event", Action::Event},
    {"timeScale", Action::TimeScale},
    {"destroy", Action::Destroy},
    {"active", Action::Active},
}};

std::string actionList() {
  std::string s;
  for (auto& a : kActions) s += (s.empty() ? "" : ", ") + std::string(a.key);
  return s;
}

std::string inQuotes(std::string_view s) {
  return "\"" + std::string(s) + "\"";
}

// Checks that an action's object has only the given keys and has the required ones.
Result<void> checkKeys(const json& j, std::string_view action,
                       std::initializer_list<std::string_view> required,
                       std::initializer_list<std::string_view> optional = {}) {
  if (!j.is_object())
    return fail(std::string(action) + ": expected an object, got " + std::string(jsonKindName(j)));
  for (auto& [key, value] : j.items()) {
    bool known = std::find(required.begin(), required.end(), key) != required.end() ||
                 std::find(optional.begin(), optional.end(), key) != optional.end();
    if (!known) return fail(std::string(action) + ": unknown key " + inQuotes(key));
  }
  for (auto key : required)
    if (!j.contains(key)) return fail(std::string(action) + ": " + inQuotes(key) + " is missing");
  return {};
}

Result<std::string> readName(const json& j, std::string_view what) {
  if (!j.is_string() || j.get_ref<const std::string&>().empty())
    return fail(std::string(what) + " must be a non-empty string, got " + j.dump());
  return j.get<std::string>();
}

Result<int> readButton(const json& j, std::string_view action) {
  if (j.is_string()) {
    const auto& s = j.get_ref<const std::string&>();
    if (s == "left") return 0;
    if (s == "right") return 1;
    if (s == "middle") return 2;
  } else if (j.is_number_integer() && j.get<int64_t>() >= 0 &&
             j.get<int64_t>() < Input::kMouseButtons) {
    return j.get<int>();
  }
  return fail(std::string(action) +
              ": a button is 0, 1, 2, \"left\", \"right\" or \"middle\", got " + j.dump());
}

Result<float> readNumber(const json& j, std::string_view action) {
  if (!j.is_number())
    return fail(std::string(action) + ": expected a number, got " + std::string(jsonKindName(j)));
  auto f = static_cast<float>(j.get<double>());
  if (!std::isfinite(f)) return fail(std::string(action) + ": " + j.dump() + " is out of range");
  return f;
}

Result<TouchPhase> readPhase(const json& j) {
  static constexpr std::array<std::pair<std::string_view, TouchPhase>, 5> kPhases = {{
      {"began", TouchPhase::Began},
      {"moved", TouchPhase::Moved},
      {"stationary", TouchPhase::Stationary},
      {"ended", TouchPhase::Ended},
      {"canceled", TouchPhase::Canceled},
  }};
  if (j.is_string())
    for (auto& [name, phase] : kPhases)
      if (j.get_ref<const std::string&>() == name) return phase;
  return fail("touch: \"phase\" is one of began, moved, stationary, ended, canceled; got " +
              j.dump());
}

bool targetsScene(InputScript::Action a) {
  using A = InputScript::Action;
  return a == A::Call || a == A::Set || a == A::Event || a == A::Destroy || a == A::Active;
}

// A step left to be checked at its frame: one that acts on a target of the scene, with a
// well-formed frame. Sets the step's frame and action.
bool deferrable(const json& j, InputScript::Step& step) {
  using A = InputScript::Action;
  static const std::pair<const char*, A> kTargeting[] = {
      {"call", A::Call}, {"set", A::Set}, {"event", A::Event}, {"destroy", A::Destroy},
      {"active", A::Active}};
  if (!j.is_object() || j.size() != 2) return false;
  auto frame = j.find("frame");
  if (frame == j.end() || !frame->is_number_integer() || frame->get<int64_t>() < 0 ||
      frame->get<int64_t>() >= kMaxFrames)
    return false;
  for (auto& [key, action] : kTargeting)
    if (j.contains(key)) {
      step.frame = frame->get<int64_t>();
      step.action = action;
      step.deferred = true;
      return true;
    }
  return false;
}

// Reads and checks steps against one scene.
class StepReader {
 public:
  StepReader(Scene& scene, const TypeRegistry& types) : types_(types), ctx_(scene, types) {}

  Result<void> read(const json& j, Step& step) {
    if (!j.is_object()) return fail("expected an object, got " + std::string(jsonKindName(j)));
    auto frame = j.find("frame");
    if (frame == j.end()) return fail("\"frame\" is missing");
    if (!frame->is_number_integer() || frame->get<int64_t>() < 0)
      return fail("\"frame\" must be a non-negative integer, got " + frame->dump());
    if (frame->is_number_unsigned() ? frame->get<uint64_t>() >= kMaxFrames
                                    : frame->get<int64_t>() >= kMaxFrames)
      return fail("frame " + frame->dump() + " is beyond the longest run (" +
                  std::to_string(kMaxFrames) + " frames)");
    step.frame = frame->get<int64_t>();

    const ActionName* found = nullptr;
    for (auto& [key, value] : j.items()) {
      if (key == "frame") continue;
      auto it = std::find_if(kActions.begin(), kActions.end(),
                             [&key = key](const ActionName& a) { return a.key == key; });
      if (it == kActions.end())
        return fail("unknown key " + inQuotes(key) + " (actions: " + actionList() + ")");
      if (found)
        return fail("a step has one action, this one has " + inQuotes(found->key) + " and " +
                    inQuotes(key));
      found = &*it;
    }
    if (!found) return fail("no action (one of " + actionList() + ")");
    step.action = found->action;
    return readAction(j.at(std::string(found->key)), std::string(found->key), step);
  }

 private:
  Result<void> readAction(const json& j, const std::string& action, Step& step) {
    switch (step.action) {
      case Action::Mouse:
      case Action::Click: {
        auto v = ctx_.valueFromJson(j, FieldType{ValueKind::Vector2});
        if (!v) return fail(action + ": " + v.error());
        step.position = *v->get<Vector2>();
        return {};
      }
      case Action::MouseDown:
      case Action::MouseUp: {
        auto b = readButton(j, action);
        if (!b) return fail(b.error());
        step.button = *b;
        return {};
      }
      case Action::Touch:
        return readTouch(j, step);
      case Action::Key: {
        auto k = readName(j, "key");
        if (!k) return fail(k.error());
        step.name = *k;
        return {};
      }
      case Action::Wheel: {
        auto n = readNumber(j, action);
        if (!n) return fail(n.error());
        step.amount = *n;
        return {};
      }
      case Action::TimeScale: {
        auto n = readNumber(j, action);
        if (!n) return fail(n.error());
        if (*n < 0) return fail("timeScale: a time scale cannot be negative, got " + j.dump());
        step.amount = *n;
        return {};
      }
      case Action::Call:
        return readCall(j, step);
      case Action::Set:
        return readSet(j, step);
      case Action::Event:
        return readEvent(j, step);
      case Action::Destroy:
        return readDestroy(j, step);
      case Action::Active:
        return readActive(j, step);
      case Action::Release:
        break;
    }
    return fail("unsupported action");
  }

  Result<void> readTouch(const json& j, Step& step) {
    if (auto r = checkKeys(j, "touch", {"position", "phase"}, {"id"}); !r) return r;
    if (auto it = j.find("id"); it != j.end()) {
      if (!it->is_number_integer() || it->get<int64_t>() < 0 || it->get<int64_t>() > 1000)
        return fail("touch: \"id\" must be an integer from 0 to 1000, got " + it->dump());
      step.touch.fingerId = it->get<int>();
    }
    auto p = ctx_.valueFromJson(j.at("position"), FieldType{ValueKind::Vector2});
    if (!p) return fail("touch: \"position\": " + p.error());
    step.touch.position = *p->get<Vector2>();
    auto phase = readPhase(j.at("phase"));
    if (!phase) return fail(phase.error());
    step.touch.phase = *phase;
    return {};
  }

  // The component a call, set or event acts on: a component path, or an object path for
  // the object's first component that `fits`.
  template <class Fits>
  Result<void> resolveTarget(const json& j, std::string_view action, Step& step, Fits fits,
                             std::string_view wanted) {
    auto path = readName(j, std::string(action) + ": \"target\"");
    if (!path) return fail(path.error());
    step.target = *path;
    if (path->find('#') != std::string::npos) {
      auto c = ctx_.resolveComponent(*path);
      if (!c) return fail(std::string(action) + ": " + c.error());
      step.component = *c;
      step.targetsComponent = true;
      return {};
    }
    auto o = ctx_.resolveObject(*path);
    if (!o) return fail(std::string(action) + ": " + o.error());
    for (auto& c : (*o)->components())
      if (const TypeInfo* t = types_.typeOf(*c); t && fits(*t)) {
        step.component = c.get();
        step.targetsComponent = true;
        return {};
      }
    return fail(std::string(action) + ": " + *path + " has no component with " +
                std::string(wanted));
  }

  Result<const TypeInfo*> typeOf(const Step& step, std::string_view action) {
    const TypeInfo* t = types_.typeOf(*step.component);
    if (!t)
      return fail(std::string(action) + ": " + step.target + " is of the unregistered type " +
                  std::string(step.component->typeName()));
    return t;
  }

  // A value in the form of its type, or in the typed form state machines write constants in
  // ({"vector3": [x, y, z]}), converted to the type.
  Result<Value> valueOf(const json& j, const FieldType& type) {
    if (!j.is_object() || type.kind == ValueKind::Record) return ctx_.valueFromJson(j, type);
    auto typed = typedValueFromJson(j, ctx_);
    if (!typed) return fail(typed.error());
    return convertValue(typed->value, type);
  }

  Result<void> readArgs(const json& args, const OperationInfo& op, std::string_view typeName,
                        std::string_view action, Step& step) {
    if (!args.is_array())
      return fail(std::string(action) + ": \"args\" must be an array, got " +
                  std::string(jsonKindName(args)));
    if (args.size() != op.params.size())
      return fail(std::string(action) + ": " + std::string(typeName) + "." + op.name + " takes " +
                  std::to_string(op.params.size()) +
                  (op.params.size() == 1 ? " argument" : " arguments") + ", got " +
                  std::to_string(args.size()));
    for (size_t i = 0; i < args.size(); ++i) {
      auto v = valueOf(args[i], op.params[i].type);
      if (!v)
        return fail(std::string(action) + ": argument " + std::to_string(i) + " (" +
                    op.params[i].name + "): " + v.error());
      step.args.push_back(std::move(*v));
    }
    return {};
  }

  Result<void> readCall(const json& j, Step& step) {
    if (auto r = checkKeys(j, "call", {"target", "method"}, {"args"}); !r) return r;
    auto method = readName(j.at("method"), "call: \"method\"");
    if (!method) return fail(method.error());
    step.name = *method;
    auto r = resolveTarget(
        j.at("target"), "call", step, [&](const TypeInfo& t) { return t.operation(*method); },
        "an operation " + inQuotes(*method));
    if (!r) return r;
    auto t = typeOf(step, "call");
    if (!t) return fail(t.error());
    const OperationInfo* op = (*t)->operation(*method);
    if (!op) return fail("call: " + (*t)->name + " has no operation " + inQuotes(*method));
    return readArgs(j.value("args", json::array()), *op, (*t)->name, "call", step);
  }

  Result<void> readSet(const json& j, Step& step) {
    if (auto r = checkKeys(j, "set", {"target", "field", "value"}); !r) return r;
    auto field = readName(j.at("field"), "set: \"field\"");
    if (!field) return fail(field.error());
    step.name = *field;
    auto r = resolveTarget(
        j.at("target"), "set", step, [&](const TypeInfo& t) { return t.field(*field); },
        "a field " + inQuotes(*field));
    if (!r) return r;
    auto t = typeOf(step, "set");
    if (!t) return fail(t.error());
    const FieldInfo* f = (*t)->field(*field);
    if (!f) return fail("set: " + (*t)->name + " has no field " + inQuotes(*field));
    if (!f->set) return fail("set: " + (*t)->name + "." + *field + " is read-only");
    auto v = valueOf(j.at("value"), f->type);
    if (!v) return fail("set: " + (*t)->name + "." + *field + ": " + v.error());
    step.args.push_back(std::move(*v));
    return {};
  }

  Result<void> readEvent(const json& j, Step& step) {
    if (auto r = checkKeys(j, "event", {"target", "name"}); !r) return r;
    auto name = readName(j.at("name"), "event: \"name\"");
    if (!name) return fail(name.error());
    step.name = *name;
    auto takesEvent = [](const TypeInfo& t) {
      const OperationInfo* op = t.operation("sendEvent");
      return op && op->params.size() == 1 && op->params[0].type.kind == ValueKind::Text;
    };
    auto r = resolveTarget(j.at("target"), "event", step, takesEvent,
                           "an operation \"sendEvent\" (a state machine)");
    if (!r) return r;
    auto t = typeOf(step, "event");
    if (!t) return fail(t.error());
    if (!takesEvent(**t))
      return fail("event: " + step.target + " is a " + (*t)->name +
                  ", which takes no events (no operation \"sendEvent\" with one text argument)");
    step.args.push_back(Value(textFromJson(*name)));
    return {};
  }

  Result<void> readDestroy(const json& j, Step& step) {
    auto path = readName(j, "destroy");
    if (!path) return fail(path.error());
    step.target = *path;
    if (path->find('#') != std::string::npos) {
      auto c = ctx_.resolveComponent(*path);
      if (!c) return fail("destroy: " + c.error());
      step.component = *c;
      step.targetsComponent = true;
    } else {
      auto o = ctx_.resolveObject(*path);
      if (!o) return fail("destroy: " + o.error());
      step.object = *o;
    }
    return {};
  }

  Result<void> readActive(const json& j, Step& step) {
    if (auto r = checkKeys(j, "active", {"target", "value"}); !r) return r;
    auto path = readName(j.at("target"), "active: \"target\"");
    if (!path) return fail(path.error());
    step.target = *path;
    auto o = ctx_.resolveObject(*path);
    if (!o) return fail("active: " + o.error());
    step.object = *o;
    if (!j.at("value").is_boolean())
      return fail("active: \"value\" must be true or false, got " + j.at("value").dump());
    step.flag = j.at("value").get<bool>();
    return {};
  }

  const TypeRegistry& types_;
  SceneContentContext ctx_;
};

}  // namespace

Result<InputScript> InputScript::load(const std::string& path, Scene& scene,
                                      const TypeRegistry& types) {
  auto root = readJsonFile(path);
  if (!root) return fail(root.error());
  if (!root->is_array())
    return fail(path + ": a steps file holds an array of steps, got " +
                std::string(jsonKindName(*root)));
  InputScript script;
  StepReader reader(scene, types);
  const bool mayLoadScenes = canLoadScenes(scene);
  for (size_t i = 0; i < root->size(); ++i) {
    Step step;
    step.index = i;
    step.source = (*root)[i];
    if (auto r = reader.read((*root)[i], step); !r) {
      if (!mayLoadScenes || !deferrable((*root)[i], step))
        return fail(path + ": step " + std::to_string(i) + ": " + readableText(r.error()));
    }
    script.steps_.push_back(step);
    if (step.action == Action::Click) {
      Step release = step;
      release.action = Action::Release;
      release.frame = step.frame + 1;
      script.steps_.push_back(std::move(release));
    }
  }
  // Frame order; within a frame a click's release first, then file order.
  std::stable_sort(script.steps_.begin(), script.steps_.end(), [](const Step& a, const Step& b) {
    if (a.frame != b.frame) return a.frame < b.frame;
    return (a.action == Action::Release) > (b.action == Action::Release);
  });
  return script;
}

int64_t InputScript::lastFrame() const {
  return steps_.empty() ? -1 : steps_.back().frame;
}

size_t InputScript::stepsAfter(int64_t frame) const {
  return static_cast<size_t>(std::count_if(steps_.begin(), steps_.end(), [&](const Step& s) {
    return s.frame > frame && s.action != Action::Release;
  }));
}

void InputScript::applyBeforeFrame(int64_t frame, Scene& scene) {
  while (before_ < steps_.size() && steps_[before_].frame < frame) ++before_;
  for (; before_ < steps_.size() && steps_[before_].frame == frame; ++before_)
    if (steps_[before_].action == Action::TimeScale)
      scene.time().setTimeScale(steps_[before_].amount);
}

void InputScript::applyInFrame(int64_t frame, Scene& scene, const TypeRegistry& types) {
  while (in_ < steps_.size() && steps_[in_].frame < frame) ++in_;
  for (; in_ < steps_.size() && steps_[in_].frame == frame; ++in_) {
    const Step& step = steps_[in_];
    if (step.action == Action::TimeScale) continue;
    try {
      const SceneLoads* loads = scene.findService<SceneLoads>();
      const uint64_t done = loads ? loads->completed() : 0;
      if (targetsScene(step.action) && (step.deferred || step.loads != done)) {
        // The scene running is not the one the step was checked against.
        Step fresh;
        fresh.index = step.index;
        StepReader reader(scene, types);
        if (auto r = reader.read(step.source, fresh); !r) {
          engineLog().errorf("Input step {} (frame {}): {}", step.index, step.frame,
                             readableText(r.error()));
          continue;
        }
        apply(fresh, scene, types);
        continue;
      }
      apply(step, scene, types);
    } catch (const std::exception& e) {
      // A failing call must not cost the frame its other steps and its updates.
      engineLog().errorf("Input step {} (frame {}): {}", step.index, step.frame, e.what());
    }
  }
}

void InputScript::apply(const Step& step, Scene& scene, const TypeRegistry& types) {
  auto report = [&](std::string_view what) {
    engineLog().errorf("Input step {} (frame {}): {}", step.index, step.frame, readableText(what));
  };
  Input& input = scene.input();
  switch (step.action) {
    case Action::Mouse:
      input.setMousePosition(step.position);
      return;
    case Action::MouseDown:
      input.pressMouse(step.button);
      return;
    case Action::MouseUp:
      input.releaseMouse(step.button);
      return;
    case Action::Click:
      input.setMousePosition(step.position);
      input.pressMouse(0);
      return;
    case Action::Release:
      input.releaseMouse(0);
      return;
    case Action::Touch:
      input.setTouch(step.touch);
      return;
    case Action::Key:
      input.pressKey(step.name);
      return;
    case Action::Wheel:
      input.addWheel({0, step.amount});
      return;
    case Action::TimeScale:
      return;
    default:
      break;
  }
  if (step.targetsComponent ? !step.component : !step.object) {
    report(step.target + " no longer exists");
    return;
  }
  switch (step.action) {
    case Action::Call:
      if (auto r = types.call(*step.component, step.name, step.args); !r) report(r.error());
      return;
    case Action::Event:
      if (auto r = types.call(*step.component, "sendEvent", step.args); !r) report(r.error());
      return;
    case Action::Set:
      if (auto r = types.setField(*step.component, step.name, step.args[0]); !r) report(r.error());
      return;
    case Action::Destroy:
      if (step.targetsComponent)
        step.component->destroy();
      else
        step.object->destroy();
      return;
    case Action::Active:
      step.object->setActive(step.flag);
      return;
    default:
      return;
  }
}

}  // namespace adv
