// Rectangles and placements kept between frames: after each kind of change, the frame loop
// places the elements where a scene built with the change from the start places them.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/platform/events/pointer_fixture.h"

namespace adv {
namespace {

using testkit::PointerScene;

RectTransform* addRect(Scene& scene, SceneObject* parent, const std::string& name,
                       RectLayout layout) {
  auto* rt = scene.createObject(name, parent)->addComponent<RectTransform>();
  rt->setLayout(layout);
  return rt;
}

// A panel with a badge in its top-right corner, a second panel, and an inner canvas (with
// a rectangle of its own) holding a stretched strip.
struct Panels {
  explicit Panels(PointerScene& s) {
    panel = addRect(s.scene, s.canvasObject, "Panel", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f},
                                                       {400, 200}, {}});
    badge = addRect(s.scene, &panel->sceneObject(), "Badge",
                    {{1, 1}, {1, 1}, {1, 1}, {50, 50}, {-5, -5}});
    other = addRect(s.scene, s.canvasObject, "Other", {{0, 0}, {0, 0}, {0, 0}, {300, 100}, {10, 10}});
    inner = addRect(s.scene, s.canvasObject, "Inner", {{0, 0}, {0, 0}, {0, 0}, {200, 100}, {0, 0}});
    innerCanvas = inner->sceneObject().addComponent<Canvas>();
    strip = addRect(s.scene, &inner->sceneObject(), "Strip",
                    {{0, 0}, {1, 0}, {0.5f, 0}, {0, 20}, {0, 10}});
  }
  std::vector<RectTransform*> all() const { return {panel, badge, other, inner, strip}; }

  RectTransform *panel, *badge, *other, *inner, *strip;
  Canvas* innerCanvas;
};

struct Placed {
  std::vector<Rect> rects;
  std::vector<Vector3> positions;  // in the world
};

Placed placedOf(const Panels& p) {
  Placed out;
  for (RectTransform* rt : p.all()) {
    out.rects.push_back(rt->rect());
    out.positions.push_back(rt->transform().position());
  }
  return out;
}

TEST(PlacementCache, EveryChangeIsPlacedAsInASceneThatStartedWithIt) {
  struct Case {
    const char* name;
    std::function<void(PointerScene&, Panels&)> change;
    bool placed = true;  // false: elements left off every live canvas stay where they were
  };
  const Case cases[] = {
      {"size", [](PointerScene&, Panels& p) { p.panel->setSizeDelta({600, 300}); }},
      {"anchor min", [](PointerScene&, Panels& p) { p.panel->setAnchorMin({0.25f, 0.5f}); }},
      {"anchor max", [](PointerScene&, Panels& p) { p.badge->setAnchorMax({1, 2}); }},
      {"pivot", [](PointerScene&, Panels& p) { p.panel->setPivot({0, 0}); }},
      {"anchored position",
       [](PointerScene&, Panels& p) { p.panel->setAnchoredPosition({30, -40}); }},
      {"whole layout",
       [](PointerScene&, Panels& p) {
         p.panel->setLayout({{0, 0}, {1, 1}, {0.5f, 0.5f}, {-100, -100}, {0, 0}});
       }},
      {"screen",
       [](PointerScene& s, Panels&) {
         s.scene.screen().width = 1280;
         s.scene.screen().height = 720;
       }},
      {"new parent",
       [](PointerScene&, Panels& p) {
         p.badge->sceneObject().setParent(&p.other->sceneObject(), false);
       }},
      // With the outer canvas off, the inner one covers the screen and the strip with it.
      {"outer canvas disabled", [](PointerScene& s, Panels&) { s.canvas->setEnabled(false); },
       false},
      {"inner canvas disabled", [](PointerScene&, Panels& p) { p.innerCanvas->setEnabled(false); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PointerScene fresh;
    Panels freshPanels(fresh);
    c.change(fresh, freshPanels);
    fresh.frames(2);
    Placed expected = placedOf(freshPanels);

    PointerScene kept;
    Panels keptPanels(kept);
    kept.frames(3);
    placedOf(keptPanels);  // every rectangle asked for, and so kept
    c.change(kept, keptPanels);
    kept.frames(2);
    Placed got = placedOf(keptPanels);
    EXPECT_EQ(got.rects, expected.rects);
    if (c.placed) EXPECT_EQ(got.positions, expected.positions);
  }
}

TEST(PlacementCache, RectanglesFollowCanvasesAndRectanglesThatComeAndGo) {
  PointerScene s;
  Panels p(s);
  s.frames(2);
  EXPECT_EQ(p.inner->rect(), (Rect{0, 0, 200, 100}));
  // The inner canvas becomes a root canvas: it covers the screen, and the strip with it.
  s.canvas->setEnabled(false);
  s.frame();
  EXPECT_EQ(p.inner->rect(), (Rect{-800, -450, 1600, 900}));
  EXPECT_EQ(p.strip->rect().width, 1600);
  s.canvas->setEnabled(true);
  s.frame();
  EXPECT_EQ(p.inner->rect(), (Rect{0, 0, 200, 100}));
  EXPECT_EQ(p.strip->rect().width, 200);
  // Without the panel's rectangle, the badge's corner is the screen's.
  EXPECT_EQ(p.badge->transform().localPosition(), (Vector3{195, 95, 0}));
  p.panel->destroy();
  s.frames(2);
  EXPECT_EQ(p.badge->transform().localPosition(), (Vector3{795, 445, 0}));
}

TEST(PlacementCache, AMoveMadeBetweenFramesIsKeptAndFollowsTheParent) {
  PointerScene s;
  Panels p(s);
  s.frames(3);
  // Moved by hand: the element stays where it was put, and its anchored position follows.
  p.badge->transform().setLocalPosition({100, 50, 0});
  s.frame();
  EXPECT_EQ(p.badge->transform().localPosition(), (Vector3{100, 50, 0}));
  EXPECT_EQ(p.badge->anchoredPosition(), (Vector2{-100, -50}));
  // The parent grows by 200 x 100: the badge keeps its place against the corner.
  p.panel->setSizeDelta({600, 300});
  s.frame();
  EXPECT_EQ(p.badge->transform().localPosition(), (Vector3{200, 100, 0}));
}

}  // namespace
}  // namespace adv
