/*
 * Feeds small JSON scenes to the scene checker and compares the findings it returns with the
 * expected ones. Scene text goes through check(), which loads it and runs checkScene, and lines()
 * turns unexpected findings into readable failure text. A table holds scenes that must give
 * exactly one warning, while the other tests cover scenes that must give none, the suggestion for
 * a misspelt event, and the silences a scene can declare for itself. No state is shared between
 * tests, since check() loads its scene afresh.
 */
#include "analysis/scene_check.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/loaded_scene.h"

namespace adv {
namespace {

using testkit::allTypes;
using testkit::LoadedScene;

// The loaded scene is destroyed when this returns, so a Finding has to own what it reports and
// must not point into the scene.
std::vector<Finding> check(std::string_view json) {
  LoadedScene loaded(json);
  // The last argument is only a label here, as no such file is written. It comes back in
  // Finding::file, which the table test compares.
  return checkScene(*loaded.scene, allTypes(), "scene.json");
}

// Gives one line per finding for failure messages, so a wrong count shows which findings came
// back. An empty list gives an empty string.
std::string lines(const std::vector<Finding>& findings) {
  std::string out;
  for (auto& f : findings) out += findingLine(f) + "\n";
  return out;
}

// One row of the table: a scene and the single finding it must give. The expected strings are
// compared exactly, so a row fails if the right kind is reported at the wrong place.
struct Case {
  const char* kind;
  const char* name;  // what the one warning is about
  // Path of the object the finding is on, such as /Panel/Button for a child, or the word globals
  // when it concerns a scene-wide variable.
  const char* at;
  // Only the JSON array of objects. The test adds the enclosing object and its globals, so a row
  // cannot declare sorting layers or silences.
  const char* objects;
};

// Each scene is clean but for one fault.
const Case kCases[] = {
    {"unreachable-state", "B", "/Door",
     R"([{"name": "Door", "components": [
          {"type": "Fsm", "start": "A", "states": {"A": {}, "B": {}}}]}])"},
    {"unraised-event", "knock", "/Door",
     R"([{"name": "Door", "components": [
          {"type": "Fsm", "start": "A", "states": {"A": {"transitions": {"knock": "B"}}, "B": {}}}]}])"},
    {"call-arguments", "typeText", "/Door",
     R"([{"name": "Door", "components": [
          {"type": "Text"}, {"type": "TypeWriter"},
          {"type": "Fsm", "states": {"A": {"actions": [
            {"type": "CallMethod", "component": "TypeWriter", "method": "typeText",
             "args": ["a", 0, 1]}]}}}]}])"},
    {"call-arguments", "typeTxt", "/Door",
     R"([{"name": "Door", "components": [
          {"type": "Text"}, {"type": "TypeWriter"},
          {"type": "Fsm", "states": {"A": {"actions": [
            {"type": "CallMethod", "component": "TypeWriter", "method": "typeTxt",
             "args": ["a", 0]}]}}}]}])"},
    // A literal argument of the wrong kind ("fast" where a float is taken).
    {"call-arguments", "typeText", "/Door",
     R"([{"name": "Door", "components": [
          {"type": "Text"}, {"type": "TypeWriter"},
          {"type": "Fsm", "states": {"A": {"actions": [
            {"type": "CallMethod", "component": "TypeWriter", "method": "typeText",
             "args": ["a", "fast"]}]}}}]}])"},
    {"missing-scene", "nowhere", "/Door",
     R"([{"name": "Door", "components": [
          {"type": "Fsm", "states": {"A": {"actions": [{"type": "LoadScene", "scene": "nowhere"}]}}}]}])"},
    {"call-arguments", "sendEvent", "/Panel/Button",
     R"([{"name": "Door", "components": [{"type": "Fsm", "name": "State"}]},
         {"name": "Panel", "components": [{"type": "Canvas"}], "children": [
          {"name": "Button", "rect": {}, "components": [{"type": "Image"}, {"type": "Button",
           "onClick": [{"target": "/Door#Fsm:State", "method": "sendEvent"}]}]}]}])"},
    {"inactive-target", "/Talk", "/Dialog",
     R"([{"name": "Dialog", "components": [
          {"type": "Text"}, {"type": "TypeWriter", "fsm": "/Talk#Fsm:Talk"}]},
         {"name": "Talk", "active": false, "components": [
          {"type": "Fsm", "name": "Talk", "start": "A",
           "states": {"A": {"transitions": {"type done": "A"}}}}]}])"},
    {"missing-companion", "Text", "/Dialog",
     R"([{"name": "Dialog", "components": [{"type": "TypeWriter"}]}])"},
    {"undeclared-sorting-layer", "g5", "/Pic",
     R"([{"name": "Pic", "components": [{"type": "SpriteRenderer", "sortingLayerName": "g5"}]}])"},
    {"unused-tag", "shaver", "/Tool", R"([{"name": "Tool", "tag": "shaver"}])"},
    {"missing-tag", "layer", "/Lamp",
     R"([{"name": "Lamp", "components": [{"type": "SortLayerMarker"}]}])"},
    {"variable-never-written", "said", "/Door",
     R"([{"name": "Door", "components": [
          {"type": "Fsm", "variables": {"said": {"string": "hi"}},
           "states": {"A": {"actions": [{"type": "Log", "text": {"var": "said"}}]}}}]}])"},
    {"variable-never-read", "count", "globals",
     R"([{"name": "Door", "components": [
          {"type": "Fsm", "states": {"A": {"actions": [
            {"type": "SetInt", "variable": {"global": "count"}, "value": 2}]}}}]}])"},
};

// Takes the rows one by one. The first row has states A and B with no transition between them, so
// starting at A leaves B unreachable, and the finding must be unreachable-state, B, at /Door.
TEST(SceneCheck, EachFixtureGivesItsOneWarning) {
  for (const Case& c : kCases) {
    // All rows share the same assertions, so the trace is what tells which row failed.
    SCOPED_TRACE(c.kind + std::string(" ") + c.name);
    // The global count is declared for the last row, which writes it and never reads it. The other
    // rows get it too, and since they allow one finding only, a global that nothing touches must
    // not be reported.
    auto found =
        check(std::string(R"({"globals": {"count": {"int": 0}}, "objects": )") + c.objects + "}");
    // Has to be an ASSERT, because found[0] is read next and an empty list would make that
    // undefined. It ends the whole test, so rows after a failing one are not tried.
    ASSERT_EQ(found.size(), 1u) << lines(found);
    EXPECT_EQ(found[0].kind, c.kind);
    EXPECT_EQ(found[0].name, c.name);
    EXPECT_EQ(found[0].at, c.at);
    EXPECT_EQ(found[0].file, "scene.json");
  }
}

// What the scene can raise, reach and use in the ways content does leaves nothing to warn of.
TEST(SceneCheck, EventsRaisedEveryWayContentRaisesThemAreClean) {
  // Several kinds of sender meet in one state machine: go comes from a SendEvent action, bound
  // from a button's onClick arguments, and clip from an animation event. The variable n is written
  // by SetString and read by Log, so neither variable warning applies, and g0 is among the
  // declared layers. A new way of raising events can be covered by adding its sender and a
  // transition on its event.
  auto found = check(R"({"sortingLayers": ["Default", "g0"], "objects": [
    {"name": "Door", "tag": "up", "components": [
      {"type": "ClickFsmProxy"},
      {"type": "SpriteRenderer", "sortingLayerName": "g0"},
      {"type": "Fsm", "name": "State", "start": "Idle",
       "variables": {"n": {"string": ""}},
       "globalTransitions": {"Click": "Idle"},
       "states": {
         "Idle": {"actions": [{"type": "SendEvent", "event": "go"}],
                  "transitions": {"go": "Count", "type done": "Idle", "bound": "Idle",
                                  "clip": "Idle"}},
         "Count": {"actions": [{"type": "SetString", "variable": {"var": "n"}, "value": "one"},
                               {"type": "Log", "text": {"var": "n"}}],
                   "transitions": {"FINISHED": "Idle", "quit": "Idle"}}}}]},
    {"name": "Dialog", "components": [{"type": "Text"}, {"type": "TypeWriter", "fsm": "/Door#Fsm:State"}]},
    {"name": "Map", "components": [{"type": "MapClicker"}]},
    {"name": "Panel", "components": [{"type": "Canvas"}], "children": [
      {"name": "Button", "rect": {}, "components": [{"type": "Image"}, {"type": "Button",
        "onClick": [{"target": "/Door#Fsm:State", "method": "sendEvent", "args": ["bound"]}]}]},
      {"name": "Field", "rect": {}, "components": [{"type": "Image"}, {"type": "InputField",
        "onValueChanged": [{"target": "/Panel/Field#InputFieldCharsLimitation", "method": "onChange"}]},
        {"type": "InputFieldCharsLimitation"}]}]},
    {"name": "Walker", "components": [
      {"type": "AnimationFSMEvent", "fsm": "/Door#Fsm:State"},
      {"type": "Animator", "controller": {
        "clips": {"Walk": {"length": 1, "events": [
          {"time": 0.5, "function": "sendEventString", "string": "clip"}]}},
        "states": [{"name": "Walk", "clip": "Walk"}]}}]}]})");
  EXPECT_TRUE(found.empty()) << lines(found);
}

// Both spellings have a transition, but ClickFsmProxy raises only Click. The correct one must pass
// without a finding, and the other must be reported with Click as the suggestion.
TEST(SceneCheck, AMisspeltEventGetsTheRaisedOneNearestToIt) {
  auto found = check(R"({"objects": [{"name": "Door", "components": [{"type": "ClickFsmProxy"},
    {"type": "Fsm", "start": "A", "states": {"A": {"transitions": {"Clik": "A", "Click": "A"}}}}]}]})");
  ASSERT_EQ(found.size(), 1u) << lines(found);
  // The whole message is compared, so a change to its wording or to the form of the suggestion has
  // to be made here as well.
  EXPECT_EQ(found[0].message,
            "no transition on \"Clik\" can be taken: nothing in the scene raises it (did you mean "
            "Click?)");
}

// The scene has three unraised events: knock and bang on /Door, and knock on /Gate. The silence
// matches on kind, place and name together, so it removes the first alone and two remain.
TEST(SceneCheck, ASilenceQuietsItsOnePlaceOnly) {
  const char* scene =
      R"({"checkSilence": [{"warning": "unraised-event", "at": "/Door", "name": "knock"}],
    "objects": [{"name": "Door", "components": [
      {"type": "Fsm", "start": "A", "states": {"A": {"transitions": {"knock": "A", "bang": "A"}}}}]},
                {"name": "Gate", "components": [
      {"type": "Fsm", "start": "A", "states": {"A": {"transitions": {"knock": "A"}}}}]}]})";
  auto found = check(scene);
  // The two checks below read by index, so they also fix the order of the findings: /Door, listed
  // first in the scene, comes before /Gate.
  ASSERT_EQ(found.size(), 2u) << lines(found);
  EXPECT_EQ(found[0].at + " " + found[0].name, "/Door bang");
  EXPECT_EQ(found[1].at + " " + found[1].name, "/Gate knock");
}

// A silence with no name quiets every name of its kind at its place, and nothing elsewhere.
TEST(SceneCheck, ASilenceWithoutANameQuietsEveryNameOfItsKindAtItsPlace) {
  // The same three unraised events as in the test above, but the silence has no name, so both of
  // those on /Door go and only the one on /Gate is left.
  auto found = check(R"({"checkSilence": [{"warning": "unraised-event", "at": "/Door"}],
    "objects": [{"name": "Door", "components": [
      {"type": "Fsm", "start": "A", "states": {"A": {"transitions": {"knock": "A", "bang": "A"}}}}]},
                {"name": "Gate", "components": [
      {"type": "Fsm", "start": "A", "states": {"A": {"transitions": {"knock": "A"}}}}]}]})");
  ASSERT_EQ(found.size(), 1u) << lines(found);
  EXPECT_EQ(found[0].at + " " + found[0].name, "/Gate knock");
}

// Uses that look like faults at the edges of what the checks read, and are not.
TEST(SceneCheck, EdgesOfTheChecksThatAreClean) {
  // A whole scene, unlike Case, since these rows need their own top-level keys such as
  // sortingLayers.
  struct Clean {
    const char* what;
    const char* scene;
  };
  // In the first row g0 heads the list, where another scene may have Default. In the second, no
  // state has a transition to Hurt, but Idle sends hit and the global transition on it leads
  // there, so Hurt counts as reachable and hit as raised.
  const Clean cases[] = {
      {"the first declared sorting layer",
       R"({"sortingLayers": ["g0", "g1"], "objects": [{"name": "Pic", "components": [
           {"type": "SpriteRenderer", "sortingLayerName": "g0"}]}]})"},
      {"a state reached only through a global transition",
       R"({"objects": [{"name": "Door", "components": [
           {"type": "Fsm", "start": "Idle", "globalTransitions": {"hit": "Hurt"},
            "states": {"Idle": {"actions": [{"type": "SendEvent", "event": "hit"}]},
                       "Hurt": {}}}]}]})"},
  };
  // EXPECT rather than ASSERT lets the second row run when the first fails, and the row's
  // description goes into the message.
  for (const Clean& c : cases) {
    auto found = check(c.scene);
    EXPECT_TRUE(found.empty()) << c.what << "\n" << lines(found);
  }
}

}  // namespace
}  // namespace adv
