// SetFSMSBool, SetFSMSFloat and SetFSMSSceneObject writing the variables of every state machine
// on a target.
#include <gtest/gtest.h>

#include "platform/log/log.h"
#include "tests/bridge/actions/bridge_action_kit.h"

namespace adv {
namespace {

using testkit::fsmAt;
using testkit::loadBridgeScene;
using testkit::runFrame;
using testkit::variableOf;

// /Target carries state machines "One" (flag, speed, thing) and "Two" (flag, thing); the scene
// has a global float "speed". /Setter runs `action` when it starts.
std::unique_ptr<Scene> setterScene(const std::string& action) {
  auto scene = loadBridgeScene(R"({
    "globals": {"speed": {"float": 0}},
    "objects": [
    {"name": "Lamp"}, {"name": "Door"},
    {"name": "Target", "components": [
      {"type": "Fsm", "name": "One", "states": {"Idle": {}},
       "variables": {"flag": {"bool": false}, "speed": {"float": 0}, "thing": {"object": "/Door"}}},
      {"type": "Fsm", "name": "Two", "states": {"Idle": {}},
       "variables": {"flag": {"bool": false}, "thing": {"object": "/Door"}, "count": {"int": 0}}}]},
    {"name": "Setter", "components": [{"type": "Fsm", "start": "Set",
      "variables": {"none": {"object": null}},
      "states": {"Set": {"actions": [)" +
                               action + R"(]}}}]}]})");
  if (scene) runFrame(*scene, 0);
  return scene;
}

std::string setter(const std::string& type, const std::string& name, const std::string& value,
                   const std::string& extra = "") {
  return R"({"type": ")" + type + R"(", "target": "/Target", "variableName": ")" + name +
         R"(", "setValue": )" + value + extra + "}";
}

TEST(SetFSMS, WritesEveryStateMachineOnTheTarget) {
  struct Case {
    std::string name, action;
    const char* variable;
    Value one, two, global;
    std::vector<std::string> log;
  };
  const std::string missing = "warning: [/Setter#Fsm:FSM] Set / ";
  const Case cases[] = {
      {"bool",
       setter("SetFSMSBool", "flag", "true"),
       "flag",
       Value(true),
       Value(true),
       Value(0.0f),
       {}},
      {"bool missing",
       setter("SetFSMSBool", "nope", "true"),
       "flag",
       Value(false),
       Value(false),
       Value(0.0f),
       {missing + "SetFSMSBool: Could not find variable: nope",
        missing + "SetFSMSBool: Could not find variable: nope"}},
      {"bool without value",
       setter("SetFSMSBool", "flag", "null"),
       "flag",
       Value(false),
       Value(false),
       Value(0.0f),
       {}},
      // One has its own float; Two has none, so the global of that name is written.
      {"float",
       setter("SetFSMSFloat", "speed", "2.5"),
       "speed",
       Value(2.5f),
       Value(u"<missing>"),
       Value(2.5f),
       {}},
      {"float missing",
       setter("SetFSMSFloat", "count", "1"),
       "speed",
       Value(0.0f),
       Value(u"<missing>"),
       Value(0.0f),
       {"warning: [/Target#Fsm:One] Idle: no variable \"count\"",
        "warning: [/Target#Fsm:Two] Idle: variable \"count\" is int, not float"}},
      {"object",
       setter("SetFSMSSceneObject", "thing", R"("/Lamp")"),
       "thing",
       Value(u"lamp"),
       Value(u"lamp"),
       Value(0.0f),
       {}},
      {"object none",
       setter("SetFSMSSceneObject", "thing", R"({"var": "none"})"),
       "thing",
       Value(),
       Value(),
       Value(0.0f),
       {}},
      {"object missing",
       setter("SetFSMSSceneObject", "flag", R"("/Lamp")"),
       "thing",
       Value(u"door"),
       Value(u"door"),
       Value(0.0f),
       {missing + "SetFSMSSceneObject: Could not find variable: flag",
        missing + "SetFSMSSceneObject: Could not find variable: flag"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScopedLogCapture log;
    auto scene = setterScene(c.action);
    ASSERT_TRUE(scene);
    // Object cases name the expected object by a marker, resolved in this scene.
    auto expected = [&](const Value& v) {
      if (v == Value(u"lamp")) return Value(scene->findByPath("/Lamp"));
      if (v == Value(u"door")) return Value(scene->findByPath("/Door"));
      return v;
    };
    EXPECT_EQ(variableOf(*scene, "/Target", c.variable, "One"), expected(c.one));
    EXPECT_EQ(variableOf(*scene, "/Target", c.variable, "Two"), expected(c.two));
    EXPECT_EQ(variableOf(*scene, "", "speed"), c.global);
    EXPECT_EQ(log->texts(), c.log);
  }
}

TEST(SetFSMS, EveryFrameReusesTheStateMachinesFoundFirst) {
  ScopedLogCapture log;
  auto scene = setterScene(setter("SetFSMSBool", "flag", "true", R"(, "everyFrame": true)"));
  ASSERT_TRUE(scene);
  Fsm* one = fsmAt(*scene, "/Target", "One");
  Fsm* two = fsmAt(*scene, "/Target", "Two");
  // A state machine added later is not seen while the target stays the same.
  Fsm* three = scene->findByPath("/Target")->addComponent<Fsm>();
  three->setName("Three");
  three->addState("Idle");
  ASSERT_TRUE(three->variables().declare("flag", Value(false)));
  runFrame(*scene, 1);
  EXPECT_EQ(three->variables().find("flag")->value(), Value(false));

  // A state machine of the list that is gone ends the pass.
  scene->destroy(*one);
  runFrame(*scene, 2);  // destroyed at the end of this frame
  two->variables().find("flag")->set(Value(false));
  runFrame(*scene, 3);
  EXPECT_EQ(two->variables().find("flag")->value(), Value(false));
  EXPECT_EQ(
      log->texts(),
      (std::vector<std::string>{"warning: [/Setter#Fsm:FSM] Set / SetFSMSBool: Could not find FSM: "}));
}

}  // namespace
}  // namespace adv
