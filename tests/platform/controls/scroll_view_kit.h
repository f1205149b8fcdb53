#pragma once
// A vertical list for scroll view tests: a 200 x 200 viewport at (100, 100) on the screen
// over a content rectangle 200 x 1000 pinned to the viewport's top (800 units hidden).
#include "platform/controls/scroll_rect.h"
#include "tests/platform/events/pointer_fixture.h"

namespace adv::testkit {

struct ScrollList : PointerScene {
  explicit ScrollList(ScrollMovementType movement = ScrollMovementType::Elastic) {
    view = element("View", {100, 100, 200, 200});
    SceneObject* c = scene.createObject("Content", view);
    content = c->addComponent<RectTransform>();
    content->setAnchorMin({0, 1});
    content->setAnchorMax({1, 1});
    content->setPivot({0.5f, 1});
    content->setSizeDelta({0, 1000});
    content->setAnchoredPosition({0, 0});
    scroll = view->addComponent<ScrollRect>();
    scroll->content = content;
    scroll->horizontal = false;
    scroll->movementType = movement;
  }

  float contentY() const { return content->anchoredPosition().y; }

  // Presses at `from`, moves 12 pixels up to begin the drag, then drags by `by` in one
  // movement, and keeps the button held.
  void dragBy(Vector2 from, Vector2 by) {
    mouseDown(from);
    mouseTo(from + Vector2{0, 12});
    mouseTo(from + Vector2{0, 12} + by);
  }

  SceneObject* view;
  RectTransform* content;
  ScrollRect* scroll;
};

}  // namespace adv::testkit
