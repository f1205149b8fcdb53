#include <gtest/gtest.h>

#include <cmath>

#include "platform/fonts/text_layout.h"
#include "platform/ui/layout/content_size_fitter.h"
#include "platform/ui/layout/grid_layout_group.h"
#include "platform/ui/layout/layout_element.h"
#include "platform/ui/layout/layout_rebuilder.h"
#include "platform/ui/layout/linear_layout_group.h"
#include "platform/ui/text.h"
#include "tests/platform/events/pointer_fixture.h"

namespace adv {
namespace {

using testkit::PointerScene;

struct LayoutScene : PointerScene {
  // A child of `parent` with a rectangle of the given size and nothing else.
  RectTransform* box(const std::string& name, SceneObject* parent, Vector2 size = {100, 100}) {
    SceneObject* o = scene.createObject(name, parent);
    auto* rt = o->addComponent<RectTransform>();
    rt->setSizeDelta(size);
    return rt;
  }
  static Rect placed(RectTransform& rt) {
    auto c = rt.worldCorners();
    return {c[0].x, c[0].y, c[2].x - c[0].x, c[2].y - c[0].y};
  }
};

// A column of labels sized by a fitter: the column is as tall as the texts need at its
// width, as the font measures them, and each label gets its own text's height.
TEST(VerticalLayout, FitterSizesTheColumnFromRealTextMetrics) {
  LayoutScene s;
  RectTransform* column = s.box("Column", s.canvasObject, {240, 10});
  column->setAnchorMin({0, 1});
  column->setAnchorMax({0, 1});
  column->setPivot({0, 1});
  auto* group = column->sceneObject().addComponent<VerticalLayoutGroup>();
  group->padding = {4, 6, 10, 20};
  group->spacing = 8;
  group->childForceExpandHeight = false;
  auto* fitter = column->sceneObject().addComponent<ContentSizeFitter>();
  fitter->setVerticalFit(FitMode::PreferredSize);
  const std::u16string texts[] = {u"Short", u"A label long enough to wrap at least once at this width",
                                  u"Two\nlines"};
  std::vector<Text*> labels;
  for (const auto& t : texts) {
    auto* label = s.box("Label", &column->sceneObject())->sceneObject().addComponent<Text>();
    label->fontSize = 16;
    label->setText(t);
    labels.push_back(label);
  }
  s.frame();

  const float inner = 240 - 4 - 6;
  float expected = 10 + 20 + 8 * 2;
  float top = LayoutScene::placed(*column).yMax() - 10;
  for (Text* label : labels) {
    float h = preferredTextSize(label->text(), label->settings(), inner).y;
    EXPECT_GT(h, 0);
    Rect r = LayoutScene::placed(*label->getComponent<RectTransform>());
    EXPECT_FLOAT_EQ(r.width, inner);
    EXPECT_FLOAT_EQ(r.height, h);
    EXPECT_FLOAT_EQ(r.yMax(), top);
    EXPECT_FLOAT_EQ(r.x, LayoutScene::placed(*column).x + 4);
    top -= h + 8;
    expected += h;
  }
  EXPECT_GT(preferredTextSize(texts[1], labels[1]->settings(), 0).x, inner);  // it does wrap
  EXPECT_FLOAT_EQ(column->rect().height, expected);

  // A longer text grows the column at the next layout pass, without any call.
  float before = column->rect().height;
  labels[0]->setText(u"Short no more: this one needs a second line as well, surely");
  s.frame();
  EXPECT_GT(column->rect().height, before);
}

// Along a row: the min size at the group's minimum, the preferred size at its preferred
// size, and room beyond that shared by flexibility.
TEST(HorizontalLayout, ChildWidthsFollowMinPreferredAndFlexible) {
  struct Case {
    float groupWidth;
    float a, b;  // the children's widths
  };
  // a: min 20, preferred 60, flexible 1; b: min 40, preferred 40, flexible 3.
  const Case cases[] = {{60, 20, 40}, {80, 40, 40}, {100, 60, 40}, {180, 80, 100}};
  for (const Case& c : cases) {
    LayoutScene s;
    RectTransform* row = s.box("Row", s.canvasObject, {c.groupWidth, 50});
    auto* group = row->sceneObject().addComponent<HorizontalLayoutGroup>();
    group->childForceExpandWidth = false;
    auto add = [&](float min, float preferred, float flexible) {
      RectTransform* rt = s.box("Cell", &row->sceneObject());
      auto* e = rt->sceneObject().addComponent<LayoutElement>();
      e->minWidth = min;
      e->preferredWidth = preferred;
      e->flexibleWidth = flexible;
      return rt;
    };
    RectTransform* a = add(20, 60, 1);
    RectTransform* b = add(40, 40, 3);
    s.frame();
    EXPECT_FLOAT_EQ(a->rect().width, c.a) << c.groupWidth;
    EXPECT_FLOAT_EQ(b->rect().width, c.b) << c.groupWidth;
    EXPECT_FLOAT_EQ(LayoutScene::placed(*b).x, LayoutScene::placed(*a).xMax()) << c.groupWidth;
    EXPECT_FLOAT_EQ(a->rect().height, 50);  // flexible across the row: fills it
  }
}

TEST(HorizontalLayout, ChildAlignmentPlacesChildrenThatNeedLessRoom) {
  const std::pair<TextAnchor, float> cases[] = {
      {TextAnchor::UpperLeft, 0}, {TextAnchor::MiddleCenter, 50}, {TextAnchor::LowerRight, 100}};
  for (auto [alignment, left] : cases) {
    LayoutScene s;
    RectTransform* row = s.box("Row", s.canvasObject, {200, 100});
    auto* group = row->sceneObject().addComponent<HorizontalLayoutGroup>();
    group->childAlignment = alignment;
    group->childControlWidth = group->childControlHeight = false;
    group->childForceExpandWidth = group->childForceExpandHeight = false;
    RectTransform* cell = s.box("Cell", &row->sceneObject(), {100, 40});
    s.frame();
    Rect r = LayoutScene::placed(*cell), outer = LayoutScene::placed(*row);
    EXPECT_FLOAT_EQ(r.x - outer.x, left) << static_cast<int>(alignment);
    EXPECT_FLOAT_EQ(outer.yMax() - r.yMax(), left * 0.6f) << static_cast<int>(alignment);
    EXPECT_FLOAT_EQ(r.width, 100);
  }
}

TEST(GridLayout, FillsRowsOfFixedColumnsAndReportsItsHeight) {
  LayoutScene s;
  RectTransform* grid = s.box("Grid", s.canvasObject, {300, 10});
  auto* g = grid->sceneObject().addComponent<GridLayoutGroup>();
  g->cellSize = {50, 30};
  g->spacing = {10, 5};
  g->constraint = GridConstraint::FixedColumnCount;
  g->constraintCount = 3;
  g->padding = {2, 0, 4, 0};
  grid->sceneObject().addComponent<ContentSizeFitter>()->setVerticalFit(FitMode::PreferredSize);
  std::vector<RectTransform*> cells;
  for (int i = 0; i < 7; ++i) cells.push_back(s.box("Cell", &grid->sceneObject()));
  s.frame();
  EXPECT_FLOAT_EQ(grid->rect().height, 4 + 3 * 30 + 2 * 5);
  Rect outer = LayoutScene::placed(*grid);
  Rect fifth = LayoutScene::placed(*cells[4]);  // row 1, column 1
  EXPECT_FLOAT_EQ(fifth.x - outer.x, 2 + 60);
  EXPECT_FLOAT_EQ(outer.yMax() - fifth.yMax(), 4 + 35);
  EXPECT_FLOAT_EQ(fifth.width, 50);
}

// Nothing is rebuilt until marked; a forced rebuild applies at once.
TEST(LayoutRebuilder, RebuildsWhenMarkedOrForced) {
  LayoutScene s;
  RectTransform* column = s.box("Column", s.canvasObject, {100, 10});
  column->sceneObject().addComponent<VerticalLayoutGroup>();
  column->sceneObject().addComponent<ContentSizeFitter>()->setVerticalFit(FitMode::PreferredSize);
  auto* e = s.box("Cell", &column->sceneObject())->sceneObject().addComponent<LayoutElement>();
  e->preferredHeight = 30;
  s.frame();
  EXPECT_FLOAT_EQ(column->rect().height, 30);
  e->preferredHeight = 70;  // a plain field: no mark
  s.frame();
  EXPECT_FLOAT_EQ(column->rect().height, 30);
  LayoutRebuilder::forceRebuildLayoutImmediate(*column);
  EXPECT_FLOAT_EQ(column->rect().height, 70);
  e->preferredHeight = 20;
  LayoutRebuilder::markLayoutForRebuild(e->sceneObject());  // the cell marks its group
  EXPECT_FLOAT_EQ(column->rect().height, 70);
  s.frame();
  EXPECT_FLOAT_EQ(column->rect().height, 20);
}

}  // namespace
}  // namespace adv
