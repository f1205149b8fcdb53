// Pointer events through the real frame loop: hover, press, release and click, drags and
// drops, scroll, click counting, mouse and touch alike, and handlers that destroy or throw.
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/log/log.h"
#include "tests/platform/events/pointer_fixture.h"

namespace adv {
namespace {

using testkit::EventJournal;
using testkit::PointerScene;
using K = PointerEventKind;

// Feeds mouse and touch input to a small canvas scene, one frame per step, and compares the
// journal its recorders write with the expected events in order. take() empties the journal, so
// each comparison covers just the steps since the one before. A recorder given a list of kinds
// lets the other kinds pass to its ancestors, and the tests use this to control who receives what.
// Where the journal text cannot tell events apart, they read the recorder's copy of the last
// event.
const std::vector<K> kPress = {K::Down, K::Up, K::Click};
const std::vector<K> kHover = {K::Enter, K::Exit};
const std::vector<K> kDragging = {K::BeginDrag, K::Drag, K::EndDrag};

TEST(PointerEvents, HoverEntersAndLeavesEachObjectOfTheHierarchyOnce) {
  PointerScene s;
  SceneObject* panel = s.element("Panel", {100, 100, 400, 400});
  SceneObject* button = s.element("Button", {50, 50, 100, 100}, panel);  // 150..250 on screen
  SceneObject* other = s.element("Other", {600, 100, 200, 200});
  for (SceneObject* o : {s.canvasObject, panel, button, other}) s.record(o, kHover);

  // Inside the canvas rectangle but over no image, which is not enough to enter the canvas object.
  s.mouseTo({50, 50});
  EXPECT_EQ(s.take(), EventJournal{});
  s.mouseTo({120, 120});
  // Entering runs from the object under the pointer outwards, so the panel comes before the
  // canvas. Moving on to the button then enters the button alone, as its ancestors are already
  // entered.
  EXPECT_EQ(s.take(), (EventJournal{"Panel.enter", "Canvas.enter"}));
  s.mouseTo({200, 200});
  EXPECT_EQ(s.take(), EventJournal{"Button.enter"});
  s.mouseTo({210, 210});  // moving within the button changes nothing
  EXPECT_EQ(s.take(), EventJournal{});
  s.mouseTo({300, 300});
  EXPECT_EQ(s.take(), EventJournal{"Button.exit"});
  s.mouseTo({200, 200});
  EXPECT_EQ(s.take(), EventJournal{"Button.enter"});
  // To a sibling of the panel: the canvas, common to both, is neither left nor entered.
  s.mouseTo({700, 200});
  // Exits run from the inside out and come before the enter.
  EXPECT_EQ(s.take(), (EventJournal{"Button.exit", "Panel.exit", "Other.enter"}));
  s.mouseTo({1000, 800});
  EXPECT_EQ(s.take(), (EventJournal{"Other.exit", "Canvas.exit"}));
}

TEST(PointerEvents, ClickNeedsReleaseOverTheObjectThatTookThePress) {
  PointerScene s;
  SceneObject* button = s.element("Button", {100, 100, 100, 100});
  SceneObject* other = s.element("Other", {300, 100, 100, 100});
  s.record(button, kPress);
  s.record(other, kPress);

  s.click({150, 150});
  EXPECT_EQ(s.take(), (EventJournal{"Button.down", "Button.up", "Button.click"}));

  // Released elsewhere: the press target gets its "up", nobody gets a click.
  s.mouseDown({150, 150});
  s.mouseUp({350, 150});
  // Other records "up" as well, yet gets nothing: the release belongs to the object that took the
  // press.
  EXPECT_EQ(s.take(), (EventJournal{"Button.down", "Button.up"}));

  // Leaving and coming back before the release still clicks.
  s.mouseDown({150, 150});
  // 200 pixels is far enough for a drag, but no object here takes drags, so nothing cancels the
  // click.
  s.mouseTo({350, 150});
  s.mouseTo({160, 160});
  s.mouseUp({160, 160});
  EXPECT_EQ(s.take(), (EventJournal{"Button.down", "Button.up", "Button.click"}));

  // Pressed and released within one frame.
  s.frame([](Input& in) {
    in.setMousePosition({350, 150});
    in.pressMouse(0);
    in.releaseMouse(0);
  });
  EXPECT_EQ(s.take(), (EventJournal{"Other.down", "Other.up", "Other.click"}));
}

TEST(PointerEvents, EventsGoToTheNearestAncestorWithAHandlerOfTheirKind) {
  PointerScene s;
  SceneObject* panel = s.element("Panel", {100, 100, 400, 400});
  SceneObject* button = s.element("Button", {0, 0, 200, 200}, panel);
  SceneObject* icon = s.element("Icon", {50, 50, 50, 50}, button);  // no handlers: 150..200
  s.record(panel, {K::Down, K::Up});
  s.record(button, {K::Click});
  auto* counter = s.record(icon, {K::Scroll});
  counter->setEnabled(false);  // a disabled handler does not count
  s.record(panel, {K::Scroll});

  // The point is over the icon, which takes none of these kinds. Button takes only clicks, so the
  // press climbs on to the panel, while the click is looked up separately and stops at the button.
  s.click({170, 170});
  EXPECT_EQ(s.take(), (EventJournal{"Panel.down", "Panel.up", "Button.click"}));

  // No position is given, so the pointer is still at (170, 170), over the icon.
  s.frame([](Input& in) { in.addWheel({0, 1}); });
  EXPECT_EQ(s.take(), EventJournal{"Panel.scroll"});
  const PointerEventData* mouse = EventSystem::of(s.scene).pointer(PointerEventData::kMouseLeftId);
  ASSERT_NE(mouse, nullptr);
  EXPECT_EQ(mouse->scrollDelta, (Vector2{0, 1}));
  // The object under the pointer is the one that was hit, whether or not it handles anything.
  EXPECT_EQ(mouse->objectUnderPointer(), icon);
}

TEST(PointerEvents, DragBeginsAtTheThreshold) {
  struct Case {
    Vector2 movement;
    int threshold;
    bool drags;
  };
  // The distance is a straight line and reaching the threshold is enough: (6, 8) gives sqrt(36 +
  // 64) = 10 and drags, while (9, 0) gives 9 and does not. The moves all end inside the item, so
  // no exit appears in the journal.
  const Case cases[] = {
      {{9, 0}, 10, false},  {{6, 8}, 10, true},  // exactly 10 pixels away
      {{0, -30}, 10, true}, {{3, 0}, 2, true},  {{1, 0}, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.movement.x << "," << c.movement.y << " / " << c.threshold);
    PointerScene s;
    EventSystem::of(s.scene).dragThreshold = c.threshold;
    auto* item = s.record(s.element("Item", {100, 100, 200, 200}));
    Vector2 from{200, 200};
    s.mouseDown(from);
    s.mouseTo(from + c.movement);
    s.mouseUp(from + c.movement);
    // The drag stays on the object that was pressed, so the release still clicks.
    EventJournal expected =
        c.drags ? EventJournal{"Item.enter", "Item.down",  "Item.beginDrag", "Item.drag",
                               "Item.up",    "Item.click", "Item.endDrag"}
                : EventJournal{"Item.enter", "Item.down", "Item.up", "Item.click"};
    EXPECT_EQ(s.take(), expected);
    EXPECT_EQ(item->last.pressPosition, from);
  }
}

TEST(PointerEvents, ADragTakenByAnAncestorCancelsTheClick) {
  PointerScene s;
  SceneObject* list = s.element("List", {100, 100, 400, 600});
  SceneObject* item = s.element("Item", {0, 0, 400, 100}, list);
  s.record(list, kDragging);
  s.record(item, kPress);

  s.mouseDown({200, 150});
  s.mouseTo({200, 170});
  s.mouseTo({200, 190});
  s.mouseUp({200, 190});
  // The first move covers 20 pixels and starts the list's drag. The item loses its press at that
  // moment, so its "up" falls between beginDrag and the first drag, and the release brings neither
  // a second "up" nor a click, although the pointer never left the item.
  EXPECT_EQ(s.take(), (EventJournal{"Item.down", "List.beginDrag", "Item.up", "List.drag",
                                    "List.drag", "List.endDrag"}));
}

TEST(PointerEvents, DropGoesToTheObjectUnderThePointerWhenTheDragEnds) {
  PointerScene s;
  SceneObject* card = s.element("Card", {100, 100, 100, 100});
  SceneObject* slot = s.element("Slot", {400, 100, 200, 200});
  s.element("Label", {50, 50, 50, 50}, slot);  // no handlers; the drop goes up to the slot
  s.record(card, kDragging);
  s.record(slot, {K::Drop});

  s.mouseDown({150, 150});
  s.mouseTo({470, 170});
  s.mouseUp({470, 170});
  // The drop is delivered before endDrag, so the dragged object hears of the end after the slot
  // has reacted.
  EXPECT_EQ(s.take(), (EventJournal{"Card.beginDrag", "Card.drag", "Slot.drop", "Card.endDrag"}));

  // Released over nothing: no drop.
  s.mouseDown({150, 150});
  s.mouseTo({900, 700});
  s.mouseUp({900, 700});
  EXPECT_EQ(s.take(), (EventJournal{"Card.beginDrag", "Card.drag", "Card.endDrag"}));
}

TEST(PointerEvents, ClickCountCountsPressesWithinAThirdOfASecond) {
  struct Case {
    int framesBetween;  // from one press to the next, at 60 frames per second
    std::vector<int> counts;
  };
  // 17 frames continue the count and 19 restart it at 1, so the limit lies between 0.283 and 0.317
  // seconds.
  const Case cases[] = {
      {2, {1, 2, 3}},
      {17, {1, 2, 3}},  // 0.283 s
      {19, {1, 1, 1}},  // 0.317 s
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.framesBetween);
    PointerScene s;
    auto* button = s.record(s.element("Button", {100, 100, 100, 100}), {K::Click});
    std::vector<int> counts;
    std::vector<float> times;
    for (int i = 0; i < 3; ++i) {
      // The click itself uses two frames, so a gap of 2 adds no idle frames and a gap of 17 adds
      // 15.
      int64_t pressFrame = s.next;
      s.click({150, 150});
      counts.push_back(button->last.clickCount);
      times.push_back(button->last.clickTime);
      while (s.next < pressFrame + c.framesBetween) s.frame();
    }
    EXPECT_EQ(counts, c.counts);
    EXPECT_FLOAT_EQ(times[1] - times[0], c.framesBetween / 60.0f);
  }
}

TEST(PointerEvents, ClickCountStartsAgainOnAnotherObjectAndIgnoresTimeScale) {
  PointerScene s;
  auto* a = s.record(s.element("A", {100, 100, 100, 100}), {K::Click});
  auto* b = s.record(s.element("B", {300, 100, 100, 100}), {K::Click});
  s.scene.time().setTimeScale(0);  // paused: real time still runs
  s.click({150, 150});
  s.click({150, 150});
  EXPECT_EQ(a->last.clickCount, 2);
  // The second click is pressed in frame 2 and released in frame 3, so clickTime is the time of
  // the press.
  EXPECT_FLOAT_EQ(a->last.clickTime, 2 / 60.0f);
  s.click({350, 150});
  EXPECT_EQ(b->last.clickCount, 1);
  // The count is not kept per object: coming back to A after B starts at 1 again.
  s.click({150, 150});
  EXPECT_EQ(a->last.clickCount, 1);
}

// Drives the same gestures with the mouse or with a finger.
class PointerDevice : public ::testing::TestWithParam<bool> {
 protected:
  bool touch() const { return GetParam(); }
  void press(PointerScene& s, Vector2 p) {
    if (touch())
      s.touch(p, TouchPhase::Began, kFinger);
    else
      s.mouseDown(p);
  }
  void moveTo(PointerScene& s, Vector2 p) {
    if (touch())
      s.touch(p, TouchPhase::Moved, kFinger);
    else
      s.mouseTo(p);
  }
  // Lifting a finger makes the object exit by itself, while a mouse stays over it. The extra mouse
  // frame, to a point clear of the elements, gives both devices the same journal.
  void release(PointerScene& s, Vector2 p) {
    if (touch())
      s.touch(p, TouchPhase::Ended, kFinger);
    else
      s.mouseUp(p);
    if (!touch()) s.mouseTo({1500, 850});  // the mouse moves away; a finger just lifts
  }
  // Not 0, the helper's default finger, so the pointerId check shows that the finger's own number
  // is passed on.
  static constexpr int kFinger = 3;
};

TEST_P(PointerDevice, TapsClicksAndDragsAlike) {
  PointerScene s;
  auto* button = s.record(s.element("Button", {100, 100, 100, 100}),
                          {K::Enter, K::Exit, K::Down, K::Up, K::Click});
  s.record(s.element("Card", {400, 100, 100, 100}), kDragging);
  s.record(s.element("Slot", {700, 100, 100, 100}), {K::Drop});

  press(s, {150, 150});
  release(s, {150, 150});
  EXPECT_EQ(s.take(), (EventJournal{"Button.enter", "Button.down", "Button.up", "Button.click",
                                    "Button.exit"}));
  EXPECT_EQ(button->last.pointerId, touch() ? kFinger : PointerEventData::kMouseLeftId);
  EXPECT_EQ(button->last.button, PointerButton::Left);

  press(s, {450, 150});
  moveTo(s, {600, 150});
  moveTo(s, {750, 150});
  release(s, {750, 150});
  EXPECT_EQ(s.take(), (EventJournal{"Card.beginDrag", "Card.drag", "Card.drag", "Slot.drop",
                                    "Card.endDrag"}));
}

INSTANTIATE_TEST_SUITE_P(MouseAndTouch, PointerDevice, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Touch" : "Mouse"; });

TEST(PointerEvents, TouchesThatEndWithinAFrameOrAreCancelled) {
  PointerScene s;
  s.record(s.element("Button", {100, 100, 100, 100}), kPress);
  // Began and ended between two frames: only the end is seen, and it is a tap.
  s.touch({150, 150}, TouchPhase::Ended, 0);
  EXPECT_EQ(s.take(), (EventJournal{"Button.down", "Button.up", "Button.click"}));

  // A cancelled touch ends its press without a click.
  s.touch({150, 150}, TouchPhase::Began, 1);
  s.touch({150, 150}, TouchPhase::Canceled, 1);
  EXPECT_EQ(s.take(), (EventJournal{"Button.down", "Button.up"}));

  // A finger that begins again without having ended: the old press is cancelled.
  s.touch({150, 150}, TouchPhase::Began, 2);
  // This one frame yields both the "up" that closes the old press, without a click, and the new
  // "down".
  s.touch({150, 150}, TouchPhase::Began, 2);
  s.touch({150, 150}, TouchPhase::Ended, 2);
  EXPECT_EQ(s.take(),
            (EventJournal{"Button.down", "Button.up", "Button.down", "Button.up", "Button.click"}));
}

TEST(PointerEvents, MouseButtonsAreSeparatePointers) {
  PointerScene s;
  auto* button = s.record(s.element("Button", {100, 100, 100, 100}), kPress);
  s.mouseDown({150, 150}, 1);
  s.mouseDown({150, 150}, 0);
  s.mouseUp({150, 150}, 1);
  // The right button's release and click came last, and the left button's press is still held.
  EXPECT_EQ(button->last.pointerId, PointerEventData::kMouseRightId);
  EXPECT_EQ(button->last.button, PointerButton::Right);
  s.mouseUp({150, 150}, 0);
  EXPECT_EQ(button->last.pointerId, PointerEventData::kMouseLeftId);
  EXPECT_EQ(s.take(), (EventJournal{"Button.down", "Button.down", "Button.up", "Button.click",
                                    "Button.up", "Button.click"}));
}

TEST(PointerEvents, AHandlerThatDestroysItsObjectEndsItsEvents) {
  PointerScene s;
  SceneObject* button = s.element("Button", {100, 100, 100, 100});
  auto* first = s.record(button);
  s.record(button);  // a second handler on the same object
  // The recorder reacts to every kind it takes, so without this test the button would already be
  // destroyed on enter.
  first->react = [&](K kind, PointerEventData&) {
    if (kind == K::Down) button->destroy();
  };
  s.mouseDown({150, 150});
  // Both recorders get the enter, but the second gets no "down", because the first destroyed the
  // object in the middle of that event's delivery.
  EXPECT_EQ(s.take(), (EventJournal{"Button.enter", "Button.enter", "Button.down"}));
  s.mouseTo({160, 160});
  s.mouseUp({160, 160});
  s.mouseTo({500, 500});
  EXPECT_EQ(s.take(), EventJournal{});
  EXPECT_EQ(s.scene.findByPath("/Canvas/Button"), nullptr);
}

TEST(PointerEvents, AFailingHandlerIsLoggedAndTheOthersStillRun) {
  ScopedLogCapture log;
  PointerScene s;
  SceneObject* button = s.element("Button", {100, 100, 100, 100});
  auto* failing = s.record(button, {K::Click});
  s.record(button, {K::Click});
  // The entry is written before react runs, so the failing recorder still appears in the journal.
  failing->react = [](K, PointerEventData&) { throw std::runtime_error("boom"); };
  s.click({150, 150});
  EXPECT_EQ(s.take(), (EventJournal{"Button.click", "Button.click"}));
  EXPECT_TRUE(log->contains(
      "error: EventSystem: the pointer click handler PointerRecorder on /Canvas/Button failed: boom"))
      << ::testing::PrintToString(log->texts());
}

}  // namespace
}  // namespace adv
