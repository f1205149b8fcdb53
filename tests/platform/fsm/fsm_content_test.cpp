// State machines written in scene files: a scene running end to end through the loader,
// what a dump shows, and the errors bad content gets.
#include <gtest/gtest.h>

#include "platform/scene_files/json_positions.h"
#include "platform/scene_files/scene_dump.h"
#include "platform/fsm/fsm.h"
#include "platform/fsm/fsm_events.h"
#include "platform/log/log.h"
#include "tests/platform/fsm/fsm_content_kit.h"
#include "tests/platform/fsm/fsm_test_kit.h"

namespace adv {
namespace {

using testkit::loadScene;
using testkit::Recorder;
using testkit::runFrames;

// The door goes from Idle to Talk on "quit" and back on "type done". In this raw string the two
// backslashes are a JSON escape for one, so the typed text holds a backslash and an "n", not a
// line break.
constexpr std::string_view kDoorScene = R"({
  "globals": {"海外版": {"bool": false}, "visits": {"int": 0}},
  "objects": [
    {"name": "Dialog", "components": [{"type": "Recorder"}]},
    {"name": "Door",
     "components": [
       {"type": "Fsm", "name": "State", "start": "Idle", "maxTransitionsPerFrame": 50,
        "variables": {"spd": {"float": 2}, "said": {"string": ""}},
        "globalTransitions": {"reset": "Idle"},
        "states": {
          "Idle": {"transitions": {"quit": "Talk"}},
          "Talk": {"actions": [
                     {"type": "CallMethod", "target": "/Dialog#Recorder", "method": "typeText",
                      "args": ["Hello\\nthere", 0]},
                     {"type": "IntAdd", "variable": {"global": "visits"}, "add": 1},
                     {"type": "SetString", "variable": {"var": "said"}, "value": "hello"}],
                   "transitions": {"type done": "Idle"}}}}]}
  ]
})";

TEST(FsmContent, ASceneRunsEndToEnd) {
  auto loaded = loadScene(kDoorScene);
  ASSERT_TRUE(loaded) << loaded.error();
  Scene& scene = **loaded;
  Fsm* fsm = scene.find("Door")->getComponent<Fsm>();
  Recorder* dialog = scene.find("Dialog")->getComponent<Recorder>();
  // The arguments are the first and the last frame, so this runs frame 0 alone, in which the
  // machine enters its start state.
  runFrames(scene, 0, 0);
  EXPECT_EQ(fsm->currentStateName(), "Idle");

  // As the runner's "event" step does it: the operation "sendEvent" by name.
  const TypeRegistry& types = testkit::fsmTypes();
  Value quit[] = {Value(u"quit")};
  // The operation acts at once: the new state and the call made on entering it are checked before
  // another frame runs.
  ASSERT_TRUE(types.call(*fsm, "sendEvent", quit));
  EXPECT_EQ(fsm->currentStateName(), "Talk");
  EXPECT_EQ(dialog->calls, (std::vector<std::string>{"typeText Hello\\nthere 0"}));
  runFrames(scene, 1, 1);
  fsm->sendEvent("type done");
  // The machine is back in Idle after "type done", so this second "quit" enters Talk again. That
  // makes two recorded calls and brings the global "visits" to 2.
  sendEventToObject(*scene.find("Door"), "quit", false);
  EXPECT_EQ(dialog->calls.size(), 2u);

  auto dump = dumpScene(scene, types);
  // Objects are dumped in the order of the scene file, so index 1 is the door, after the dialog.
  const auto& door = dump["objects"][1]["components"][0];
  EXPECT_EQ(fsm->maxTransitionsPerFrame, 50);
  // Compared as text, so the order of keys counts too. Variables come sorted by name, "said"
  // before "spd" though declared the other way round, and the machine's current state stands in
  // place of its table of states.
  EXPECT_EQ(door.dump(), R"({"type":"Fsm","enabled":true,"name":"State",)"
                         R"("maxTransitionsPerFrame":50,"variables":)"
                         R"({"said":"hello","spd":2},"state":"Talk"})");
  EXPECT_EQ(dump["globals"].dump(), R"({"visits":2,"海外版":false})");
}

TEST(FsmContent, ParametersTakeConstantsVariablesGlobalsAndNone) {
  // The target "owner" together with "component" picks the Recorder beside the machine. The last
  // action has null for its variable: that reads as none and loads, whereas a constant in the same
  // place is refused, as the table of errors further down shows.
  auto loaded = loadScene(R"({
    "globals": {"gain": {"float": 0.5}},
    "objects": [{"name": "Meter", "components": [
      {"type": "Recorder"},
      {"type": "Fsm", "variables": {"level": {"float": 1}, "sum": {"int": 0},
                                    "items": {"array": "int", "values": [1, 2]}},
       "states": {"Run": {"actions": [
         {"type": "FloatAdd", "variable": {"var": "level"}, "add": {"global": "gain"},
          "everyFrame": true},
         {"type": "CallMethod", "target": "owner", "component": "Recorder", "method": "add",
          "args": [{"var": "sum"}, 40], "storeResult": {"var": "sum"}},
         {"type": "SetProperty", "component": "Recorder", "property": "level",
          "value": {"var": "level"}, "everyFrame": true},
         {"type": "SetBool", "variable": null, "value": true}]}}}]}]
  })");
  ASSERT_TRUE(loaded) << loaded.error();
  Scene& scene = **loaded;
  Fsm* fsm = scene.find("Meter")->getComponent<Fsm>();
  Recorder* meter = scene.find("Meter")->getComponent<Recorder>();
  runFrames(scene, 0, 1);  // enter + update, then one more update
  // The action adds on entering, in the update of frame 0 and in the update of frame 1: 1 + 3 *
  // 0.5 = 2.5.
  EXPECT_EQ(fsm->variables().find("level")->value(), Value(2.5f));
  // The call reads "sum" as its first argument and stores the result in it again, 0 + 40. It ran
  // once; a second run would have made 80.
  EXPECT_EQ(fsm->variables().find("sum")->value(), Value(40));
  EXPECT_EQ(meter->level, 2.5f);  // SetProperty reads the variable afresh every frame
}

// CallMethod takes an argument in the typed form or as a plain list of numbers, which a
// vector parameter takes by its count; a list of another count is refused when called.
TEST(FsmContent, CallMethodTakesTypedAndPlainVectors) {
  // The refusal is logged while the frame runs, not returned by the load, so the log has to be
  // captured to see it.
  ScopedLogCapture log;
  auto loaded = loadScene(R"({"objects": [{"name": "Walker", "components": [
      {"type": "Recorder"},
      {"type": "Fsm", "states": {"Run": {"actions": [
        {"type": "CallMethod", "component": "Recorder", "method": "moveTo",
         "args": [{"vector3": [1, 2, 3]}]},
        {"type": "CallMethod", "component": "Recorder", "method": "moveTo", "args": [[4, 5.5, 6]]},
        {"type": "CallMethod", "component": "Recorder", "method": "moveTo", "args": [[7, 8]]}]}}}]}]})");
  ASSERT_TRUE(loaded) << loaded.error();
  runFrames(**loaded, 0, 0);
  Recorder* walker = (*loaded)->find("Walker")->getComponent<Recorder>();
  // The list of two numbers never reached moveTo, so two spots are kept, one from the typed form
  // and one from the plain list of three.
  EXPECT_EQ(walker->spots, (std::vector<Vector3>{{1, 2, 3}, {4, 5.5f, 6}}));
  // A single entry shows that the two accepted calls logged nothing and that the refused one was
  // reported once.
  ASSERT_EQ(log->entries.size(), 1u);
  EXPECT_NE(log->entries[0].text.find("expected vector3"), std::string::npos)
      << log->entries[0].text;
}

TEST(FsmContent, EveryParameterKindLoadsAndOmittedOnesKeepTheirDefaults) {
  // The first Holder gives nearly everything as constants, the second binds its list and its enum
  // to variables, and the third gives nothing, which leaves the defaults to be seen.
  auto loaded = loadScene(R"({"objects": [
    {"name": "Lamp"},
    {"name": "Rig", "components": [{"type": "Fsm",
      "variables": {"list": {"array": "int", "values": [4, 5]}, "mode": {"int": 1},
                    "x": {"object": "/Lamp"}, "s": {"string": "m"}},
      "states": {"A": {"actions": [
        {"type": "Holder", "color": [1, 0, 0, 0.5], "v2": [1, 2], "v3": [1, 2, 3],
         "rotation": [0, 0, 0, 1], "ints": [1, 2], "anyList": {"array": "string",
         "values": ["a"]}, "when": "AfterUpdate", "thing": "/Lamp", "target": {"var": "x"},
         "names": ["n", {"var": "s"}]},
        {"type": "Holder", "ints": {"var": "list"}, "when": {"var": "mode"},
         "target": "/Lamp", "updateType": "PhysicsStep"},
        {"type": "Holder"}]}}}]}]})");
  ASSERT_TRUE(loaded) << loaded.error();
  Scene& scene = **loaded;
  Fsm* fsm = scene.find("Rig")->getComponent<Fsm>();
  SceneObject* lamp = scene.find("Lamp");
  // The index is the action's place in the state's list. The cast gives null for an action of
  // another type, so the index must be that of a Holder.
  auto holder = [&](int i) {
    return dynamic_cast<testkit::Holder*>(fsm->states()[0]->actions()[i].get());
  };
  testkit::Holder& full = *holder(0);
  EXPECT_EQ(full.color.value(), (Color{1, 0, 0, 0.5f}));
  EXPECT_EQ(full.v2.value(), (Vector2{1, 2}));
  EXPECT_EQ(full.v3.value(), (Vector3{1, 2, 3}));
  // The four numbers are x, y, z and w in that order, so [0, 0, 0, 1] is no rotation.
  EXPECT_EQ(full.rotation.value(), Quaternion::identity());
  EXPECT_EQ(full.ints.items()->items, (std::vector<Value>{Value(1), Value(2)}));
  // The parameter declares no element kind of its own; "string" in the content became the kind
  // Text.
  EXPECT_EQ(full.anyList.elementType()->kind, ValueKind::Text);
  EXPECT_EQ(full.when.value(), FsmUpdateType::AfterUpdate);
  EXPECT_EQ(full.thing.value(), lamp);
  // The target is a variable here, so resolve() goes through "x" to the object that the variable
  // holds.
  EXPECT_EQ(full.resolve(full.target), lamp);
  ASSERT_EQ(full.names.size(), 2u);
  // One list can mix constants and variables: the second element reads "s", which holds "m".
  EXPECT_EQ(full.names[1].value(), u"m");

  testkit::Holder& bound = *holder(1);
  // Pointers are compared, not contents: a bound array parameter works on the variable's own
  // storage, so a change made through one is seen through the other.
  EXPECT_EQ(bound.ints.items(), fsm->variables().find("list")->storage().get<ValueArray>());
  EXPECT_EQ(bound.when.value(), FsmUpdateType::AfterUpdate);  // the int variable holds 1
  EXPECT_EQ(bound.updateType, FsmUpdateType::PhysicsStep);
  // Loading sets updateType but asks for nothing yet; the request comes with the first frame
  // below.
  EXPECT_FALSE(fsm->wantsPhysicsStep());
  runFrames(scene, 0, 0);
  EXPECT_TRUE(fsm->wantsPhysicsStep());  // asked for in the action's preparation
  // Two of the actions have "when" set to AfterUpdate, but to the machine that is a parameter like
  // the others. The request above comes from updateType.
  EXPECT_FALSE(fsm->wantsAfterUpdate());

  // Parameters left out keep what reset() gave them; they read by name like fields.
  testkit::Holder& plain = *holder(2);
  // The colour was registered without a default and so is none, while "when" was registered with
  // PhysicsStep and keeps it.
  EXPECT_TRUE(plain.color.isNone());
  EXPECT_EQ(plain.when.value(), FsmUpdateType::PhysicsStep);
  EXPECT_TRUE(plain.target.isOwner());
  const TypeInfo& type = *testkit::fsmTypes().find("Holder");
  EXPECT_EQ(testkit::fsmTypes().getField(plain, type, "delay").value(), Value(0.25f));
  // A target that means the owner reads back as the word content would write for it, not as an
  // object.
  EXPECT_EQ(testkit::fsmTypes().getField(plain, type, "target").value(), Value(u"owner"));
}

// One scene that must not load. The two middle texts are pasted into a scene as they are, so they
// must be valid JSON pieces for their places.
struct BadCase {
  const char* what;
  const char* fsm;      // the Fsm component's fields
  const char* globals;  // the "globals" section
  const char* message;  // part of the error
};

// Adds nothing of its own; it lets one test body run once for each row of the table, with a
// separate result for each.
class FsmContentErrors : public ::testing::TestWithParam<BadCase> {};

TEST_P(FsmContentErrors, GiveAClearMessage) {
  const BadCase& c = GetParam();
  // The machine's fields follow the comma after its type, so a row's text starts with a key. The
  // object is called Door, which the row with the misspelt path "/Dor" relies on for its
  // suggestion.
  std::string scene = std::string(R"({"globals": )") + c.globals +
                      R"(, "objects": [{"name": "Door", "components": [{"type": "Fsm", )" + c.fsm +
                      "}]}]}";
  auto loaded = loadScene(scene);
  // Has to stop here if the scene did load, because there is no error to read in that case.
  ASSERT_FALSE(loaded) << c.what;
  // Looks for a part of the message, so a row may quote just the piece it is about and leave out
  // the position and the path before it.
  EXPECT_NE(loaded.error().find(c.message), std::string::npos)
      << c.what << "\n  got: " << loaded.error();
  // It starts with the file and the line and column of the node it is about.
  EXPECT_TRUE(messagePosition(loaded.error(), "test.json")) << loaded.error();
}

// The section is written in every scene, so rows without globals give an empty object rather than
// an empty text.
constexpr const char* kNoGlobals = "{}";
// A row's message is matched word for word, so changing the wording, the list of known names or
// the suggestions in a load error means changing the row. Rows about variables may leave out the
// states, since the variable's error is the one reported. Where a name exists in the other scope,
// own or global, the message must also give the form to write instead.
INSTANTIATE_TEST_SUITE_P(
    Table, FsmContentErrors,
    ::testing::Values(
        BadCase{"unknown action type", R"("states": {"A": {"actions": [{"type": "Jump"}]}})",
                kNoGlobals, R"(field "states": state "A": action 0: unknown action type "Jump")"},
        BadCase{"a component named as an action",
                R"("states": {"A": {"actions": [{"type": "Recorder"}]}})", kNoGlobals,
                "action 0: Recorder is a component, not an action"},
        BadCase{
            "unknown parameter",
            R"("states": {"A": {"actions": [{"type": "Wait", "time": 1, "tiem": 2}]}})", kNoGlobals,
            R"(state "A": action 0 (Wait): unknown parameter "tiem" (did you mean time? parameters: time, )"
            R"(finishEvent, realTime))"},
        BadCase{"parameter of the wrong kind",
                R"("states": {"A": {"actions": [{"type": "Wait", "time": "long"}]}})", kNoGlobals,
                R"(action 0 (Wait), parameter "time": expected float, got string)"},
        BadCase{"transition to a state that does not exist",
                R"("states": {"A": {"transitions": {"go": "Nowhere"}}})", kNoGlobals,
                R"(state "A": transition "go": "Nowhere" is not a state (states: A))"},
        BadCase{"global transition to a state that does not exist",
                R"("states": {"A": {}}, "globalTransitions": {"go": "B"})", kNoGlobals,
                R"(field "globalTransitions": transition "go": "B" is not a state)"},
        BadCase{"start state that does not exist", R"("states": {"A": {}}, "start": "B")",
                kNoGlobals, R"(field "start": "B" is not a state)"},
        BadCase{"transition limit below 1", R"("states": {"A": {}}, "maxTransitionsPerFrame": 0)",
                kNoGlobals, R"(field "maxTransitionsPerFrame": must be a number above 0)"},
        BadCase{"two states and no start", R"("states": {"A": {}, "B": {}})", kNoGlobals,
                R"("start" must name the start state (states: A, B))"},
        BadCase{
            "unknown key in a state", R"("states": {"A": {"transition": {}}})", kNoGlobals,
            R"(state "A": unknown key "transition" (did you mean transitions? keys: actions, transitions, ending))"},
        BadCase{"variable of the wrong kind", R"("variables": {"spd": {"float": "fast"}})",
                kNoGlobals, R"(variable "spd": float: expected float, got string)"},
        BadCase{
            "variable of an unknown kind", R"("variables": {"spd": {"double": 1}})", kNoGlobals,
            R"(variable "spd": unknown kind "double" (kinds: bool, int, float, string, color, vector2, vector3, quaternion, object, array))"},
        BadCase{
            "variable of a misspelt kind", R"("variables": {"spd": {"flaot": 1}})", kNoGlobals,
            R"(variable "spd": unknown kind "flaot" (did you mean float? kinds: bool, int, float,)"},
        BadCase{"array of an unknown key",
                R"("variables": {"all": {"array": "int", "values": [], "size": 2}})", kNoGlobals,
                R"(variable "all": an array: unknown key "size" (keys: array, values))"},
        BadCase{"array without an element kind", R"("variables": {"l": {"array": "list"}})",
                kNoGlobals, R"(variable "l": "array" names the element kind)"},
        BadCase{"global that is not declared",
                R"("states": {"A": {"actions": [{"type": "SetBool",
                   "variable": {"global": "open"}, "value": true}]}})",
                kNoGlobals, R"(parameter "variable": global variable "open" is not declared)"},
        BadCase{"own variable that is not declared",
                R"("states": {"A": {"actions": [{"type": "SetBool",
                   "variable": {"var": "open"}, "value": true}]}})",
                kNoGlobals, R"(parameter "variable": no variable "open" in this state machine)"},
        BadCase{"variable bound to a parameter of another kind",
                R"("variables": {"spd": {"float": 1}}, "states": {"A": {"actions": [
                   {"type": "SetBool", "variable": {"var": "spd"}, "value": true}]}})",
                kNoGlobals, R"(variable "spd" is float, expected bool)"},
        BadCase{"constant where the action writes a variable",
                R"("states": {"A": {"actions": [{"type": "SetBool", "variable": true}]}})",
                kNoGlobals, R"(parameter "variable": takes a variable)"},
        BadCase{"global of the wrong kind", R"("states": {})", R"({"open": {"bool": 3}})",
                R"(globals: global "open": bool: expected bool, got int)"},
        BadCase{"unknown object as a target",
                R"("states": {"A": {"actions": [{"type": "ActivateObject",
                   "target": "/Window"}]}})",
                kNoGlobals, R"(parameter "target": reference "/Window": no such object)"},
        BadCase{"object path one slip from an object's",
                R"("states": {"A": {"actions": [{"type": "ActivateObject", "target": "/Dor"}]}})",
                kNoGlobals, R"(reference "/Dor": no such object (did you mean /Door?))"},
        BadCase{"own variable that is a global",
                R"("states": {"A": {"actions": [{"type": "SetBool",
                   "variable": {"var": "open"}, "value": true}]}})",
                R"({"open": {"bool": false}})",
                R"(no variable "open" in this state machine; the scene has a global "open": )"
                R"(write {"global": "open"})"},
        BadCase{"global that is an own variable",
                R"("variables": {"open": {"bool": false}}, "states": {"A": {"actions": [
                   {"type": "SetBool", "variable": {"global": "open"}, "value": true}]}})",
                kNoGlobals,
                R"(global variable "open" is not declared; this state machine has its own )"
                R"("open": write {"var": "open"})"},
        BadCase{"own variable one slip from one declared",
                R"("variables": {"open": {"bool": false}}, "states": {"A": {"actions": [
                   {"type": "SetBool", "variable": {"var": "opne"}, "value": true}]}})",
                kNoGlobals, R"(no variable "opne" in this state machine (did you mean open?)"}));

TEST(FsmContent, ActionErrorsAtRunTimeGoToTheLogTagged) {
  ScopedLogCapture log;
  // Both mistakes pass the load: the first call misspells the method, and the second names the
  // object but not which of its components is meant. They come to light when the actions run. Talk
  // is the only state, so no start has to be named.
  auto loaded = loadScene(R"({"objects": [
    {"name": "Dialog", "components": [{"type": "Recorder"}]},
    {"name": "Door", "components": [{"type": "Fsm", "name": "State", "states": {"Talk": {
      "actions": [{"type": "CallMethod", "target": "/Dialog#Recorder", "method": "typeTxt"},
                  {"type": "CallMethod", "target": "/Dialog", "method": "typeText"}]}}}]}]})");
  ASSERT_TRUE(loaded) << loaded.error();
  // One frame is enough, since both actions run as Talk is entered. The failure of the first does
  // not keep the second from running, hence two entries.
  runFrames(**loaded, 0, 0);
  // The tag in brackets is the object's path and the machine's name, followed by the state and the
  // action's type, so a message leads back to its place in the scene file.
  EXPECT_EQ(log->texts(),
            (std::vector<std::string>{
                "error: [/Door#Fsm:State] Talk / CallMethod: Recorder has no operation typeTxt (did you "
                "mean typeText?)",
                "error: [/Door#Fsm:State] Talk / CallMethod: name the component of /Dialog in "
                "\"component\""}));
  EXPECT_EQ(log->entries[0].level, LogLevel::Error);
}

}  // namespace
}  // namespace adv
