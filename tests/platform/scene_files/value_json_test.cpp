/*
 * Checks that a value of each kind becomes one exact JSON text and reads back equal, and that the
 * JSON text layer keeps its layout, limits and error positions. The round trip runs from
 * valueToJson through writeJson and parseJson to readValue, which turns reference paths back into
 * objects of the fixture's scene. The JsonText tests need no scene and work on text alone.
 */
#include <gtest/gtest.h>

#include <limits>

#include "platform/scene_files/json_text.h"
#include "platform/scene_files/scene_content_context.h"
#include "platform/scene_files/value_json.h"
#include "tests/platform/scene_files/content_probe.h"

namespace adv::testing {
namespace {

// One scene with an object and two named probes, for references.
class ValueJsonTest : public ::testing::Test {
 protected:
  void SetUp() override {
    registerProbe(types);
    scene.setTypes(&types);
    door = scene.createObject("Door", scene.createObject("Room"));
    first = door->addComponent<Probe>();
    second = door->addComponent<Probe>();
    // Both probes sit on one object and share a type, so a path and type cannot tell them apart.
    // The first is written as "#Probe" even though it has a name; only the second needs its name,
    // as "#Probe:second".
    first->name = u"first";
    second->name = u"second";
  }

  // Takes the type from the registered Probe, so what the field declares, such as the names of an
  // enum, comes with it. The argument must be a field Probe registers.
  FieldType typeOf(std::string_view field) { return types.find("Probe")->field(field)->type; }

  // Declared before the scene, and so destroyed after it, because SetUp gives the scene a pointer
  // to it.
  TypeRegistry types;
  Scene scene;
  SceneObject* door = nullptr;
  Probe* first = nullptr;
  Probe* second = nullptr;
};

TEST_F(ValueJsonTest, EveryKindWritesItsContentFormAndReadsBack) {
  struct Case {
    FieldType type;
    Value value;
    std::string json;  // as writeJson prints it on one line
  };
  const Case cases[] = {
      {{ValueKind::Bool}, Value(true), "true"},
      {{ValueKind::Int}, Value(-42), "-42"},
      {{ValueKind::Float}, Value(0.1f), "0.1"},
      {{ValueKind::Float}, Value(2.0f), "2"},
      {{ValueKind::Float}, Value(1e30f), "1e+30"},
      {{ValueKind::Float}, Value(-0.0f), "-0.0"},
      {{ValueKind::Text}, Value(u"Hé \"q\" 你好"), R"("Hé \"q\" 你好")"},
      {{ValueKind::Text},
       Value(std::u16string{0xD800, u'a', 0xDFFF, 0xFDEF}),
       R"("\ud800a\udfff﷯")"},
      {{ValueKind::Vector2}, Value(Vector2{1.5f, -2}), "[1.5,-2]"},
      {{ValueKind::Vector3}, Value(Vector3{0.1f, 0.2f, 0.3f}), "[0.1,0.2,0.3]"},
      {{ValueKind::Vector4}, Value(Vector4{1, 2, 3, 4}), "[1,2,3,4]"},
      {{ValueKind::Quaternion},
       Value(Quaternion{0, 0.70710677f, 0, 0.70710677f}),
       "[0,0.70710677,0,0.70710677]"},
      {{ValueKind::Color}, Value(Color{1, 0.5f, 0.25f, 0}), "[1,0.5,0.25,0]"},
      {{ValueKind::Rect}, Value(Rect{1, 2, 3.5f, 4}), R"({"height":4,"width":3.5,"x":1,"y":2})"},
      {typeOf("facing"), Value(2), R"("Left")"},
      {{ValueKind::Object}, Value(door), R"("/Room/Door")"},
      {{ValueKind::Object}, Value(Ref<SceneObject>()), "null"},
      {typeOf("other"), Value(static_cast<Component*>(first)), R"("/Room/Door#Probe")"},
      {typeOf("other"), Value(static_cast<Component*>(second)), R"("/Room/Door#Probe:second")"},
      {typeOf("steps"), ValueCodec<std::vector<int>>::to({3, 1}), "[3,1]"},
      {typeOf("hint"), ValueCodec<Hint>::to(Hint{"open", 4}), R"({"label":"open","weight":4})"},
  };
  SceneContentContext ctx(scene, types);
  for (const auto& c : cases) {
    nlohmann::json written = valueToJson(c.value, &c.type);
    EXPECT_EQ(writeJson(written, -1), c.json) << c.type.describe();
    // Parsing the printed text, not reusing the JSON object, puts the writer and the parser inside
    // the round trip too.
    auto reparsed = parseJson(writeJson(written, -1), "value");
    ASSERT_TRUE(reparsed) << reparsed.error();
    auto back = readValue(*reparsed, c.type, ctx);
    ASSERT_TRUE(back) << c.type.describe() << ": " << back.error();
    EXPECT_EQ(*back, c.value) << c.type.describe() << " " << c.json;
  }
}

// JSON has no number literal for these values, so they are written as strings.
TEST_F(ValueJsonTest, NonFiniteFloatsAreWrittenAsNames) {
  EXPECT_EQ(valueToJson(Value(std::numeric_limits<float>::quiet_NaN())), "NaN");
  EXPECT_EQ(valueToJson(Value(-std::numeric_limits<float>::infinity())), "-Infinity");
}

// Declares its fields against alphabetical order, so that sorted output would put alpha first and
// fail the test below.
struct Backwards {
  static constexpr std::string_view kRecordName = "Backwards";
  int zeta = 1;
  int alpha = 2;
  template <class B>
  static void reflect(B& b) {
    b.field("zeta", &Backwards::zeta).field("alpha", &Backwards::alpha);
  }
};

TEST_F(ValueJsonTest, OrderedFormKeepsRecordFieldsInDeclarationOrder) {
  auto type = ValueCodec<Backwards>::type();
  EXPECT_EQ(writeJson(valueToOrderedJson(ValueCodec<Backwards>::to({}), &type), -1),
            R"({"zeta":1,"alpha":2})");
}

TEST(JsonText, PrettyFormKeepsPlainArraysOnOneLine) {
  auto j = parseJson(R"({"p": [1, 2, 3], "list": [{"a": []}], "e": {}})", "x");
  ASSERT_TRUE(j);
  // Keys come out sorted. "p" holds only numbers and stays on one line, while "list" holds an
  // object and is broken up; empty containers stay closed up as {} and [].
  EXPECT_EQ(writeJson(*j),
            "{\n  \"e\": {},\n  \"list\": [\n    {\n      \"a\": []\n    }\n  ],\n"
            "  \"p\": [1, 2, 3]\n}");
}

TEST(JsonText, RefusesTextOverTheSizeLimit) {
  // One byte over the limit. Blank text would not parse either, so only the exact message shows
  // that the size was the cause.
  std::string big(kMaxJsonBytes + 1, ' ');
  auto r = parseJson(big, "big.json");
  ASSERT_FALSE(r);
  EXPECT_EQ(r.error(), "big.json: larger than the limit of 64 MiB");
}

TEST(JsonText, DeepNestingIsRefusedWithoutRecursion) {
  std::string deep(1'000'000, '[');
  auto r = parseJson(deep, "deep.json");
  ASSERT_FALSE(r);
  EXPECT_EQ(r.error(), "deep.json:1:201: nesting deeper than 200 levels");
  // The limit is inclusive: 200 levels parse, and the 201st bracket above is the one reported, at
  // column 201.
  std::string ok = std::string(200, '[') + std::string(200, ']');
  EXPECT_TRUE(parseJson(ok, "ok.json"));
}

TEST(JsonText, ErrorPositionsCountFromTheOriginalText) {
  // The rewritten surrogate escapes before the error must not move the reported column.
  auto r = parseJson("[\"\\ud800\\ud800\", x]", "s.json");
  // Counted in the input, the bracket and quote take columns 1 and 2, the two six-character
  // escapes 3 to 14, and the closing quote, comma and space 15 to 17, which puts x at 18.
  ASSERT_FALSE(r);
  EXPECT_EQ(r.error(),
            "s.json:1:18: syntax error while parsing value - invalid literal; last read: "
            "'\"\\ud800\\ud800\", x'");
}

}  // namespace
}  // namespace adv::testing
