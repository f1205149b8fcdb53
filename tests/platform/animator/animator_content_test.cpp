// The animator's graph as content writes it: what a dump shows, and graphs that are
// refused with the place of the fault.
#include <gtest/gtest.h>

#include "animator_test_kit.h"
#include "platform/scene_files/scene_dump.h"

namespace adv::testing {
namespace {

// Loads a scene whose animator graph is written as JSON and checks what comes of it: a live
// animator whose dump, defaults and behaviour can be read, or a load error that says where the
// graph is wrong. A load yields either a scene or an error text, so each test asserts which of the
// two it got before it goes on. Where time matters, frames are stepped by hand after the load. The
// refused graphs form a table, and every row goes through the same two checks on its message.
TEST(AnimatorContent, DumpShowsStateAndParameters) {
  auto scene = loadHero(R"({
    "parameters": {"speed": {"float": 0.25}, "direction": {"int": 2}, "open": {"trigger": false}},
    "states": [{"name": "Closed"}, {"name": "Open"}],
    "defaultState": "Open"})");
  ASSERT_TRUE(scene) << scene.error();
  // The graph has no transition that could use the trigger up, so it still reads true in the dump
  // after the frames have run.
  animatorOf(**scene).setTrigger("open");
  runFrames(**scene, 0, 3);
  auto dump = dumpScene(**scene, animatorTypes());
  auto& animator = dump["objects"][0]["components"][0];
  EXPECT_EQ(animator["type"], "Animator");
  EXPECT_EQ(animator["state"], "Open");
  // Parameters appear as bare current values, without the kind wrapper that content uses, and in
  // sorted key order, although speed was declared first. The comparison is on exact text, so a
  // change in order or number format fails it.
  EXPECT_EQ(animator["parameters"].dump(), R"({"direction":2,"open":true,"speed":0.25})");
  EXPECT_EQ(animator["controller"].dump(), R"({"defaultState":"Open","states":["Closed","Open"]})");
  // Three frames of 1/60 s make 0.05 s. The state has no clip and is measured as if it were one
  // second long, so its normalized time is 0.05 too. The tolerance takes up rounding in the summed
  // frame times.
  EXPECT_NEAR(animator["normalizedTime"].get<double>(), 0.05, 1e-6);
}

TEST(AnimatorContent, BadGraphsAreRefused) {
  struct Row {
    const char* name;
    std::string controller;
    // A fragment to find in the load error, not the whole message. Where it starts with a path
    // such as "states: element 0:", the row also pins down the place inside the graph.
    const char* error;
  };
  // The rows mix text that does not fit the record types, such as unknown keys, missing keys and
  // wrong kinds, with graphs that are well formed but inconsistent, such as names that refer to
  // nothing. Keep each graph down to one fault, or another error may be reported first and hide
  // the one the row is for.
  const Row rows[] = {
      {"not an object", "[]", "expected record AnimatorController, got array"},
      {"unknown key", R"({"layers": []})",
       "unknown field \"layers\" (fields: parameters, clips, states, defaultState, transitions)"},
      {"misspelt key", R"({"states": [{"name": "A", "clp": "C"}]})",
       "states: element 0: record AnimatorState: unknown field \"clp\" (did you mean clip?"},
      {"parameter kind", R"({"parameters": {"x": {"double": 1}}})",
       "parameters: \"x\": record AnimatorParameter: unknown field \"double\" (fields: float, int, "
       "bool, trigger)"},
      {"parameter of two kinds", R"({"parameters": {"x": {"float": 1, "int": 1}}})",
       "parameters: \"x\": expected {\"float\": v}, {\"int\": v}"},
      {"parameter value", R"({"parameters": {"x": {"int": 1.5}}})",
       "parameters: \"x\": int: expected int, got float 1.5"},
      {"clip without length", R"({"clips": {"C": {}}})",
       "clips: \"C\": record AnimationClip: \"length\" is missing"},
      {"clip of no length", R"({"clips": {"C": {"length": 0}}})", "more than 0 seconds"},
      {"event outside its clip",
       R"({"clips": {"C": {"length": 1, "events": [{"time": 2, "function": "f"}]}}})",
       "events[0]: time must lie within the clip"},
      {"event without time", R"({"clips": {"C": {"length": 1, "events": [{"function": "f"}]}}})",
       "clips: \"C\": events: element 0: record AnimationEvent: \"time\" is missing"},
      {"event without function", R"({"clips": {"C": {"length": 1, "events": [{"time": 0}]}}})",
       "events: element 0: record AnimationEvent: \"function\" is missing"},
      {"event of no function",
       R"({"clips": {"C": {"length": 1, "events": [{"time": 0, "function": ""}]}}})",
       "\"C\": events[0]: function: expected a non-empty name"},
      {"state without name", R"({"states": [{}]})",
       "states: element 0: record AnimatorState: \"name\" is missing"},
      {"state named twice", R"({"states": [{"name": "A"}, {"name": "A"}]})",
       "a second state named \"A\""},
      {"reserved state name", R"({"states": [{"name": "any state"}]})", "reserved"},
      {"unknown clip", R"({"states": [{"name": "A", "clip": "Nope"}]})", "no clip named \"Nope\""},
      {"negative speed", R"({"states": [{"name": "A", "speed": -1}]})", "speed must be 0 or more"},
      {"unknown default", R"({"states": [{"name": "A"}], "defaultState": "B"})",
       "no state named \"B\""},
      {"unknown hook type", R"({"states": [{"name": "A", "hooks": [{"type": "Nope"}]}]})",
       "unknown type \"Nope\""},
      {"hook type that is no name", R"({"states": [{"name": "A", "hooks": [{"type": 3}]}]})",
       "state \"A\": hooks[0]: type: expected a type name, got 3"},
      {"a component that is no hook",
       R"({"states": [{"name": "A", "hooks": [{"type": "EventProbe"}]}]})",
       "EventProbe is not an animator state hook"},
      {"unknown hook field",
       R"({"states": [{"name": "A", "hooks": [{"type": "HookProbe", "lable": "x"}]}]})",
       "unknown field \"lable\" (did you mean label? fields: label)"},
      {"hook enabled by its state",
       R"({"states": [{"name": "A", "hooks": [{"type": "HookProbe", "enabled": false}]}]})",
       "unknown field \"enabled\" (fields: label)"},
      {"hook field of the wrong kind",
       R"({"states": [{"name": "A", "hooks": [{"type": "HookProbe", "label": 3}]}]})",
       "field \"label\""},
      {"transition to nowhere",
       R"({"states": [{"name": "A"}], "transitions": [{"from": "A", "to": "B", "exitTime": 1}]})",
       "to: no state named \"B\""},
      {"transition without condition or exit time",
       R"({"states": [{"name": "A"}], "transitions": [{"from": "any state", "to": "A"}]})",
       "needs a condition or an exit time"},
      {"condition on an undeclared parameter",
       R"({"states": [{"name": "A"}], "transitions": [{"from": "A", "to": "A",
           "conditions": [{"parameter": "x", "mode": "if"}]}]})",
       "no parameter named \"x\""},
      {"mode that does not fit the parameter",
       R"({"parameters": {"x": {"float": 0}}, "states": [{"name": "A"}], "transitions": [{"from": "A",
           "to": "A", "conditions": [{"parameter": "x", "mode": "equals", "threshold": 1}]}]})",
       "mode \"equals\" does not apply to parameter \"x\""},
      {"unknown mode",
       R"({"parameters": {"x": {"bool": false}}, "states": [{"name": "A"}], "transitions": [{"from": "A",
           "to": "A", "conditions": [{"parameter": "x", "mode": "isTrue"}]}]})",
       "mode: \"isTrue\" is not a member of enum AnimatorConditionMode"},
      {"condition without mode",
       R"({"parameters": {"x": {"bool": false}}, "states": [{"name": "A"}], "transitions": [{"from": "A",
           "to": "A", "conditions": [{"parameter": "x"}]}]})",
       "conditions: element 0: record AnimatorCondition: \"mode\" is missing"},
  };
  for (const Row& row : rows) {
    auto scene = loadHero(row.controller);
    // Ends the whole test at the first graph that loads, because the checks below need an error to
    // read. Those checks are EXPECTs, so a wrong message in one row still lets the later rows run.
    ASSERT_FALSE(scene) << row.name;
    EXPECT_NE(scene.error().find(row.error), std::string::npos)
        << row.name << ": " << scene.error();
    // Whatever the fault, the message must also lead to the object, the component and the field.
    // The animator is component 0 of Hero here.
    EXPECT_NE(scene.error().find(": /Hero: component 0 (Animator): field \"controller\""),
              std::string::npos)
        << row.name << ": " << scene.error();
  }
}

// Null is how content says "not given" for the state's clip, the exit time and the default
// state; the other keys take their defaults when left out.
TEST(AnimatorContent, NullsAndMissingKeysTakeTheDefaults) {
  // The null exit time is accepted only because the transition has a condition; with neither, the
  // graph is refused, as the table above shows.
  auto scene = loadHero(R"({
    "parameters": {"go": {"bool": false}},
    "states": [{"name": "A", "clip": null}, {"name": "B"}],
    "defaultState": null,
    "transitions": [{"from": "A", "to": "B", "exitTime": null,
                     "conditions": [{"parameter": "go", "mode": "if"}]}]})");
  ASSERT_TRUE(scene) << scene.error();
  const AnimatorController& c = *animatorOf(**scene).controller();
  // States are referred to by index, and a null default means the first one declared, here A.
  EXPECT_EQ(c.defaultState, 0);
  // Clips are indices as well, so -1 marks a state without a clip; 0 would mean the first clip.
  EXPECT_EQ(c.states[0].clip, -1);
  EXPECT_EQ(c.states[0].speed, 1);
  // Null leaves the exit time unset, which differs from an exit time of 0.
  EXPECT_FALSE(c.transitions[0].exitTime);
  EXPECT_TRUE(c.transitions[0].canTransitionToSelf);
  EXPECT_EQ(c.transitions[0].conditions[0].threshold, 0);
}

TEST(AnimatorContent, AnAnimatorWithoutAGraphDoesNothing) {
  // Loaded directly instead of through loadHero, which is given a graph, so that the controller
  // key is absent altogether.
  auto scene =
      loadSceneText(R"({"objects": [{"name": "Hero", "components": [{"type": "Animator"}]}]})",
                    "bare.json", animatorTypes());
  ASSERT_TRUE(scene) << scene.error();
  Animator& a = animatorOf(**scene);
  runFrames(**scene, 0, 3);
  EXPECT_EQ(a.stateName(), "");
  // Opened after the frames, so the count below covers the play() call alone.
  ScopedLogCapture log;
  EXPECT_FALSE(a.play("Idle"));
  // A refused play() both returns false and leaves exactly one log entry.
  EXPECT_EQ(log->entries.size(), 1u);
}

}  // namespace
}  // namespace adv::testing
