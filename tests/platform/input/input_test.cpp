/*
 * Feeds an Input by hand and reads it back in the order a frame uses it: beginFrame clears what
 * lasts one frame, then presses, wheel turns and touches go in, then the queries are checked.
 * Button edges, key presses, the wheel and touch deltas end with the next beginFrame, while held
 * buttons, the mouse position and the switches outlive it. Each test builds its own Input, so no
 * state passes from one to another.
 */
#include "platform/input/input.h"

#include <gtest/gtest.h>

namespace adv {
namespace {

TEST(Input, MouseButtonsHaveEdgesForOneFrameAndAHeldState) {
  Input in;
  in.beginFrame();
  in.pressMouse(0);
  in.pressMouse(0);  // a repeated press is the same press
  EXPECT_TRUE(in.getMouseButtonDown(0));
  EXPECT_TRUE(in.getMouseButton(0));
  EXPECT_FALSE(in.getMouseButtonUp(0));
  EXPECT_FALSE(in.getMouseButtonDown(1));

  in.beginFrame();  // held, no longer "down this frame"
  EXPECT_FALSE(in.getMouseButtonDown(0));
  EXPECT_TRUE(in.getMouseButton(0));

  in.beginFrame();
  in.releaseMouse(0);
  EXPECT_TRUE(in.getMouseButtonUp(0));
  EXPECT_FALSE(in.getMouseButton(0));
  in.beginFrame();
  EXPECT_FALSE(in.getMouseButtonUp(0));

  // A click within one frame shows both edges; releasing an unpressed button shows none.
  in.pressMouse(1);
  in.releaseMouse(1);
  in.releaseMouse(2);
  EXPECT_TRUE(in.getMouseButtonDown(1));
  EXPECT_TRUE(in.getMouseButtonUp(1));
  EXPECT_FALSE(in.getMouseButton(1));
  EXPECT_FALSE(in.getMouseButtonUp(2));

  // Buttons out of range are ignored and read as not pressed.
  in.pressMouse(-1);
  // kMouseButtons is a count, so as an index it is the first one past the end. With -1 it covers
  // both sides of the range.
  in.pressMouse(Input::kMouseButtons);
  for (int b : {-1, Input::kMouseButtons}) {
    EXPECT_FALSE(in.getMouseButton(b));
    EXPECT_FALSE(in.getMouseButtonDown(b));
    EXPECT_FALSE(in.getMouseButtonUp(b));
  }
}

TEST(Input, MousePositionStaysAndWheelIsPerFrame) {
  Input in;
  in.setMousePosition({120, 45});
  in.addWheel({0, 1});
  // Wheel turns within a frame add up: 1 + 2 reads as 3. Keeping just the last event would give 2.
  in.addWheel({0, 2});
  EXPECT_EQ(in.mouseScrollDelta(), (Vector2{0, 3}));
  in.beginFrame();
  EXPECT_EQ(in.mouseScrollDelta(), (Vector2{0, 0}));
  EXPECT_EQ(in.mousePosition(), (Vector2{120, 45}));
}

TEST(Input, KeysAreDownForOneFrameByLowerCaseName) {
  Input in;
  EXPECT_FALSE(in.anyKeyDown());
  in.pressKey("Tab");
  EXPECT_TRUE(in.getKeyDown("tab"));
  EXPECT_FALSE(in.getKeyDown("return"));
  EXPECT_TRUE(in.anyKeyDown());
  in.beginFrame();
  EXPECT_FALSE(in.getKeyDown("tab"));
  EXPECT_FALSE(in.anyKeyDown());
}

TEST(Input, TouchesMoveThroughTheirPhases) {
  Input in;
  // The empty third field is the delta. The caller leaves it at zero, and Input works it out from
  // the positions it has kept.
  in.setTouch({7, {10, 10}, {}, TouchPhase::Began});
  ASSERT_EQ(in.touchCount(), 1);
  EXPECT_EQ(in.getTouch(0)->phase, TouchPhase::Began);
  EXPECT_EQ(in.getTouch(1), nullptr);
  EXPECT_EQ(in.getTouch(-1), nullptr);

  in.beginFrame();  // untouched since: stationary
  EXPECT_EQ(in.getTouch(0)->phase, TouchPhase::Stationary);

  // The same finger id updates the touch in place, so the count stays 1. The delta is new minus
  // old position: (15 - 10, 8 - 10) = (5, -2).
  in.setTouch({7, {15, 8}, {}, TouchPhase::Moved});
  ASSERT_EQ(in.touchCount(), 1);
  EXPECT_EQ(in.getTouch(0)->phase, TouchPhase::Moved);
  EXPECT_EQ(in.getTouch(0)->position, (Vector2{15, 8}));
  EXPECT_EQ(in.getTouch(0)->deltaPosition, (Vector2{5, -2}));

  in.beginFrame();
  EXPECT_EQ(in.getTouch(0)->deltaPosition, (Vector2{0, 0}));
  in.setTouch({7, {15, 8}, {}, TouchPhase::Ended});
  EXPECT_EQ(in.getTouch(0)->phase, TouchPhase::Ended);  // seen for the frame it ends in
  in.setTouch({8, {1, 1}, {}, TouchPhase::Began});
  // Finger 7 leaves here and finger 8 at the next beginFrame, so the final count of 0 needs both
  // Ended and Canceled to remove a touch.
  in.beginFrame();
  in.setTouch({8, {1, 1}, {}, TouchPhase::Canceled});
  in.beginFrame();
  EXPECT_EQ(in.touchCount(), 0);
}

TEST(Input, WithoutMultiTouchOnlyTheFirstFingerIsKept) {
  Input in;
  in.setMultiTouchEnabled(false);
  in.setTouch({1, {10, 10}, {}, TouchPhase::Began});
  in.setTouch({2, {50, 50}, {}, TouchPhase::Began});
  ASSERT_EQ(in.touchCount(), 1);
  EXPECT_EQ(in.getTouch(0)->fingerId, 1);
  in.setTouch({1, {12, 10}, {}, TouchPhase::Moved});  // the kept finger still moves
  EXPECT_EQ(in.getTouch(0)->position, (Vector2{12, 10}));

  // Once the first finger is gone, a new one is taken.
  in.setTouch({1, {12, 10}, {}, TouchPhase::Ended});
  // An ended touch is kept for the rest of its frame, so this call is what removes finger 1 before
  // finger 3 comes.
  in.beginFrame();
  in.setTouch({3, {5, 5}, {}, TouchPhase::Began});
  ASSERT_EQ(in.touchCount(), 1);
  EXPECT_EQ(in.getTouch(0)->fingerId, 3);

  in.setMultiTouchEnabled(true);
  in.setTouch({4, {6, 6}, {}, TouchPhase::Began});
  EXPECT_EQ(in.touchCount(), 2);
}

TEST(Input, MovesWithinOneFrameAddUpToItsDelta) {
  Input in;
  in.setTouch({7, {10, 10}, {}, TouchPhase::Began});
  in.beginFrame();
  in.setTouch({7, {14, 10}, {}, TouchPhase::Moved});
  // The delta runs from where the finger was when the frame began: (4, 0) and (2, 3) add up to (6,
  // 3). Measured from the last event alone it would be (2, 3).
  in.setTouch({7, {16, 13}, {}, TouchPhase::Moved});
  EXPECT_EQ(in.getTouch(0)->position, (Vector2{16, 13}));
  EXPECT_EQ(in.getTouch(0)->deltaPosition, (Vector2{6, 3}));
}

TEST(Input, SwitchesKeepTheirValues) {
  Input in;
  EXPECT_TRUE(in.multiTouchEnabled());
  EXPECT_EQ(in.imeCompositionMode(), CompositionMode::Auto);
  in.setImeCompositionMode(CompositionMode::On);
  in.beginFrame();
  EXPECT_EQ(in.imeCompositionMode(), CompositionMode::On);
}

}  // namespace
}  // namespace adv
