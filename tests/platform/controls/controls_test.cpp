// Interface controls: navigation picking its neighbours, a toggle group keeping one toggle
// on, slider values under whole numbers and direction, and the new values handed to the
// calls bound in a scene file.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/scene_files/scene_loader.h"
#include "platform/register_types.h"
#include "platform/controls/button.h"
#include "platform/controls/slider.h"
#include "platform/controls/toggle.h"
#include "platform/controls/toggle_group.h"
#include "tests/platform/events/pointer_fixture.h"

namespace adv {
namespace {

using testkit::PointerScene;

// Four buttons: B straight below A, C lower-left of A (nearer in height than B), D right.
struct Grid : PointerScene {
  Grid() {
    // The list takes its element type from the first row, the only one that names std::pair; the
    // other rows are converted to it.
    for (auto [name, r] : {std::pair{"A", Rect{700, 600, 200, 100}},
                           {"B", Rect{700, 300, 200, 100}},
                           {"C", Rect{300, 450, 200, 100}},
                           {"D", Rect{1100, 600, 200, 100}}})
      buttons[name] = element(name, r)->addComponent<Button>();
    frame();  // places the elements
  }
  std::map<std::string, Button*> buttons;
  // Turns "no neighbour" into the text "none", so found and missing neighbours compare the same
  // way in the tables.
  std::string name(Selectable* s) { return s ? s->sceneObject().name() : "none"; }
};

TEST(Navigation, AutomaticNavigationPicksTheNeighbourAheadAndNearest) {
  struct Case {
    const char* from;
    char direction;
    const char* expected;
  };
  // By their centres A is at (800, 650), B at (800, 350), C at (400, 500) and D at (1200, 650).
  // Going down from A, C is only 150 lower but 400 to the side, while B is 300 lower and directly
  // in line. Going left from A finds C even though it is not level with A.
  const Case cases[] = {
      {"A", 'd', "B"},  // straight below wins over the nearer one off to the side
      {"B", 'u', "A"},    {"A", 'r', "D"},
      {"A", 'l', "C"},    {"B", 'd', "none"},  // nothing below the lowest
      {"D", 'r', "none"},
  };
  Grid g;
  for (const Case& c : cases) {
    Selectable* from = g.buttons[c.from];
    Selectable* found = c.direction == 'd'   ? from->findSelectableOnDown()
                        : c.direction == 'u' ? from->findSelectableOnUp()
                        : c.direction == 'l' ? from->findSelectableOnLeft()
                                             : from->findSelectableOnRight();
    EXPECT_EQ(g.name(found), c.expected) << c.from << " " << c.direction;
  }
}

TEST(Navigation, ModesAndInteractabilityLimitTheNeighbours) {
  Grid g;
  // With B out of the running, the search takes the next best candidate below instead of giving
  // up.
  g.buttons["B"]->interactable = false;
  EXPECT_EQ(g.name(g.buttons["A"]->findSelectableOnDown()), "C");  // B cannot be selected
  g.buttons["B"]->interactable = true;

  // Vertical mode drops the sideways search, though D is still there to the right, and leaves the
  // search up and down as it was.
  g.buttons["A"]->navigation.mode = NavigationMode::Vertical;
  EXPECT_EQ(g.name(g.buttons["A"]->findSelectableOnRight()), "none");
  EXPECT_EQ(g.name(g.buttons["A"]->findSelectableOnDown()), "B");

  // In Explicit mode only the links set by hand count: down leads to D, which lies to the right,
  // and a direction without a link gives nothing.
  g.buttons["A"]->navigation.mode = NavigationMode::Explicit;
  g.buttons["A"]->navigation.selectOnDown = g.buttons["D"];
  EXPECT_EQ(g.name(g.buttons["A"]->findSelectableOnDown()), "D");
  EXPECT_EQ(g.name(g.buttons["A"]->findSelectableOnUp()), "none");
}

TEST(Navigation, ArrowKeysMoveTheSelectionAndThePointerSelectsWhatItPresses) {
  Grid g;
  auto& system = EventSystem::of(g.scene);
  // The middle of A. The selection made by the press is still there after the release, and the
  // arrow keys start from it.
  g.click({800, 650});
  EXPECT_EQ(system.currentSelected(), &g.buttons["A"]->sceneObject());
  g.frame([](Input& in) { in.pressKey("down"); });
  EXPECT_EQ(system.currentSelected(), &g.buttons["B"]->sceneObject());
  g.frame([](Input& in) { in.pressKey("down"); });  // nothing below: stays
  EXPECT_EQ(system.currentSelected(), &g.buttons["B"]->sceneObject());
  g.click({10, 10});  // a press on nothing deselects
  EXPECT_EQ(system.currentSelected(), nullptr);
}

TEST(ToggleGroup, KeepsExactlyOneToggleOnUnlessSwitchingOffIsAllowed) {
  PointerScene s;
  auto* group = s.scene.createObject("Group")->addComponent<ToggleGroup>();
  std::vector<Toggle*> toggles;
  for (int i = 0; i < 3; ++i) {
    auto* t = s.element("T" + std::to_string(i), {100.0f + 200 * i, 100, 100, 100})
                  ->addComponent<Toggle>();
    // Joining a group does not wait for a click to settle who is on: each toggle arrives switched
    // on, and one must be left.
    t->setGroup(group);  // every toggle starts on
    toggles.push_back(t);
  }
  s.frame();
  // One digit per toggle in order of creation, so "001" means that only the third is on. They
  // cover x 100..200, 300..400 and 500..600, which puts the clicks at x = 150 on the first and at
  // x = 350 on the second.
  auto states = [&] {
    std::string out;
    for (auto* t : toggles) out += t->isOn() ? '1' : '0';
    return out;
  };
  EXPECT_EQ(states(), "001");  // the last one turned on keeps it

  s.click({150, 150});
  EXPECT_EQ(states(), "100");
  s.click({150, 150});  // the one that is on stays on
  EXPECT_EQ(states(), "100");
  // Switching one on from code turns the others off just as a click does.
  toggles[2]->setIsOn(true);
  EXPECT_EQ(states(), "001");

  group->setAllTogglesOff();  // also when switching off is not allowed
  EXPECT_EQ(states(), "000");
  EXPECT_FALSE(group->anyTogglesOn());

  // The same second click that left the first toggle on above now turns the second one off.
  group->allowSwitchOff = true;
  s.click({350, 150});
  EXPECT_EQ(states(), "010");
  s.click({350, 150});
  EXPECT_EQ(states(), "000");
}

TEST(Slider, ValuesFollowRangeWholeNumbersAndRefuseNonFiniteInput) {
  struct Case {
    bool whole;
    float set;
    float expected;
  };
  // Values outside 0..10 are clamped and setValue still returns true: 12 becomes 10 and -2 becomes
  // 0. Rounding applies only with whole numbers, where 3.6 becomes 4 and 3.4 becomes 3.
  const Case cases[] = {
      {true, 3.6f, 4}, {true, 3.4f, 3}, {false, 3.4f, 3.4f},
      {true, 12, 10},  {true, -2, 0},   {false, 10, 10},
  };
  PointerScene s;
  auto* slider = s.element("Slider", {100, 100, 1000, 40})->addComponent<Slider>();
  ASSERT_TRUE(slider->setMaxValue(10));
  for (const Case& c : cases) {
    slider->setWholeNumbers(c.whole);
    ASSERT_TRUE(slider->setValue(c.set));
    EXPECT_FLOAT_EQ(slider->value(), c.expected) << c.set << (c.whole ? " whole" : "");
    // The range starts at 0 and is 10 wide, so the normalized value is just the value over 10.
    EXPECT_FLOAT_EQ(slider->normalizedValue(), c.expected / 10);
  }
  slider->setWholeNumbers(false);
  ASSERT_TRUE(slider->setValue(2.5f));
  // NaN and infinity are refused outright, not clamped: the call returns false and the value stays
  // 2.5.
  EXPECT_FALSE(slider->setValue(std::numeric_limits<float>::quiet_NaN()));
  EXPECT_FALSE(slider->setMinValue(-std::numeric_limits<float>::infinity()));
  EXPECT_EQ(slider->value(), 2.5f);
  slider->setWholeNumbers(true);  // brings the value onto a whole number
  // The half goes up to 3; rounding halves to the even number would give 2.
  EXPECT_EQ(slider->value(), 3.0f);
}

TEST(Slider, PressingAndDraggingSetTheValueAlongItsDirection) {
  // The pointer's share of the slider's length along its direction, times 10, is the value.
  // Pressing at x = 400 gives (400 - 100) / 1000 = 0.3, so 3 from the left and 7 from the right; y
  // = 200 gives (200 - 100) / 400 = 0.25, so 2.5 from the bottom and 7.5 from the top.
  struct Case {
    SliderDirection direction;
    Vector2 press, dragTo;
    float pressed, dragged;
  };
  // The slider covers x 100..1100 and y 100..500.
  const Case cases[] = {
      {SliderDirection::LeftToRight, {400, 300}, {900, 300}, 3, 8},
      {SliderDirection::RightToLeft, {400, 300}, {900, 300}, 7, 2},
      {SliderDirection::BottomToTop, {600, 200}, {600, 400}, 2.5f, 7.5f},
      {SliderDirection::TopToBottom, {600, 200}, {600, 400}, 7.5f, 2.5f},
  };
  for (const Case& c : cases) {
    PointerScene s;
    auto* slider = s.element("Slider", {100, 100, 1000, 400})->addComponent<Slider>();
    ASSERT_TRUE(slider->setMaxValue(10));
    slider->setDirection(c.direction);
    // A frame has to run before the press, because it places the slider that the pointer is to
    // hit.
    s.frame();
    s.mouseDown(c.press);
    // Checked before any movement: the press alone already moves the value.
    EXPECT_FLOAT_EQ(slider->value(), c.pressed) << static_cast<int>(c.direction);
    // The drag passes through the midpoint first; the value in the end depends on where the
    // pointer is, not on the path.
    s.mouseTo({(c.press.x + c.dragTo.x) / 2, (c.press.y + c.dragTo.y) / 2});
    s.mouseTo(c.dragTo);
    EXPECT_FLOAT_EQ(slider->value(), c.dragged) << static_cast<int>(c.direction);
    s.mouseUp(c.dragTo);
  }
}

// Records each call as text in the order of arrival, so one list shows which bound calls ran, in
// what order and with what value.
class Sink : public Component {
  ADV_COMPONENT(Sink, "Sink")
 public:
  std::vector<std::string> heard;
  void onBool(bool v) { heard.push_back(v ? "on" : "off"); }
  // The cast gives short text such as "6" where std::to_string on the float would give "6.000000".
  void onFloat(float v) { heard.push_back(std::to_string(static_cast<int>(v))); }
  void ping() { heard.push_back("ping"); }

  static void reflect(TypeBuilder<Sink>& type) {
    // These operation names are what the "method" entries in the scene text refer to, so the two
    // must match.
    type.summary("Notes what it hears.")
        .op("onBool", &Sink::onBool, {"v"})
        .op("onFloat", &Sink::onFloat, {"v"})
        .op("ping", &Sink::ping, {});
  }
};

const TypeRegistry& sinkTypes() {
  // Built once on first use and kept until the program ends, so it outlives each scene loaded with
  // it.
  static TypeRegistry registry = [] {
    TypeRegistry r;
    registerPlatformTypes(r);
    r.add<Sink>();
    return r;
  }();
  return registry;
}

TEST(Controls, NotificationsHandTheirNewValueToCallsWithoutArguments) {
  // None of the bound calls lists an argument: onBool and onFloat must receive the new value from
  // the control, and ping, which takes none, must still be callable. With anchors and pivot at 0,
  // anchoredPosition is the lower left corner: Music covers 100..200 both ways, Volume x 300..1300
  // and y 100..200, Ok x 100..200 and y 300..400.
  auto loaded = loadSceneText(R"({
    "screen": {"width": 1600, "height": 900},
    "objects": [
      {"name": "Sink", "components": [{"type": "Sink"}]},
      {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
        {"name": "Music",
         "rect": {"anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
                  "sizeDelta": [100, 100], "anchoredPosition": [100, 100]},
         "components": [{"type": "Image"}, {"type": "Toggle", "isOn": false,
           "onValueChanged": [{"target": "/Sink", "method": "onBool"},
                              {"target": "/Sink", "method": "ping"}]}]},
        {"name": "Volume",
         "rect": {"anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
                  "sizeDelta": [1000, 100], "anchoredPosition": [300, 100]},
         "components": [{"type": "Image"}, {"type": "Slider", "maxValue": 10,
           "wholeNumbers": true,
           "onValueChanged": [{"target": "/Sink", "method": "onFloat"}]}]},
        {"name": "Ok",
         "rect": {"anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
                  "sizeDelta": [100, 100], "anchoredPosition": [100, 300]},
         "components": [{"type": "Image"}, {"type": "Button", "interactable": false,
           "onClick": [{"target": "/Sink", "method": "ping"}]}]}]}]})",
                              "controls.json", sinkTypes());
  ASSERT_TRUE(loaded) << loaded.error();
  Scene& scene = **loaded;
  // Shared by the clicks and the key press, so frame numbers and times keep rising by one step
  // from frame to frame.
  int64_t frame = 0;
  auto click = [&](Vector2 at) {
    // A click takes two frames, one for the press and one for the release. Input goes in between
    // beginFrame and runFrameBody, so the body of the same frame sees it.
    for (bool down : {true, false}) {
      scene.beginFrame(frame, frame / 60.0, 1 / 60.0);
      ++frame;
      scene.input().setMousePosition(at);
      down ? scene.input().pressMouse(0) : scene.input().releaseMouse(0);
      scene.runFrameBody();
    }
  };
  auto& heard = scene.findByPath("/Sink")->getComponent<Sink>()->heard;
  EXPECT_TRUE(heard.empty());  // content setting the values notifies no one
  click({150, 150});
  // The click just before selected the toggle, so the key reaches it without any pointer and
  // switches it off again.
  scene.beginFrame(frame, frame / 60.0, 1 / 60.0);  // "return" submits the selected toggle
  ++frame;
  scene.input().pressKey("return");
  scene.runFrameBody();
  click({150, 350});  // the button is not interactable
  // (850 - 300) / 1000 * 10 is 5.5, which becomes 6 with whole numbers.
  click({850, 150});  // 55% of 0..10, whole numbers
  // Each change of the toggle runs both of its calls in the order listed, giving "on", "ping" and
  // then "off", "ping". The disabled button adds nothing, and the slider reports once for the
  // whole click.
  EXPECT_EQ(heard, (std::vector<std::string>{"on", "ping", "off", "ping", "6"}));
}

}  // namespace
}  // namespace adv
