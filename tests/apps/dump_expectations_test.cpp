// Whole expected dumps against a run's dump: objects by path, components in order, the
// documented ignores, numbers within their tolerance.
#include "apps/dump_expectations.h"

#include <gtest/gtest.h>

namespace adv {
namespace {

using nlohmann::json;

// Serves as the actual dump in every comparison and as the base the expected dumps are patched
// from. The patches address it by index: /objects/0 is Room, /objects/1 is Clock, and component 0
// of Room is the Fsm. Reordering it changes what they hit.
const json kDump = json::parse(R"({
  "frame": 3, "time": 0.05,
  "objects": [
    {"path": "/Room", "active": true, "position": [0, 0, 0],
     "components": [{"type": "Fsm", "name": "Door", "state": "Open"}, {"type": "Text", "text": "hi"}]},
    {"path": "/Room/Clock", "active": true, "position": [1, 2, 3], "components": []}
  ]})");

TEST(DumpExpectations, TheFirstDifferenceOfAWholeDump) {
  struct Row {
    const char* name;
    // A JSON Patch; "[]" leaves the copy unchanged.
    std::string patch;  // applied to a copy of kDump to make the expected dump
    // The first part lists top-level keys, objects or components to leave out; the second maps an
    // object, or "*" for all, to field names.
    DumpIgnores ignores;
    const char* difference;  // "" for none
  };
  // The patch changes the expected side, so removing something there makes the dump's own copy the
  // extra one. The close number is off by 0.0000000001, which the tolerance accepts. Ignoring
  // "/Room#Fsm" covers the component reported as /Room#Fsm:Door, and ignoring "/Room" covers
  // /Room/Clock below it.
  const Row rows[] = {
      {"same", "[]", {}, ""},
      {"close number", R"([{"op": "replace", "path": "/time", "value": 0.0500000001}])", {}, ""},
      {"top-level value",
       R"([{"op": "replace", "path": "/frame", "value": 4}])",
       {},
       "frame: expected 4, got 3"},
      {"ignored key", R"([{"op": "replace", "path": "/frame", "value": 4}])", {{"frame"}, {}}, ""},
      {"field",
       R"([{"op": "replace", "path": "/objects/1/position/1", "value": 5}])",
       {},
       R"(/Room/Clock: "position": expected [1,5,3], got [1,2,3])"},
      {"field ignored everywhere",
       R"([{"op": "replace", "path": "/objects/1/position/1", "value": 5}])",
       {{}, {{"*", {"position"}}}},
       ""},
      {"component field",
       R"([{"op": "replace", "path": "/objects/0/components/0/state", "value": "Shut"}])",
       {},
       R"(/Room#Fsm:Door: "state": expected "Shut", got "Open")"},
      {"component ignored by type",
       R"([{"op": "replace", "path": "/objects/0/components/0/state", "value": "Shut"}])",
       {{"/Room#Fsm"}, {}},
       ""},
      {"descendant of an ignored object",
       R"([{"op": "replace", "path": "/objects/1/active", "value": false}])",
       {{"/Room"}, {}},
       ""},
      {"components",
       R"([{"op": "remove", "path": "/objects/0/components/1"}])",
       {},
       R"(/Room: "components": expected [Fsm], got [Fsm, Text])"},
      {"missing object",
       R"([{"op": "replace", "path": "/objects/1/path", "value": "/Room/Bell"}])",
       {},
       "/Room/Bell: expected the object, got no such object"},
      {"extra object",
       R"([{"op": "remove", "path": "/objects/1"}])",
       {},
       "/Room/Clock: expected no such object, got the object"},
      {"extra key",
       R"([{"op": "remove", "path": "/time"}])",
       {},
       "time: expected nothing, got 0.05"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    json expected = kDump.patch(json::parse(row.patch));
    auto d = firstDumpDifference(expected, kDump, row.ignores);
    // No difference becomes the empty string, so rows with and without one share this comparison.
    EXPECT_EQ(d ? d->text() : "", row.difference);
  }
}

// Every difference is found, in order, up to the limit; the rest are counted.
TEST(DumpExpectations, EveryDifferenceUpToTheLimit) {
  // Four edits that do not overlap, each giving one difference: a top-level value, two component
  // fields and an object left out of the expected dump.
  json expected = kDump.patch(json::parse(R"([
      {"op": "replace", "path": "/frame", "value": 4},
      {"op": "replace", "path": "/objects/0/components/0/state", "value": "Shut"},
      {"op": "replace", "path": "/objects/0/components/1/text", "value": "ho"},
      {"op": "remove", "path": "/objects/1"}])"));
  // A limit above the four differences, so that none is merely counted.
  Differences all(10);
  dumpDifferences(expected, kDump, {}, all);
  std::vector<std::string> texts;
  for (const Difference& d : all.list()) texts.push_back(d.text());
  // Top-level keys come first, then the components of the objects, then the extra object. Text has
  // no name in the dump, so its place is /Room#Text without a colon part.
  EXPECT_EQ(texts,
            (std::vector<std::string>{"frame: expected 4, got 3",
                                      R"(/Room#Fsm:Door: "state": expected "Shut", got "Open")",
                                      R"(/Room#Text: "text": expected "ho", got "hi")",
                                      "/Room/Clock: expected no such object, got the object"}));
  // The limit holds across calls on the same collector. The dumps give four differences, of which
  // two are kept and two counted; the logs, two lines against one, add two more to the count,
  // making 2 kept and 4 more.
  Differences two(2);
  dumpDifferences(expected, kDump, {}, two);
  logDifferences({"a", "b"}, true, {"x"}, two);
  EXPECT_EQ(two.list().size(), 2u);
  EXPECT_EQ(two.more(), 4u);
}

}  // namespace
}  // namespace adv
