// Two-dimensional contacts reaching the components of both objects after the physics step.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/scene_files/scene_loader.h"
#include "platform/physics2d/collider2d.h"
#include "platform/physics2d/contact2d_listener.h"
#include "platform/physics2d/physics2d_world.h"
#include "platform/physics2d/rigidbody2d.h"
#include "platform/reflect/type_registry.h"
#include "platform/register_types.h"
#include "platform/scene/scene.h"

namespace adv {
namespace {

// Writes "<own object> trigger <other tag>" or "<own object> collision <other tag>", then
// runs `then` with the other collider.
struct ContactLog : Component, Contact2DListener {
  ADV_COMPONENT(ContactLog, "ContactLog")
  std::vector<std::string>* out = nullptr;
  std::function<void(ContactLog&, Collider2D&)> then;

  void onTriggerEnter2D(Collider2D& other) override { note("trigger", other); }
  void onCollisionEnter2D(const Collision2D& c) override {
    EXPECT_EQ(&c.own.sceneObject(), &sceneObject());
    note("collision", c.other);
  }
  void note(const char* kind, Collider2D& other) {
    out->push_back(sceneObject().name() + " " + kind + " " + other.sceneObject().tag());
    if (then) then(*this, other);
  }
};

struct World2D {
  SceneObject* object(const char* name, const char* tag, Vector3 at) {
    SceneObject* o = scene.createObject(name);
    o->setTag(tag);
    o->transform().setPosition(at);
    o->addComponent<ContactLog>()->out = &log;
    return o;
  }
  // A body with a 1 x 1 box.
  Rigidbody2D* body(SceneObject* o, RigidbodyType2D type, bool trigger = false) {
    auto* rb = o->addComponent<Rigidbody2D>();
    rb->bodyType = type;
    o->addComponent<BoxCollider2D>()->isTrigger = trigger;
    return rb;
  }
  void step(int frames) {
    for (int i = 0; i < frames; ++i, ++frame) scene.runFrame(frame, frame / 50.0, 1 / 50.0);
  }

  Scene scene;
  std::vector<std::string> log;
  int64_t frame = 0;
};

TEST(Contact2D, BeganContactsReachBothObjectsWithTheOthersTag) {
  World2D w;
  // A ball falls onto a static floor that has no Rigidbody2D.
  SceneObject* floor = w.object("Floor", "ground", {0, 0, 0});
  floor->addComponent<BoxCollider2D>()->size = {10, 1};
  SceneObject* ball = w.object("Ball", "ball", {0, 2, 0});
  w.body(ball, RigidbodyType2D::Dynamic);
  // A sliding box crosses a trigger area.
  SceneObject* zone = w.object("Zone", "zone", {6, 10, 0});
  w.body(zone, RigidbodyType2D::Kinematic, true);
  SceneObject* slider = w.object("Slider", "shaver", {3, 10, 0});
  Rigidbody2D* sliding = w.body(slider, RigidbodyType2D::Dynamic);
  sliding->gravityScale = 0;
  sliding->setVelocity({5, 0});

  w.step(60);
  // Each contact reaches both sides (which side first is the world's choice); the slider
  // reaches the zone before the ball lands.
  ASSERT_EQ(w.log.size(), 4u);
  std::sort(w.log.begin(), w.log.begin() + 2);
  std::sort(w.log.begin() + 2, w.log.end());
  EXPECT_EQ(w.log, (std::vector<std::string>{"Slider trigger zone", "Zone trigger shaver",
                                             "Ball collision ground", "Floor collision ball"}));
  // The ball rests on the floor, the dynamic body having moved its transform.
  EXPECT_NEAR(ball->transform().position().y, 1.0f, 0.05f);
  EXPECT_GT(slider->transform().position().x, 7.5f);
}

TEST(Contact2D, ABodyThatIsNotSimulatedMeetsNothingUntilItIsAgain) {
  World2D w;
  SceneObject* zone = w.object("Zone", "zone", {0, 0, 0});
  zone->addComponent<BoxCollider2D>()->isTrigger = true;
  SceneObject* shaver = w.object("Shaver", "shaver", {0, 0, 0});
  Rigidbody2D* rb = w.body(shaver, RigidbodyType2D::Dynamic);
  rb->gravityScale = 0;
  rb->simulated = false;
  w.step(10);
  EXPECT_TRUE(w.log.empty());
  rb->simulated = true;
  w.step(1);
  std::sort(w.log.begin(), w.log.end());
  EXPECT_EQ(w.log, (std::vector<std::string>{"Shaver trigger zone", "Zone trigger shaver"}));
}

TEST(Contact2D, BodiesFollowTransformsMovedByHand) {
  World2D w;
  // A resting dynamic body falls asleep; a kinematic trigger moved onto it still meets it.
  SceneObject* target = w.object("Target", "target", {0, 0, 0});
  w.body(target, RigidbodyType2D::Dynamic)->gravityScale = 0;
  SceneObject* eraser = w.object("Eraser", "shaver", {20, 0, 0});
  w.body(eraser, RigidbodyType2D::Kinematic, true);
  w.step(200);
  EXPECT_TRUE(w.log.empty());
  eraser->transform().setPosition({0.5f, 0, 0});
  w.step(1);
  std::sort(w.log.begin(), w.log.end());
  EXPECT_EQ(w.log, (std::vector<std::string>{"Eraser trigger target", "Target trigger shaver"}));
  EXPECT_EQ(eraser->transform().position(), (Vector3{0.5f, 0, 0}));
}

TEST(Contact2D, ACallbackMayDestroyOrSwitchOffWhatItMeets) {
  World2D w;
  // Two shavers meet the zone in the same step. The first callback switches the other
  // collider off, destroys that object and its own, and deactivates a second shaver whose
  // contact is still waiting to be delivered.
  SceneObject* zone = w.object("Zone", "zone", {0, 0, 0});
  zone->addComponent<BoxCollider2D>()->isTrigger = true;
  SceneObject* first = w.object("First", "shaver", {0, 0.5f, 0});
  w.body(first, RigidbodyType2D::Dynamic)->gravityScale = 0;
  SceneObject* second = w.object("Second", "shaver", {0, -0.5f, 0});
  w.body(second, RigidbodyType2D::Dynamic)->gravityScale = 0;
  bool done = false;
  zone->getComponent<ContactLog>()->then = [&](ContactLog& self, Collider2D& other) {
    if (std::exchange(done, true)) return;
    other.setEnabled(false);
    other.sceneObject().destroy();
    self.sceneObject().destroy();
    (&other.sceneObject() == first ? second : first)->setActive(false);
  };
  Ref<SceneObject> zoneRef(zone), firstRef(first), secondRef(second);
  w.step(2);  // frame 0 has no physics step
  // The zone, being destroyed, was told once; after its callback neither the shaver it
  // destroyed nor the one it switched off heard of the zone.
  ASSERT_FALSE(w.log.empty());
  EXPECT_EQ(std::count(w.log.begin(), w.log.end(), "Zone trigger shaver"), 1);
  EXPECT_EQ(w.log.back(), "Zone trigger shaver");
  EXPECT_FALSE(zoneRef);
  EXPECT_TRUE(firstRef || secondRef);
  w.step(5);
  size_t told = w.log.size();
  SceneObject* left = firstRef ? firstRef.get() : secondRef.get();
  left->setActive(true);
  w.step(5);
  EXPECT_EQ(w.log.size(), told);  // the zone is gone: nothing left to meet
}

TEST(Contact2D, ContentSetsBodiesAndRefusesBadShapes) {
  TypeRegistry types;
  registerPlatformTypes(types);
  auto scene = loadSceneText(R"({"objects": [
      {"name": "Box", "position": [1, 2, 0], "components": [
        {"type": "Rigidbody2D", "bodyType": "Kinematic", "gravityScale": 0, "velocity": [2, 0]},
        {"type": "BoxCollider2D", "size": [2, 1], "offset": [0.5, 0], "isTrigger": true},
        {"type": "CircleCollider2D", "radius": 0.25}]}]})",
                             "bodies.json", types);
  ASSERT_TRUE(scene) << scene.error();
  SceneObject* box = (*scene)->find("Box");
  auto* rb = box->getComponent<Rigidbody2D>();
  EXPECT_EQ(rb->bodyType, RigidbodyType2D::Kinematic);
  EXPECT_EQ(box->getComponent<BoxCollider2D>()->size, (Vector2{2, 1}));
  for (int f = 0; f < 50; ++f) (*scene)->runFrame(f, f / 50.0, 1 / 50.0);
  // A kinematic body moves by its velocity, and its transform with it.
  EXPECT_NEAR(box->transform().position().x, 3, 0.05f);

  const char* bad[] = {
      R"({"type": "BoxCollider2D", "size": [-1, 1]})",
      R"({"type": "CircleCollider2D", "radius": -0.5})",
      R"({"type": "Rigidbody2D", "bodyType": "Floating"})",
  };
  for (const char* component : bad) {
    auto r = loadSceneText(
        std::string(R"({"objects": [{"name": "X", "components": [)") + component + "]}]}",
        "bad.json", types);
    ASSERT_FALSE(r) << component;
    EXPECT_NE(r.error().find("bad.json"), std::string::npos) << r.error();
  }
}

TEST(Contact2D, ShapesOfNoSizeMeetNothing) {
  World2D w;
  SceneObject* flat = w.object("Flat", "flat", {0, 0, 0});
  flat->addComponent<BoxCollider2D>()->size = {0, 1};
  SceneObject* shaver = w.object("Shaver", "shaver", {0, 0, 0});
  w.body(shaver, RigidbodyType2D::Dynamic)->gravityScale = 0;
  w.step(5);
  EXPECT_TRUE(w.log.empty());
  // A scale of zero flattens it too; growing it back brings the contact.
  flat->getComponent<BoxCollider2D>()->size = {1, 1};
  flat->transform().setLocalScale({1, 0, 1});
  w.step(5);
  EXPECT_TRUE(w.log.empty());
  flat->transform().setLocalScale({1, 1, 1});
  w.step(1);
  EXPECT_EQ(w.log.size(), 2u);
}

}  // namespace
}  // namespace adv
