// Interface rectangles: anchors, pivot and size on an overlay canvas, placement that follows
// the parent and the screen, hit tests of turned and scaled elements, and the "rect" of
// scene files.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/scene_files/scene_loader.h"
#include "platform/reflect/type_registry.h"
#include "platform/register_types.h"
#include "tests/platform/events/pointer_fixture.h"

namespace adv {
namespace {

using testkit::PointerScene;

RectTransform* addRect(PointerScene& s, const std::string& name, RectLayout layout,
                       SceneObject* parent = nullptr) {
  SceneObject* o = s.scene.createObject(name, parent ? parent : s.canvasObject);
  auto* rt = o->addComponent<RectTransform>();
  rt->setLayout(layout);
  return rt;
}

// Bottom-left and top-right corners in the world (screen pixels on an overlay canvas).
std::pair<Vector2, Vector2> span(RectTransform& rt) {
  auto c = rt.worldCorners();
  return {{c[0].x, c[0].y}, {c[2].x, c[2].y}};
}

TEST(RectTransform, AnchorsPivotAndSizeOnTheScreen) {
  struct Case {
    const char* name;
    RectLayout layout;
    Vector2 min, max;
  };
  const Case cases[] = {
      {"centred", {}, {750, 400}, {850, 500}},
      {"stretched", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}}, {0, 0}, {1600, 900}},
      {"padded", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {-40, -20}, {0, 0}}, {20, 10}, {1580, 890}},
      {"top-right corner",
       {{1, 1}, {1, 1}, {1, 1}, {200, 50}, {-10, -10}},
       {1390, 840},
       {1590, 890}},
      {"bottom strip", {{0, 0}, {1, 0}, {0.5f, 0}, {0, 80}, {0, 20}}, {0, 20}, {1600, 100}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PointerScene s;
    RectTransform* rt = addRect(s, "Element", c.layout);
    auto [min, max] = span(*rt);
    EXPECT_EQ(min, c.min);
    EXPECT_EQ(max, c.max);
    EXPECT_EQ(rt->anchoredPosition(), c.layout.anchoredPosition);
  }
}

TEST(RectTransform, PlacementFollowsTheParentAndTheScreen) {
  PointerScene s;
  RectTransform* panel =
      addRect(s, "Panel", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {400, 200}, {}});
  RectTransform* badge =
      addRect(s, "Badge", {{1, 1}, {1, 1}, {1, 1}, {50, 50}, {0, 0}}, &panel->sceneObject());
  RectTransform* corner = addRect(s, "Corner", {{1, 1}, {1, 1}, {1, 1}, {200, 50}, {-10, -10}});
  EXPECT_EQ(span(*badge).second, (Vector2{1000, 550}));

  // The badge keeps to the panel's top-right corner when the panel grows.
  panel->setSizeDelta({600, 300});
  EXPECT_EQ(span(*badge).second, (Vector2{1100, 600}));
  EXPECT_EQ(badge->anchoredPosition(), (Vector2{0, 0}));

  // Moved in the world directly: it stays there, and its anchored position follows.
  badge->transform().setPosition({500, 500, 0});
  EXPECT_EQ(badge->anchoredPosition(), (Vector2{-600, -100}));
  EXPECT_EQ(span(*badge).second, (Vector2{500, 500}));
  panel->setSizeDelta({400, 200});
  EXPECT_EQ(span(*badge).second, (Vector2{400, 450}));

  // A smaller screen: the canvas shrinks and the corner element keeps to its corner.
  s.scene.screen().width = 1280;
  s.scene.screen().height = 720;
  s.frame();
  EXPECT_EQ(corner->transform().position(), (Vector3{1270, 710, 0}));
  EXPECT_EQ(s.canvasObject->transform().position(), (Vector3{640, 360, 0}));
}

TEST(RectTransform, HitTestsFollowScaleAndRotation) {
  PointerScene s;
  RectTransform* rt = addRect(s, "Square", {});  // 100 x 100 around (800, 450)
  Transform& t = rt->transform();
  EXPECT_TRUE(rt->containsScreenPoint({845, 495}));
  EXPECT_FALSE(rt->containsScreenPoint({880, 450}));

  t.setLocalScale({2, 2, 1});
  EXPECT_TRUE(rt->containsScreenPoint({880, 450}));
  t.setLocalScale({1, 1, 0});  // flat along z still has an area on the screen
  EXPECT_TRUE(rt->containsScreenPoint({845, 495}));
  t.setLocalScale({1, 1, 1});

  t.setLocalEulerAngles({0, 0, 45});
  EXPECT_TRUE(rt->containsScreenPoint({860, 450}));
  EXPECT_FALSE(rt->containsScreenPoint({845, 495}));

  t.setLocalEulerAngles({60, 0, 0});  // tilted: half as tall on the screen
  Vector3 at;
  EXPECT_TRUE(rt->containsScreenPoint({800, 470}, &at));
  EXPECT_NEAR(std::fabs(at.z), 20 * std::sqrt(3.0f), 1e-3f);
  EXPECT_FALSE(rt->containsScreenPoint({800, 490}));

  t.setLocalEulerAngles({0, 90, 0});  // edge-on
  EXPECT_FALSE(rt->containsScreenPoint({800, 450}));
}

constexpr const char* kBarScene = R"({
  "screen": {"width": 1600, "height": 900},
  "objects": [{"name": "Canvas", "components": [{"type": "Canvas", "sortingOrder": 2}],
    "children": [{"name": "Bar",
      "rect": {"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0],
               "sizeDelta": [0, 80], "anchoredPosition": [0, 20]},
      "components": [{"type": "Image", "color": [1, 0, 0, 1],
                      "raycastTarget": false}]}]}]})";

TEST(RectTransform, SceneFilesGiveTheRectOfAnElement) {
  TypeRegistry types;
  registerPlatformTypes(types);
  auto scene = loadSceneText(kBarScene, "bar.json", types);
  ASSERT_TRUE(scene) << scene.error();
  SceneObject* bar = (*scene)->findByPath("/Canvas/Bar");
  ASSERT_NE(bar, nullptr);
  auto* rt = bar->getComponent<RectTransform>();
  ASSERT_NE(rt, nullptr);
  auto corners = rt->worldCorners();
  EXPECT_EQ(corners[0], (Vector3{0, 20, 0}));
  EXPECT_EQ(corners[2], (Vector3{1600, 100, 0}));
  EXPECT_FALSE(bar->getComponent<Image>()->raycastTarget);
  EXPECT_EQ((*scene)->findByPath("/Canvas")->getComponent<Canvas>()->sortingOrder, 2);

  // Content sets part of the rect; the rest keeps its values.
  ValueRecord part;
  part.fields.emplace_back("anchoredPosition", Value(Vector2{0, 40}));
  ASSERT_TRUE(types.setField(*rt, "rect", Value(part)));
  EXPECT_EQ(rt->worldCorners()[2], (Vector3{1600, 120, 0}));
  auto read = types.getField(*rt, "rect");
  ASSERT_TRUE(read);
  EXPECT_EQ(*read->get<ValueRecord>()->find("sizeDelta"), Value(Vector2{0, 80}));
}

TEST(RectTransform, BadRectsAreLoadErrors) {
  TypeRegistry types;
  registerPlatformTypes(types);
  std::string bad = kBarScene;
  bad.replace(bad.find("\"sizeDelta\""), 11, "\"size\"");
  auto scene = loadSceneText(bad, "bar.json", types);
  ASSERT_FALSE(scene);
  EXPECT_NE(scene.error().find("/Canvas/Bar"), std::string::npos) << scene.error();
  EXPECT_NE(scene.error().find("record RectLayout: unknown field \"size\""), std::string::npos)
      << scene.error();
}

}  // namespace
}  // namespace adv
