// Reading what an event carried (GetEventInfo).
#include <gtest/gtest.h>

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

}  // namespace
}  // namespace adv
