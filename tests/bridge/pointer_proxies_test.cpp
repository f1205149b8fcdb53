// The pointer proxies on a scene object with a collider, clicked through the main camera:
// where each target mode delivers, the sender and the last pointer event they leave behind,
// and their records as content writes them.
#include <gtest/gtest.h>

#include "bridge/click_fsm_proxy.h"
#include "bridge/click_view_agent.h"
#include "platform/scene_files/scene_dump.h"
#include "platform/fsm/fsm.h"
#include "platform/fsm/fsm_runtime.h"
#include "platform/log/log.h"
#include "platform/events/pointer_event_data.h"
#include "tests/bridge/bridge_test_kit.h"

namespace adv {
namespace {

using testkit::LoadedScene;
using testkit::listener;
using Lines = std::vector<std::string>;

constexpr Vector2 kDoorOnScreen{800, 450};

// A door (collider at the origin, facing the main camera) carrying `proxy`, with a knob
// below it and a wall elsewhere; each of the three has a state machine that logs its events.
std::string doorScene(const std::string& proxy) {
  return R"({"objects": [
    {"name": "Camera", "tag": "MainCamera", "position": [0, 0, -10],
     "components": [{"type": "Camera"}]},
    {"name": "Door", "components": [{"type": "BoxCollider", "size": [2, 2, 2]}, )" +
         proxy + ", " + listener("Door", {"Click", "Double Click", "Open"}) + R"(],
     "children": [{"name": "Knob", "components": [)" +
         listener("Knob", {"Click", "Double Click"}) + R"(]}]},
    {"name": "Wall", "position": [50, 0, 0], "components": [)" +
         listener("Wall", {"Click", "Double Click"}) + "]}]}";
}

TEST(PointerProxies, EachTargetModeReachesItsStateMachines) {
  struct Case {
    const char* eventTarget;  // the record as content writes it; "" leaves the defaults
    Lines receivers;
  };
  const Case cases[] = {
      {"", {"Door got Click", "Knob got Click"}},
      {R"({"mode": "Owner", "includeChildren": false})", {"Door got Click"}},
      {R"({"mode": "Owner", "targetObject": "/Wall"})", {"Wall got Click"}},
      {R"({"mode": "GivenObject", "targetObject": "/Door/Knob"})", {"Knob got Click"}},
      {R"({"mode": "GivenObject"})", {}},
      {R"({"mode": "BroadcastAll", "includeChildren": false})",
       {"Door got Click", "Knob got Click", "Wall got Click"}},
      {R"({"mode": "GivenStateMachine", "stateMachine": "/Wall#Fsm:State"})", {"Wall got Click"}},
      {R"({"mode": "GivenStateMachine", "targetObject": "/Door"})", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.eventTarget);
    std::string proxy = R"({"type": "ClickFsmProxy")";
    if (*c.eventTarget) proxy += std::string(R"(, "eventTarget": )") + c.eventTarget;
    LoadedScene s(doorScene(proxy + "}"));
    ASSERT_TRUE(s) << s.error;
    fsmRuntime().lastPointerEvent = nullptr;
    ScopedLogCapture log;
    s.click(kDoorOnScreen);
    EXPECT_EQ(log->texts(), c.receivers);
    // Kept even when no state machine was reached.
    auto last = fsmRuntime().lastPointerEvent;
    ASSERT_TRUE(last);
    EXPECT_EQ(last->pointerId, PointerEventData::kMouseLeftId);
    EXPECT_EQ(last->position, kDoorOnScreen);
  }
}

TEST(PointerProxies, OwnerTargetsGetTheirObjectWhenCreated) {
  LoadedScene s(doorScene(R"({"type": "ClickFsmProxy"})"));
  ASSERT_TRUE(s) << s.error;
  EXPECT_EQ(s.component<ClickFsmProxy>("/Door").eventTarget.targetObject.get(), &s.object("/Door"));

  // Added by code: the same, and a proxy created with an object keeps it.
  auto* added = s.object("/Wall").addComponent<ClickFsmProxy>();
  EXPECT_EQ(added->eventTarget.targetObject.get(), &s.object("/Wall"));

  // ClickViewAgent writes its own object whatever the mode and the stored object.
  LoadedScene agent(doorScene(
      R"({"type": "ClickViewAgent", "eventTarget": {"mode": "GivenObject", "targetObject": "/Wall"}})"));
  ASSERT_TRUE(agent) << agent.error;
  EXPECT_EQ(agent.component<ClickViewAgent>("/Door").eventTarget.targetObject.get(),
            &agent.object("/Door"));
  ScopedLogCapture log;
  agent.click(kDoorOnScreen);
  EXPECT_EQ(log->texts(), (Lines{"Door got Double Click", "Knob got Double Click"}));
}

TEST(PointerProxies, ClickViewAgentInBroadcastKeepsItsObjectAndReachesEveryStateMachine) {
  LoadedScene s(doorScene(
      R"({"type": "ClickViewAgent", "debug": true, "eventTarget": {"mode": "BroadcastAll"}})"));
  ASSERT_TRUE(s) << s.error;
  const EventTarget& target = s.component<ClickViewAgent>("/Door").eventTarget;
  EXPECT_EQ(target.mode, EventTargetMode::BroadcastAll);
  EXPECT_EQ(target.targetObject.get(), &s.object("/Door"));
  ScopedLogCapture log;
  s.click(kDoorOnScreen);
  EXPECT_EQ(log->texts(), (Lines{"on double click -1 on Door", "Door got Double Click",
                                 "Knob got Double Click", "Wall got Double Click"}));
}

TEST(PointerProxies, EventsComeFromTheScenesSenderElseTheDefaultOne) {
  LoadedScene s(
      doorScene(R"({"type": "ClickFsmProxy", "eventTarget": {"includeChildren": false}})"));
  ASSERT_TRUE(s) << s.error;
  Fsm& door = s.component<Fsm>("/Door");
  Fsm& wall = s.component<Fsm>("/Wall");

  fsmRuntime().sceneSender = nullptr;
  s.click(kDoorOnScreen);
  EXPECT_EQ(door.lastEvent().name, "Click");
  EXPECT_EQ(door.lastEvent().sender.get(), &fsmRuntime().defaultSender());

  fsmRuntime().sceneSender = &wall;
  s.runUntil(60);  // past the pointer system's multi-click interval
  s.click(kDoorOnScreen);
  EXPECT_EQ(door.lastEvent().sender.get(), &wall);
  fsmRuntime().sceneSender = nullptr;
}

TEST(PointerProxies, RecordsReadAndWriteAsContentNamesThem) {
  LoadedScene s(doorScene(R"({"type": "ClickFsmProxy",
      "eventTarget": {"mode": "GivenStateMachine", "stateMachine": "/Door#Fsm:State"},
      "onClickEvent": {"eventName": "Open", "allowLocalEvents": true}})"));
  ASSERT_TRUE(s) << s.error;
  const auto& proxy = s.component<ClickFsmProxy>("/Door");
  EXPECT_EQ(proxy.onClickEvent.defaultEventName, "Click");
  ScopedLogCapture log;
  s.click(kDoorOnScreen);
  EXPECT_EQ(log->texts(), Lines{"Door got Open"});

  auto dump = dumpScene(*s.scene, testkit::bridgeTypes());
  EXPECT_EQ(dump["objects"][1]["components"][1].dump(),
            R"({"type":"ClickFsmProxy","enabled":true,"debug":false,)"
            R"("eventTarget":{"mode":"GivenStateMachine","targetObject":null,)"
            R"("includeChildren":true,"stateMachine":"/Door#Fsm"},)"
            R"("onClickEvent":{"eventName":"Open","allowLocalEvents":true,)"
            R"("defaultEventName":"Click"}})");

  auto bad = loadSceneText(
      doorScene(R"({"type": "ClickFsmProxy", "eventTarget": {"mode": "Sideways"}})"), "bridge.json",
      testkit::bridgeTypes());
  ASSERT_FALSE(bad);
  EXPECT_NE(bad.error().find(": /Door: component 1 (ClickFsmProxy): field "
                                    "\"eventTarget\""),
            std::string::npos)
      << bad.error();
}

}  // namespace
}  // namespace adv
