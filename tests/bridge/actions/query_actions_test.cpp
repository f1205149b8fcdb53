// GetEventPropertiesPlus and GetRotationAdvanced, run by entering their states.
#include <gtest/gtest.h>

#include "platform/fsm/fsm_runtime.h"
#include "platform/log/log.h"
#include "tests/bridge/actions/bridge_action_kit.h"

namespace adv {
namespace {

using testkit::fsmAt;
using testkit::ints;
using testkit::loadBridgeScene;
using testkit::runFrame;
using testkit::variableOf;

// A reader whose state "Read" (entered on "read") runs GetEventPropertiesPlus with the given
// keys and datas, then goes back to "Idle".
std::unique_ptr<Scene> reader(const std::string& keysAndDatas) {
  // The starting values -1, "-" and [9] occur in none of the table's entries, so a variable that
  // still holds one was not written. The global "shared" starts empty and is reached through
  // {"global": ...} instead of {"var": ...}.
  auto scene = loadBridgeScene(R"({
    "globals": {"shared": {"array": "int", "values": []}},
    "objects": [{"name": "R", "components": [{"type": "Fsm", "start": "Idle",
      "variables": {"f": {"float": -1}, "text": {"string": "-"}, "skipped": {"string": "-"},
                    "list": {"array": "int", "values": [9]}},
      "states": {"Idle": {"transitions": {"read": "Read"}},
                 "Read": {"actions": [{"type": "GetEventPropertiesPlus", )" +
                               keysAndDatas + R"(}],
                          "transitions": {"FINISHED": "Idle"}}}}]}]})");
  if (scene) runFrame(*scene, 0);
  return scene;
}

// Each test gets a new fixture and so a fresh table with an int, a text and a list, which between
// them cover plain copies, conversion and arrays. The log capture is a member, so it is active
// before SetUp and also records what loading a scene logs.
class EventPropertiesPlus : public ::testing::Test {
 protected:
  void SetUp() override {
    auto table = std::make_shared<FsmEventProperties>();
    table->set(u"a", Value(3));
    table->set(u"b", Value(u"bee"));
    table->set(u"three", ints({4, 5, 6}));
    fsmRuntime().eventProperties = table;
  }
  // The table is shared through fsmRuntime() and would otherwise leak into tests outside this
  // fixture.
  void TearDown() override { fsmRuntime().eventProperties.reset(); }
  // The copy is complete when sendEvent returns, so tests check the variables without running
  // another frame.
  void read(Scene& scene) { fsmAt(scene, "/R")->sendEvent("read"); }
  ScopedLogCapture log;
};

// Keys and datas pair up by index. "c" is not in the table, so "skipped" keeps its "-", while "a"
// and "three" after it are still copied.
TEST_F(EventPropertiesPlus, CopiesPresentKeysAndSkipsMissingOnesQuietly) {
  auto scene = reader(R"("keys": ["b", "c", "a", "three"],
    "datas": [{"var": "text"}, {"var": "skipped"}, {"var": "f"}, {"var": "list"}])");
  ASSERT_TRUE(scene);
  read(*scene);
  EXPECT_EQ(variableOf(*scene, "/R", "text"), Value(u"bee"));
  EXPECT_EQ(variableOf(*scene, "/R", "skipped"), Value(u"-"));
  EXPECT_EQ(variableOf(*scene, "/R", "f"), Value(3.0f));  // converted to the variable's kind
  EXPECT_EQ(variableOf(*scene, "/R", "list"), ints({4, 5, 6}));
  EXPECT_TRUE(log->entries.empty());
  EXPECT_EQ(fsmAt(*scene, "/R")->currentStateName(), "Idle");
}

// An entry that is not a list leaves an array variable with no items; the keys after it are
// still copied.
TEST_F(EventPropertiesPlus, AnEntryThatIsNotAListEmptiesTheArrayAndTheCopyGoesOn) {
  // "b" holds the text "bee", so "list" loses its starting [9] and ends up empty. The later pairs
  // then show that this did not stop the copy: "a" reaches f and "three" reaches the global.
  auto scene = reader(R"("keys": ["b", "a", "three"],
    "datas": [{"var": "list"}, {"var": "f"}, {"global": "shared"}])");
  ASSERT_TRUE(scene);
  read(*scene);
  EXPECT_EQ(variableOf(*scene, "/R", "list"), Value(ValueArray{}));
  EXPECT_EQ(variableOf(*scene, "/R", "f"), Value(3.0f));
  EXPECT_EQ(variableOf(*scene, "", "shared"), ints({4, 5, 6}));
  EXPECT_TRUE(log->entries.empty());
}

TEST_F(EventPropertiesPlus, FillsGlobalArrays) {
  auto scene = reader(R"("keys": ["three"], "datas": [{"global": "shared"}])");
  ASSERT_TRUE(scene);
  read(*scene);
  // An empty path makes variableOf look among the globals instead of on an object.
  EXPECT_EQ(variableOf(*scene, "", "shared"), ints({4, 5, 6}));
}

// Pairs are handled in order and the first failure ends the copy, but what was written before it
// stays. In "short datas" key "a" is copied first, so f is 3; in the other two cases the failure
// is at index 0, so f keeps its -1 although key "a" has a variable.
TEST_F(EventPropertiesPlus, FailuresStopTheCopyWithOneLine) {
  struct Case {
    const char* name;
    const char* keysAndDatas;
    std::string line;
    Value f, list;
  };
  const std::string tag = "warning: [/R#Fsm:FSM] Read / GetEventPropertiesPlus: no properties found ";
  const Case cases[] = {
      {"short datas", R"("keys": ["a", "b"], "datas": [{"var": "f"}])",
       tag + "key \"b\" (index 1) has no variable", Value(3.0f), ints({9})},
      {"empty slot", R"("keys": ["b", "a"], "datas": [null, {"var": "f"}])",
       tag + "key \"b\" (index 0) has no variable", Value(-1.0f), ints({9})},
      {"a list into a text variable",
       R"("keys": ["three", "a"], "datas": [{"var": "text"}, {"var": "f"}])",
       tag + "key \"three\": cannot convert array [4, 5, 6] to string", Value(-1.0f),
       ints({9})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The capture belongs to the fixture and spans all the cases, so lines of the previous case
    // have to go before this one expects exactly one.
    log->entries.clear();
    auto scene = reader(c.keysAndDatas);
    ASSERT_TRUE(scene);
    read(*scene);
    EXPECT_EQ(log->texts(), std::vector<std::string>{c.line});
    EXPECT_EQ(variableOf(*scene, "/R", "f"), c.f);
    EXPECT_EQ(variableOf(*scene, "/R", "list"), c.list);
    EXPECT_EQ(fsmAt(*scene, "/R")->currentStateName(), "Idle");  // finished all the same
  }
}

TEST_F(EventPropertiesPlus, NoTableIsReportedAndTheStateMachineGoesOn) {
  // SetUp has already installed a table; this takes it away again.
  fsmRuntime().eventProperties.reset();
  auto scene = reader(R"("keys": ["a"], "datas": [{"var": "f"}])");
  ASSERT_TRUE(scene);
  read(*scene);
  EXPECT_EQ(log->texts(), (std::vector<std::string>{"warning: [/R#Fsm:FSM] Read / GetEventPropertiesPlus: "
                                                    "no properties found no properties"}));
  EXPECT_EQ(fsmAt(*scene, "/R")->currentStateName(), "Idle");
}

// Reads the rotation of /Parent/Child into the variables of /Reader.
std::unique_ptr<Scene> rotationScene(const std::string& parameters) {
  // The child has no rotation of its own under a parent turned 90 degrees about z, so its world
  // and local angles differ: 90 against 0. "Read" is the start state, so the first frame runs the
  // action without an event. This helper runs no frame itself; the caller does.
  return loadBridgeScene(R"({"objects": [
    {"name": "Parent", "rotation": [0, 0, 90],
     "children": [{"name": "Child", "rotation": [0, 0, 0]}]},
    {"name": "Reader", "components": [{"type": "Fsm", "start": "Read",
      "variables": {"q": {"quaternion": [0, 0, 0, 1]}, "qz": {"float": -1},
                    "e": {"vector3": [0, 0, 0]}, "z": {"float": -1}, "nothing": {"object": null}},
      "states": {"Read": {"actions": [{"type": "GetRotationAdvanced", )" +
                         parameters + R"(, "quaternion": {"var": "q"}, "qZAngle": {"var": "qz"},
                          "vector": {"var": "e"}, "zAngle": {"var": "z"}}],
                         "transitions": {"FINISHED": "Done"}},
                 "Done": {}}}]}]})");
}

// Only for float variables of /Reader that exist, since the result of get is dereferenced without
// a check.
float floatOf(Scene& scene, std::string_view name) {
  return *variableOf(scene, "/Reader", name).get<float>();
}

// A turn of 90 degrees about z has the quaternion z component sin(45°) = 0.7071, which is what
// qZAngle receives, while zAngle receives 90. /Parent is a root object, so its Self rotation
// equals its World rotation.
TEST(GetRotationAdvanced, WorldAndSelfSpace) {
  struct Case {
    const char* parameters;
    float z, qz;
  };
  const Case cases[] = {
      {R"("target": "/Parent/Child", "space": "World")", 90, 0.70710677f},
      {R"("target": "/Parent/Child", "space": "Self")", 0, 0},
      {R"("target": "/Parent", "space": "Self")", 90, 0.70710677f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.parameters);
    auto scene = rotationScene(c.parameters);
    ASSERT_TRUE(scene);
    runFrame(*scene, 0);
    EXPECT_NEAR(floatOf(*scene, "z"), c.z, 1e-3);
    EXPECT_NEAR(floatOf(*scene, "qz"), c.qz, 1e-5);  // the component, not an angle
    EXPECT_NEAR(variableOf(*scene, "/Reader", "e").get<Vector3>()->z, c.z, 1e-3);
    EXPECT_NEAR(variableOf(*scene, "/Reader", "q").get<Quaternion>()->z, c.qz, 1e-5);
    EXPECT_EQ(fsmAt(*scene, "/Reader")->currentStateName(), "Done");
  }
}

// With everyFrame the action does not finish, so the state stays "Read" and the turn from 90 to 30
// degrees made between the frames is picked up in frame 1.
TEST(GetRotationAdvanced, EveryFrameFollowsTheTarget) {
  auto scene = rotationScene(R"("target": "/Parent", "everyFrame": true)");
  ASSERT_TRUE(scene);
  runFrame(*scene, 0);
  scene->findByPath("/Parent")->transform().setEulerAngles({0, 0, 30});
  runFrame(*scene, 1);
  EXPECT_NEAR(floatOf(*scene, "z"), 30, 1e-3);
  EXPECT_EQ(fsmAt(*scene, "/Reader")->currentStateName(), "Read");
}

// "nothing" is a null object. The -1 starting values of z and qz must survive, and FINISHED must
// still fire so the state machine does not hang in "Read".
TEST(GetRotationAdvanced, NoTargetWritesNothingAndFinishes) {
  auto scene = rotationScene(R"("target": {"var": "nothing"})");
  ASSERT_TRUE(scene);
  runFrame(*scene, 0);
  EXPECT_EQ(floatOf(*scene, "z"), -1);
  EXPECT_EQ(floatOf(*scene, "qz"), -1);
  EXPECT_EQ(fsmAt(*scene, "/Reader")->currentStateName(), "Done");
}

}  // namespace
}  // namespace adv
