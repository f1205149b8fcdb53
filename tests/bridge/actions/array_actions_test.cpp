// The array actions, run by entering their states.
#include <gtest/gtest.h>

#include "bridge/actions/array_get_next_reset.h"
#include "platform/log/log.h"
#include "tests/bridge/actions/bridge_action_kit.h"

namespace adv {
namespace {

using testkit::fsmAt;
using testkit::ints;
using testkit::loadBridgeScene;
using testkit::runFrame;
using testkit::variableOf;

// A state machine on /A whose state "Run" (entered on "run") holds `action`; the action's
// events lead to "Succeeded" or "Failed", and "run" leads back into "Run" from either.
std::unique_ptr<Scene> arrayScene(const std::string& variables, const std::string& action) {
  // The way out of "Run" is a global transition, so an action that sends no event leaves the
  // machine standing in "Run", and "run" can enter that state again from wherever the last entry
  // ended. The names "ok" and "no" only matter when the action's JSON passes them as its events.
  auto scene = loadBridgeScene(R"({"objects": [
    {"name": "Lamp"}, {"name": "Door"},
    {"name": "A", "components": [{"type": "Fsm", "start": "Idle", "variables": {)" +
                               variables +
                               R"(},
      "states": {"Idle": {}, "Run": {"actions": [)" +
                               action + R"(]},
                 "Succeeded": {}, "Failed": {}},
      "globalTransitions": {"run": "Run", "ok": "Succeeded", "no": "Failed"}}]}]})");
  // Frame 0 runs before a test sends its first "run". A scene that failed to load is returned as
  // null, which the tests check before using it.
  if (scene) runFrame(*scene, 0);
  return scene;
}

// Sends "run" and reads the state at once, with no frame in between, so the action has to do its
// work and send its event within sendEvent. The result is "Succeeded", "Failed", or "Run" when no
// event was sent.
std::string runOnce(Scene& scene) {
  Fsm* fsm = fsmAt(scene, "/A");
  fsm->sendEvent("run");
  return fsm->currentStateName();
}

TEST(ArrayAddNoRepeat, AddsOnlyWhatIsNotThere) {
  struct Case {
    const char* items;
    const char* value;
    std::string state;
    Value after;
  };
  // A refused value must leave the array as it was, so each "Failed" row expects the items it
  // started with.
  const Case cases[] = {
      {"[1, 2]", "3", "Succeeded", ints({1, 2, 3})},
      {"[1, 2]", "2", "Failed", ints({1, 2})},
      {"[]", "7", "Succeeded", ints({7})},
      {"[1, 2]", "2.0", "Failed", ints({1, 2})},  // numbers compare by value
      // A value that does not fit the element kind is refused, with a warning.
      {"[1, 2]", R"("two")", "Failed", ints({1, 2})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.items) + " + " + c.value);
    auto scene = arrayScene(
        std::string(R"("items": {"array": "int", "values": )") + c.items + "}",
        std::string(R"({"type": "ArrayAddNoRepeat", "array": {"var": "items"}, "value": )") +
            c.value + R"(, "addSuccessedEvent": "ok", "addFailedEvent": "no"})");
    ASSERT_TRUE(scene);
    EXPECT_EQ(runOnce(*scene), c.state);
    EXPECT_EQ(variableOf(*scene, "/A", "items"), c.after);
  }
}

TEST(ArrayAddNoRepeat, ObjectsCompareByIdentity) {
  ScopedLogCapture log;
  auto scene = arrayScene(R"("items": {"array": "object", "values": ["/Lamp"]},
                             "door": {"object": "/Door"})",
                          R"({"type": "ArrayAddNoRepeat", "array": {"var": "items"},
                              "value": {"var": "door"}, "addSuccessedEvent": "ok",
                              "addFailedEvent": "no"})");
  ASSERT_TRUE(scene);
  EXPECT_EQ(runOnce(*scene), "Succeeded");
  // The first run appended Door beside Lamp, so the second finds the same object and refuses it,
  // leaving two items. The empty log shows that this ordinary refusal gives no warning.
  EXPECT_EQ(runOnce(*scene), "Failed");
  ASSERT_EQ(variableOf(*scene, "/A", "items").get<ValueArray>()->items.size(), 2u);
  EXPECT_TRUE(log->entries.empty());
}

TEST(ArrayArrayMerge, AppendsWithOrWithoutRepeats) {
  struct Case {
    const char* allowRepeat;
    const char* other;
    Value after;
    std::string state;
  };
  // Without repeats, each item is checked against the array as it grows: from [2, 3, 3] the 2 is
  // already there, the first 3 is appended and the second 3 is then a repeat. An array of another
  // element kind changes nothing and sends the failed event. A merge that works has no event here,
  // so the machine stays in "Run".
  const Case cases[] = {
      {"false", R"({"array": "int", "values": [2, 3, 3]})", ints({1, 2, 3}), "Run"},
      {"true", R"({"array": "int", "values": [2, 3, 3]})", ints({1, 2, 2, 3, 3}), "Run"},
      {"false", R"({"array": "string", "values": ["3"]})", ints({1, 2}), "Failed"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.allowRepeat) + " " + c.other);
    auto scene = arrayScene(std::string(R"("items": {"array": "int", "values": [1, 2]},
                                           "repeat": {"bool": )") +
                                c.allowRepeat + R"(}, "other": )" + c.other,
                            R"({"type": "ArrayArrayMerge", "array": {"var": "items"},
                                "otherArray": {"var": "other"}, "allowRepeat": {"var": "repeat"},
                                "failedEvent": "no"})");
    ASSERT_TRUE(scene);
    EXPECT_EQ(runOnce(*scene), c.state);
    EXPECT_EQ(variableOf(*scene, "/A", "items"), c.after);
  }
}

// Both parameters name the same variable, so the array grows while it is being read. The count has
// to be fixed before the first append, or the walk would go on to the items it had just added.
TEST(ArrayArrayMerge, IntoItselfWalksTheItemsItHeldAtTheStart) {
  auto scene = arrayScene(R"("items": {"array": "int", "values": [1, 2]})",
                          R"({"type": "ArrayArrayMerge", "array": {"var": "items"},
                              "otherArray": {"var": "items"}, "allowRepeat": true})");
  ASSERT_TRUE(scene);
  runOnce(*scene);
  EXPECT_EQ(variableOf(*scene, "/A", "items"), ints({1, 2, 1, 2}));
}

TEST(ArrayDeleteItem, RemovesTheFirstEqualItem) {
  struct Case {
    const char* items;
    const char* value;
    Value after;
  };
  // Only the first match goes: taking 1 from [1, 2, 1] leaves [2, 1]. A value that is absent, or
  // an empty array, changes nothing.
  const Case cases[] = {
      {"[1, 2, 1]", "1", ints({2, 1})},
      {"[1, 2, 1]", "5", ints({1, 2, 1})},
      {"[]", "1", ints({})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.items) + " - " + c.value);
    auto scene = arrayScene(
        std::string(R"("items": {"array": "int", "values": )") + c.items + "}",
        std::string(R"({"type": "ArrayDeleteItem", "array": {"var": "items"}, "value": )") +
            c.value + "}");
    ASSERT_TRUE(scene);
    runOnce(*scene);
    EXPECT_EQ(variableOf(*scene, "/A", "items"), c.after);
  }
}

// ArrayGetNextReset over /A's "items": each "run" enters its state once. A step reads
// "result/currentIndex/state" (state "Succeeded" after loopEvent, "Failed" after finishedEvent).
class ArrayGetNextResetSteps : public ::testing::Test {
 protected:
  // Result and index start at -9, a value no item or index in these tests has, so a -9 read later
  // means the action did not write it. Reset is bound to a variable so that a test can raise it
  // between entries.
  std::unique_ptr<Scene> iterate(const std::string& items, int start, int end) {
    return arrayScene(R"("items": {"array": "int", "values": )" + items + R"(},
      "result": {"int": -9}, "index": {"int": -9}, "restart": {"bool": false},
      "start": {"int": )" +
                          std::to_string(start) + R"(}, "end": {"int": )" + std::to_string(end) +
                          "}",
                      R"({"type": "ArrayGetNextReset", "array": {"var": "items"},
        "startIndex": {"var": "start"}, "endIndex": {"var": "end"}, "reset": {"var": "restart"},
        "loopEvent": "ok", "finishedEvent": "no", "result": {"var": "result"},
        "currentIndex": {"var": "index"}})");
  }
  std::string step(Scene& scene) {
    // The state is entered before the variables are read. Keeping it in a local fixes that order,
    // which the operands of one long + expression would not.
    const std::string state = runOnce(scene);
    return std::to_string(*variableOf(scene, "/A", "result").get<int>()) + "/" +
           std::to_string(*variableOf(scene, "/A", "index").get<int>()) + "/" + state;
  }
};

TEST_F(ArrayGetNextResetSteps, IteratesBetweenStartAndEnd) {
  using Steps = std::vector<std::string>;
  struct Case {
    const char* items;
    int start, end;
    Steps steps;
  };
  // A nonzero end is inclusive, and its item arrives together with the finished event: with end 2
  // the third entry gives 30/2/Failed. End 0 means no limit: every item loops, and one more entry
  // finishes with the last result and index unchanged. The entry after a finish begins again at
  // start, not at 0. When there is nothing to give, result keeps its -9 and the index becomes size
  // - 1: 1 for a start of 5 in two items, -1 for an empty array.
  const Case cases[] = {
      {"[10, 20, 30, 40]",
       0,
       2,
       {"10/0/Succeeded", "20/1/Succeeded", "30/2/Failed", "10/0/Succeeded"}},
      {"[10, 20, 30]",
       0,
       0,
       {"10/0/Succeeded", "20/1/Succeeded", "30/2/Succeeded", "30/2/Failed", "10/0/Succeeded"}},
      {"[10, 20, 30, 40]",
       2,
       0,
       {"30/2/Succeeded", "40/3/Succeeded", "40/3/Failed", "30/2/Succeeded"}},
      {"[10, 20, 30, 40]", 1, 2, {"20/1/Succeeded", "30/2/Failed", "20/1/Succeeded"}},
      {"[10, 20]", 5, 0, {"-9/1/Failed", "-9/1/Failed"}},
      {"[]", 0, 0, {"-9/-1/Failed", "-9/-1/Failed"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.items) + " from " + std::to_string(c.start) + " to " +
                 std::to_string(c.end));
    auto scene = iterate(c.items, c.start, c.end);
    ASSERT_TRUE(scene);
    Steps got;
    // All steps share one scene, because the position is carried from one entry to the next.
    for (size_t i = 0; i < c.steps.size(); ++i) got.push_back(step(*scene));
    EXPECT_EQ(got, c.steps);
  }
}

TEST_F(ArrayGetNextResetSteps, ResetStartsOverAndIsCleared) {
  auto scene = iterate("[10, 20, 30]", 0, 0);
  ASSERT_TRUE(scene);
  step(*scene);
  step(*scene);
  // Two steps have reached 20/1, so without the reset the next would be 30/2.
  fsmAt(*scene, "/A")->variables().find("restart")->set(Value(true));
  EXPECT_EQ(step(*scene), "10/0/Succeeded");
  // The action writes false back through the bound variable; left true, it would give 10/0 again
  // instead of moving on to 20/1.
  EXPECT_EQ(variableOf(*scene, "/A", "restart"), Value(false));
  EXPECT_EQ(step(*scene), "20/1/Succeeded");
}

TEST_F(ArrayGetNextResetSteps, PositionSurvivesTheResetHook) {
  auto scene = iterate("[10, 20, 30]", 0, 0);
  ASSERT_TRUE(scene);
  step(*scene);
  // The cast is unchecked and relies on "Run" holding an ArrayGetNextReset as its first action.
  auto& action =
      static_cast<ArrayGetNextReset&>(*fsmAt(*scene, "/A")->findState("Run")->actions().front());
  action.reset();  // defaults for the parameters only
  // One step gave out index 0, so the next is 1; a reset that cleared the position too would lose
  // it.
  EXPECT_EQ(action.nextItemIndex(), 1);
}

}  // namespace
}  // namespace adv
