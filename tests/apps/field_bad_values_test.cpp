// Every writable field of every registered type, given the values content gets wrong: NaN,
// +-infinity, -1, 0, the largest numbers and a 1 MB string, as far as its kind allows. Once
// in a scene file and once as a `set` step writes it (the field's setter, after the step's
// value is read; NaN and infinity have no JSON form, so a file gives 1e39 for infinity and
// nothing for NaN). Each value is refused with a message that names the field, or the scene
// runs 10 frames, every number of its dump is finite and the frames allocate a bounded amount.
#include <gtest/gtest.h>

#include <chrono>
#include <climits>
#include <cmath>
#include <functional>
#include <limits>
#include <nlohmann/json.hpp>
#include <set>

#include "apps/gameplay_types.h"
#include "bench/alloc_counter.h"
#include "platform/scene_files/scene_dump.h"
#include "platform/scene_files/scene_loader.h"
#include "platform/fsm/fsm.h"
#include "platform/log/log.h"
#include "platform/reflect/type_registry.h"
#include "platform/scene/scene.h"

namespace adv {
namespace {

using nlohmann::json;

constexpr int kFrames = 10;
// What 10 frames of one small scene may allocate, 1 MB strings and their copies included.
constexpr uint64_t kMaxAllocatedBytes = uint64_t{64} << 20;
constexpr size_t kLongText = size_t{1} << 20;

// One bad value: its label, its scene-file form (null: none) and its value.
struct BadValue {
  std::string label;
  json file;
  Value value;
};

std::vector<BadValue> badFloats() {
  const float inf = std::numeric_limits<float>::infinity();
  const float max = std::numeric_limits<float>::max();
  return {{"NaN", nullptr, Value(std::nanf(""))},
          {"+inf", 1e39, Value(inf)},
          {"-inf", -1e39, Value(-inf)},
          {"-1", -1, Value(-1.0f)},
          {"0", 0, Value(0.0f)},
          {"max", max, Value(max)},
          {"-max", -max, Value(-max)}};
}

// The bad values of a kind, each part of a vector, colour or rectangle given the same number.
std::vector<BadValue> badValuesOf(const FieldType& type) {
  std::vector<BadValue> out;
  auto spread = [&](int n, auto make) {
    for (BadValue& f : badFloats()) {
      float v = *f.value.get<float>();
      json file = f.file.is_null() ? json() : json(std::vector<json>(n, f.file));
      out.push_back({f.label, file, make(v)});
    }
  };
  switch (type.kind) {
    case ValueKind::Float: return badFloats();
    case ValueKind::Int:
      if (type.enumInfo) return {};  // members by name: the codec refuses any other value
      return {{"-1", -1, Value(-1)},
              {"0", 0, Value(0)},
              {"INT_MIN", INT_MIN, Value(INT_MIN)},
              {"INT_MAX", INT_MAX, Value(INT_MAX)}};
    case ValueKind::Text: {
      std::string text(kLongText, 'x');
      return {{"1 MB", text, Value(std::u16string(kLongText, u'x'))}};
    }
    case ValueKind::Vector2: spread(2, [](float v) { return Value(Vector2{v, v}); }); break;
    case ValueKind::Vector3: spread(3, [](float v) { return Value(Vector3{v, v, v}); }); break;
    case ValueKind::Vector4: spread(4, [](float v) { return Value(Vector4{v, v, v, v}); }); break;
    case ValueKind::Quaternion:
      spread(4, [](float v) { return Value(Quaternion{v, v, v, v}); });
      break;
    case ValueKind::Color: spread(4, [](float v) { return Value(Color{v, v, v, v}); }); break;
    case ValueKind::Rect:
      for (BadValue& f : badFloats()) {
        float v = *f.value.get<float>();
        json file = f.file.is_null()
                        ? json()
                        : json{{"x", f.file}, {"y", f.file}, {"width", f.file}, {"height", f.file}};
        out.push_back({f.label, file, Value(Rect{v, v, v, v})});
      }
      break;
    case ValueKind::Array:
      // A list holding the bad element (lists of numbers, texts and vectors).
      if (!type.element) break;  // a list of any kind
      for (BadValue& e : badValuesOf(*type.element))
        out.push_back({"[" + e.label + "]", e.file.is_null() ? json() : json::array({e.file}),
                       Value(ValueArray{{e.value}})});
      break;
    case ValueKind::Record:
      // Each field of the record in turn, the others left as they are.
      if (!type.record) break;
      for (const RecordField& f : type.record->fields)
        for (BadValue& e : badValuesOf(f.type))
          out.push_back({f.name + "=" + e.label,
                         e.file.is_null() ? json() : json{{f.name, e.file}},
                         Value(ValueRecord{{{f.name, e.value}}})});
      break;
    default: break;
  }
  return out;
}

// A scene with a main camera and a canvas holding the object "Self" with the type (after the
// companions it looks up on its object), or an action in the only state of a state machine.
json sceneWith(const TypeInfo& type, const std::string& field, const json& value,
               bool companions) {
  json instance = {{"type", type.name}};
  if (!field.empty()) instance[field] = value;
  json components = json::array();
  if (type.category == TypeCategory::Action) {
    components.push_back(
        {{"type", "Fsm"}, {"start", "Only"}, {"states", {{"Only", {{"actions", {instance}}}}}}});
  } else {
    if (companions)
      for (const Companion& c : type.companions) components.push_back({{"type", c.type}});
    components.push_back(instance);
  }
  json self = {{"name", std::string(TypeRegistry::kDefaultObjectName)}, {"components", components}};
  json camera = {{"name", "Camera"},
                 {"tag", "MainCamera"},
                 {"position", {0, 0, -10}},
                 {"components", {{{"type", "Camera"}, {"orthographic", true}}}}};
  json canvas = {{"name", "Canvas"}, {"components", {{{"type", "Canvas"}}}}, {"children", {self}}};
  return {{"objects", {camera, canvas}}};
}

Object* instanceIn(Scene& scene, const TypeInfo& type) {
  SceneObject* self = scene.findByPath("/Canvas/" + std::string(TypeRegistry::kDefaultObjectName));
  if (!self) return nullptr;
  if (type.category == TypeCategory::Component) return self->getComponentByTypeName(type.name);
  auto* fsm = self->getComponent<Fsm>();
  FsmState* state = fsm ? fsm->findState("Only") : nullptr;
  return state && !state->actions().empty() ? state->actions().front().get() : nullptr;
}

// The JSON pointers of the dump's numbers that are not finite (written "NaN", "Infinity").
void nonFinite(const nlohmann::ordered_json& j, const std::string& at, std::set<std::string>& out) {
  if (j.is_string()) {
    const auto& s = j.get_ref<const std::string&>();
    if (s == "NaN" || s == "Infinity" || s == "-Infinity") out.insert(at);
  } else if (j.is_object()) {
    for (auto it = j.begin(); it != j.end(); ++it) nonFinite(it.value(), at + "/" + it.key(), out);
  } else if (j.is_array()) {
    for (size_t i = 0; i < j.size(); ++i) nonFinite(j[i], at + "/" + std::to_string(i), out);
  }
}

struct Tally {
  size_t types = 0, fields = 0, cases = 0, refused = 0, ran = 0;
};

class FieldBadValues : public ::testing::Test {
 protected:
  const TypeRegistry& types = contentTypes();

  // Runs the frames of a scene; the numbers of its dump that are not finite.
  std::set<std::string> run(Scene& scene, int64_t from, const std::string& where) {
    uint64_t before = allocatedBytes();
    for (int64_t frame = from; frame < kFrames; ++frame)
      scene.runFrame(frame, static_cast<double>(frame) / 60, 1.0 / 60);
    EXPECT_LT(allocatedBytes() - before, kMaxAllocatedBytes) << where;
    std::set<std::string> out;
    nonFinite(dumpScene(scene, types), "", out);
    return out;
  }
  // Runs a scene that took the value: no number is infinite or NaN that is not so without it
  // (an agent off every navigation mesh has an infinite remaining distance).
  void runAndInspect(Scene& scene, int64_t from, const std::set<std::string>& untouched,
                     const std::string& where) {
    for (const std::string& at : run(scene, from, where))
      EXPECT_TRUE(untouched.count(at)) << where << ": the dump's " << at << " is not finite";
  }

  void expectNamesField(const std::string& message, const std::string& field,
                        const std::string& where) {
    EXPECT_NE(message.find(field), std::string::npos) << where << ": " << message;
  }
};

TEST_F(FieldBadValues, EveryFieldRefusesABadValueByNameOrRunsFinite) {
  auto started = std::chrono::steady_clock::now();
  ScopedLogCapture log;  // what components log about the values is not this test's output
  Tally tally;
  for (const TypeInfo* type : types.all()) {
    // Some types need companions on their object, a few cannot stand beside them.
    bool companions = true;
    if (!loadSceneJson(sceneWith(*type, "", nullptr, true), "bad.json", types)) companions = false;
    auto plain = loadSceneJson(sceneWith(*type, "", nullptr, companions), "bad.json", types);
    ASSERT_TRUE(plain) << type->name << ": " << plain.error();
    const std::set<std::string> untouched = run(**plain, 0, type->name);
    ++tally.types;
    for (const FieldInfo& f : type->fields) {
      if (!f.set) continue;
      std::vector<BadValue> values = badValuesOf(f.type);
      if (values.empty()) continue;
      ++tally.fields;
      for (const BadValue& bad : values) {
        const std::string where = type->name + "." + f.name + " = " + bad.label;
        // In a scene file.
        if (!bad.file.is_null()) {
          ++tally.cases;
          auto loaded = loadSceneJson(sceneWith(*type, f.name, bad.file, companions), "bad.json", types);
          if (!loaded) {
            ++tally.refused;
            expectNamesField(loaded.error(), f.name, where + " (file)");
          } else {
            ++tally.ran;
            runAndInspect(**loaded, 0, untouched, where + " (file)");
          }
        }
        // As a set step writes it, into a scene that has run a frame.
        ++tally.cases;
        auto scene = loadSceneJson(sceneWith(*type, "", nullptr, companions), "bad.json", types);
        ASSERT_TRUE(scene) << scene.error();
        (*scene)->runFrame(0, 0, 1.0 / 60);
        Object* instance = instanceIn(**scene, *type);
        ASSERT_NE(instance, nullptr) << where;
        auto set = types.setField(*instance, *type, f.name, bad.value,
                                  BindingContext{**scene, &types});
        if (!set) {
          ++tally.refused;
          expectNamesField(set.error(), f.name, where + " (set)");
        } else {
          ++tally.ran;
          runAndInspect(**scene, 1, untouched, where + " (set)");
        }
      }
    }
  }
  double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  std::cout << "types " << tally.types << ", fields " << tally.fields << ", cases " << tally.cases
            << ": " << tally.refused << " refused, " << tally.ran << " ran; " << seconds << " s\n";
}

// Values that run finite but mean nothing, refused by name: a negative width, an easing that
// never moves, colour channels outside 0..1 (drawing would clamp them to another colour).
TEST_F(FieldBadValues, NonsenseThatRunsFiniteIsRefusedToo) {
  const struct {
    const char* type;
    const char* field;
    json value;
    const char* why;
  } cases[] = {
      {"TextPerfectWidth", "maxWidth", -50, "must be a number of at least 0"},
      {"ScrollWatcher", "smoothing", -5, "must be a number above 0"},
      {"ScrollWatcher", "smoothing", 0, "must be a number above 0"},
      {"Image", "color", {1.5, 0, 0, 1}, "must have channels from 0 to 1"},
      {"SpriteRenderer", "color", {0, 0, 0, -0.1}, "must have channels from 0 to 1"},
      {"Camera", "backgroundColor", {0, 2, 0, 1}, "must have channels from 0 to 1"},
      {"RectTransform", "rect", {{"anchorMin", {5000, 0}}}, "anchorMin must have parts from -1000 to 1000"},
  };
  for (const auto& c : cases) {
    const TypeInfo* type = types.find(c.type);
    ASSERT_NE(type, nullptr) << c.type;
    SCOPED_TRACE(std::string(c.type) + "." + c.field + " = " + c.value.dump());
    auto loaded = loadSceneJson(sceneWith(*type, c.field, c.value, true), "bad.json", types);
    ASSERT_FALSE(loaded);
    EXPECT_NE(loaded.error().find(std::string("\"") + c.field + "\""), std::string::npos) << loaded.error();
    EXPECT_NE(loaded.error().find(c.why), std::string::npos) << loaded.error();
  }
  // Colours at the ends of the range are taken.
  auto edge = loadSceneJson(sceneWith(*types.find("Image"), "color", {0, 1, 0, 1}, true), "ok.json", types);
  EXPECT_TRUE(edge) << edge.error();
}

}  // namespace
}  // namespace adv
