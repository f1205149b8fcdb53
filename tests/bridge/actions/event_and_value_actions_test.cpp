// Event data actions (ClearEventInfo, SetEventArray) and the small value actions.
#include <gtest/gtest.h>

#include <climits>

#include "platform/fsm/fsm_runtime.h"
#include "tests/bridge/actions/bridge_action_kit.h"

namespace adv {
namespace {

using testkit::fsmAt;
using testkit::ints;
using testkit::loadBridgeScene;
using testkit::runFrame;
using testkit::variableOf;

// One state machine on /A: `variables`, and a state "Run" holding `actions`, entered on "run".
// "yes" and "no" lead to the states of those names, "FINISHED" to "Done".
std::unique_ptr<Scene> actionScene(const std::string& variables, const std::string& actions) {
  // Both arguments are pasted into the JSON as they are: `variables` as comma-separated members
  // without outer braces, `actions` as comma-separated objects. Either may hold several entries,
  // and `variables` may be empty. A stray comma or brace makes the load fail.
  auto scene = loadBridgeScene(R"({"objects": [{"name": "Lamp"},
    {"name": "A", "components": [{"type": "Fsm", "start": "Idle", "variables": {)" +
                               variables +
                               R"(},
      "states": {"Idle": {}, "Run": {"actions": [)" +
                               actions + R"(],
                                      "transitions": {"FINISHED": "Done"}},
                 "Done": {}, "yes": {}, "no": {}},
      "globalTransitions": {"run": "Run", "yes": "yes", "no": "no"}}]}]})");
  // Frame 0 starts the state machine, so it is in "Idle" before a test sends its first event.
  // After a failed load the null pointer is passed on for the caller's ASSERT_TRUE.
  if (scene) runFrame(*scene, 0);
  return scene;
}

// Returns the state reached by the time sendEvent returns, with no frame run in between, so an
// action that finishes at once already shows as "Done", "yes" or "no". "run" is a global
// transition, so a scene can be run again from whichever state the last run ended in.
std::string run(Scene& scene) {
  fsmAt(scene, "/A")->sendEvent("run");
  return fsmAt(scene, "/A")->currentStateName();
}

// The entry is set before the scene exists and must be gone after the action, when looking it up
// gives a null pointer.
TEST(ClearEventInfo, ReplacesTheCurrentEventData) {
  fsmRuntime().editEventData().set("door", Value(3));
  auto scene = actionScene("", R"({"type": "ClearEventInfo"})");
  ASSERT_TRUE(scene);
  EXPECT_EQ(run(*scene), "Done");
  EXPECT_EQ(fsmRuntime().eventData()->get("door"), nullptr);
}

// With copyValues true the entry is a snapshot, with false it is the variable's own array. Both
// start as [1, 2]; once the variable is set to [1, 2, 3], the snapshot still reads [1, 2] and the
// shared entry reads [1, 2, 3].
TEST(SetEventArray, CopiesOrSharesTheArray) {
  struct Case {
    const char* copyValues;
    Value seen;  // the entry after the array changed
  };
  const Case cases[] = {{"true", ints({1, 2})}, {"false", ints({1, 2, 3})}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.copyValues);
    fsmRuntime().eventProperties.reset();  // created by the action
    auto scene = actionScene(R"("items": {"array": "int", "values": [1, 2]},
                                "read": {"array": "int", "values": []})",
                             std::string(R"({"type": "SetEventArray", "key": "list",
                                "value": {"var": "items"}, "copyValues": )") +
                                 c.copyValues + "}");
    ASSERT_TRUE(scene);
    run(*scene);
    ASSERT_TRUE(fsmRuntime().eventProperties);
    EXPECT_EQ(fsmRuntime().eventProperties->get(u"list"), ints({1, 2}));
    // The action is not run again after this, so a third item in the entry can only come through
    // sharing.
    fsmAt(*scene, "/A")->variables().find("items")->set(ints({1, 2, 3}));
    EXPECT_EQ(fsmRuntime().eventProperties->get(u"list"), c.seen);
  }
  // The table hangs on fsmRuntime(), not on the scene, so it would outlive this test and be seen
  // by the next one.
  fsmRuntime().eventProperties.reset();
}

// Both actions sit in one state and run in list order: the first puts the array into the table,
// the second reads it back into "copy".
TEST(SetEventArray, TravelsToAnotherStateMachineThroughGetEventPropertiesPlus) {
  auto table = std::make_shared<FsmEventProperties>();
  // An entry from before the action. It survives only if SetEventArray adds to an existing table
  // instead of replacing it.
  table->set(u"kept", Value(u"still here"));
  fsmRuntime().eventProperties = table;
  auto scene = actionScene(R"("items": {"array": "string", "values": ["a", "b", "c"]},
                              "copy": {"array": "string", "values": []},
                              "kept": {"string": ""})",
                           R"({"type": "SetEventArray", "key": "list", "value": {"var": "items"}},
                              {"type": "GetEventPropertiesPlus", "keys": ["list", "kept"],
                               "datas": [{"var": "copy"}, {"var": "kept"}]})");
  ASSERT_TRUE(scene);
  run(*scene);
  EXPECT_EQ(variableOf(*scene, "/A", "copy"), variableOf(*scene, "/A", "items"));
  EXPECT_EQ(variableOf(*scene, "/A", "kept"), Value(u"still here"));  // the table was kept
  fsmRuntime().eventProperties.reset();
}

// Halfway between [0, 0, 1, 0] and [1, 0.5, 0, 1] each channel is the mean, which gives [0.5,
// 0.25, 0.5, 0.5]. An amount of 1.5 counts as 1 and gives toColor exactly; -1 counts as 0 and
// gives fromColor.
TEST(ColorLerp, ClampsTheAmount) {
  struct Case {
    const char* amount;
    Color expected;
  };
  const Case cases[] = {
      {"0.5", {0.5f, 0.25f, 0.5f, 0.5f}}, {"1.5", {1, 0.5f, 0, 1}}, {"-1", {0, 0, 1, 0}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.amount);
    // "out" starts at 9 in each channel, a value no case expects, so an action that wrote nothing
    // would fail.
    auto scene = actionScene(R"("out": {"color": [9, 9, 9, 9]})",
                             std::string(R"({"type": "ColorLerp", "fromColor": [0, 0, 1, 0],
                                "toColor": [1, 0.5, 0, 1], "amount": )") +
                                 c.amount + R"(, "storeResult": {"var": "out"}})");
    ASSERT_TRUE(scene);
    EXPECT_EQ(run(*scene), "Done");
    EXPECT_EQ(variableOf(*scene, "/A", "out"), Value(c.expected));
  }
}

TEST(IntAbs, AbsoluteValueAndTheMostNegativeInt) {
  // INT_MIN has no positive counterpart in int, as negating it would overflow; the action is
  // expected to give INT_MAX, one less than the true magnitude.
  const std::pair<int, int> cases[] = {{-5, 5}, {3, 3}, {0, 0}, {INT_MIN, INT_MAX}};
  for (auto [in, out] : cases) {
    SCOPED_TRACE(in);
    auto scene = actionScene(R"("n": {"int": )" + std::to_string(in) + "}",
                             R"({"type": "IntAbs", "intVariable": {"var": "n"}})");
    ASSERT_TRUE(scene);
    run(*scene);
    EXPECT_EQ(variableOf(*scene, "/A", "n"), Value(out));
  }
}

// Both targets start as [9, 9, 9], so the 0 in "without" shows that z is written even when zValue
// is left out, not kept from before.
TEST(Vector2ToVector3, TakesZFromZValueOrZero) {
  auto scene = actionScene(R"("v2": {"vector2": [1, 2]}, "with": {"vector3": [9, 9, 9]},
                              "without": {"vector3": [9, 9, 9]})",
                           R"({"type": "Vector2toVector3", "vector2": {"var": "v2"},
                               "vector3": {"var": "with"}, "zValue": 3},
                              {"type": "Vector2toVector3", "vector2": {"var": "v2"},
                               "vector3": {"var": "without"}})");
  ASSERT_TRUE(scene);
  run(*scene);
  EXPECT_EQ(variableOf(*scene, "/A", "with"), Value(Vector3{1, 2, 3}));
  EXPECT_EQ(variableOf(*scene, "/A", "without"), Value(Vector3{1, 2, 0}));
}

TEST(ObjectIsNull, MissingAndDestroyedObjects) {
  auto scene = actionScene(R"("lamp": {"object": "/Lamp"}, "none": {"object": null},
                              "null": {"bool": false})",
                           R"({"type": "ObjectIsNull", "Object": {"var": "lamp"},
                               "isNull": "yes", "isNotNull": "no",
                               "storeResult": {"var": "null"}})");
  ASSERT_TRUE(scene);
  EXPECT_EQ(run(*scene), "no");
  EXPECT_EQ(variableOf(*scene, "/A", "null"), Value(false));
  // The destroyed object goes away at the end of a frame, so frame 1 has to run before the
  // variable counts as null.
  scene->destroy(*scene->findByPath("/Lamp"));
  runFrame(*scene, 1);
  EXPECT_EQ(run(*scene), "yes");
  EXPECT_EQ(variableOf(*scene, "/A", "null"), Value(true));

  // A variable that never held an object takes the same "yes" path as one whose object was
  // destroyed. isNotNull and storeResult are left out here.
  scene = actionScene(R"("none": {"object": null})",
                      R"({"type": "ObjectIsNull", "Object": {"var": "none"}, "isNull": "yes"})");
  ASSERT_TRUE(scene);
  EXPECT_EQ(run(*scene), "yes");
}

TEST(SendAchievement, FinishesAtOnce) {
  auto scene = actionScene(R"("id": {"string": "first door"})",
                           R"({"type": "SendAchievement", "ID": {"var": "id"}})");
  ASSERT_TRUE(scene);
  EXPECT_EQ(run(*scene), "Done");
  EXPECT_EQ(variableOf(*scene, "/A", "id"), Value(u"first door"));
}

}  // namespace
}  // namespace adv
