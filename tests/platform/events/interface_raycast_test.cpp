// What lies under the pointer: interface elements topmost first, the switches that take an
// element out of ray casts, and scene objects with colliders behind the interface.
#include <gtest/gtest.h>

#include "platform/camera/camera.h"
#include "platform/physics/box_collider.h"
#include "platform/ui/text.h"
#include "tests/platform/events/pointer_fixture.h"

namespace adv {
namespace {

using testkit::EventJournal;
using testkit::PointerScene;

std::vector<std::string> namesUnder(PointerScene& s, Vector2 p) {
  std::vector<std::string> names;
  for (auto& hit : EventSystem::of(s.scene).raycastAll(p))
    names.push_back(hit.object ? hit.object->name() : "?");
  return names;
}

SceneObject* addCanvas(PointerScene& s, const std::string& name, int sortingOrder) {
  SceneObject* o = s.scene.createObject(name);
  o->addComponent<Canvas>()->sortingOrder = sortingOrder;
  return o;
}

TEST(InterfaceRaycast, TopmostFirstWithinAndAcrossCanvases) {
  PointerScene s;
  s.element("Back", {0, 0, 400, 400});
  SceneObject* front = s.element("Front", {100, 100, 400, 400});
  s.element("Deep", {150, 150, 100, 100}, front);  // 250..350 on screen
  // Later in the scene but sorted below, and at an equal order later in the scene: on top.
  s.element("UnderPanel", {0, 0, 1600, 900}, addCanvas(s, "Under", -1));
  s.element("LaterPanel", {300, 300, 20, 20}, addCanvas(s, "Later", 0));

  EXPECT_EQ(namesUnder(s, {310, 310}),
            (std::vector<std::string>{"LaterPanel", "Deep", "Front", "Back", "UnderPanel"}));
  s.canvas->sortingOrder = 10;
  EXPECT_EQ(namesUnder(s, {310, 310}),
            (std::vector<std::string>{"Deep", "Front", "Back", "LaterPanel", "UnderPanel"}));
  // A later sibling moved first is drawn first.
  front->setSiblingIndex(0);
  EXPECT_EQ(namesUnder(s, {150, 150}), (std::vector<std::string>{"Back", "Front", "UnderPanel"}));

  auto hit = EventSystem::of(s.scene).raycast({310, 310});
  EXPECT_EQ(hit.source, RaycastSource::Interface);
  EXPECT_EQ(hit.module.get(), s.canvas);
  EXPECT_EQ(hit.worldPosition, (Vector3{310, 310, 0}));
}

TEST(InterfaceRaycast, OnlyLiveGraphicsThatAreRaycastTargetsAreHit) {
  struct Case {
    const char* name;
    void (*change)(SceneObject& front);
    const char* topmost;
  };
  const Case cases[] = {
      {"as built", [](SceneObject&) {}, "Front"},
      {"raycastTarget off", [](SceneObject& f) { f.getComponent<Image>()->raycastTarget = false; },
       "Back"},
      {"image disabled", [](SceneObject& f) { f.getComponent<Image>()->setEnabled(false); },
       "Back"},
      {"object inactive", [](SceneObject& f) { f.setActive(false); }, "Back"},
      {"parent inactive", [](SceneObject& f) { f.parent()->setActive(false); }, ""},
      {"canvas disabled",
       [](SceneObject& f) { f.parent()->getComponent<Canvas>()->setEnabled(false); }, ""},
      {"text as the graphic",
       [](SceneObject& f) {
         f.getComponent<Image>()->destroy();
         f.addComponent<Text>();
       },
       "Front"},
      {"text, raycastTarget off",
       [](SceneObject& f) {
         f.getComponent<Image>()->raycastTarget = false;
         f.addComponent<Text>()->raycastTarget = false;
       },
       "Back"},
      {"no graphic, a child that has one",
       [](SceneObject& f) {
         f.getComponent<Image>()->destroy();
         f.scene().createObject("Child", &f)->addComponent<Image>();
       },
       "Back"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PointerScene s;
    s.element("Back", {0, 0, 400, 400});
    SceneObject* front = s.element("Front", {100, 100, 400, 400});
    c.change(*front);
    s.frame();  // destructions take effect
    auto names = namesUnder(s, {150, 150});
    EXPECT_EQ(names.empty() ? "" : names.front(), c.topmost);
  }
}

TEST(InterfaceRaycast, PointsOutsideTheScreenHitNothing) {
  PointerScene s;
  s.element("Big", {-100, -100, 2000, 2000});
  EXPECT_EQ(namesUnder(s, {5, 10}), std::vector<std::string>{"Big"});
  for (Vector2 p : {Vector2{-5, 10}, Vector2{10, -1}, Vector2{1600, 10}, Vector2{10, 900}})
    EXPECT_TRUE(namesUnder(s, p).empty()) << p.x << "," << p.y;
}

// A camera 10 units in front of a 2-unit box; the box covers the middle of the screen.
struct SceneBehindInterface : PointerScene {
  SceneBehindInterface() {
    SceneObject* cam = scene.createObject("Camera");
    cam->setTag("MainCamera");
    cam->transform().setPosition({0, 0, -10});
    cam->addComponent<Camera>();
    door = scene.createObject("Door");
    door->addComponent<BoxCollider>()->size = {2, 2, 2};
    panel = element("Panel", {700, 400, 200, 100});  // 400..500 high, over the door's middle
    record(door, {PointerEventKind::Click, PointerEventKind::Enter});
    record(panel, {PointerEventKind::Click});
  }
  SceneObject* door;
  SceneObject* panel;
};

TEST(InterfaceRaycast, InterfaceElementsBlockTheSceneBehindThem) {
  SceneBehindInterface s;
  EXPECT_EQ(namesUnder(s, {800, 450}), (std::vector<std::string>{"Panel", "Door"}));
  EXPECT_EQ(EventSystem::of(s.scene).raycastInterfaceAll({800, 450}).size(), 1u);
  auto behind = EventSystem::of(s.scene).raycastAll({800, 450}).back();
  EXPECT_EQ(behind.source, RaycastSource::Physics);
  EXPECT_NEAR(behind.distance, 8.7f, 1e-3f);  // from the near plane, 0.3 in front of the camera
  EXPECT_NEAR(behind.worldPosition.z, -1, 1e-4f);

  s.click({800, 450});
  EXPECT_EQ(s.take(), EventJournal{"Panel.click"});
  s.click({800, 520});  // above the panel, still on the door
  EXPECT_EQ(s.take(), (EventJournal{"Door.enter", "Door.click"}));
  EXPECT_FALSE(EventSystem::of(s.scene).isPointerOverInterface());
  s.mouseTo({800, 450});
  EXPECT_TRUE(EventSystem::of(s.scene).isPointerOverInterface());

  // Without a raycast target the panel no longer blocks.
  s.panel->getComponent<Image>()->raycastTarget = false;
  s.click({800, 450});
  EXPECT_EQ(s.take(), (EventJournal{"Door.enter", "Door.click"}));
}

}  // namespace
}  // namespace adv
