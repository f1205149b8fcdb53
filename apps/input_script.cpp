/*
 * Reads a JSON array of timed steps and "until" waits, and plays it into a running scene. fromJson
 * checks the steps through StepReader and sorts them by segment, the number of waits that precede
 * a step in the file. For a frame, applyBeforeFrame runs first and applyInFrame after it, with
 * frames rising; their cursors before_ and in_ walk the same sorted list. segment_ is the segment
 * being played: once its steps are done its wait is tested, and meeting the wait starts the next
 * segment, whose frames count from that moment. The table kStepKinds joins a step's key to its
 * reader and its action.
 */
#include "apps/input_script.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <span>

#include "apps/input_steps.h"
#include "platform/binding/binder.h"
#include "platform/camera/screen_resolution.h"
#include "platform/core/nearest_name.h"
#include "platform/scene_files/json_keys.h"
#include "platform/scene_files/json_text.h"
#include "platform/scene_files/scene_content_context.h"
#include "platform/core/wording.h"
#include "platform/fsm/typed_value_json.h"
#include "platform/fsm/value_conversion.h"
#include "platform/log/guard.h"
#include "platform/log/log.h"
#include "platform/reflect/type_registry.h"
#include "platform/saves/saved_games.h"
#include "platform/scene/scene.h"
#include "platform/scene_loads/scene_loads.h"

namespace adv {

// Watches the engine log for a line holding a text.
class LogWatch : public LogSink {
 public:
  explicit LogWatch(std::string text) : text_(std::move(text)) {}
  // Latches on the first line that contains the text anywhere; later lines are then not searched.
  void write(LogLevel, std::string_view line) override {
    if (!seen && line.find(text_) != std::string_view::npos) seen = true;
  }
  // Public because InputScript::apply clears it when a step acts, and advance reads it to decide
  // whether the wait is met.
  bool seen = false;

 private:
  std::string text_;
};

namespace {

using nlohmann::json;
using Step = InputScript::Step;

// Reads the limit of an "until" step.
Result<int64_t> readWithin(const json& j) {
  auto within = j.find("within");
  if (within == j.end())
    return fail("until: " + inQuotes("within") + " is missing (the most frames to wait)");
  // An unsigned number too large for int64_t turns negative in the conversion and so fails the
  // lower bound.
  if (!within->is_number_integer() || within->get<int64_t>() < 1 ||
      within->get<int64_t>() >= kMaxFrames)
    return fail("until: " + inQuotes("within") + " must be a whole number of frames from 1 to " +
                std::to_string(kMaxFrames - 1) + ", got " + within->dump());
  // The value of "until" itself is left to StepCondition::read.
  if (auto r = checkKeys(j, {.known = {"until", "within"}}); !r) return fail("until: " + r.error());
  return within->get<int64_t>();
}

// Checks that an action's object has only the given keys and has the required ones.
Result<void> checkKeys(const json& j, std::string_view action,
                       std::initializer_list<std::string_view> required,
                       std::initializer_list<std::string_view> optional = {}) {
  if (!j.is_object())
    return fail(std::string(action) + ": expected an object, got " + std::string(jsonKindName(j)));
  // Unknown keys are reported before missing ones, so a misspelt required key is named as it was
  // written instead of being called missing.
  KeyCheck keys{.known = {required.begin(), required.end()}};
  keys.known.insert(keys.known.end(), optional.begin(), optional.end());
  if (auto r = checkKeys(j, keys); !r) return fail(std::string(action) + ": " + r.error());
  for (auto key : required)
    if (!j.contains(key)) return fail(std::string(action) + ": " + inQuotes(key) + " is missing");
  return {};
}

// `what` opens the message, so callers pass the action along with the key, as in "call:
// \"method\"".
Result<std::string> readName(const json& j, std::string_view what) {
  if (!j.is_string() || j.get_ref<const std::string&>().empty())
    return fail(std::string(what) + " must be a non-empty string, got " + j.dump());
  return j.get<std::string>();
}

// A string that names no button falls through to the same message as a number out of range.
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
  // A number can fit a double and not a float: 1e39 comes out of the cast as infinity and is
  // refused below.
  auto f = static_cast<float>(j.get<double>());
  if (!std::isfinite(f)) return fail(std::string(action) + ": " + j.dump() + " is out of range");
  return f;
}

Result<TouchPhase> readPhase(const json& j) {
  if (j.is_string())
    if (auto phase = steps::phaseNamed(j.get_ref<const std::string&>())) return *phase;
  return fail("touch: \"phase\" is one of began, moved, stationary, ended, canceled; got " +
              j.dump());
}

// Reads and checks steps against one scene.
class StepReader {
 public:
  // The reader keeps references to the scene's context and the types, so it must not outlive them.
  // fromJson uses one reader for a whole file, while append and the check at a step's frame make
  // one for a single step.
  StepReader(Scene& scene, const TypeRegistry& types) : types_(types), ctx_(scene, types) {}

  Result<void> read(const json& j, Step& step);

  // Serves both "mouse" and "click", hence key_ in the message. get is dereferenced without a test
  // because valueFromJson was asked for a Vector2.
  Result<void> readPosition(const json& j, Step& step) {
    auto v = ctx_.valueFromJson(j, FieldType{ValueKind::Vector2});
    if (!v) return fail(std::string(key_) + ": " + v.error());
    step.position = *v->get<Vector2>();
    return {};
  }

  // readButton already puts the key in its message, so the error is passed on without another
  // prefix.
  Result<void> readButtonStep(const json& j, Step& step) {
    auto b = readButton(j, key_);
    if (!b) return fail(b.error());
    step.button = *b;
    return {};
  }

  // Takes whatever non-empty name is given; it is not compared with a list of keys here.
  Result<void> readKey(const json& j, Step& step) {
    auto k = readName(j, "key");
    if (!k) return fail(k.error());
    step.name = *k;
    return {};
  }

  Result<void> readWheel(const json& j, Step& step) {
    auto n = readNumber(j, key_);
    if (!n) return fail(n.error());
    step.amount = *n;
    return {};
  }

  // "screen": [width, height], the size of a window the screen follows.
  Result<void> readScreen(const json& j, Step& step) {
    // The upper bound also makes sure that the number fits the int it is read into below.
    auto whole = [](const json& n) {
      return n.is_number_integer() && n.get<int64_t>() >= 0 && n.get<int64_t>() <= 1'000'000;
    };
    // The size is tested before the elements, since indexing a shorter array would be undefined.
    if (!j.is_array() || j.size() != 2 || !whole(j[0]) || !whole(j[1]))
      return fail("screen: expected [width, height] in whole pixels, got " + j.dump());
    step.size = {j[0].get<int>(), j[1].get<int>()};
    return {};
  }

  // Zero is accepted; values below it are refused while reading, before the clock could get them.
  Result<void> readTimeScale(const json& j, Step& step) {
    auto n = readNumber(j, key_);
    if (!n) return fail(n.error());
    if (*n < 0) return fail("timeScale: a time scale cannot be negative, got " + j.dump());
    step.amount = *n;
    return {};
  }

  Result<void> readTouch(const json& j, Step& step) {
    // Once this passes, the required keys are known to be there, and the calls of at() below
    // cannot throw. The other readers with several keys rely on the same order.
    if (auto r = checkKeys(j, "touch", {"position", "phase"}, {"id"}); !r) return r;
    // Without an "id" the touch keeps the finger id that Step starts with.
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

  // A value in the form of its type, or in the typed form state machines write constants in
  // ({"vector3": [x, y, z]}), converted to the type.
  Result<Value> valueOf(const json& j, const FieldType& type) {
    // For a Vector3 field, [1, 2, 3] is read directly, while {"vector3": [1, 2, 3]} goes through
    // the typed form and a conversion. A record is excluded because its own form may be an object
    // too.
    if (!j.is_object() || type.kind == ValueKind::Record) return ctx_.valueFromJson(j, type);
    auto typed = typedValueFromJson(j, ctx_);
    if (!typed) return fail(typed.error());
    return convertValue(typed->value, type);
  }

  // The component a call, set or event acts on: a component path, or an object path for
  // the object's first component that `fits`.
  Result<const TypeInfo*> resolveActing(const json& j, std::string_view action, Step& step,
                                        const std::function<bool(const TypeInfo&)>& fits,
                                        std::string_view wanted) {
    // Fills the step's target and component as it goes and returns the component's type, which the
    // caller needs for its own checks.
    auto path = readName(j, std::string(action) + ": \"target\"");
    if (!path) return fail(path.error());
    step.target = *path;
    auto acting = resolveActingComponent(ctx_, types_, *path, fits, wanted);
    if (!acting) return fail(std::string(action) + ": " + acting.error());
    step.component = acting->component;
    // Tells present() to look at the component handle and not at the object handle.
    step.targetsComponent = true;
    return acting->type;
  }

  Result<void> readCall(const json& j, Step& step) {
    if (auto r = checkKeys(j, "call", {"target", "method"}, {"args"}); !r) return r;
    auto method = readName(j.at("method"), "call: \"method\"");
    if (!method) return fail(method.error());
    step.name = *method;
    auto path = readName(j.at("target"), "call: \"target\"");
    if (!path) return fail(path.error());
    step.target = *path;
    // The method name takes part in finding the component, so this goes through bindOperation and
    // not through resolveActing as "set" and "event" do.
    auto bound = bindOperation(ctx_, types_, *path, *method);
    if (!bound) return fail("call: " + bound.error());
    step.component = bound->target;
    step.targetsComponent = true;
    // A missing "args" counts as an empty list; whether that suits the method is for bindArguments
    // to say.
    json args = j.value("args", json::array());
    if (!args.is_array())
      return fail("call: \"args\" must be an array, got " + std::string(jsonKindName(args)));
    // The callback gets each parameter's type, so an argument may take either form that valueOf
    // accepts.
    auto values = bindArguments(*bound, args.size(), [&](size_t i, const FieldType& type) {
      return valueOf(args[i], type);
    });
    if (!values) return fail("call: " + values.error());
    step.args = std::move(*values);
    return {};
  }

  Result<void> readSet(const json& j, Step& step) {
    if (auto r = checkKeys(j, "set", {"target", "field", "value"}); !r) return r;
    // The field is read before the target because its name decides which component of an object
    // path is meant.
    auto field = readName(j.at("field"), "set: \"field\"");
    if (!field) return fail(field.error());
    step.name = *field;
    auto t = resolveActing(
        j.at("target"), "set", step, [&](const TypeInfo& t) { return t.field(*field) != nullptr; },
        "a field " + inQuotes(*field));
    if (!t) return fail(t.error());
    // Looked up again on the type that was found, since a path that names a component directly can
    // lead to one without the field.
    const FieldInfo* f = (*t)->field(*field);
    if (!f)
      return fail("set: " + (*t)->name + " has no field " + inQuotes(*field) +
                  nameHint(*field, (*t)->fieldNames(), "fields"));
    // A field without a setter is refused here, so the mistake shows when the step is read.
    if (!f->set) return fail("set: " + (*t)->name + "." + *field + " is read-only");
    auto v = valueOf(j.at("value"), f->type);
    if (!v) return fail("set: " + (*t)->name + "." + *field + ": " + v.error());
    // applySet takes the value from args[0], so exactly one is stored.
    step.args.push_back(std::move(*v));
    return {};
  }

  Result<void> readEvent(const json& j, Step& step) {
    if (auto r = checkKeys(j, "event", {"target", "name"}); !r) return r;
    auto name = readName(j.at("name"), "event: \"name\"");
    if (!name) return fail(name.error());
    step.name = *name;
    // The name "sendEvent" alone is not enough: the operation must take a single text argument,
    // because that is what applyEvent passes.
    auto takesEvent = [](const TypeInfo& t) {
      const OperationInfo* op = t.operation("sendEvent");
      return op && op->params.size() == 1 && op->params[0].type.kind == ValueKind::Text;
    };
    auto t = resolveActing(j.at("target"), "event", step, takesEvent,
                           "an operation \"sendEvent\" (a state machine)");
    if (!t) return fail(t.error());
    if (!takesEvent(**t))
      return fail("event: " + step.target + " is a " + (*t)->name +
                  ", which takes no events (no operation \"sendEvent\" with one text argument)");
    // The event name is what goes to the operation; applyEvent calls with args and does not look
    // at step.name.
    step.args.push_back(Value(textFromJson(*name)));
    return {};
  }

  Result<void> readDestroy(const json& j, Step& step) {
    auto path = readName(j, "destroy");
    if (!path) return fail(path.error());
    step.target = *path;
    auto target = resolveTarget(ctx_, *path);
    if (!target) return fail("destroy: " + target.error());
    // The path may lead to an object or to one of its components. A null component means that the
    // whole object is to be destroyed.
    step.object = target->object;
    step.component = target->component;
    step.targetsComponent = target->component != nullptr;
    return {};
  }

  // "text": "typed" commits text; "text": {"composition": "..."} is what an input method
  // shows while composing ("" ends the composition without committing).
  Result<void> readText(const json& j, Step& step) {
    // The pointer lets one string check serve both forms; `flag` records which form it was, and
    // applyText chooses by it.
    const json* text = &j;
    if (j.is_object()) {
      if (auto r = checkKeys(j, "text", {"composition"}); !r) return r;
      text = &j.at("composition");
      step.flag = true;
    }
    if (!text->is_string())
      return fail("text: expected a string or {\"composition\": string}, got " + text->dump());
    step.text = textFromJson(text->get_ref<const std::string&>());
    return {};
  }

  Result<void> readActive(const json& j, Step& step) {
    if (auto r = checkKeys(j, "active", {"target", "value"}); !r) return r;
    auto path = readName(j.at("target"), "active: \"target\"");
    if (!path) return fail(path.error());
    step.target = *path;
    // Resolves to an object and leaves the component unset, since applyActive acts on the object.
    auto o = ctx_.resolveObject(*path);
    if (!o) return fail("active: " + o.error());
    step.object = *o;
    if (!j.at("value").is_boolean())
      return fail("active: \"value\" must be true or false, got " + j.at("value").dump());
    step.flag = j.at("value").get<bool>();
    return {};
  }

  // "save": SLOT and "load": SLOT, a slot number (1 to 3) or "auto".
  Result<void> readSlot(const json& j, Step& step) {
    // A number is turned into text first, so 1 and "1" name the same slot. Other kinds of JSON
    // leave the name empty and are refused below.
    std::string name = j.is_number_integer() ? std::to_string(j.get<int64_t>())
                       : j.is_string()       ? j.get<std::string>()
                                             : std::string();
    auto slot = SavedGames::slotNamed(name);
    if (name.empty() || !slot)
      return fail(std::string(key_) + ": expected a slot, 1, 2, 3 or \"auto\", got " + j.dump());
    step.name = *slot;
    return {};
  }

  const TypeRegistry& types_;
  SceneContentContext ctx_;
  // Set by read before it calls a kind's reader, for readers that serve more than one key. It
  // views a key in the static table, so it stays valid after the JSON is gone.
  std::string_view key_;  // of the step being read
};

// Logs a step's failure to act; the run goes on.
void report(const Step& step, std::string_view what) {
  engineLog().errorf("Input step {} (frame {}): {}", step.index, step.frame, readableText(what));
}

// Whether what a step acts on is still there (else says so in the log).
bool present(const Step& step) {
  // The handles give null once their target is gone, which can happen between reading a step and
  // reaching its frame.
  if (step.targetsComponent ? step.component.get() != nullptr : step.object.get() != nullptr)
    return true;
  report(step, step.target + " no longer exists");
  return false;
}

// An error from the call is logged and not returned, so the rest of the frame's steps still run.
// The other actions on a target share this pattern.
void applyCall(const Step& step, Scene&, const TypeRegistry& types) {
  if (!present(step)) return;
  if (auto r = types.call(*step.component, step.name, step.args); !r) report(step, r.error());
}

void applySet(const Step& step, Scene&, const TypeRegistry& types) {
  if (!present(step)) return;
  if (auto r = types.setField(*step.component, step.name, step.args[0]); !r)
    report(step, r.error());
}

void applyEvent(const Step& step, Scene&, const TypeRegistry& types) {
  if (!present(step)) return;
  if (auto r = types.call(*step.component, "sendEvent", step.args); !r) report(step, r.error());
}

void applyDestroy(const Step& step, Scene&, const TypeRegistry&) {
  if (!present(step)) return;
  if (step.targetsComponent)
    step.component->destroy();
  else
    step.object->destroy();
}

void applyActive(const Step& step, Scene&, const TypeRegistry&) {
  if (present(step)) step.object->setActive(step.flag);
}

void applyText(const Step& step, Scene& scene, const TypeRegistry&) {
  if (step.flag)
    scene.input().setCompositionString(step.text);
  else
    scene.input().typeText(step.text);
}

// Each kind of step: its key in the file, how it is read, how it is applied, and whether it
// acts before the frame's clock is set.
struct StepKind {
  std::string_view key;
  // Null for the release entry alone, which no key can lead to.
  Result<void> (StepReader::*read)(const json& j, Step& step);
  void (*apply)(const Step& step, Scene& scene, const TypeRegistry& types);
  // applyBeforeFrame runs the steps that have this set, and applyStepsInFrame passes over them, so
  // a step is applied by one of the two.
  bool beforeFrame = false;
  // Whether it acts on a target of the scene, which a scene load may replace.
  bool targetsScene = false;
};

// The kinds a file names, and last the release that a click adds at the start of the next
// frame, which no key names.
constexpr std::array<StepKind, 18> kStepKinds = {{
    {"mouse", &StepReader::readPosition,
     [](const Step& s, Scene& scene, const TypeRegistry&) {
       scene.input().setMousePosition(s.position);
     }},
    {"mouseDown", &StepReader::readButtonStep,
     [](const Step& s, Scene& scene, const TypeRegistry&) { scene.input().pressMouse(s.button); }},
    {"mouseUp", &StepReader::readButtonStep,
     [](const Step& s, Scene& scene, const TypeRegistry&) {
       scene.input().releaseMouse(s.button);
     }},
    {"click", &StepReader::readPosition,
     [](const Step& s, Scene& scene, const TypeRegistry&) {
       // Presses the left button at the position. The release is a step of its own, added by
       // fromJson one frame later, so the scene sees the button held for a frame.
       scene.input().setMousePosition(s.position);
       scene.input().pressMouse(0);
     }},
    {"touch", &StepReader::readTouch,
     [](const Step& s, Scene& scene, const TypeRegistry&) { scene.input().setTouch(s.touch); }},
    {"key", &StepReader::readKey,
     [](const Step& s, Scene& scene, const TypeRegistry&) { scene.input().pressKey(s.name); }},
    {"wheel", &StepReader::readWheel,
     [](const Step& s, Scene& scene, const TypeRegistry&) {
       scene.input().addWheel({0, s.amount});
     }},
    {"call", &StepReader::readCall, applyCall, false, true},
    {"set", &StepReader::readSet, applySet, false, true},
    {"event", &StepReader::readEvent, applyEvent, false, true},
    {"timeScale", &StepReader::readTimeScale,
     [](const Step& s, Scene& scene, const TypeRegistry&) { scene.time().setTimeScale(s.amount); },
     true},
    {"destroy", &StepReader::readDestroy, applyDestroy, false, true},
    {"active", &StepReader::readActive, applyActive, false, true},
    {"text", &StepReader::readText, applyText},
    {"screen", &StepReader::readScreen,
     [](const Step& s, Scene& scene, const TypeRegistry&) {
       // Passes the current full-screen state back in, so the step asks for a new size without a
       // change of mode.
       Screen& screen = scene.screen();
       (void)setResolution(screen, s.size.first, s.size.second, screen.fullScreen);
     }},
    {"save", &StepReader::readSlot,
     [](const Step& s, Scene& scene, const TypeRegistry&) {
       (void)SavedGames::of(scene).requestSave(s.name);
     }},
    {"load", &StepReader::readSlot,
     [](const Step& s, Scene& scene, const TypeRegistry&) {
       (void)SavedGames::of(scene).requestLoad(s.name);
     }},
    {"", nullptr,
     [](const Step&, Scene& scene, const TypeRegistry&) { scene.input().releaseMouse(0); }},
}};
// An index into the table, which the assertion below guards against a reordering of the entries.
constexpr size_t kClick = 3;
static_assert(kStepKinds[kClick].key == "click");
// Relies on the release being the last entry. kFileKinds ends just before it, which keeps its
// empty key from being matched against a file.
constexpr size_t kClickRelease = kStepKinds.size() - 1;
// The kinds that a file names.
constexpr std::span<const StepKind> kFileKinds(kStepKinds.data(), kClickRelease);

const StepKind& kindOf(const Step& step) {
  // `kind` is an index into the whole table and is set while reading, by StepReader::read or by
  // deferrable.
  return kStepKinds[step.kind];
}

std::string kindList() {
  std::string s;
  for (auto& k : kFileKinds) s += (s.empty() ? "" : ", ") + std::string(k.key);
  return s;
}

// A step left to be checked at its frame: one of a kind that acts on a target of the scene,
// with a well-formed frame. Sets the step's frame and kind.
bool deferrable(const json& j, Step& step) {
  // Two keys means the frame and one action. Anything else is malformed however the scene may
  // change, so the first error stands.
  if (!j.is_object() || j.size() != 2) return false;
  auto frame = j.find("frame");
  if (frame == j.end() || !frame->is_number_integer() || frame->get<int64_t>() < 0 ||
      frame->get<int64_t>() >= kMaxFrames)
    return false;
  // {"frame": 30, "set": {...}} gets kind 8, the place of "set" in the table. The action's
  // contents are not looked at until the step's frame.
  for (size_t k = 0; k < kFileKinds.size(); ++k)
    if (kFileKinds[k].targetsScene && j.contains(kFileKinds[k].key)) {
      step.frame = frame->get<int64_t>();
      step.kind = k;
      step.deferred = true;
      return true;
    }
  return false;
}

// Checks the frame, then that there is exactly one known action, and hands the action's value to
// the reader of its kind. A deferred step passes through here a second time at its frame.
Result<void> StepReader::read(const json& j, Step& step) {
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

  // Refusing unknown keys here is what allows the search below to be dereferenced without a test
  // for the end.
  KeyCheck actions{.noun = "action", .besides = "frame"};
  for (auto& k : kFileKinds) actions.known.emplace_back(k.key);
  if (auto r = checkKeys(j, actions); !r) return r;
  const StepKind* found = nullptr;
  for (auto& [key, value] : j.items()) {
    if (key == "frame") continue;
    auto it = std::find_if(kFileKinds.begin(), kFileKinds.end(),
                           [&key = key](const StepKind& k) { return k.key == key; });
    if (found)
      return fail("a step has one action, this one has " + inQuotes(found->key) + " and " +
                  inQuotes(key));
    found = &*it;
  }
  if (!found) return fail("no action (one of " + kindList() + ")");
  // kFileKinds is a view of the start of kStepKinds, so the distance is an index valid in the full
  // table.
  step.kind = static_cast<size_t>(found - kStepKinds.data());
  key_ = found->key;
  return (this->*found->read)(j.at(std::string(found->key)), step);
}

}  // namespace

Result<InputScript> InputScript::load(const std::string& path, Scene& scene,
                                      const TypeRegistry& types) {
  auto root = readJsonFile(path);
  if (!root) return fail(root.error());
  return fromJson(*root, path, scene, types);
}

// `fileName` serves the messages; the steps come from `text`.
Result<InputScript> InputScript::read(std::string_view text, std::string_view fileName,
                                      Scene& scene, const TypeRegistry& types) {
  auto root = parseJson(text, fileName);
  if (!root) return fail(root.error());
  return fromJson(*root, std::string(fileName), scene, types);
}

Result<InputScript> InputScript::fromJson(const nlohmann::json& root, const std::string& path,
                                          Scene& scene, const TypeRegistry& types) {
  // Reading is all or nothing: the first entry that is wrong, and cannot be deferred, fails the
  // whole script.
  if (!root.is_array())
    return fail(path + ": a steps file holds an array of steps, got " +
                std::string(jsonKindName(root)));
  InputScript script;
  StepReader reader(scene, types);
  // Where scenes can be loaded, a target missing now may exist by the step's frame, so a failed
  // check can be postponed.
  const bool mayLoadScenes = canLoadScenes(scene);
  for (size_t i = 0; i < root.size(); ++i) {
    // An "until" entry becomes a wait and not a step; it closes the segment before it and opens
    // the next.
    if (root[i].is_object() && root[i].contains("until")) {
      auto stepError = [&](const std::string& why) {
        return fail(path + ": step " + std::to_string(i) + ": " + readableText(why));
      };
      auto within = readWithin(root[i]);
      if (!within) return stepError(within.error());
      auto condition = StepCondition::read(root[i]["until"], scene, types, mayLoadScenes);
      if (!condition) return stepError(condition.error());
      Wait wait{i, std::move(*condition), *within};
      if (!wait.condition.logText().empty()) {
        wait.watch = std::make_shared<LogWatch>(wait.condition.logText());
        // The sink must come off the log again. If a later entry is wrong, the destructor of
        // `script` sees to that on the early return.
        engineLog().addSink(wait.watch);
      }
      script.waits_.push_back(std::move(wait));
      continue;
    }
    Step step;
    // Counts the "until" entries too, so that messages give the position in the file.
    step.index = i;
    // In a file of step, until, step, until, step, the three steps get segments 0, 1 and 2.
    step.segment = script.waits_.size();
    step.source = root[i];
    if (auto r = reader.read(root[i], step); !r) {
      if (!mayLoadScenes || !deferrable(root[i], step))
        return fail(path + ": step " + std::to_string(i) + ": " + readableText(r.error()));
    }
    script.steps_.push_back(step);
    // A click at frame 10 also yields a release at frame 11, with the same index, so that messages
    // about either point to the same entry.
    if (step.kind == kClick) {
      Step release = step;
      release.kind = kClickRelease;
      release.frame = step.frame + 1;
      script.steps_.push_back(std::move(release));
    }
  }
  // Segment order, then frame order; within a frame a click's release first, then file order.
  std::stable_sort(script.steps_.begin(), script.steps_.end(), [](const Step& a, const Step& b) {
    // When one click follows another by a single frame, the first click's release shares a frame
    // with the second press. It has to come first, or it would undo that press. The stable sort
    // keeps file order for the rest.
    if (a.segment != b.segment) return a.segment < b.segment;
    if (a.frame != b.frame) return a.frame < b.frame;
    return (a.kind == kClickRelease) > (b.kind == kClickRelease);
  });
  return script;
}

InputScript& InputScript::operator=(InputScript&& other) {
  // The watches held until now have to leave the log before waits_ is overwritten, or they would
  // stay registered with no script to remove them.
  for (auto& w : waits_)
    if (w.watch) engineLog().removeSink(w.watch);
  steps_ = std::move(other.steps_);
  before_ = other.before_;
  in_ = other.in_;
  waits_ = std::move(other.waits_);
  segment_ = other.segment_;
  failure_ = std::move(other.failure_);
  // The watches belong to this script now; cleared, the other's destructor has none left to take
  // off the log.
  other.waits_.clear();
  return *this;
}

// The log holds the watches as sinks, so they are removed here and do not go on receiving lines
// after the script is gone.
InputScript::~InputScript() {
  for (auto& w : waits_)
    if (w.watch) engineLog().removeSink(w.watch);
}

Result<void> InputScript::append(const json& j, Scene& scene, const TypeRegistry& types) {
  Step step;
  step.index = steps_.size();
  step.source = j;
  if (auto r = StepReader(scene, types).read(j, step); !r) return r;
  // Appended steps are not sorted, so they must arrive in frame order. The same frame as the last
  // step is allowed.
  if (!steps_.empty() && step.frame < steps_.back().frame)
    return fail("step " + std::to_string(step.index) + " comes before frame " +
                std::to_string(steps_.back().frame));
  // A click would need a second step for its release, and this adds just one.
  if (step.kind == kClick) return fail("a click is appended as a press and a release");
  // Notes how many loads were complete when the step was checked. applyStepsInFrame compares the
  // count to see whether the scene has changed since.
  if (const SceneLoads* loads = scene.findService<SceneLoads>()) step.loads = loads->completed();
  steps_.push_back(std::move(step));
  return {};
}

// Looks at the first segment alone, because the frames of later ones are not known until their
// waits are met. Gives -1 when that segment has no steps.
int64_t InputScript::lastFrame() const {
  int64_t last = -1;
  for (const Step& s : steps_)
    if (s.segment == 0) last = s.frame;
  return last;
}

// Releases are left out, so a click counts as one step.
size_t InputScript::stepsAfter(int64_t frame) const {
  return static_cast<size_t>(std::count_if(steps_.begin(), steps_.end(), [&](const Step& s) {
    return s.segment == 0 && s.frame > frame && s.kind != kClickRelease;
  }));
}

// Has no answer while the last wait is unmet. With that wait met at frame 120 and the last step 15
// frames into the segment after it, the end is 135; without such a step it is 120.
std::optional<int64_t> InputScript::endFrame() const {
  if (waits_.empty()) return lastFrame();
  const Wait& last = waits_.back();
  if (last.metAt < 0) return std::nullopt;
  if (!steps_.empty() && steps_.back().segment == waits_.size())
    return last.metAt + steps_.back().frame;
  return last.metAt;
}

// A step at frame 5 of segment 1, whose wait was met at frame 40, runs at frame 45. The wait
// before the step must have been met, since metAt is negative until then.
int64_t InputScript::frameOf(const Step& step) const {
  return step.segment == 0 ? step.frame : waits_[step.segment - 1].metAt + step.frame;
}

void InputScript::failWait(size_t wait, std::string why) {
  const Wait& w = waits_[wait];
  failure_ = fmt::format("step {}: waited {} frame{} (from frame {}) for {}; {}", w.index,
                         w.within, w.within == 1 ? "" : "s", w.firstTest,
                         w.condition.describe(), why);
  engineLog().error("Input " + *failure_);
  // Steps have segments up to waits_.size(), so one more than that matches none of them and stops
  // applyStepsInFrame as well as advance.
  segment_ = waits_.size() + 1;  // nothing more runs
}

// Tests the current segment's wait and returns true if it was met at this frame, which tells
// applyInFrame to run the new segment's steps at once. At most one wait is passed per call.
bool InputScript::advance(int64_t frame, Scene& scene, const TypeRegistry& types) {
  if (failure_ || segment_ >= waits_.size()) return false;
  if (in_ < steps_.size() && steps_[in_].segment == segment_) return false;  // steps left
  Wait& w = waits_[segment_];
  if (w.firstTest < 0) {
    // Tested from the frame after the segment's last step, or now when it has none.
    const bool hadSteps = in_ > 0 && steps_[in_ - 1].segment == segment_;
    // After a last step at frame 30 the tests start at 31, so that the step's frame has run in
    // full.
    w.firstTest = hadSteps ? frameOf(steps_[in_ - 1]) + 1 : frame;
  }
  if (frame < w.firstTest) return false;
  // A log condition is answered by what its watch has latched, other conditions by the scene as it
  // is now.
  if (w.watch ? w.watch->seen : w.condition.holds(scene, types)) {
    w.metAt = frame;
    if (w.watch) {
      engineLog().removeSink(w.watch);
      w.watch.reset();
    }
    ++segment_;
    // The frame's own call of applyBeforeFrame came before the wait was met and could not reach
    // the new segment, so its steps at frame 0 are picked up here.
    applyBeforeFrame(frame, scene, types);  // its time-scale steps of this frame
    return true;
  }
  // The first test counts as one frame: from frame 31 with `within` 10, the last test is at 40,
  // since 40 - 31 + 1 = 10.
  if (frame - w.firstTest + 1 >= w.within) failWait(segment_, w.condition.instead(scene, types));
  return false;
}

void InputScript::finish(int64_t lastFrame, Scene& scene, const TypeRegistry& types) {
  // A wait whose testing has not begun is not reported, nor is anything after an earlier failure.
  if (failure_ || segment_ >= waits_.size() || waits_[segment_].firstTest < 0) return;
  failWait(segment_, fmt::format("the run ended at frame {}, and {}", lastFrame,
                             waits_[segment_].condition.instead(scene, types)));
}

void InputScript::applyBeforeFrame(int64_t frame, Scene& scene, const TypeRegistry& types) {
  auto current = [&] {
    // The segment test comes before any use of frameOf, which needs the step's wait to have been
    // met.
    return !failure_ && before_ < steps_.size() && steps_[before_].segment <= segment_;
  };
  while (current() && frameOf(steps_[before_]) < frame) ++before_;
  // The cursor passes over the frame's other kinds without applying them; applyStepsInFrame
  // reaches them through in_.
  for (; current() && frameOf(steps_[before_]) == frame; ++before_)
    if (kindOf(steps_[before_]).beforeFrame) apply(steps_[before_], scene, types);
}

void InputScript::applyInFrame(int64_t frame, Scene& scene, const TypeRegistry& types) {
  // Repeats because a wait met now may open a segment with steps at frame 0, or one without steps
  // whose wait already holds. It ends because each round that repeats has moved segment_ on.
  do applyStepsInFrame(frame, scene, types);
  while (advance(frame, scene, types));
}

void InputScript::applyStepsInFrame(int64_t frame, Scene& scene, const TypeRegistry& types) {
  // Steps whose frame has already gone by are skipped, not applied late.
  auto current = [&] { return in_ < steps_.size() && steps_[in_].segment == segment_; };
  while (current() && frameOf(steps_[in_]) < frame) ++in_;
  for (; current() && frameOf(steps_[in_]) == frame; ++in_) {
    const Step& step = steps_[in_];
    if (kindOf(step).beforeFrame) continue;
    const SceneLoads* loads = scene.findService<SceneLoads>();
    // A scene without the service counts as having completed no loads.
    const uint64_t done = loads ? loads->completed() : 0;
    if (!kindOf(step).targetsScene || (!step.deferred && step.loads == done)) {
      apply(step, scene, types);
      continue;
    }
    // The scene running is not the one the step was checked against: check it again.
    Step fresh;
    // read fills in the frame and kind from the source again, but not the index, which messages
    // need. Fields left by the failed first reading are not carried over.
    fresh.index = step.index;
    Result<void> checked = fail("");
    // Reading runs under the guard as well, and a false result drops this step alone.
    if (!guardCallback([&] { checked = StepReader(scene, types).read(step.source, fresh); },
                       [&] { return fmt::format("Input step {} (frame {})", step.index, step.frame); }))
      continue;
    if (!checked) {
      report(step, checked.error());
      continue;
    }
    apply(fresh, scene, types);
  }
}

// The watches are cleared before the action runs, so a line that the action itself writes already
// counts for the wait.
void InputScript::apply(const Step& step, Scene& scene, const TypeRegistry& types) {
  // A log condition waits for a line written after the last step that acted before it (a
  // click's release belongs to the click).
  if (step.kind != kClickRelease)
    for (size_t w = segment_; w < waits_.size(); ++w)
      if (waits_[w].watch) waits_[w].watch->seen = false;
  // A failing step must not cost the frame its other steps and its updates.
  guardCallback([&] { kindOf(step).apply(step, scene, types); },
                [&] { return fmt::format("Input step {} (frame {})", step.index, step.frame); });
}

}  // namespace adv
