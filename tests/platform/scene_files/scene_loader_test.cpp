/*
 * Loads scene JSON held in strings and checks either the scene that results or the exact error
 * text. The fixture fills a type registry, where the loader looks up component types and sections.
 * The tests pin the order of loading: objects and components first, then sections, then field
 * values and references, and creation callbacks once the whole scene has loaded without error. A
 * loaded scene points back to the registry, which outlives it here because the registry belongs to
 * the fixture and the scenes are locals of the tests.
 */
#include "platform/scene_files/scene_loader.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/scene_files/content_context.h"
#include "platform/debug/timed_log.h"
#include "platform/scene/layer_table.h"
#include "tests/platform/scene_files/content_probe.h"

namespace adv::testing {
namespace {

// Registered like the components but marked as an action, so the registry knows its name and the
// loader still has to refuse it in a component list.
struct NoopAction : Object {
  static constexpr std::string_view kTypeName = "Noop";
  static constexpr bool kActionType = true;
  static void reflect(TypeBuilder<NoopAction>&) {}
};

class SceneLoaderTest : public ::testing::Test {
 protected:
  // Must finish before load() is called, since a type or section named in the JSON has to be in
  // the registry by then.
  void SetUp() override {
    registerProbe(types);
    types.add<TimedLog>();
    types.add<NoopAction>();
    // A section that records what exists when it runs: objects yes, field values not yet.
    types.addSceneSection(
        "notes",
        [this](const nlohmann::json& j, ContentContext& ctx) -> Result<void> {
          if (!j.is_string()) return fail("expected a note");
          SceneObject* door = ctx.scene().findByPath("/Door");
          sectionSawDoor = door != nullptr;
          // A scene that has both "notes" and a root Door must put a Probe on that door, as the
          // component is read directly.
          if (door) sectionSawDistance = door->getComponent<Probe>()->distance;
          return {};
        },
        [](const Scene&, nlohmann::json& out) { out = "noted"; });
    // The counters are static and carry over from earlier tests in the same process.
    Probe::created = Probe::destroyed = 0;
  }

  Result<std::unique_ptr<Scene>> load(std::string_view text) {
    // The scene comes from `text`; the file name given here stands at the head of the expected
    // error messages.
    return loadSceneText(text, "room.json", types);
  }

  TypeRegistry types;
  bool sectionSawDoor = false;
  // Neither the field's default of 0.5 nor a value from the tests' JSON, so -1 shows that the
  // section did not run or found no door.
  float sectionSawDistance = -1;
};

TEST_F(SceneLoaderTest, BuildsTheHierarchyWithPlacementAndLayers) {
  auto scene = load(R"({
    "screen": {"width": 1280, "height": 720, "fullScreen": false, "targetFrameRate": 30},
    "layers": {"Ground": 8, "Walls": 2},
    "sortingLayers": ["Default", "g0", "g1"],
    "objects": [
      {"name": "Room", "tag": "room", "layer": "Ground", "children": [
        {"name": "Door", "position": [2, 0, 3], "rotation": [0, 90, 0], "scale": [2, 2, 2],
         "layer": 5},
        {"name": "Lamp", "active": false}]},
      {"name": "Sky"}]})");
  ASSERT_TRUE(scene) << scene.error();
  Scene& s = **scene;
  EXPECT_EQ(s.screen().width, 1280);
  EXPECT_EQ(s.screen().height, 720);
  EXPECT_FALSE(s.screen().fullScreen);
  EXPECT_EQ(s.screen().targetFrameRate, 30);
  ASSERT_EQ(s.roots().size(), 2u);
  SceneObject* door = s.findByPath("/Room/Door");
  ASSERT_NE(door, nullptr);
  EXPECT_EQ(door->transform().localPosition(), (Vector3{2, 0, 3}));
  // Angles go through a quaternion and back, which costs some precision, so they are compared with
  // a tolerance; position and scale compare equal.
  EXPECT_NEAR(door->transform().localEulerAngles().y, 90, 1e-3);
  EXPECT_EQ(door->transform().localScale(), (Vector3{2, 2, 2}));
  EXPECT_EQ(door->layer(), 5);
  // The name "Ground" was looked up in the scene's own "layers", while Door gave the number 5, for
  // which the scene defines no name.
  EXPECT_EQ(s.findByPath("/Room")->layer(), 8);
  EXPECT_EQ(s.findByPath("/Room")->tag(), "room");
  EXPECT_FALSE(s.findByPath("/Room/Lamp")->activeInHierarchy());

  auto& layers = s.service<LayerTable>();
  // Present although the scene's "layers" does not list it: the names given there are laid over
  // ones the table already has.
  EXPECT_EQ(layers.layer("Default"), 0);
  EXPECT_EQ(layers.layer("Walls"), 2);  // the scene's name replaces "Ignore Raycast"
  EXPECT_EQ(layers.layer("Ignore Raycast"), -1);
  // The order is the index in "sortingLayers": Default is 0, g0 is 1 and g1 is 2. A name that is
  // not listed gives -1.
  EXPECT_EQ(layers.sortingLayerOrder("g1"), 2);
  EXPECT_EQ(layers.sortingLayerOrder("g7"), -1);
  EXPECT_EQ(s.types(), &types);
}

TEST_F(SceneLoaderTest, SetsEveryKindOfFieldAndResolvesReferencesToLaterObjects) {
  // Door refers to Hall's table before the text has declared it, which works because references
  // are resolved after the objects have been built.
  auto scene = load(R"({"objects": [
    {"name": "Door", "components": [
      {"type": "Probe", "distance": 0.25, "count": -7, "on": true, "label": "Hé 你好",
       "point": [1, 2], "offset": [1, 2, 3], "plane": [1, 2, 3, 4], "turn": [0, 0, 0, 1],
       "tint": [1, 0.5, 0, 1], "area": {"x": 1, "y": 2, "width": 3, "height": 4},
       "facing": "Left", "target": "/Hall/Table", "other": "/Hall/Table#Probe:second",
       "steps": [3, 1, 2], "hint": {"label": "open", "weight": 4}}]},
    {"name": "Hall", "children": [
      {"name": "Table", "components": [
        {"type": "Probe", "name": "first"}, {"type": "Probe", "name": "second"}]}]}]})");
  ASSERT_TRUE(scene) << scene.error();
  auto* p = (*scene)->findByPath("/Door")->getComponent<Probe>();
  // 0.25 has an exact binary form, so plain equality holds, as it does for the other fractions in
  // this scene.
  EXPECT_EQ(p->distance, 0.25f);
  EXPECT_EQ(p->count, -7);
  EXPECT_TRUE(p->on);
  EXPECT_EQ(p->label, u"Hé 你好");
  EXPECT_EQ(p->point, (Vector2{1, 2}));
  EXPECT_EQ(p->plane, (Vector4{1, 2, 3, 4}));
  EXPECT_EQ(p->tint, (Color{1, 0.5f, 0, 1}));
  EXPECT_EQ(p->area, (Rect{1, 2, 3, 4}));
  EXPECT_EQ(p->facing, Facing::Left);
  SceneObject* table = (*scene)->findByPath("/Hall/Table");
  EXPECT_EQ(p->target.get(), table);
  // Both probes sit on one object; the ":second" suffix is matched against their `name` field, so
  // the one at index 1 is chosen.
  EXPECT_EQ(p->other.get(), table->getComponents<Probe>()[1]);
  EXPECT_EQ(p->steps, (std::vector<int>{3, 1, 2}));
  EXPECT_EQ(p->hint.label, "open");
  EXPECT_EQ(p->hint.weight, 4);
}

TEST_F(SceneLoaderTest, SectionsRunAfterObjectsExistAndBeforeFieldsAreSet) {
  // "notes" stands before "objects" in the text, so the order of keys in the file does not decide
  // the order of loading.
  auto scene = load(R"({"notes": "x",
    "objects": [{"name": "Door", "components": [{"type": "Probe", "distance": 3}]}]})");
  ASSERT_TRUE(scene) << scene.error();
  EXPECT_TRUE(sectionSawDoor);
  EXPECT_EQ(sectionSawDistance, 0.5f);  // the default: fields come after sections
  // Loading alone creates the component; no frame has run.
  EXPECT_EQ(Probe::created, 1);
}

TEST_F(SceneLoaderTest, EscapedLoneSurrogatesSurviveIntoText) {
  // The label holds a lone high surrogate, a lone low one, a proper pair and the noncharacter
  // U+FDEF. Lone surrogates have no valid UTF-8 form, yet they must reach the UTF-16 field without
  // being replaced or refused.
  auto scene = load(R"({"objects": [{"name": "A", "components": [
    {"type": "Probe", "label": "\ud800x\uDC00\ud83d\ude00\ufdef"}]}]})");
  ASSERT_TRUE(scene) << scene.error();
  auto* p = (*scene)->findByPath("/A")->getComponent<Probe>();
  EXPECT_EQ(p->label, (std::u16string{0xD800, u'x', 0xDC00, 0xD83D, 0xDE00, 0xFDEF}));
}

TEST_F(SceneLoaderTest, AFailedSceneNeverRuns) {
  ScopedLogCapture log;
  // A is valid and comes first; the fault is in B, where "count" gets a string. A's components
  // must not be created either, so creation has to wait until the fields of the whole scene are
  // set.
  auto scene = load(R"({"objects": [
    {"name": "A", "components": [{"type": "Probe"}, {"type": "TimedLog", "text": "hi"}]},
    {"name": "B", "components": [{"type": "Probe", "count": "many"}]}]})");
  ASSERT_FALSE(scene);
  EXPECT_EQ(Probe::created, 0);
  EXPECT_EQ(Probe::destroyed, 0);  // never created, so never destroyed either
  EXPECT_TRUE(log->entries.empty());
}

TEST_F(SceneLoaderTest, ReadsFilesAndNamesMissingOnes) {
  auto missing = loadSceneFile("no/such/room.json", types);
  ASSERT_FALSE(missing);
  // rfind with position 0 can match only at the start, so this is a prefix test, and the rest of
  // the message is free to vary.
  EXPECT_EQ(missing.error().rfind("no/such/room.json: cannot open", 0), 0u) << missing.error();
}

struct BadScene {
  const char* what;
  // A std::string because some texts hold NUL bytes. Those cases pass the length as well, since
  // construction from a plain char pointer would stop at the first NUL.
  std::string json;
  std::string message;
};

// Builds a scene whose "steps" value is `depth` arrays, one inside the other. The text before them
// is 69 characters long and opens five levels, so the 196th bracket is level 201, and nested(201)
// is refused at column 69 + 196 = 265.
std::string nested(int depth) {
  return R"({"objects": [{"name": "A", "components": [{"type": "Probe", "steps": )" +
         std::string(static_cast<size_t>(depth), '[') +
         std::string(static_cast<size_t>(depth), ']') + "}]}]}";
}

// Positions are line:column, counted from 1, with columns in UTF-8 bytes: in the case with "é" in
// the name, that letter takes two columns, which puts the type's value at 65. An unknown key of
// the scene, an object or a component is marked at the key itself, a missing key at the object
// that lacks it, and a bad element of a field's array or record at the start of the field's value.
// Duplicate keys are reported without a position.
TEST_F(SceneLoaderTest, MalformedScenesGiveOneClearMessage) {
  // After the position comes the object, as a path once its name is accepted ("/Door") and as an
  // index in its parent before that ("objects[0]"), then the component, counted from 0, with its
  // type once that is known. Lists of allowed keys and fields are spelled out in full, so a new
  // section in the fixture, a new object key or a new Probe field changes the expected text.
  const BadScene cases[] = {
      {"syntax error", "{\n  \"objects\": [\n    {\"name\": \"A\",}\n  ]\n}",
       "room.json:3:18: syntax error while parsing object key - unexpected '}'; expected string "
       "literal"},
      {"not an object", "[]", "room.json:1:1: a scene file holds a JSON object"},
      // A NUL byte does not end the text: outside a string it is a stray byte, inside one a
      // control character that must be escaped; an error before it is still found first.
      {"NUL after the document", std::string("{\"objects\": []}\0{}", 18),
       "room.json:1:16: syntax error: a NUL byte outside a string"},
      {"NUL after a number", std::string("123\0", 4),
       "room.json:1:4: syntax error: a NUL byte outside a string"},
      {"NUL inside an array", std::string("{\"objects\": [\n \0]}", 18),
       "room.json:2:2: syntax error: a NUL byte outside a string"},
      {"NUL inside a literal", std::string("{\"objects\": tr\0ue}", 18),
       "room.json:1:15: syntax error: a NUL byte outside a string"},
      {"NUL after an error", std::string("{\"objects\": x\0}", 15),
       "room.json:1:13: syntax error while parsing value - invalid literal; last read: "
       "'\"objects\": x'"},
      {"NUL inside a string", std::string("{\"objects\": [{\"name\": \"a\0\"}]}", 29),
       "room.json:1:25: syntax error while parsing value - invalid string: control character "
       "U+0000 (NUL) must be escaped to \\u0000; last read: '\"a<U+0000>'"},
      // Quoted content text shows lone surrogates as the author escaped them, and only them.
      {"lone surrogate as a top-level key", R"({"\udc00": 1})",
       R"(room.json:1:2: unknown key "\udc00" (keys: screen, layers, sortingLayers, objects, notes))"},
      {"duplicate key of lone surrogates", R"({"objects": [], "\ud800": 1, "\ud800": 2})",
       R"(room.json: key "\ud800" is given twice in the top-level object)"},
      {"duplicate name of a lone surrogate",
       R"({"objects": [{"name": "\udc00"}, {"name": "\udc00"}]})",
       R"(room.json:1:43: objects[1]: duplicate name: another root object is named "\udc00")"},
      {"lone surrogates in a path and a type",
       R"({"objects": [{"name": "é\udfff\ufdef", "components": [{"type": "X\ud800\udc00\udbff"}]}]})",
       "room.json:1:65: /é\\udfff\uFDEF: component 0: unknown type \"X\U00010000\\udbff\""},
      {"unknown top-level key", R"({"lights": []})",
       R"(room.json:1:2: unknown key "lights" (keys: screen, layers, sortingLayers, objects, notes))"},
      {"duplicate key", R"({"objects": [{"name": "A", "name": "B"}]})",
       R"(room.json: key "name" is given twice in the object at /objects/0)"},
      {"too deep", nested(201), "room.json:1:265: nesting deeper than 200 levels"},
      {"number overflow", R"({"objects": [{"name": "A", "position": [1e400, 0, 0]}]})",
       "room.json:1:41: number overflow parsing '1e400'"},
      {"missing name", R"({"objects": [{"tag": "up"}]})",
       R"(room.json:1:14: objects[0]: "name" is missing)"},
      {"empty name", R"({"objects": [{"name": "Room", "children": [{"name": ""}]}]})",
       R"(room.json:1:53: /Room: children[0]: "name" must be a non-empty string, got "")"},
      {"slash in name", R"({"objects": [{"name": "a/b"}]})",
       R"(room.json:1:23: objects[0]: the name "a/b" holds "/", which paths use between names)"},
      {"duplicate root", R"({"objects": [{"name": "Door"}, {"name": "Door"}]})",
       R"(room.json:1:41: objects[1]: duplicate name: another root object is named "Door")"},
      {"duplicate child",
       R"({"objects": [{"name": "Room", "children": [{"name": "Door"}, {"name": "Door"}]}]})",
       R"(room.json:1:71: /Room: children[1]: duplicate name: /Room already has a child named "Door")"},
      {"unknown object key", R"({"objects": [{"name": "Door", "colour": 1}]})",
       R"(room.json:1:31: /Door: unknown key "colour" (keys: name, tag, layer, active, position, rotation, scale, rect, components, children))"},
      {"layer out of range", R"({"objects": [{"name": "Door", "layer": 40}]})",
       "room.json:1:40: /Door: layer 40 is out of range (0 to 31)"},
      {"layer one past the last", R"({"objects": [{"name": "Door", "layer": 32}]})",
       "room.json:1:40: /Door: layer 32 is out of range (0 to 31)"},
      {"negative layer", R"({"objects": [{"name": "Door", "layer": -1}]})",
       "room.json:1:40: /Door: layer -1 is out of range (0 to 31)"},
      {"undefined layer", R"({"objects": [{"name": "Door", "layer": "Water"}]})",
       R"(room.json:1:40: /Door: layer "Water" is not defined in "layers")"},
      {"layer table out of range", R"({"layers": {"Deep": 32}})",
       R"(room.json:1:21: layers: "Deep": layer 32 is out of range (0 to 31))"},
      {"layer numbered twice", R"({"layers": {"A": 9, "B": 9}})",
       R"(room.json:1:12: layers: layer 9 is named both "A" and "B")"},
      {"sorting layer twice", R"({"sortingLayers": ["g0", "g0"]})",
       R"(room.json:1:19: sortingLayers: sorting layer "g0" is listed twice)"},
      {"bad screen", R"({"screen": {"width": 0}})",
       R"(room.json:1:22: screen: "width": expected an integer from 1 to 65535, got 0)"},
      {"bad position", R"({"objects": [{"name": "Door", "position": [1, 2]}]})",
       R"(room.json:1:43: /Door: "position": expected vector3 [x, y, z], got an array of 2)"},
      {"rect without interface", R"({"objects": [{"name": "Panel", "rect": {}}]})",
       "room.json:1:40: /Panel: rect is only allowed on interface elements"},
      {"missing type", R"({"objects": [{"name": "Door", "components": [{"distance": 1}]}]})",
       R"(room.json:1:46: /Door: component 0: "type" is missing)"},
      {"unknown type", R"({"objects": [{"name": "Door", "components": [{"type": "Nope"}]}]})",
       R"(room.json:1:55: /Door: component 0: unknown type "Nope")"},
      {"action as component",
       R"({"objects": [{"name": "Door", "components": [{"type": "Noop"}]}]})",
       "room.json:1:55: /Door: component 0: Noop is a state-machine action, not a component"},
      {"unknown field",
       R"({"objects": [{"name": "Door", "components": [{"type": "TimedLog"}, {"type": "Probe", "distanse": 1}]}]})",
       R"(room.json:1:86: /Door: component 1 (Probe): unknown field "distanse" (did you mean distance? )"
       R"(fields: enabled, name, distance, count, on, label, point, offset, plane, turn, tint, )"
       R"(area, facing, target, other, steps, hint, watchInput, fragile))"},
      {"wrong kind",
       R"({"objects": [{"name": "Door", "components": [{"type": "TimedLog"}, {"type": "Probe", "distance": "far"}]}]})",
       R"(room.json:1:98: /Door: component 1 (Probe): field "distance": expected float, got string)"},
      {"int overflow",
       R"({"objects": [{"name": "Door", "components": [{"type": "Probe", "count": 3000000000}]}]})",
       R"(room.json:1:73: /Door: component 0 (Probe): field "count": 3000000000 is out of range for int)"},
      {"fraction for int",
       R"({"objects": [{"name": "Door", "components": [{"type": "Probe", "count": 2.5}]}]})",
       R"(room.json:1:73: /Door: component 0 (Probe): field "count": expected int, got float 2.5)"},
      {"float overflow",
       R"({"objects": [{"name": "Door", "components": [{"type": "Probe", "distance": 1e39}]}]})",
       R"(room.json:1:76: /Door: component 0 (Probe): field "distance": 1e+39 is out of range for float)"},
      {"unknown enum member",
       R"({"objects": [{"name": "Door", "components": [{"type": "Probe", "facing": "Sideways"}]}]})",
       R"(room.json:1:74: /Door: component 0 (Probe): field "facing": "Sideways" is not a member of enum Facing (members: Up, Down, Left, Right))"},
      {"bad array element",
       R"({"objects": [{"name": "Door", "components": [{"type": "Probe", "steps": [1, true]}]}]})",
       R"(room.json:1:73: /Door: component 0 (Probe): field "steps": element 1: expected int, got bool)"},
      {"unknown record field",
       R"({"objects": [{"name": "Door", "components": [{"type": "Probe", "hint": {"size": 1}}]}]})",
       R"(room.json:1:72: /Door: component 0 (Probe): field "hint": record Hint: unknown field "size" (fields: label, weight))"},
      {"unresolved object",
       R"({"objects": [{"name": "Door", "components": [{"type": "Probe", "target": "/Nowhere"}]}]})",
       R"(room.json:1:74: /Door: component 0 (Probe): field "target": reference "/Nowhere": no such object)"},
      {"relative reference",
       R"({"objects": [{"name": "Door", "components": [{"type": "Probe", "target": "Door"}]}]})",
       R"(room.json:1:74: /Door: component 0 (Probe): field "target": reference "Door": a reference is a path from the root, like "/Door")"},
      {"missing component",
       R"({"objects": [{"name": "Door", "components": [{"type": "Probe", "other": "/Door#TimedLog"}]}]})",
       R"(room.json:1:73: /Door: component 0 (Probe): field "other": reference "/Door#TimedLog": /Door has no TimedLog)"},
      {"missing named component",
       R"({"objects": [{"name": "Door", "components": [{"type": "Probe", "name": "a", "other": "/Door#Probe:b"}]}]})",
       R"(room.json:1:86: /Door: component 0 (Probe): field "other": reference "/Door#Probe:b": /Door has no Probe named "b")"},
      {"wrong component type",
       R"({"objects": [{"name": "Door", "components": [{"type": "TimedLog"}, {"type": "Probe", "other": "/Door#TimedLog"}]}]})",
       R"(room.json:1:95: /Door: component 1 (Probe): field "other": expected a component of type Probe, got TimedLog)"},
  };
  for (const auto& c : cases) {
    auto scene = load(c.json);
    // Ends the whole test at the first scene that loads, since error() is read next and needs a
    // failed result. A wrong message fails only its own case, and the loop goes on.
    ASSERT_FALSE(scene) << c.what;
    EXPECT_EQ(scene.error(), c.message) << c.what;
  }
}

}  // namespace
}  // namespace adv::testing
