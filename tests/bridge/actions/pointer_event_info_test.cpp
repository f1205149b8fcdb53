// Reading the last pointer event (GetPointerEventInfo).
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/fsm/fsm_runtime.h"
#include "platform/log/log.h"
#include "platform/events/pointer_event_data.h"
#include "tests/bridge/actions/bridge_action_kit.h"

namespace adv {
namespace {

using testkit::fsmAt;
using testkit::loadBridgeScene;
using testkit::runFrame;
using testkit::variableOf;

// One state machine reads twice: first with no event stored, which must warn and leave the
// variables alone, then with a filled event.
TEST(GetPointerEventInfo, ReadsTheLastPointerEventAndWarnsWithoutOne) {
  // The integers start at -9, which no expected result uses, so an untouched variable can be told
  // from a written one. FINISHED leads back to "Idle", the only state that answers "read", which
  // makes the second read possible.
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
  auto loaded = loadBridgeScene(std::string(scene));
  ASSERT_TRUE(loaded);
  runFrame(*loaded, 0);
  Fsm& pad = *fsmAt(*loaded, "/Pad");

  // Capturing starts after the scene has loaded and run its first frame, so the exact comparison
  // below covers only what the read logs.
  ScopedLogCapture log;
  // The last event is held by fsmRuntime() and shared between tests, so one left over would hide
  // the warning.
  fsmRuntime().lastPointerEvent.reset();
  pad.sendEvent("read");
  EXPECT_EQ(log->texts(), std::vector<std::string>{
                              "warning: [/Pad#Fsm:FSM] Read / GetPointerEventInfo: no pointer event yet"});
  EXPECT_EQ(variableOf(*loaded, "/Pad", "id"), Value(-9));

  // The three vectors differ from each other and from their starting zeros, so a mix-up of
  // position, delta and pressPosition would show.
  auto event = std::make_shared<PointerEventData>();
  event->position = {120, 45};
  event->delta = {3, -2};
  event->pressPosition = {100, 40};
  event->button = PointerButton::Right;
  event->pointerId = PointerEventData::kMouseRightId;
  event->clickCount = 2;
  fsmRuntime().lastPointerEvent = event;
  pad.sendEvent("read");
  // The variables were filled while sendEvent ran, so the event can be dropped before the checks
  // and does not reach later tests.
  fsmRuntime().lastPointerEvent.reset();
  EXPECT_EQ(variableOf(*loaded, "/Pad", "at"), Value(Vector2{120, 45}));
  EXPECT_EQ(variableOf(*loaded, "/Pad", "moved"), Value(Vector2{3, -2}));
  EXPECT_EQ(variableOf(*loaded, "/Pad", "pressed"), Value(Vector2{100, 40}));
  // The enum arrives as a plain int: Right is 1. The pointer id below is a separate number, -2 for
  // the right mouse button.
  EXPECT_EQ(variableOf(*loaded, "/Pad", "button"), Value(1));
  EXPECT_EQ(variableOf(*loaded, "/Pad", "id"), Value(-2));
  EXPECT_EQ(variableOf(*loaded, "/Pad", "clicks"), Value(2));
}

}  // namespace
}  // namespace adv
