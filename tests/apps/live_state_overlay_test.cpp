// The player's live state overlay: the object under the pointer with its components' fields, and
// every state machine's state and variables, as they stand.
#include <gtest/gtest.h>

#include "apps/live_state_overlay.h"
#include "platform/fsm/fsm.h"
#include "platform/scene/scene_object.h"
#include "tests/support/loaded_scene.h"

namespace adv::testing {
namespace {

// The vase's element covers (100, 100) to (200, 200) of the screen.
constexpr const char* kRoom = R"({
  "screen": {"width": 640, "height": 360},
  "globals": {"visits": {"int": 2}},
  "objects": [
    {"name": "Door", "components": [{"type": "Fsm", "name": "Lock", "start": "Shut",
      "variables": {"tries": {"int": 0}},
      "states": {"Shut": {"transitions": {"open": "Open"}}, "Open": {}}}]},
    {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
      {"name": "Vase",
       "rect": {"anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
                "sizeDelta": [100, 100], "anchoredPosition": [100, 100]},
       "components": [{"type": "Image", "color": [1, 0, 0, 1]}]}]}]})";

TEST(LiveStateOverlay, ShowsTheObjectUnderThePointerAndEveryStateMachine) {
  testkit::LoadedScene room(kRoom);
  room.step(2);
  auto over = liveStateLines(*room.scene, {150, 150}, testkit::allTypes());
  ASSERT_GE(over.size(), 4u);
  EXPECT_EQ(over[0], "pointer 150, 150: /Canvas/Vase");
  EXPECT_EQ(over[1].rfind("  RectTransform", 0), 0u) << over[1];
  EXPECT_EQ(over[2].rfind("  Image: ", 0), 0u) << over[2];
  EXPECT_NE(over[2].find("color [1,0,0,1]"), std::string::npos) << over[2];
  EXPECT_EQ(over[over.size() - 3], "state machines:");
  EXPECT_EQ(over[over.size() - 2], "  /Door#Fsm:Lock: Shut (tries 0)");
  EXPECT_EQ(over.back(), "  globals: visits 2");

  // Nothing under the pointer; the state machine's change shows in the next call.
  room.scene->findByPath("/Door")->getComponent<Fsm>()->sendEvent("open");
  auto away = liveStateLines(*room.scene, {500, 20}, testkit::allTypes());
  EXPECT_EQ(away.front(), "pointer 500, 20: nothing");
  EXPECT_EQ(away[2], "  /Door#Fsm:Lock: Open (tries 0)");
}

}  // namespace
}  // namespace adv::testing
