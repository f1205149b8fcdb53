// The game subsystem in a loaded scene: an inventory item dragged onto what takes it, what
// refuses it and nothing; the hover name and its calls; globals shown by GlobalSwitch and
// the spawn point they choose; a key bound to calls.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "apps/gameplay_types.h"
#include "game/global_switch.h"
#include "game/inventory_item.h"
#include "platform/scene_files/scene_loader.h"
#include "platform/fsm/fsm.h"
#include "platform/fsm/fsm_events.h"
#include "platform/fsm/fsm_scene.h"
#include "platform/log/log.h"
#include "platform/reflect/type_registry.h"
#include "platform/scene/transform.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace adv {
namespace {

// A 1600 x 900 screen over an orthographic camera 5 units high: world (x, y) shows at
// pixel (800 + 90 x, 450 + 90 y). The door takes the key, the chest takes nothing; the
// counters count what reaches them.
const char* const kScene = R"({
  "screen": {"width": 1600, "height": 900},
  "globals": {"has key": {"bool": true}, "entrance": {"string": "from hall"}},
  "localization": {"languages": ["English"], "terms": {"Door": {"English": "A door"}}},
  "objects": [
    {"name": "Camera", "tag": "MainCamera", "position": [0, 0, -10],
     "components": [{"type": "Camera", "orthographic": true, "orthographicSize": 5}]},
    {"name": "Door", "tag": "up", "position": [3, 0, 0], "components": [
      {"type": "BoxCollider", "size": [1, 1, 1]}, {"type": "HoverName", "term": "Door"},
      {"type": "ItemTarget", "accepts": ["key"]},
      {"type": "Fsm", "name": "Count", "start": "Idle",
       "variables": {"used": {"int": 0}, "refused": {"int": 0}},
       "globalTransitions": {"key": "Used", "item refused": "Refused"},
       "states": {"Idle": {},
                  "Used": {"actions": [{"type": "IntAdd", "variable": {"var": "used"}, "add": 1}],
                           "transitions": {"FINISHED": "Idle"}},
                  "Refused": {"actions": [{"type": "IntAdd", "variable": {"var": "refused"}, "add": 1}],
                              "transitions": {"FINISHED": "Idle"}}}}]},
    {"name": "Chest", "position": [-3, 0, 0], "components": [
      {"type": "BoxCollider", "size": [1, 1, 1]}, {"type": "ItemTarget"},
      {"type": "Fsm", "name": "Count", "start": "Idle", "variables": {"refused": {"int": 0}},
       "globalTransitions": {"item refused": "Refused"},
       "states": {"Idle": {},
                  "Refused": {"actions": [{"type": "IntAdd", "variable": {"var": "refused"}, "add": 1}],
                              "transitions": {"FINISHED": "Idle"}}}}]},
    {"name": "Player", "components": [{"type": "TimedLog", "text": "", "delay": 1000}]},
    {"name": "Spawn", "position": [5, 0, 2],
     "components": [{"type": "SpawnPoint", "entrance": "from hall", "player": "/Player"}]},
    {"name": "Elsewhere", "position": [-5, 0, 2],
     "components": [{"type": "SpawnPoint", "entrance": "from study", "player": "/Player"}]},
    {"name": "Hud", "components": [{"type": "Canvas"}], "children": [
      {"name": "Area", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
       "components": [{"type": "Image", "color": [1, 1, 1, 0]}]},
      {"name": "Bar", "rect": {"anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
                               "sizeDelta": [400, 100]},
       "components": [{"type": "Image"}], "children": [
        {"name": "Key", "rect": {"anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
                                 "sizeDelta": [100, 100]},
         "components": [{"type": "Image", "color": [1, 0.5, 0, 1]},
                        {"type": "InventoryItem", "item": "key", "dragImage": "/Drag/Held#Image",
                         "theCamera": "/Camera", "dropArea": "/Hud/Area"}]}]},
      {"name": "Name", "rect": {"sizeDelta": [400, 60]},
       "components": [{"type": "Text", "raycastTarget": false},
                      {"type": "HoverLabel", "theCamera": "/Camera", "area": "/Hud/Area",
                       "onUsable": [{"target": "/Hover#Fsm:Hover", "method": "sendEvent", "args": ["usable"]}],
                       "onNothing": [{"target": "/Hover#Fsm:Hover", "method": "sendEvent", "args": ["nothing"]}]}]}]},
    {"name": "Drag", "components": [{"type": "Canvas", "sortingOrder": 5}], "children": [
      {"name": "Held", "active": false, "rect": {"sizeDelta": [50, 50]},
       "components": [{"type": "Image", "raycastTarget": false}]}]},
    {"name": "Shown", "components": [
      {"type": "GlobalSwitch", "global": "has key", "shown": ["/Hud/Bar/Key"], "hidden": ["/Chest"]},
      {"type": "GlobalSwitch", "global": "no such global", "shown": ["/Player"]}]},
    {"name": "Hover", "components": [
      {"type": "KeyBinding", "key": "escape",
       "onPress": [{"target": "/Hover#Fsm:Hover", "method": "sendEvent", "args": ["escape"]}]},
      {"type": "Fsm", "name": "Hover", "start": "Idle",
       "variables": {"usable": {"int": 0}, "nothing": {"int": 0}, "escape": {"int": 0}},
       "globalTransitions": {"usable": "Usable", "nothing": "Nothing", "escape": "Escape"},
       "states": {"Idle": {},
                  "Usable": {"actions": [{"type": "IntAdd", "variable": {"var": "usable"}, "add": 1}],
                             "transitions": {"FINISHED": "Idle"}},
                  "Nothing": {"actions": [{"type": "IntAdd", "variable": {"var": "nothing"}, "add": 1}],
                              "transitions": {"FINISHED": "Idle"}},
                  "Escape": {"actions": [{"type": "IntAdd", "variable": {"var": "escape"}, "add": 1}],
                             "transitions": {"FINISHED": "Idle"}}}}]}]})";

// Loads kScene afresh for each test and drives it by hand, one frame at a time. Since the tests
// change globals, active flags and positions, nothing they do carries over from one to the next.
class GameState : public ::testing::Test {
 protected:
  // Runs one frame before the test body, so the switches have already applied their globals, the
  // spawn point has placed the player and any start-up warning is already logged. Tests that read
  // the scene without calling frame() first rely on this. If loading fails, the fatal assertion
  // leaves SetUp and GoogleTest skips the body, so scene_ is never null there.
  void SetUp() override {
    auto loaded = loadSceneText(kScene, "game.json", contentTypes());
    ASSERT_TRUE(loaded) << loaded.error();
    scene_ = std::move(*loaded);
    frame();
  }
  // Steps the scene by 1/60 s. The input callback has to run between beginFrame and runFrameBody,
  // so that what it sets belongs to the frame whose body then runs. With no callback the frame
  // gets no new input.
  void frame(const std::function<void(Input&)>& input = {}) {
    scene_->beginFrame(frame_, frame_ / 60.0, 1.0 / 60);
    if (input) input(scene_->input());
    scene_->runFrameBody();
    ++frame_;
  }
  // Takes screen pixels counted from the bottom left, as in kScene's layout, and runs one whole
  // frame at the new position.
  void moveTo(float x, float y) {
    frame([=](Input& in) { in.setMousePosition({x, y}); });
  }
  // Drags the key from its place in the bar to (x, y) and lets go there.
  void dragKeyTo(float x, float y) {
    // The key fills pixels 0 to 100 both ways, so this is its centre. The key must be active here,
    // which means "has key" has to be true when a test calls this.
    moveTo(50, 50);
    frame([](Input& in) { in.pressMouse(0); });
    // A first move of 50 pixels (30 across, 40 up) that is still over the key, so the drag is
    // under way before the pointer jumps to the target.
    moveTo(80, 90);
    moveTo(x, y);
    // Both checks must come before the release, because letting go hides the drag image and
    // restores the key's alpha.
    EXPECT_TRUE(held().activeSelf()) << "the drag image shows while the key is dragged";
    EXPECT_LT(key().color.a, 1.0f) << "the key is dimmed in the list";
    frame([](Input& in) { in.releaseMouse(0); });
    // Another frame passes before the checks below, and so before a caller reads its counters.
    frame();
    EXPECT_FALSE(held().activeSelf());
    EXPECT_EQ(key().color.a, 1.0f);
  }
  // Reads an int variable of a state machine. The object, machine and variable must all be
  // declared in kScene, since each lookup is dereferenced directly.
  int count(const char* object, const char* fsm, const char* variable) {
    Fsm* f = findFsm(*scene_->findByPath(object), fsm);
    return *f->findVariable(variable)->value().get<int>();
  }
  // The lookup by path has to find inactive objects too: Held starts inactive and is inactive
  // again after each drag.
  SceneObject& held() { return *scene_->findByPath("/Drag/Held"); }
  Image& key() { return *scene_->findByPath("/Hud/Bar/Key")->getComponent<Image>(); }

  std::unique_ptr<Scene> scene_;
  // Number of the next frame to run, from which its time is derived: frame 60 begins at 1.0 s.
  int64_t frame_ = 0;
};

// The counters add up over the whole test, so each later drag is judged by which of them stayed
// the same.
TEST_F(GameState, AnItemGoesToWhatTakesItIsRefusedByTheRestAndDroppedOnNothingDoesNothing) {
  dragKeyTo(1070, 450);  // the door
  EXPECT_EQ(count("/Door", "Count", "used"), 1);
  EXPECT_EQ(count("/Door", "Count", "refused"), 0);
  // Chest is in the switch's hidden list, so a false global shows it. Seeing it active in between
  // is what gives the later check for inactive its meaning, as it was already hidden at the start.
  scene_->service<FsmGlobals>().find("has key")->set(Value(false));
  frame();
  ASSERT_TRUE(scene_->findByPath("/Chest")->activeSelf());
  scene_->service<FsmGlobals>().find("has key")->set(Value(true));
  frame();
  EXPECT_FALSE(scene_->findByPath("/Chest")->activeSelf()) << "GlobalSwitch follows the global";
  // The drag needs the key and the chest active together, but the switch shows one and hides the
  // other. Chest is therefore activated by hand and /Shown turned off, so that its switch cannot
  // hide Chest again during the drag.
  scene_->findByPath("/Chest")->setActive(true);
  scene_->findByPath("/Shown")->setActive(false);
  dragKeyTo(530, 450);  // the chest
  EXPECT_EQ(count("/Chest", "Count", "refused"), 1);
  // World (0, 3.33), where no collider stands.
  dragKeyTo(800, 750);  // the empty wall
  // Inside the bar (0 to 400 across, 0 to 100 up) but beyond the key's own square.
  dragKeyTo(300, 50);   // back over the bar: not the play area
  EXPECT_EQ(count("/Door", "Count", "used"), 1);
  EXPECT_EQ(count("/Door", "Count", "refused"), 0);
  EXPECT_EQ(count("/Chest", "Count", "refused"), 1);
}

TEST_F(GameState, AGlobalSwitchFollowsTheGlobalItIsToldToReadAndOneDeclaredLater) {
  SceneObject& shown = *scene_->findByPath("/Shown");
  // The cast is unchecked, so the "has key" switch must stay the first component listed on /Shown
  // in kScene.
  auto* onKey = static_cast<GlobalSwitch*>(shown.components()[0].get());
  FsmGlobals& globals = scene_->service<FsmGlobals>();
  // Declared false while "has key" is still true, so the two globals ask for opposite states of
  // Chest and the check after the change can tell which one is read.
  ASSERT_TRUE(globals.variables().declare("chest open", Value(false)));
  EXPECT_FALSE(scene_->findByPath("/Chest")->activeSelf());
  onKey->global = "chest open";
  frame();
  EXPECT_TRUE(scene_->findByPath("/Chest")->activeSelf()) << "it reads the new global";
  // The one that read a global the scene lacked finds it once it is declared.
  EXPECT_FALSE(scene_->findByPath("/Player")->activeSelf());
  // Declared true, because a missing global already reads as false and a false one would leave
  // Player hidden either way.
  ASSERT_TRUE(globals.variables().declare("no such global", Value(true)));
  frame();
  EXPECT_TRUE(scene_->findByPath("/Player")->activeSelf());
}

// Calls are counted per change, not per frame. The mouse goes door, door, wall, bar, door: usable
// rises on the first and last moves, nothing only on reaching the wall.
TEST_F(GameState, TheHoverLabelNamesWhatIsUnderThePointerAndCallsOnEachChange) {
  const Text& name = *scene_->findByPath("/Hud/Name")->getComponent<Text>();
  moveTo(1070, 450);
  EXPECT_EQ(name.text(), u"A door");
  // Still on the door, which covers 1025 to 1115 across and 405 to 495 up, so no second call is
  // made.
  moveTo(1075, 455);
  moveTo(800, 750);
  EXPECT_EQ(name.text(), u"");
  // From the wall to the bar there is nothing usable either way, so onNothing is not called again.
  moveTo(50, 50);  // the bar hides the scene
  moveTo(1070, 450);
  EXPECT_EQ(count("/Hover", "Hover", "usable"), 2);
  EXPECT_EQ(count("/Hover", "Hover", "nothing"), 1);
  // The mouse was left over the door, so an empty name shows that the finger's position is used
  // instead.
  frame([](Input& in) { in.setTouch({0, {800, 750}, {}, TouchPhase::Began}); });
  EXPECT_EQ(name.text(), u"") << "a finger on the screen is the pointer";
  frame([](Input& in) { in.setTouch({0, {1070, 450}, {}, TouchPhase::Moved}); });
  EXPECT_EQ(name.text(), u"A door");
  // An element over the door hides it.
  scene_->findByPath("/Hud/Bar")->getComponent<RectTransform>()->setAnchoredPosition({1000, 400});
  // The bar now covers 1000 to 1400 across and 400 to 500 up, which includes the pointer at (1070,
  // 450). The pointer itself has not moved, so the label must notice a change in what lies above
  // the door.
  frame();
  EXPECT_EQ(name.text(), u"");
}

// No frame is run here: all of it is settled by the one in SetUp. Two spawn points name the same
// player, and only the one whose entrance equals the global "from hall" may place it, at x 5
// rather than -5. Player is placed although the second switch keeps it inactive.
TEST_F(GameState, GlobalsChooseWhatShowsAndWhereThePlayerComesIn) {
  EXPECT_TRUE(scene_->findByPath("/Hud/Bar/Key")->activeSelf());
  EXPECT_FALSE(scene_->findByPath("/Chest")->activeSelf());
  const Vector3 at = scene_->findByPath("/Player")->transform().position();
  EXPECT_EQ(at.x, 5);
  EXPECT_EQ(at.z, 2);
}

// The capture starts after SetUp's frame, so it would hold only repeated warnings. Any other line
// logged in these two frames fails the test as well.
TEST_F(GameState, AGlobalTheSceneLacksIsWarnedOfOnceAndReadsAsFalse) {
  ScopedLogCapture log;
  frame();
  frame();
  EXPECT_TRUE(log->entries.empty()) << "warned once, when the scene started";
  EXPECT_FALSE(scene_->findByPath("/Player")->activeSelf());
}

// Escape is pressed once and no release is sent. The count must stay at 1 through the following
// frame and through the press of a key that has no binding.
TEST_F(GameState, ABoundKeyRunsItsCallsInTheFrameItGoesDown) {
  frame([](Input& in) { in.pressKey("escape"); });
  frame();
  frame([](Input& in) { in.pressKey("return"); });
  EXPECT_EQ(count("/Hover", "Hover", "escape"), 1);
}

}  // namespace
}  // namespace adv
