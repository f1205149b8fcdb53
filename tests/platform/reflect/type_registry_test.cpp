/*
 * Checks that a TypeRegistry reaches fields and operations of components by name, and that it
 * refuses bad access and bad registrations. The first tests share a fixture with one Dial, whose
 * values they read and write through the registry and compare with the members themselves. The
 * Registration tests build registries of their own from small local types, since a refusal comes
 * as an exception from add or addSceneSection. Access errors, by contrast, come back as results,
 * and their wording is mostly compared in full.
 */
#include "platform/reflect/type_registry.h"

#include <gtest/gtest.h>

#include "platform/scene/scene.h"
#include "tests/platform/reflect/dial.h"

namespace adv {
namespace {

using testkit::Dial;
using testkit::Facing;

// Every test gets a new registry, scene and Dial, so changes do not carry over. The scene has to
// outlive the use of `dial`, which is a plain pointer to a component of one of its objects.
class Registry : public ::testing::Test {
 protected:
  Registry() {
    testkit::registerDial(types);
    dial = scene.createObject("D")->addComponent<Dial>();
  }
  Result<Value> call(std::string_view op, std::vector<Value> args = {}) {
    return types.call(*dial, op, args);
  }
  TypeRegistry types;
  Scene scene;
  Dial* dial;
};

TEST_F(Registry, FieldsAndOperationsByName) {
  ASSERT_TRUE(types.setField(*dial, "level", Value(2.5f)));
  ASSERT_TRUE(types.setField(*dial, "clicks", Value(3)));
  EXPECT_EQ(types.getField(*dial, "level").value(), Value(2.5f));
  ASSERT_TRUE(types.setField(*dial, "level", Value(4)));  // an int widens to a float
  EXPECT_EQ(dial->level, 4.0f);
  // An enum field is set by its number: 4 is Left.
  ASSERT_TRUE(types.setField(*dial, "facing", Value(4)));
  EXPECT_EQ(dial->facing, Facing::Left);
  EXPECT_EQ(types.getField(*dial, "count").value(), Value(3));

  // Clicks stand at 3 from above, so two more turns make 5.
  auto r = call("turn", {Value(2), Value(0.5f)});
  ASSERT_TRUE(r) << r.error();
  // An operation that returns void gives a successful result holding no value, which differs from
  // an error.
  EXPECT_TRUE(r->isNone());
  EXPECT_EQ(dial->clicks, 5);
  EXPECT_EQ(call("count").value(), Value(5));

  // Every component type has "enabled".
  ASSERT_TRUE(types.setField(*dial, "enabled", Value(false)));
  EXPECT_FALSE(dial->enabled());
  EXPECT_EQ(types.getField(*dial, "enabled").value(), Value(false));

  const TypeInfo* info = types.find("Dial");
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(info->operation("turn")->params[1].name, "by");
  EXPECT_EQ(info->field("facing")->type.describe(), "enum Facing");
  EXPECT_EQ(info->field("steps")->type.describe(), "array of int");
  auto defaults = types.defaults(*info);
  // "enabled" comes first, before the fields the type declares itself.
  ASSERT_FALSE(defaults.empty());
  EXPECT_EQ(defaults.front(), (std::pair<std::string, Value>{"enabled", Value(true)}));
}

// The cases run in turn on the same Dial, which works only because a refused access leaves it as
// it was; the checks after each case hold it to that.
TEST_F(Registry, BadAccessIsAnErrorAndChangesNothing) {
  struct Case {
    const char* what;
    std::function<std::string()> attempt;  // the error message, or "" when it succeeded
    std::string error;
  };
  // Success gives "", which matches no expected message, so an access accepted by mistake fails
  // its case.
  auto setError = [&](std::string_view field, Value v) {
    auto r = types.setField(*dial, field, v);
    return r ? std::string() : r.error();
  };
  auto getError = [&](std::string_view field) {
    auto r = types.getField(*dial, field);
    return r ? std::string() : r.error();
  };
  auto callError = [&](std::string_view op, std::vector<Value> args) {
    auto r = call(op, std::move(args));
    return r ? std::string() : r.error();
  };
  const Case cases[] = {
      {"unknown field read", [&] { return getError("nope"); },
       "Dial has no field nope (fields: enabled, level, clicks, facing, hint, steps, switches, "
       "partner, count, broken)"},
      {"unknown field write", [&] { return setError("levl", Value(1)); },
       "Dial has no field levl (did you mean level? fields: enabled, level, clicks, facing, hint, "
       "steps, switches, partner, count, broken)"},
      {"wrong kind", [&] { return setError("level", Value::text("high")); },
       "Dial.level: expected float, got string"},
      {"no narrowing", [&] { return setError("clicks", Value(1.5f)); },
       "Dial.clicks: expected int, got float"},
      {"read-only", [&] { return setError("count", Value(1)); }, "Dial.count is read-only"},
      {"enum member", [&] { return setError("facing", Value(2)); },
       "Dial.facing: no member 2 in enum Facing"},
      {"array element",
       [&] {
         // Element 0 is good and element 1 is not: one bad element refuses the whole array, and
         // the message counts from zero.
         return setError("steps", Value(ValueArray{{Value(1), Value(true)}}));
       },
       "Dial.steps: element 1: expected int, got bool"},
      {"record field",
       [&] {
         // The valid "delay" comes before the unknown key, so the later check that hint.delay is
         // still 0.5 shows that a record is not applied in part.
         return setError("hint",
                         Value(ValueRecord{{{"delay", Value(2.0f)}, {"colour", Value(1)}}}));
       },
       "Dial.hint: record Hint: unknown field \"colour\" (fields: text, delay, facing)"},
      {"component type",
       [&] {
         // The Stranger stays on Dial's object after this case, and the end of the test looks it
         // up there.
         auto* s = dial->sceneObject().addComponent<testkit::Stranger>();
         return setError("partner", Value(static_cast<Component*>(s)));
       },
       "Dial.partner: expected a component of type Dial, got Stranger"},
      {"throwing getter", [&] { return getError("broken"); }, "Dial.broken failed: unreadable"},
      {"throwing setter", [&] { return setError("broken", Value(1.0f)); },
       "Dial.broken failed: unwritable"},
      {"unknown operation", [&] { return callError("spin", {}); }, "Dial has no operation spin"},
      {"too few arguments", [&] { return callError("turn", {Value(1)}); },
       "turn takes 2 arguments, got 1"},
      {"too many arguments", [&] { return callError("count", {Value(1)}); },
       "count takes 0 arguments, got 1"},
      {"argument kind",
       [&] {
         // A whole number given as a float is still refused for an int parameter; only the step
         // from int to float is made.
         return callError("turn", {Value(1.0f), Value(1.0f)});
       },
       "argument 0 of turn: expected int, got float"},
      {"throwing operation", [&] { return callError("jam", {}); }, "Dial.jam failed: jammed"},
      {"throwing something odd", [&] { return callError("jamOddly", {}); },
       "Dial.jamOddly failed with an unknown error"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.attempt(), c.error) << c.what;
    EXPECT_EQ(dial->level, 1.0f) << c.what;
    EXPECT_EQ(dial->clicks, 0) << c.what;
    EXPECT_EQ(dial->facing, Facing::Down) << c.what;
    EXPECT_EQ(dial->hint.delay, 0.5f) << c.what;
    EXPECT_EQ(dial->steps, (std::vector<int>{1, 2})) << c.what;
  }

  auto* stranger = dial->sceneObject().getComponent<testkit::Stranger>();
  ASSERT_NE(stranger, nullptr);
  // Even "enabled", which each registered type has, cannot be read while the component's type is
  // unregistered.
  auto r = types.getField(*stranger, "enabled");
  ASSERT_FALSE(r);
  EXPECT_EQ(r.error(), "unregistered component type Stranger");
}

}  // namespace
}  // namespace adv

namespace adv {
namespace {

struct Knob : Component {
  ADV_COMPONENT(Knob, "Knob")
 public:
  float turn = 0;
  bool lit = false;
  // Only `lit` is declared, so `turn` stays unknown to the registry, and derived types inherit
  // just `lit`.
  static void reflect(TypeBuilder<Knob>& type) { type.field("lit", &Knob::lit); }
};
// A derived type takes the fields its base declares.
struct BigKnob : Knob {
  ADV_COMPONENT(BigKnob, "BigKnob")
 public:
  float size = 2;
  static void reflect(TypeBuilder<BigKnob>& type) {
    type.base<Knob>().field("size", &BigKnob::size);
  }
};
// A second class claiming the name "Knob".
struct OtherKnob : Component {
  static constexpr std::string_view kTypeName = "Knob";
  std::string_view typeName() const override { return kTypeName; }
  static void reflect(TypeBuilder<OtherKnob>&) {}
};

// An action claiming the name "Knob".
struct KnobAction : Object {
  static constexpr std::string_view kTypeName = "Knob";
  // This marks the type as an action, so the clash with Knob is one of kind as well as of class.
  static constexpr bool kActionType = true;
  static void reflect(TypeBuilder<KnobAction>&) {}
};

// Each case starts with Knob registered and then tries a second registration. Adding Knob itself
// again is no clash of names; it is refused because its field "lit" turns up twice.
TEST(Registration, ClashesAreRefusedNamingBothClasses) {
  struct Case {
    const char* what;
    std::function<void(TypeRegistry&)> second;
    std::vector<std::string> mentions;
  };
  const Case cases[] = {
      {"another class under the name",
       [](TypeRegistry& r) { r.add<OtherKnob>(); },
       {"\"Knob\"", "component adv::(anonymous namespace)::Knob",
        "component adv::(anonymous namespace)::OtherKnob"}},
      {"an action where a component stands",
       [](TypeRegistry& r) { r.add<KnobAction>(); },
       {"taken by component", "refused for action"}},
      {"the same field twice",
       [](TypeRegistry& r) { r.add<Knob>(); },
       {"Knob.lit is registered twice"}},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.what);
    TypeRegistry types;
    types.add<Knob>();
    // Getting past the second registration is a failure in itself, so a registry that accepts a
    // clash silently does not pass.
    try {
      c.second(types);
      ADD_FAILURE() << "not refused";
    } catch (const TypeRegistrationError& e) {
      for (auto& m : c.mentions)
        EXPECT_NE(std::string(e.what()).find(m), std::string::npos) << e.what();
    }
    // Both claimants share the name, so the C++ type is compared to show that the first one kept
    // its place.
    EXPECT_EQ(types.find("Knob")->cppType, std::type_index(typeid(Knob)));
  }
}

// Messages name a module by the directory of the registering file: platform/audio/ gives audio,
// and analysis/ gives analysis. A key is refused even to the module that holds it, and the keys of
// the scene loader and the state dump are taken from the start.
TEST(Registration, ASceneSectionKeyIsTakenOnce) {
  auto load = [](const nlohmann::json&, ContentContext&) -> Result<void> { return {}; };
  struct Case {
    const char* key;
    const char* file;  // of the second registration
    const char* message;
  };
  const Case cases[] = {
      {"notes", "platform/fsm/register_fsm_types.cpp",
       "scene section \"notes\" is taken by the audio module; refused for the fsm module"},
      {"notes", "platform/audio/register_audio_types.cpp",
       "scene section \"notes\" is taken by the audio module; refused for the audio module"},
      {"objects", "platform/fsm/register_fsm_types.cpp",
       "scene section \"objects\" is taken by the scene loader; refused for the fsm module"},
      {"sortingLayers", "analysis/register_analysis_types.cpp",
       "scene section \"sortingLayers\" is taken by the scene loader; refused for the analysis "
       "module"},
      {"cursor", "platform/fsm/register_fsm_types.cpp",
       "scene section \"cursor\" is taken by the state dump; refused for the fsm module"},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.key + std::string(" from ") + c.file);
    TypeRegistry types;
    // This registration passes no dump function and the second one does, so an empty dump
    // afterwards proves that the refused call replaced nothing.
    types.addSceneSection("notes", load, {}, "platform/audio/register_audio_types.cpp");
    try {
      types.addSceneSection(c.key, load, [](const Scene&, nlohmann::json&) {}, c.file);
      ADD_FAILURE() << "not refused";
    } catch (const TypeRegistrationError& e) {
      EXPECT_EQ(std::string(e.what()), c.message);
    }
    ASSERT_EQ(types.sceneSections().size(), 1u);
    EXPECT_FALSE(types.sceneSections()[0].dump) << "the first registration stays";
  }
}

TEST(Registration, BaseFieldsAreDeclaredOnceAndInherited) {
  TypeRegistry types;
  types.add<Knob>();
  types.add<BigKnob>();
  const TypeInfo* big = types.find("BigKnob");
  ASSERT_NE(big, nullptr);
  std::vector<std::string> names;
  for (auto& f : big->fields) names.push_back(f.name);
  // The inherited "lit" stands before "size" because BigKnob names its base first; "enabled"
  // appears once although both types have it.
  EXPECT_EQ(names, (std::vector<std::string>{"enabled", "lit", "size"}));
  Scene scene;
  auto* knob = scene.createObject("K")->addComponent<BigKnob>();
  // The field was declared on Knob but is set on a BigKnob, so the base's member has to work on a
  // derived object.
  ASSERT_TRUE(types.setField(*knob, "lit", Value(true)));
  EXPECT_TRUE(knob->lit);
}

// Keeps its content order around the base's field: size, lit, tone.
struct TonedKnob : Knob {
  ADV_COMPONENT(TonedKnob, "TonedKnob")
 public:
  float size = 1;
  int tone = 0;
  static void reflect(TypeBuilder<TonedKnob>& type) {
    // placeAfter moves what the call before it added, here the base's "lit", to just behind
    // "size". That puts it ahead of "tone", although "tone" was declared earlier.
    type.field("size", &TonedKnob::size)
        .field("tone", &TonedKnob::tone)
        .base<Knob>()
        .placeAfter("size");
  }
};

// Places a field after one that does not exist.
struct MisplacedKnob : Knob {
  ADV_COMPONENT(MisplacedKnob, "MisplacedKnob")
 public:
  int hue = 0;
  static void reflect(TypeBuilder<MisplacedKnob>& type) {
    type.field("hue", &MisplacedKnob::hue).placeAfter("shade");
  }
};

TEST(Registration, AFieldPlacedAfterAnotherKeepsTheContentOrder) {
  TypeRegistry types;
  types.add<TonedKnob>();
  std::vector<std::string> names;
  for (auto& f : types.find("TonedKnob")->fields) names.push_back(f.name);
  EXPECT_EQ(names, (std::vector<std::string>{"enabled", "size", "lit", "tone"}));
  TypeRegistry other;
  EXPECT_THROW(other.add<MisplacedKnob>(), TypeRegistrationError);
}

}  // namespace
}  // namespace adv

namespace adv {
namespace {

// An operation whose trailing arguments may be left out.
struct Bell : Component {
  ADV_COMPONENT(Bell, "Bell")
 public:
  // Each call leaves a record, so the test can see which arguments arrived and that refused calls
  // never got this far.
  std::vector<std::pair<int, float>> rung;
  void ring(int times, float loudness) { rung.emplace_back(times, loudness); }
  static void reflect(TypeBuilder<Bell>& type) {
    // A bare name is a required argument; a name paired with a value may be left out, and the
    // value then takes its place.
    type.op("ring", &Bell::ring, {"times", {"loudness", 0.5f}});
  }
};

struct BadBell : Component {
  ADV_COMPONENT(BadBell, "BadBell")
 public:
  void ring(int, float) {}
  static void reflect(TypeBuilder<BadBell>& type) {
    // With a default on the first argument only, leaving out one argument would be ambiguous, so
    // the type is refused when it is added, before any call.
    type.op("ring", &BadBell::ring, {{"times", 1}, "loudness"});
  }
};

TEST(Registration, TrailingArgumentsTakeTheirDeclaredDefaults) {
  TypeRegistry types;
  types.add<Bell>();
  Scene scene;
  Bell* bell = scene.createObject("B")->addComponent<Bell>();
  Value one[] = {Value(2)}, two[] = {Value(3), Value(1)}, three[] = {Value(1), Value(1), Value(1)};
  ASSERT_TRUE(types.call(*bell, "ring", one));
  ASSERT_TRUE(types.call(*bell, "ring", two));  // an int widens as a given argument does
  // The first call gave only times = 2 and got loudness 0.5; the second gave both, its int 1
  // arriving as 1.0.
  EXPECT_EQ(bell->rung, (std::vector<std::pair<int, float>>{{2, 0.5f}, {3, 1.0f}}));
  // No arguments and three arguments lie just outside the accepted range of 1 to 2 on either side.
  for (auto args : {std::span<const Value>(), std::span<const Value>(three)}) {
    auto r = types.call(*bell, "ring", args);
    ASSERT_FALSE(r);
    EXPECT_EQ(r.error(), "ring takes 1 to 2 arguments, got " + std::to_string(args.size()));
  }
  EXPECT_EQ(bell->rung.size(), 2u);
  const OperationInfo* op = types.find("Bell")->operation("ring");
  // Only "times" has no default, so one argument is required out of two.
  EXPECT_EQ(op->required(), 1u);
  EXPECT_EQ(op->params[1].defaultValue, Value(0.5f));

  TypeRegistry refusing;
  EXPECT_THROW(refusing.add<BadBell>(), TypeRegistrationError) << "a default before a required one";
}

}  // namespace
}  // namespace adv
