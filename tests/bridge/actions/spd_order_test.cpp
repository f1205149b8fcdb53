// Ordering of objects by the speed their state machines keep: SpdCompare and ArraySortBySpd.
#include <gtest/gtest.h>

#include "bridge/actions/spd_compare.h"
#include "tests/bridge/actions/bridge_action_kit.h"

namespace adv {
namespace {

using testkit::fsmAt;
using testkit::loadBridgeScene;
using testkit::runFrame;
using testkit::variableOf;

// An object whose "property" state machine points to `holder`, which keeps `spd` in its "data"
// state machine.
std::string withDataHolder(const std::string& name, const std::string& spd) {
  // The result is two objects separated by a comma, ready for the scene's object list: for "A"
  // they are /A and /AData. The holder's first state machine, "other", keeps a decoy speed of
  // -100, so a search that takes the first machine with "spd" instead of the one named "data"
  // gives wrong results.
  return R"({"name": ")" + name + R"(", "components": [{"type": "Fsm", "name": "property",
      "variables": {"property": {"object": "/)" +
         name + R"(Data"}}, "states": {"Idle": {}}}]},
    {"name": ")" +
         name + R"(Data", "components": [
      {"type": "Fsm", "name": "other", "variables": {"spd": {"float": -100}}, "states": {"Idle": {}}},
      {"type": "Fsm", "name": "data", "variables": {"spd": {"float": )" +
         spd + R"(}},
       "states": {"Idle": {}}}]})";
}

// The scene: A 2, B 5, C 3 in data holders; D keeps 4 in its own "property" state machine
// (its holder has no "data" one); E has no "property" state machine at all.
std::unique_ptr<Scene> speeds(const std::string& sorted) {
  // `sorted` is a complete JSON array of object paths and becomes the starting value of "items".
  // Sorting happens only when a frame runs, so tests that call SpdCompare directly pass "[]" and
  // run none.
  return loadBridgeScene(R"({"objects": [)" + withDataHolder("A", "2") + "," +
                         withDataHolder("B", "5") + "," + withDataHolder("C", "3") + R"(,
    {"name": "D", "components": [{"type": "Fsm", "name": "property",
      "variables": {"property": {"object": "/Plain"}, "spd": {"float": 4}}, "states": {"Idle": {}}}]},
    {"name": "Plain", "components": [{"type": "Fsm", "name": "State", "states": {"Idle": {}}}]},
    {"name": "E"},
    {"name": "Sorter", "components": [{"type": "Fsm", "start": "Sort",
      "variables": {"items": {"array": "object", "values": )" +
                         sorted + R"(}},
      "states": {"Sort": {"actions": [{"type": "ArraySortBySpd", "array": {"var": "items"}}]}}}]}]})");
}

// Expects a value that holds an array, since get() is dereferenced unchecked. An item without an
// object is written as "null" so that it still takes its place in the order.
std::vector<std::string> pathsOf(const Value& array) {
  std::vector<std::string> out;
  for (const Value& v : array.get<ValueArray>()->items)
    out.push_back(v.asObject() ? v.asObject()->path() : "null");
  return out;
}

TEST(SpdOrder, FindsTheStateMachineThatKeepsTheSpeed) {
  auto scene = speeds("[]");
  ASSERT_TRUE(scene);
  EXPECT_EQ(SpdCompare::findPropertyFSM(scene->findByPath("/A")), fsmAt(*scene, "/AData", "data"));
  // /Plain has no "data" machine, so the search falls back to the "property" machine of /D itself.
  EXPECT_EQ(SpdCompare::findPropertyFSM(scene->findByPath("/D")), fsmAt(*scene, "/D", "property"));
  EXPECT_EQ(SpdCompare::findPropertyFSM(scene->findByPath("/E")), nullptr);
  EXPECT_EQ(SpdCompare::findPropertyFSM(nullptr), nullptr);
}

TEST(SpdOrder, CompareCases) {
  auto scene = speeds("[]");
  ASSERT_TRUE(scene);
  auto at = [&](const char* path) { return Value(scene->findByPath(path)); };
  struct Case {
    const char *x, *y;
    int expected;
  };
  // The result is negative when x belongs before y, and the higher speed comes first: A with 2
  // against B with 5 gives 1, D with 4 against C with 3 gives -1. An object without a speed goes
  // after one that has it, and two without, /E and /Plain, are equal.
  const Case cases[] = {
      {"/A", "/B", 1}, {"/B", "/A", -1}, {"/A", "/A", 0},     {"/D", "/C", -1},
      {"/E", "/A", 1}, {"/A", "/E", -1}, {"/E", "/Plain", 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(SpdCompare::compare(at(c.x), at(c.y)), c.expected) << c.x << " vs " << c.y;
}

TEST(SpdOrder, SortPutsTheFastestFirst) {
  struct Case {
    const char* items;
    std::vector<std::string> sorted;
  };
  // The second list has the speeds 2, none, 5, 4, 3 and comes out as 5, 4, 3, 2, none.
  const Case cases[] = {
      {R"(["/A", "/B", "/C"])", {"/B", "/C", "/A"}},
      {R"(["/A", "/E", "/B", "/D", "/C"])", {"/B", "/D", "/C", "/A", "/E"}},
      {"[]", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.items);
    auto scene = speeds(c.items);
    ASSERT_TRUE(scene);
    // "Sort" is the start state, so this frame runs the action, which reorders the variable's own
    // array.
    runFrame(*scene, 0);
    EXPECT_EQ(pathsOf(variableOf(*scene, "/Sorter", "items")), c.sorted);
  }
}

}  // namespace
}  // namespace adv
