/*
 * Checks layout and hit-test widgets in small pointer scenes: a label whose width is pinned at a
 * maximum, a cell that makes its column lay out at once, and a picture that takes the pointer by
 * its alpha. Fitters apply sizes during a frame's layout, so the label tests alternate frame() and
 * refresh(): one frame gives refresh() a sized label, and the next applies the fit modes it chose.
 * The column test leaves that second frame out, since the immediate rebuild is what it checks.
 */
#include <gtest/gtest.h>

#include "platform/graphics/texture2d.h"
#include "platform/log/log.h"
#include "platform/ui/layout/content_size_fitter.h"
#include "platform/ui/layout/layout_element.h"
#include "platform/ui/layout/linear_layout_group.h"
#include "tests/platform/events/pointer_fixture.h"
#include "widgets/layout_adjusters.h"

namespace adv {
namespace {

using testkit::PointerScene;

// A label whose content wants `wanted` pixels of width and 40 of height, sized by a fitter
// that follows the width.
struct Label {
  // The vertical fit is left unset, so the height stays 30 until the widget turns it on; the
  // closing frame sizes the width before a test calls refresh().
  explicit Label(float wanted, bool verticalFit = true) {
    o = s.element("Label", {100, 100, 100, 30});
    s.frame();
    element = o->addComponent<LayoutElement>();
    element->preferredWidth = wanted;
    element->preferredHeight = 40;
    fitter = o->addComponent<ContentSizeFitter>();
    fitter->setHorizontalFit(FitMode::PreferredSize);
    perfect = o->addComponent<TextPerfectWidth>();
    perfect->activeVerticalFit = verticalFit;
    s.frame();
  }
  Rect rect() const { return o->getComponent<RectTransform>()->rect(); }

  PointerScene s;
  SceneObject* o;
  LayoutElement* element;
  ContentSizeFitter* fitter;
  TextPerfectWidth* perfect;
};

TEST(TextPerfectWidth, PinsTheWidthOnceItReachesTheMaximum) {
  struct Case {
    float wanted;
    bool verticalFit;
    float width, height;
    FitMode horizontal, vertical;
  };
  // The maximum is the widget's default of 190, and reaching it is enough: 190 pins, 120 does not.
  // Pinning ends the horizontal fit and, with activeVerticalFit, starts the vertical one, so the
  // height goes from 30 to the wanted 40.
  const Case cases[] = {
      {120, true, 120, 30, FitMode::PreferredSize, FitMode::Unconstrained},
      {190, true, 190, 40, FitMode::Unconstrained, FitMode::PreferredSize},
      {300, true, 190, 40, FitMode::Unconstrained, FitMode::PreferredSize},
      {300, false, 190, 30, FitMode::Unconstrained, FitMode::Unconstrained},
  };
  for (const Case& c : cases) {
    Label l(c.wanted, c.verticalFit);
    l.perfect->refresh();
    l.s.frame();
    SCOPED_TRACE(c.wanted);
    EXPECT_FLOAT_EQ(l.rect().width, c.width);
    EXPECT_FLOAT_EQ(l.rect().height, c.height);
    EXPECT_EQ(l.fitter->horizontalFit(), c.horizontal);
    EXPECT_EQ(l.fitter->verticalFit(), c.vertical);
  }
}

TEST(TextPerfectWidth, APinnedLabelFollowsAShortTextAgainAfterFixOn) {
  Label l(300);
  l.perfect->refresh();
  l.s.frame();
  l.element->preferredWidth = 80;  // a shorter text
  l.perfect->refresh();
  l.s.frame();
  EXPECT_FLOAT_EQ(l.rect().width, 190);  // still pinned
  // With the horizontal fit off, the wanted 80 does not reach the width, so refresh() alone cannot
  // unpin. fixOn() turns the fit back on, the frame shrinks the label to 80, and the next
  // refresh() leaves the fit on because 80 is below 190.
  l.perfect->fixOn();
  l.s.frame();
  l.perfect->refresh();
  EXPECT_FLOAT_EQ(l.rect().width, 80);
  EXPECT_EQ(l.fitter->horizontalFit(), FitMode::PreferredSize);
  EXPECT_TRUE(l.fitter->enabled());
}

TEST(RefreshUI, RebuildsTheLayoutThatHoldsItAtOnce) {
  PointerScene s;
  SceneObject* column = s.element("Column", {0, 0, 100, 10});
  column->addComponent<VerticalLayoutGroup>();
  column->addComponent<ContentSizeFitter>()->setVerticalFit(FitMode::PreferredSize);
  SceneObject* cell = s.element("Cell", {0, 0, 100, 10}, column);
  auto* e = cell->addComponent<LayoutElement>();
  e->preferredHeight = 30;
  auto* refresh = cell->addComponent<RefreshUI>();
  s.frame();
  e->preferredHeight = 55;
  // Capturing starts after the first frame, so the one expected line comes from refresh().
  ScopedLogCapture log;
  refresh->refresh();
  EXPECT_FLOAT_EQ(column->getComponent<RectTransform>()->rect().height, 55);
  EXPECT_EQ(log->texts(), std::vector<std::string>{"layout refresh"});
}

// A 4 x 4 picture, transparent but for its 2 x 2 centre, over a 200 x 200 image at
// (100, 100): ImagePlus lets the pointer hit it only over the opaque centre; with
// alphaHit 0 everywhere.
TEST(ImagePlus, CornersOfATransparentPictureLetThePointerThrough) {
  for (float alphaHit : {0.5f, 0.0f}) {
    PointerScene s;
    SceneObject* o = s.element("Badge", {100, 100, 200, 200});
    auto texture = Texture2D::create(4, 4);
    ASSERT_TRUE(texture);
    for (int y = 0; y < 4; ++y)
      for (int x = 0; x < 4; ++x)
        (*texture)->setPixel(x, y, Color{1, 1, 1, (x == 1 || x == 2) && (y == 1 || y == 2) ? 1.0f : 0.0f});
    auto sprite = std::make_shared<Sprite>();
    sprite->texture = texture->get();
    sprite->rect = {0, 0, 4, 4};
    o->getComponent<Image>()->setSprite(sprite);
    auto* plus = o->addComponent<ImagePlus>();
    plus->alphaHit = alphaHit;
    plus->onCreate();  // the field was set after creation
    s.frame();
    // Each texture pixel covers 200 / 4 = 50 units, so the opaque centre spans 150 to 250 on both
    // axes. (200, 200) lies in it; (110, 110) falls on pixel (0, 0) and (290, 120) on pixel (3,
    // 0), both transparent.
    auto& events = EventSystem::of(s.scene);
    EXPECT_FALSE(events.raycastInterfaceAll({200, 200}).empty()) << alphaHit;
    EXPECT_EQ(events.raycastInterfaceAll({110, 110}).empty(), alphaHit > 0) << alphaHit;
    EXPECT_EQ(events.raycastInterfaceAll({290, 120}).empty(), alphaHit > 0) << alphaHit;
  }
}

}  // namespace
}  // namespace adv
