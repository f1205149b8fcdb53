// The standard action library, driven through scene files.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include "platform/fsm/fsm.h"
#include "platform/fsm/fsm_events.h"
#include "platform/fsm/fsm_runtime.h"
#include "platform/log/log.h"
#include "tests/platform/fsm/fsm_content_kit.h"
#include "tests/platform/fsm/fsm_test_kit.h"

namespace adv {
namespace {

using testkit::loadScene;
using testkit::runFrames;

// Drives the action library through state machines written as JSON. A test loads a scene, runs
// frames or sends events straight to a machine, then reads state names, variables and captured log
// texts. Transitions caused by sendEvent are done when it returns, so several tests run only frame
// 0, which brings the machines into their start states. A failed load is recorded here and gives
// null, which is why callers assert the scene before using it. Event properties live in the shared
// runtime rather than in a scene, so the test that uses them clears them itself.
std::unique_ptr<Scene> load(const std::string& json) {
  auto loaded = loadScene(json);
  EXPECT_TRUE(loaded) << loaded.error();
  return loaded ? std::move(loaded.value()) : nullptr;
}

// Gives null when the path leads to no object. variable() copes with that; tests that call a
// method on the result directly need a path and name that exist in their JSON.
Fsm* fsmAt(Scene& scene, std::string_view path, std::string_view name) {
  SceneObject* o = scene.findByPath(path);
  return o ? findFsm(*o, name) : nullptr;
}

// Looks among the machine's own variables, not the globals that findVariable would also reach. A
// missing machine or variable gives the text <missing>, so a comparison fails with a telling value
// instead of crashing on a null pointer.
Value variable(Scene& scene, std::string_view path, std::string_view fsm, std::string_view var) {
  Fsm* f = fsmAt(scene, path, fsm);
  FsmVariable* v = f ? f->variables().find(var) : nullptr;
  return v ? v->value() : Value(u"<missing>");
}

// A state machine that counts the "ping" events it takes in its variable "count".
std::string counter(const std::string& name) {
  // Got adds 1 and its FINISHED leads straight back to Wait, with no frame in between, so the
  // machine can take the next ping at once. A ping that arrives outside Wait has no transition and
  // is not counted.
  return R"({"type": "Fsm", "name": ")" + name + R"(", "start": "Wait",
    "variables": {"count": {"int": 0}},
    "states": {"Wait": {"transitions": {"ping": "Got"}},
               "Got": {"actions": [{"type": "IntAdd", "variable": {"var": "count"}, "add": 1}],
                       "transitions": {"FINISHED": "Wait"}}}})";
}

// A state that sends "ping" with the given SendEvent parameters, then goes back to "Start".
std::string sendsPing(const std::string& parameters) {
  // The parameters are pasted in after a comma, so they must be at least one JSON member without a
  // leading comma. The state has no transition for "ping": a sender that is itself among the
  // targets does not react to it here.
  return R"({"actions": [{"type": "SendEvent", "event": "ping", )" + parameters +
         R"(}], "transitions": {"FINISHED": "Start"}})";
}

TEST(StandardActions, SendEventReachesEachKindOfTarget) {
  // Each event out of Start picks one way of addressing the ping. "Self" names no target, so the
  // ping goes to the sending machine, and as the only sending state with a "ping" transition it is
  // the only one that can raise the sender's own count.
  const std::string senderJson = R"({"type": "Fsm", "name": "Sender", "start": "Start",
    "variables": {"count": {"int": 0}},
    "states": {
      "Start": {"transitions": {"obj": "Obj", "tree": "Tree", "one": "One", "path": "Path",
                                "all": "All", "self": "Self"}},
      "Obj": )" + sendsPing(R"("to": "Object", "target": "/Room/Door")") +
                                 R"(,
      "Tree": )" + sendsPing(R"("to": "Object", "target": "/Room/Door", "includeChildren": true)") +
                                 R"(,
      "One": )" + sendsPing(R"("to": "StateMachine", "target": "/Other", "fsmName": "Aux")") +
                                 R"(,
      "Path": )" + sendsPing(R"("to": "StateMachine", "target": "/Other#Fsm:Main")") +
                                 R"(,
      "All": )" + sendsPing(R"("to": "All")") +
                                 R"(,
      "Self": {"actions": [{"type": "SendEvent", "event": "ping"}],
               "transitions": {"ping": "SelfGot"}},
      "SelfGot": {"actions": [{"type": "IntAdd", "variable": {"var": "count"}, "add": 1}],
                  "transitions": {"FINISHED": "Start"}}}})";
  // Knob sits below Door to show whether children are reached, and Other carries two machines so
  // that choosing one by name can be told from reaching both.
  auto scene = load(R"({"objects": [
    {"name": "Room", "components": [)" +
                    senderJson + R"(],
     "children": [{"name": "Door", "components": [)" +
                    counter("State") + R"(],
                   "children": [{"name": "Knob", "components": [)" +
                    counter("State") + R"(]}]}]},
    {"name": "Other", "components": [)" +
                    counter("Main") + "," + counter("Aux") + "]}]}");
  ASSERT_TRUE(scene);
  // The only frame this test runs: it brings the machines into their start states. The later
  // changes in the counts happen inside the sendEvent calls.
  runFrames(*scene, 0, 0);
  Fsm* sender = fsmAt(*scene, "/Room", "Sender");
  // The order of this list gives the five numbers below their meaning: Sender, Door, Knob, Main,
  // Aux.
  auto counts = [&] {
    std::vector<int> out;
    for (auto [path, name] :
         std::initializer_list<std::pair<const char*, const char*>>{{"/Room", "Sender"},
                                                                    {"/Room/Door", "State"},
                                                                    {"/Room/Door/Knob", "State"},
                                                                    {"/Other", "Main"},
                                                                    {"/Other", "Aux"}})
      out.push_back(*variable(*scene, path, name, "count").get<int>());
    return out;
  };
  using Counts = std::vector<int>;

  sender->sendEvent("obj");
  EXPECT_EQ(counts(), (Counts{0, 1, 0, 0, 0}));
  // The same target as "obj", now with includeChildren: Door goes from 1 to 2 and Knob gets its
  // first ping.
  sender->sendEvent("tree");
  EXPECT_EQ(counts(), (Counts{0, 2, 1, 0, 0}));
  // fsmName picks Aux on an object with two machines; the next event picks Main through the #Fsm:
  // part of the path instead.
  sender->sendEvent("one");
  EXPECT_EQ(counts(), (Counts{0, 2, 1, 0, 1}));
  sender->sendEvent("path");
  EXPECT_EQ(counts(), (Counts{0, 2, 1, 1, 1}));
  sender->sendEvent("all");  // the sender itself is busy sending: its "All" state ignores it
  EXPECT_EQ(counts(), (Counts{0, 3, 2, 2, 2}));
  // The ping arrives while the Self state is still running its action, and is taken: SelfGot adds
  // 1 and FINISHED leads back to Start.
  sender->sendEvent("self");
  EXPECT_EQ(counts(), (Counts{1, 3, 2, 2, 2}));
  EXPECT_EQ(sender->currentStateName(), "Start");
}

TEST(StandardActions, NextFrameEventAndWait) {
  auto scene = load(R"({"objects": [{"name": "Clock", "components": [
    {"type": "Fsm", "name": "Scaled", "start": "A", "states": {
      "A": {"actions": [{"type": "NextFrameEvent", "event": "next"}], "transitions": {"next": "B"}},
      "B": {"actions": [{"type": "Wait", "time": 0.05, "finishEvent": "done"}],
            "transitions": {"done": "C"}},
      "C": {}}},
    {"type": "Fsm", "name": "Real", "states": {
      "A": {"actions": [{"type": "Wait", "time": 0.05, "realTime": true}],
            "transitions": {"FINISHED": "B"}},
      "B": {}}, "start": "A"}]}]})");
  ASSERT_TRUE(scene);
  Fsm* scaled = fsmAt(*scene, "/Clock", "Scaled");
  Fsm* real = fsmAt(*scene, "/Clock", "Real");
  std::vector<std::string> states;
  for (int f = 0; f <= 5; ++f) {
    // Runs just frame f, so the state can be noted after each single frame. An entry such as "BA"
    // means Scaled is in B and Real in A.
    runFrames(*scene, f, f);
    states.push_back(scaled->currentStateName() + real->currentStateName());
  }
  // Scaled: "next" in frame 1, then three frames of 1/60 s make 0.05 s.
  // Real: entered at real time 0, done once real time reaches 3/60 s.
  EXPECT_EQ(states, (std::vector<std::string>{"AA", "BA", "BA", "BB", "CB", "CB"}));

  // With the game paused, only real time goes on.
  scene = load(R"({"objects": [{"name": "Clock", "components": [
    {"type": "Fsm", "name": "Scaled", "states": {"A": {"actions": [{"type": "Wait", "time": 0.05}],
      "transitions": {"FINISHED": "B"}}, "B": {}}, "start": "A"},
    {"type": "Fsm", "name": "Real", "states": {"A": {"actions": [
      {"type": "Wait", "time": 0.05, "realTime": true}], "transitions": {"FINISHED": "B"}},
      "B": {}}, "start": "A"}]}]})");
  ASSERT_TRUE(scene);
  // Has to come before the first frame, so that no scaled time passes at all. Frame 10 is at 10/60
  // s of real time, well past the 0.05 s that Real waits for.
  scene->time().setTimeScale(0);
  runFrames(*scene, 0, 10);
  EXPECT_EQ(fsmAt(*scene, "/Clock", "Scaled")->currentStateName(), "A");
  EXPECT_EQ(fsmAt(*scene, "/Clock", "Real")->currentStateName(), "B");
}

// A wait finishes in the first frame in which the time since its state was entered is at
// least its time, in scaled and real mode alike: with 0.1 s frames, a 0.5 s wait entered at
// 1.0 s finishes at 1.5 s, and a 0.01 s wait in the frame after the one it began in.
TEST(StandardActions, WaitFinishesInTheFirstFrameItsTimeHasPassed) {
  struct Case {
    float time;
    bool realTime;
    int finishFrame;
  };
  // With 0.1 s frames and entry in frame 10, 0.5 s ends in frame 15 and 0.01 s in frame 11. The
  // 0.1 s cases fall exactly on a frame: as a float, 0.1 is about 0.1000000015, a little more than
  // 1.1 - 1.0 in double, so they also check that rounding does not cost an extra frame.
  for (Case c : {Case{0.5f, false, 15}, Case{0.5f, true, 15}, Case{0.01f, false, 11},
                 Case{0.01f, true, 11}, Case{0.1f, false, 11}, Case{0.1f, true, 11}}) {
    // Doubled braces are fmt's escape for single ones; the two plain {} take the time and the
    // flag, which fmt writes as true or false, as JSON needs.
    auto scene = load(fmt::format(R"({{"objects": [{{"name": "Clock", "components": [
      {{"type": "Fsm", "name": "W", "start": "Idle", "states": {{
        "Idle": {{"transitions": {{"go": "Wait"}}}},
        "Wait": {{"actions": [{{"type": "Wait", "time": {}, "realTime": {}}}],
                 "transitions": {{"FINISHED": "Done"}}}},
        "Done": {{}}}}}}]}}]}})",
                                  c.time, c.realTime));
    ASSERT_TRUE(scene);
    Fsm* fsm = fsmAt(*scene, "/Clock", "W");
    // Stays -1 if the wait does not finish within the 21 frames, which then shows in the failure
    // message.
    int finished = -1;
    for (int f = 0; f <= 20 && finished < 0; ++f) {
      // The clock moves to f * 0.1 before the event is sent, so the wait counts from 1.0 s; sent
      // before this call, the event would enter the state while the clock still showed 0.9 s.
      scene->beginFrame(f, f * 0.1, 0.1);
      if (f == 10) fsm->sendEvent("go");  // entered at 1.0 s, before the frame's updates
      scene->runFrameBody();
      if (fsm->currentStateName() == "Done") finished = f;
    }
    EXPECT_EQ(finished, c.finishFrame) << c.time << (c.realTime ? " real" : " scaled");
  }
}

TEST(StandardActions, TestsRaiseTheirOutcome) {
  // Each state machine tests once on entering and moves to the state named by the outcome.
  auto tester = [](const std::string& name, const std::string& action) {
    return R"({"type": "Fsm", "name": ")" + name + R"(", "start": "Test",
      "variables": {"same": {"bool": true}},
      "states": {"Test": {"actions": [)" +
           action + R"(],
        "transitions": {"eq": "Equal", "lt": "Less", "gt": "Greater", "t": "True", "f": "False",
                        "ne": "NotEqual"}},
        "Equal": {}, "Less": {}, "Greater": {}, "True": {}, "False": {}, "NotEqual": {}}})";
  };
  const std::string events = R"("equal": "eq", "lessThan": "lt", "greaterThan": "gt")";
  // 1 and 1.05 differ by less than the tolerance of 0.1, so FloatCompare raises "equal" and not
  // "lessThan". The two strings are the simplified and traditional forms of one character and must
  // count as different.
  auto scene = load(
      R"({"objects": [{"name": "T", "components": [)" +
      tester("int", R"({"type": "IntCompare", "integer1": 3, "integer2": 5, )" + events + "}") +
      "," +
      tester("float", R"({"type": "FloatCompare", "float1": 1, "float2": 1.05,
                                        "tolerance": 0.1, )" +
                          events + "}") +
      "," +
      tester("floatGreater", R"({"type": "FloatCompare", "float1": 2,
                                               "float2": 1, )" +
                                 events + "}") +
      "," + tester("bool", R"({"type": "BoolTest", "value": true, "isTrue": "t",
                                       "isFalse": "f"})") +
      "," + tester("string", R"({"type": "StringCompare", "value": "门",
                                         "compareTo": "門", "equal": "eq", "notEqual": "ne",
                                         "storeResult": {"var": "same"}})") +
      "]}]}");
  ASSERT_TRUE(scene);
  runFrames(*scene, 0, 0);
  std::vector<std::string> outcomes;
  for (const char* name : {"int", "float", "floatGreater", "bool", "string"})
    outcomes.push_back(fsmAt(*scene, "/T", name)->currentStateName());
  EXPECT_EQ(outcomes, (std::vector<std::string>{"Less", "Equal", "Greater", "True", "NotEqual"}));
  EXPECT_EQ(variable(*scene, "/T", "string", "same"), Value(false));
}

TEST(StandardActions, ComponentFieldsAndObjects) {
  ScopedLogCapture log;
  // The actions of Off run in order, and a failing one does not stop those after it: SetObject
  // still runs after the unknown field "colour". It has to come before ActivateObject, which reads
  // its target from the variable "lamp".
  auto scene = load(R"({"objects": [
    {"name": "Lamp", "components": [{"type": "Recorder", "words": "lit", "level": 4}]},
    {"name": "Switch", "components": [
      {"type": "Fsm", "name": "Main", "start": "Off",
       "variables": {"words": {"string": ""}, "level": {"int": 0}, "flag": {"bool": false},
                     "lamp": {"object": null}},
       "states": {
         "Off": {"actions": [
           {"type": "GetProperty", "target": "/Lamp#Recorder", "property": "words",
            "storeResult": {"var": "words"}},
           {"type": "GetProperty", "target": "/Lamp", "component": "Recorder",
            "property": "level", "storeResult": {"var": "level"}},
           {"type": "GetProperty", "target": "/Lamp#Recorder", "property": "level",
            "storeResult": {"var": "flag"}},
           {"type": "GetProperty", "target": "/Lamp#Recorder", "property": "colour",
            "storeResult": {"var": "words"}},
           {"type": "SetObject", "variable": {"var": "lamp"}, "value": "/Lamp"},
           {"type": "ActivateObject", "target": {"var": "lamp"}, "activate": false,
            "resetOnExit": true}],
          "transitions": {"on": "On"}},
         "On": {}}}]}]})");
  ASSERT_TRUE(scene);
  runFrames(*scene, 0, 0);
  // The failed read of "colour" stores into the same variable, and "lit" is still there: a failed
  // read leaves the variable as it was.
  EXPECT_EQ(variable(*scene, "/Switch", "Main", "words"), Value(u"lit"));
  EXPECT_EQ(variable(*scene, "/Switch", "Main", "level"), Value(4));  // float 4 to int
  EXPECT_EQ(variable(*scene, "/Switch", "Main", "lamp"), Value(scene->findByPath("/Lamp")));
  // findByPath also finds an inactive object; the checks here and after the "on" event depend on
  // that.
  EXPECT_FALSE(scene->findByPath("/Lamp")->activeSelf());
  // A value that does not convert is a warning, an unknown field an error that lists the fields
  // there are. The exact list also shows that the other actions logged nothing.
  EXPECT_EQ(log->texts(),
            (std::vector<std::string>{
                "warning: [/Switch#Fsm:Main] Off / GetProperty: value not stored: cannot convert float "
                "4 to bool",
                "error: [/Switch#Fsm:Main] Off / GetProperty: Recorder has no field colour "
                "(fields: enabled, level, words)"}));
  // The state On has no actions, so only leaving Off can switch the lamp back on.
  fsmAt(*scene, "/Switch", "Main")->sendEvent("on");
  EXPECT_TRUE(scene->findByPath("/Lamp")->activeSelf());  // put back on leaving the state
}

TEST(StandardActions, EventPropertiesTravelBetweenStateMachines) {
  ScopedLogCapture log;
  // An earlier test in the same process may have left properties behind, and the first read below
  // must find none.
  fsmRuntime().eventProperties.reset();
  // Keys and values pair up by position. The reader asks for "a" twice, once into a float and once
  // into a bool, and for a key that is not written, so one read covers a success, a failed
  // conversion and an absent key. Neither machine has a name, and they go by "FSM" in paths and
  // log texts.
  auto scene = load(R"({"objects": [
    {"name": "Writer", "components": [
      {"type": "Fsm", "variables": {"name": {"string": "Wombat"}}, "start": "Idle",
       "states": {"Idle": {"transitions": {"write": "Write"}},
                  "Write": {"actions": [{"type": "SetEventProperties", "keys": ["a", "b"],
                                         "values": [3, {"var": "name"}]}]}}}]},
    {"name": "Reader", "components": [
      {"type": "Fsm", "start": "Idle",
       "variables": {"f": {"float": 0}, "text": {"string": ""}, "flag": {"bool": false}},
       "states": {"Idle": {"transitions": {"read": "Read"}},
                  "Read": {"actions": [
                    {"type": "GetEventProperties", "keys": ["b", "missing", "a", "a"],
                     "values": [{"var": "text"}, {"var": "flag"}, {"var": "f"},
                                {"var": "flag"}]}],
                   "transitions": {"FINISHED": "Idle"}}}}]}]})");
  ASSERT_TRUE(scene);
  runFrames(*scene, 0, 0);
  Fsm* reader = scene->find("Reader")->getComponent<Fsm>();
  // Nothing has been written yet, so this logs a single warning. The action still finishes and the
  // machine returns to Idle; otherwise the second "read" would find no transition.
  reader->sendEvent("read");
  EXPECT_EQ(log->texts(), (std::vector<std::string>{
                              "warning: [/Reader#Fsm:FSM] Read / GetEventProperties: no event properties"}));

  // Write stores the constant 3 under "a" and the current value of the variable "name" under "b".
  scene->find("Writer")->getComponent<Fsm>()->sendEvent("write");
  ASSERT_TRUE(fsmRuntime().eventProperties);
  EXPECT_EQ(fsmRuntime().eventProperties->keys(), (std::vector<std::u16string>{u"a", u"b"}));
  reader->sendEvent("read");
  EXPECT_EQ(variable(*scene, "/Reader", "FSM", "text"), Value(u"Wombat"));
  EXPECT_EQ(variable(*scene, "/Reader", "FSM", "f"), Value(3.0f));
  // Neither source for the flag delivers: "missing" does not exist and the int 3 does not convert
  // to bool, so the initial false remains.
  EXPECT_EQ(variable(*scene, "/Reader", "FSM", "flag"), Value(false));
  // One entry from the first read and one from the second: the absent key is passed over without a
  // warning once there are properties at all.
  ASSERT_EQ(log->entries.size(), 2u);
  EXPECT_EQ(log->entries[1].text,
            "warning: [/Reader#Fsm:FSM] Read / GetEventProperties: event property \"a\": cannot convert "
            "int 3 to bool");
  // Leaves the shared runtime without properties for the tests that follow.
  fsmRuntime().eventProperties.reset();
}

TEST(StandardActions, LogWritesTextAndValue) {
  ScopedLogCapture log;
  // The first action gives neither value nor level, the second both, so the two entries show the
  // text alone and the text with a value.
  auto scene = load(R"({"objects": [{"name": "L", "components": [
    {"type": "Fsm", "variables": {"v": {"vector3": [1, 2, 3]}}, "states": {"A": {"actions": [
      {"type": "Log", "text": "at "},
      {"type": "Log", "text": "at ", "value": {"var": "v"}, "level": "Warning"}]}}}]}]})");
  ASSERT_TRUE(scene);
  runFrames(*scene, 0, 0);
  ASSERT_EQ(log->entries.size(), 2u);
  EXPECT_EQ(log->entries[0].text, "at ");
  // The value follows the text directly: the space between them belongs to "at ". The vector's
  // parts are floats, so the 1 in the JSON is written as 1.0.
  EXPECT_EQ(log->entries[1].text, "at (1.0, 2.0, 3.0)");
  EXPECT_EQ(log->entries[1].level, LogLevel::Warning);
}

}  // namespace
}  // namespace adv
