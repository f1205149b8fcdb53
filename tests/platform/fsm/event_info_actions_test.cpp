// Reading what an event carried (GetEventInfo) and the last pointer event
// (GetPointerEventInfo).
#include <gtest/gtest.h>

#include "platform/fsm/fsm.h"
#include "platform/fsm/fsm_events.h"
#include "platform/fsm/fsm_runtime.h"
#include "platform/log/log.h"
#include "platform/ui/pointer_event_data.h"
#include "tests/platform/fsm/fsm_content_kit.h"
#include "tests/platform/fsm/fsm_test_kit.h"

namespace adv {
namespace {

using testkit::loadScene;
using testkit::runFrames;

Value variable(Fsm& fsm, std::string_view name) {
  FsmVariable* v = fsm.variables().find(name);
  return v ? v->value() : Value(u"<missing>");
}

// The reader's state "Read" is entered by "ring" from the door's state machine "Bell" and
// reads the event; "Start" reads the start state's entry, which no event led to.
constexpr std::string_view kReaderScene = R"({"objects": [
  {"name": "Door", "components": [{"type": "Fsm", "name": "Bell", "states": {"Idle": {}}}]},
  {"name": "Hall", "components": [{"type": "Fsm", "name": "Reader", "start": "Start",
    "variables": {"name": {"string": "-"}, "from": {"object": "/Hall"},
                  "bell": {"object": "/Hall"}, "bellName": {"string": "-"},
                  "count": {"float": -1}, "missing": {"int": -1}},
    "states": {
      "Start": {"actions": [{"type": "GetEventInfo", "sender": {"var": "from"},
                             "senderFsmName": {"var": "bellName"}}],
                "transitions": {"ring": "Read"}},
      "Read": {"actions": [{"type": "GetEventInfo", "eventName": {"var": "name"},
        "sender": {"var": "from"}, "senderFsm": {"var": "bell"},
        "senderFsmName": {"var": "bellName"}, "keys": ["count", "missing"],
        "values": [{"var": "count"}, {"var": "missing"}]}]}}}]}]})";

TEST(GetEventInfo, ReadsTheNameSenderAndDataOfTheEventThatLedIn) {
  auto loaded = loadScene(kReaderScene);
  ASSERT_TRUE(loaded) << loaded.error();
  Scene& scene = **loaded;
  runFrames(scene, 0, 0);
  Fsm& reader = *scene.find("Hall")->getComponent<Fsm>();
  Fsm& bell = *scene.find("Door")->getComponent<Fsm>();
  // Entered by no event: the sender is none.
  EXPECT_EQ(variable(reader, "from").asObject(), nullptr);
  EXPECT_EQ(variable(reader, "bellName"), Value(u""));

  fsmRuntime().editEventData().set("count", Value(3));  // converted to the float variable
  reader.sendEvent("ring", &bell);
  fsmRuntime().clearEventData();
  EXPECT_EQ(reader.currentStateName(), "Read");
  EXPECT_EQ(variable(reader, "name"), Value(u"ring"));
  EXPECT_EQ(variable(reader, "from"), Value(scene.find("Door")));
  EXPECT_EQ(variable(reader, "bell"), Value(static_cast<Component*>(&bell)));
  EXPECT_EQ(variable(reader, "bellName"), Value(u"Bell"));
  EXPECT_EQ(variable(reader, "count"), Value(3.0f));
  EXPECT_EQ(variable(reader, "missing"), Value(-1));  // not in the record: left alone
}

TEST(GetPointerEventInfo, ReadsTheLastPointerEventAndWarnsWithoutOne) {
  constexpr std::string_view scene = R"({"objects": [{"name": "Pad", "components": [
    {"type": "Fsm", "start": "Idle",
     "variables": {"at": {"vector2": [0, 0]}, "moved": {"vector2": [0, 0]},
                   "pressed": {"vector2": [0, 0]}, "button": {"int": -9}, "id": {"int": -9},
                   "clicks": {"int": -9}},
     "states": {"Idle": {"transitions": {"read": "Read"}},
                "Read": {"actions": [{"type": "GetPointerEventInfo", "position": {"var": "at"},
                  "delta": {"var": "moved"}, "pressPosition": {"var": "pressed"},
                  "button": {"var": "button"}, "pointerId": {"var": "id"},
                  "clickCount": {"var": "clicks"}}],
                         "transitions": {"FINISHED": "Idle"}}}}]}]})";
  auto loaded = loadScene(scene);
  ASSERT_TRUE(loaded) << loaded.error();
  runFrames(**loaded, 0, 0);
  Fsm& pad = *(*loaded)->find("Pad")->getComponent<Fsm>();

  ScopedLogCapture log;
  fsmRuntime().lastPointerEvent.reset();
  pad.sendEvent("read");
  EXPECT_EQ(log->texts(), std::vector<std::string>{
                              "[/Pad#Fsm:FSM] Read / GetPointerEventInfo: no pointer event yet"});
  EXPECT_EQ(variable(pad, "id"), Value(-9));

  auto event = std::make_shared<PointerEventData>();
  event->position = {120, 45};
  event->delta = {3, -2};
  event->pressPosition = {100, 40};
  event->button = PointerButton::Right;
  event->pointerId = PointerEventData::kMouseRightId;
  event->clickCount = 2;
  fsmRuntime().lastPointerEvent = event;
  pad.sendEvent("read");
  fsmRuntime().lastPointerEvent.reset();
  EXPECT_EQ(variable(pad, "at"), Value(Vector2{120, 45}));
  EXPECT_EQ(variable(pad, "moved"), Value(Vector2{3, -2}));
  EXPECT_EQ(variable(pad, "pressed"), Value(Vector2{100, 40}));
  EXPECT_EQ(variable(pad, "button"), Value(1));
  EXPECT_EQ(variable(pad, "id"), Value(-2));
  EXPECT_EQ(variable(pad, "clicks"), Value(2));
}

}  // namespace
}  // namespace adv
