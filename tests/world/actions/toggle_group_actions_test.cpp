// The toggle group actions run by a state machine in a loaded scene.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/fsm/fsm.h"
#include "platform/fsm/fsm_events.h"
#include "platform/log/log.h"
#include "platform/controls/toggle.h"
#include "tests/support/loaded_scene.h"

namespace adv {
namespace {

// A group that keeps one toggle on, with toggles A, B (on) and C; Stray is a toggle outside
// the group. Every change of A, B or C logs "changed". /Run runs `action` on "go".
struct GroupScene {
  explicit GroupScene(const std::string& action)
      : s(R"({"objects": [
          {"name": "Log", "components": [{"type": "TimedLog"}]},
          {"name": "Group", "components": [{"type": "ToggleGroup"}]},
          {"name": "A", "components": [{"type": "Toggle", "isOn": false, "group": "/Group", "onValueChanged": [
            {"target": "/Log#TimedLog", "method": "say", "args": ["changed"]}]}]},
          {"name": "B", "components": [{"type": "Toggle", "isOn": true, "group": "/Group", "onValueChanged": [
            {"target": "/Log#TimedLog", "method": "say", "args": ["changed"]}]}]},
          {"name": "C", "components": [{"type": "Toggle", "isOn": false, "group": "/Group", "onValueChanged": [
            {"target": "/Log#TimedLog", "method": "say", "args": ["changed"]}]}]},
          {"name": "Stray", "components": [{"type": "Toggle"}]},
          {"name": "Plain"},
          {"name": "Run", "components": [{"type": "Fsm", "start": "Idle",
            "states": {"Idle": {}, "Go": {"actions": [)" + action + R"(], "transitions": {"FINISHED": "Done"}},
                       "Done": {}},
            "globalTransitions": {"go": "Go"}}]}]})") {
    s.step();
  }
  // Runs the action; returns the states of A, B and C ("010": B on) and keeps the log.
  std::string go() {
    engineLog().addSink(log);
    findFsm(s.object("/Run"), "FSM")->sendEvent("go");
    s.step();
    engineLog().removeSink(log);
    std::string out;
    for (const char* name : {"/A", "/B", "/C"}) out += s.component<Toggle>(name).isOn() ? '1' : '0';
    return out;
  }
  int changes() const {
    int n = 0;
    for (auto& e : log->entries) n += e.text == "changed";
    return n;
  }
  bool logged(std::string_view part) const {
    for (auto& e : log->entries)
      if (e.text.find(part) != std::string::npos) return true;
    return false;
  }
  testkit::LoadedScene s;
  std::shared_ptr<CaptureSink> log = std::make_shared<CaptureSink>();
};

TEST(UiToggleGroupSetAllOff, SwitchesEveryToggleOffInAGroupThatKeepsOneOn) {
  GroupScene g(R"({"type": "UiToggleGroupSetAllOff", "sceneObject": "/Group"})");
  EXPECT_EQ(g.go(), "000");
  EXPECT_EQ(g.changes(), 1);  // B, the one that changed, reported it
  EXPECT_EQ(findFsm(g.s.object("/Run"), "FSM")->currentStateName(), "Done");
}

TEST(UiToggleGroupSetOn, SwitchesTheOthersOffAndLeavesTheNamedToggleAsItIs) {
  GroupScene g(R"({"type": "UiToggleGroupSetOn", "sceneObject": "/Group", "toggleObj": "/C"})");
  EXPECT_EQ(g.go(), "000");  // C was off and stays off
  EXPECT_EQ(g.changes(), 1);
}

TEST(UiToggleGroupActions, AMissingGroupOrAToggleOutsideItIsAnErrorAndChangesNothing) {
  struct Case {
    const char* action;
    const char* error;
  };
  const Case cases[] = {
      {R"({"type": "UiToggleGroupSetAllOff", "sceneObject": "/Plain"})", "no toggle group"},
      {R"({"type": "UiToggleGroupSetOn", "sceneObject": "/Group", "toggleObj": "/Plain"})", "no toggle"},
      {R"({"type": "UiToggleGroupSetOn", "sceneObject": "/Group", "toggleObj": "/Stray"})",
       "not in the target's toggle group"},
      {R"({"type": "UiToggleGroupSetOn", "sceneObject": "/Group"})", "no toggle"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.action);
    GroupScene g(c.action);
    EXPECT_EQ(g.go(), "010");
    EXPECT_TRUE(g.logged(c.error));
    EXPECT_EQ(findFsm(g.s.object("/Run"), "FSM")->currentStateName(), "Done");
  }
}

}  // namespace
}  // namespace adv
