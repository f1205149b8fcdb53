// BoxCollider2dMatchRectTransform: the collider follows the rectangle, its pivot and margin.
#include <gtest/gtest.h>

#include "platform/scene_files/scene_loader.h"
#include "platform/log/log.h"
#include "platform/physics2d/collider2d.h"
#include "platform/ui/rect_transform.h"
#include "tests/world/world_scene_kit.h"
#include "world/box_collider2d_match_rect_transform.h"

namespace adv {
namespace {

// Each case loads a fresh scene with a 200 x 100 card and a margin of (10, 0), runs one frame and
// reads the collider back. The margin is added once to the full width, not once per side, so 200
// becomes 210 and the centre does not shift.
TEST(BoxCollider2dMatchRectTransform, SizeAndOffsetForACentredAndACornerPivot) {
  struct Case {
    const char* pivot;
    const char* include;
    Vector2 size, offset;
  };
  // The offset runs from the pivot to the centre of the matched area. With the pivot at the corner
  // (0, 0) the card spans 0 to 200 by 0 to 100, so its centre is (100, 50). With a centred pivot
  // the card spans -100 to 100 and the tab 50 to 150; together they span -100 to 150, which is 250
  // wide plus the margin of 10, centred on 25.
  const Case cases[] = {
      {"[0.5, 0.5]", "false", {210, 100}, {0, 0}},
      {"[0, 0]", "false", {210, 100}, {100, 50}},
      // The child reaches 50 beyond the right edge of a centred parent.
      {"[0.5, 0.5]", "true", {260, 100}, {25, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.pivot) + " children " + c.include);
    auto loaded = loadSceneText(std::string(R"({"objects": [{"name": "Card", "components": [
        {"type": "RectTransform", "rect": {"sizeDelta": [200, 100], "pivot": )") + c.pivot + R"(}},
        {"type": "BoxCollider2D"},
        {"type": "BoxCollider2dMatchRectTransform", "_margin": [10, 0], "_includeChildren": )" + c.include + R"(}],
      "children": [{"name": "Tab", "components": [
        {"type": "RectTransform", "rect": {"sizeDelta": [100, 20], "anchoredPosition": [100, 0]}}]}]}]})",
                                "card.json", testkit::allTypes());
    ASSERT_TRUE(loaded) << loaded.error();
    // The loaded result owns the scene, so it has to outlive this reference.
    Scene& scene = **loaded;
    scene.runFrame(0, 0, 0.1);
    auto* box = scene.findByPath("/Card")->getComponent<BoxCollider2D>();
    EXPECT_NEAR(box->size.x, c.size.x, 1e-3);
    EXPECT_NEAR(box->size.y, c.size.y, 1e-3);
    EXPECT_NEAR(box->offset.x, c.offset.x, 1e-3);
    EXPECT_NEAR(box->offset.y, c.offset.y, 1e-3);
  }
}

// The rectangle is changed behind the collider's back, so the collider's stale size reveals
// whether a margin write measured again.
TEST(BoxCollider2dMatchRectTransform, WritingTheMarginResizesOnlyWhenItChanges) {
  auto loaded = loadSceneText(R"({"objects": [{"name": "Card", "components": [
      {"type": "RectTransform", "rect": {"sizeDelta": [200, 100]}}, {"type": "BoxCollider2D"},
      {"type": "BoxCollider2dMatchRectTransform"}]}]})",
                              "card.json", testkit::allTypes());
  ASSERT_TRUE(loaded) << loaded.error();
  Scene& scene = **loaded;
  scene.runFrame(0, 0, 0.1);
  SceneObject& card = *scene.findByPath("/Card");
  card.getComponent<RectTransform>()->setSizeDelta({50, 50});  // no notice of the change
  auto* match = card.getComponent<BoxCollider2dMatchRectTransform>();
  // This equals the margin already held, so nothing is measured; a resize here would give 50 x 50.
  match->setMargin({0, 0});
  EXPECT_EQ(card.getComponent<BoxCollider2D>()->size, Vector2(200, 100));
  // A new margin takes effect within the call, with no frame run: 50 + 4 = 54 on both sides.
  match->setMargin({4, 4});
  EXPECT_EQ(card.getComponent<BoxCollider2D>()->size, Vector2(54, 54));
}

// A margin that takes more than the rectangle leaves a collider of size 0 on that side, and
// says so once for that margin.
TEST(BoxCollider2dMatchRectTransform, AMarginLargerThanTheRectangleWarnsOnce) {
  auto loaded = loadSceneText(R"({"objects": [{"name": "Card", "components": [
      {"type": "RectTransform", "rect": {"sizeDelta": [200, 100]}}, {"type": "BoxCollider2D"},
      {"type": "BoxCollider2dMatchRectTransform", "_includeChildren": true}]}]})",
                              "card.json", testkit::allTypes());
  ASSERT_TRUE(loaded) << loaded.error();
  Scene& scene = **loaded;
  // Capturing starts after loading, so the count below covers just the margin write and the
  // frames.
  ScopedLogCapture log;
  auto* match = scene.findByPath("/Card")->getComponent<BoxCollider2dMatchRectTransform>();
  // The width would be 200 - 500 = -300 and is held at 0, while the height still grows to 100 + 10
  // = 110.
  match->setMargin({-500, 10});
  for (int64_t frame = 0; frame < 3; ++frame) scene.runFrame(frame, frame * 0.1, 0.1);  // matched each frame
  EXPECT_EQ(scene.findByPath("/Card")->getComponent<BoxCollider2D>()->size, Vector2(0, 110));
  ASSERT_EQ(log->entries.size(), 1u);
  EXPECT_EQ(log->entries[0].level, LogLevel::Warning);
  EXPECT_NE(log->entries[0].text.find("margin (-500, 10) is larger than the size (200, 100)"),
            std::string::npos)
      << log->entries[0].text;
}

// The card's anchors span the left half and full height of the panel, so its size is (half the
// panel's width, the panel's height) plus its own sizeDelta. Either rectangle can therefore change
// the collider.
TEST(BoxCollider2dMatchRectTransform, FollowsALaterResizeOfItsOwnOrItsParentsRectangle) {
  auto loaded = loadSceneText(R"({"screen": {"width": 800, "height": 600}, "objects": [
      {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
        {"name": "Panel", "rect": {"sizeDelta": [400, 200]}, "children": [
          {"name": "Card", "rect": {"anchorMin": [0, 0], "anchorMax": [0.5, 1], "sizeDelta": [0, 0],
                                    "pivot": [0, 0]},
           "components": [{"type": "BoxCollider2D"}, {"type": "BoxCollider2dMatchRectTransform"}]}]}]}]})",
                              "card.json", testkit::allTypes());
  ASSERT_TRUE(loaded) << loaded.error();
  Scene& scene = **loaded;
  // Kept outside the lambda so that frame number and time go on rising from one call to the next.
  int64_t frame = 0;
  auto sizeAfterAFrame = [&] {
    scene.runFrame(frame, frame / 60.0, 1 / 60.0);
    ++frame;
    return scene.findByPath("/Canvas/Panel/Card")->getComponent<BoxCollider2D>()->size;
  };
  EXPECT_EQ(sizeAfterAFrame(), Vector2(200, 200));
  // 200 + 20 = 220 wide and 200 - 50 = 150 high.
  scene.findByPath("/Canvas/Panel/Card")->getComponent<RectTransform>()->setSizeDelta({20, -50});
  EXPECT_EQ(sizeAfterAFrame(), Vector2(220, 150));
  // Only the parent changes here; the card keeps its sizeDelta, giving 50 + 20 = 70 by 100 - 50 =
  // 50.
  scene.findByPath("/Canvas/Panel")->getComponent<RectTransform>()->setSizeDelta({100, 100});
  EXPECT_EQ(sizeAfterAFrame(), Vector2(70, 50));
  // With the pivot in the lower-left corner, the offset is half the size.
  EXPECT_EQ(scene.findByPath("/Canvas/Panel/Card")->getComponent<BoxCollider2D>()->offset, Vector2(35, 25));
}

TEST(BoxCollider2dMatchRectTransform, WithChildrenFollowsADescendantMovedWithoutNotice) {
  testkit::LoadedScene s(R"({"objects": [{"name": "Card", "components": [
      {"type": "RectTransform", "rect": {"sizeDelta": [200, 100]}}, {"type": "BoxCollider2D"},
      {"type": "BoxCollider2dMatchRectTransform"}],
    "children": [{"name": "Tab", "components": [{"type": "RectTransform", "rect": {"sizeDelta": [100, 20]}}]}]}]})");
  ASSERT_TRUE(s);
  s.step();
  auto& match = s.component<BoxCollider2dMatchRectTransform>("/Card");
  auto& box = s.component<BoxCollider2D>("/Card");
  auto& tab = s.component<RectTransform>("/Card/Tab");
  // The tab still lies within the card at this point, so the growth checked below comes from its
  // later move.
  match.setIncludeChildren(true);
  tab.setAnchoredPosition({100, 0});  // the tab now reaches 50 beyond the card's right edge
  s.step();
  EXPECT_EQ(box.size, Vector2(250, 100));
  // The size is checked before another step, so the setter itself must match the collider again.
  match.setIncludeChildren(false);  // back to the card alone, and no more tracking
  EXPECT_EQ(box.size, Vector2(200, 100));
  // The tab now spans 150 to 250; if it were still followed, the width would become 350.
  tab.setAnchoredPosition({200, 0});
  s.step();
  EXPECT_EQ(box.size, Vector2(200, 100));
}

}  // namespace
}  // namespace adv
