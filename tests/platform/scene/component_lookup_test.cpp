// getComponent remembers its answers per type: they follow the object's components as they
// come and go.
#include <gtest/gtest.h>

#include "platform/scene/scene.h"

namespace adv {
namespace {

struct Base : Component {
  ADV_COMPONENT(Base, "Base")
};
struct Derived : Base {
  ADV_COMPONENT(Derived, "Derived")
};

TEST(ComponentLookup, FollowsComponentsAddedAndRemoved) {
  Scene scene;
  SceneObject* o = scene.createObject("O");
  EXPECT_EQ(o->getComponent<Base>(), nullptr);  // "none" is remembered too
  auto* d = o->addComponent<Derived>();
  EXPECT_EQ(o->getComponent<Base>(), d);
  EXPECT_EQ(o->getComponent<Derived>(), d);
  EXPECT_EQ(static_cast<const SceneObject*>(o)->getComponent<const Base>(), d);
  d->destroy();
  EXPECT_EQ(o->getComponent<Base>(), d) << "still there until the end of the frame";
  scene.runFrame(0, 0, 1 / 60.0);
  EXPECT_EQ(o->getComponent<Base>(), nullptr);
  auto* b = o->addComponent<Base>();
  EXPECT_EQ(o->getComponent<Base>(), b);
  EXPECT_EQ(o->getComponent<Derived>(), nullptr);
}

}  // namespace
}  // namespace adv
