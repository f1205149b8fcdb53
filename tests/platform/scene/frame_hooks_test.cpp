// The frame loop calls only the every-frame hooks a component's class declares; a hook
// inherited from a base class, or declared by a subclass without a type name of its own,
// is still called. A component may leave the update calls for good.
#include <gtest/gtest.h>

#include <string>

#include "platform/scene/scene.h"

namespace adv {
namespace {

std::string calls;

struct Updates : Component {
  ADV_COMPONENT(Updates, "Updates")
  void onUpdate() override { calls += "U"; }
};
// Inherits Updates's onUpdate and adds its own after-update hook.
struct AlsoAfter : Updates {
  ADV_COMPONENT(AlsoAfter, "AlsoAfter")
  void onAfterUpdate() override { calls += "A"; }
};
// No type name of its own: it keeps AlsoAfter's, but declares a physics step.
struct Unnamed : AlsoAfter {
  void onPhysicsStep() override { calls += "P"; }
};
struct Nothing : Component {
  ADV_COMPONENT(Nothing, "Nothing")
};

TEST(FrameHooks, CalledForWhatTheClassDeclaresOrInherits) {
  EXPECT_EQ(Nothing().frameHooks(), 0);
  EXPECT_EQ(Updates().frameHooks(), Component::kUpdateHook);
  EXPECT_EQ(AlsoAfter().frameHooks(), Component::kUpdateHook | Component::kAfterUpdateHook);
  EXPECT_EQ(Unnamed().frameHooks(), Component::kAllFrameHooks);

  Scene scene;
  SceneObject* o = scene.createObject("O");
  o->addComponent<Nothing>();
  o->addComponent<AlsoAfter>();
  o->addComponent<Unnamed>();
  scene.runFrame(0, 0, 0.02);
  calls.clear();
  // A frame of 0.02 s holds one physics step.
  scene.runFrame(1, 0.02, 0.02);
  EXPECT_EQ(calls, "PUUAA");
}

// Updates twice, then asks for no more updates.
struct UpdatesTwice : Component {
  ADV_COMPONENT(UpdatesTwice, "UpdatesTwice")
  void onUpdate() override {
    calls += "T";
    if (++count == 2) stopUpdates();
  }
  void onAfterUpdate() override { calls += "a"; }
  int count = 0;
};

TEST(FrameHooks, AComponentThatStopsItsUpdatesKeepsItsOtherHooks) {
  Scene scene;
  SceneObject* o = scene.createObject("O");
  o->addComponent<UpdatesTwice>();
  o->addComponent<Updates>();
  calls.clear();
  for (int frame = 0; frame < 4; ++frame) scene.runFrame(frame, frame / 60.0, 1 / 60.0);
  EXPECT_EQ(calls, "TUaTUaUaUa");
}

}  // namespace
}  // namespace adv
