#include <gtest/gtest.h>

#include "platform/loop/routine.h"
#include "platform/scene/scene.h"
#include "tests/platform/scene/probe.h"

namespace adv {
namespace {

using testkit::entriesOf;
using testkit::Journal;
using testkit::Probe;
using testkit::runFrames;

class Destruction : public ::testing::Test {
 protected:
  // An object with a probe of the same label.
  Probe* probed(std::string name, SceneObject* parent = nullptr) {
    auto* p = scene.createObject(name, parent)->addComponent<Probe>(j, name);
    // Keeps physics steps out of the journal, so the expected lists do not depend on how many
    // steps fit into a frame.
    p->recordPhysics = false;
    return p;
  }
  // Must stay declared before the scene: members are destroyed in reverse order, and the unloading
  // scene still makes probes write here.
  Journal j;
  Scene scene;
};

TEST_F(Destruction, TakesEffectAtTheEndOfTheFrameWithTheChildren) {
  Probe* parent = probed("Parent");
  Probe* child = probed("Child", &parent->sceneObject());
  Probe* other = probed("Other");
  Ref<SceneObject> parentRef(&parent->sceneObject()), childRef(&child->sceneObject());
  Ref<Probe> childProbe(child);
  bool validDuringFrame = false;
  // The scene outlives this test's locals and calls Other's hooks once more when it unloads.
  // Testing the hook name first keeps those disable and destroy calls away from the dead locals.
  other->react = [&](std::string_view hook) {
    if (hook == "update" && scene.time().frameCount() == 1) parent->sceneObject().destroy();
    // Other was created last, so its after hook sees the request made earlier in the same frame:
    // the refs still resolve although the parent is already pending.
    if (hook == "after" && scene.time().frameCount() == 1)
      validDuringFrame = parentRef && childRef && childProbe && parentRef->destroyPending();
  };
  runFrames(scene, 0, 3);
  EXPECT_TRUE(validDuringFrame);
  EXPECT_FALSE(parentRef);
  EXPECT_FALSE(childRef);
  EXPECT_FALSE(childProbe);
  EXPECT_EQ(scene.objectCount(), 1u);
  EXPECT_EQ(scene.roots(), std::vector<SceneObject*>{&other->sceneObject()});
  // Child was never destroyed by name; it goes with its parent. It still gets its after hook in
  // frame 1, and only then disable and destroy.
  EXPECT_EQ(entriesOf(j, "Child"),
            (Journal{"Child.create@-1", "Child.enable@-1", "Child.start@0", "Child.update@0",
                     "Child.after@0", "Child.update@1", "Child.after@1", "Child.disable@1",
                     "Child.destroy@1"}));
  EXPECT_EQ(entriesOf(j, "Parent").back(), "Parent.destroy@1");
  EXPECT_EQ(scene.find("Parent"), nullptr);
}

TEST_F(Destruction, AComponentAloneGoesAndItsObjectStays) {
  Probe* a = probed("A");
  auto* second = a->sceneObject().addComponent<Probe>(j, "A2");
  Ref<Probe> ref(a);
  a->destroy();
  EXPECT_TRUE(a->destroyPending());
  runFrames(scene, 0, 1);
  EXPECT_FALSE(ref);
  ASSERT_EQ(second->sceneObject().components().size(), 1u);
  EXPECT_EQ(second->sceneObject().getComponent<Probe>(), second);
  EXPECT_EQ(entriesOf(j, "A").back(), "A.destroy@0");
  // Ending on an ordinary after hook shows that A2 was neither disabled nor destroyed along with
  // its neighbour.
  EXPECT_EQ(entriesOf(j, "A2").back(), "A2.after@0");
}

// A phase that destroys one component takes it out of every list the frame loop calls: a
// component made later in its place (the same memory, reused) is called once per hook.
TEST_F(Destruction, AComponentDestroyedAloneLeavesTheFrameLoop) {
  Probe* a = probed("A");
  Probe* b = probed("B");
  runFrames(scene, 0, 1);
  a->destroy();
  runFrames(scene, 1, 1);
  b->sceneObject().addComponent<Probe>(j, "C")->recordPhysics = false;
  runFrames(scene, 2, 2);
  EXPECT_EQ(entriesOf(j, "C"), (Journal{"C.create@1", "C.enable@1", "C.start@2", "C.update@2",
                                        "C.after@2", "C.update@3", "C.after@3"}));
}

TEST_F(Destruction, AReusedSlotDoesNotReviveAnOldRef) {
  Probe* a = probed("A");
  Ref<SceneObject> oldObject(&a->sceneObject());
  Ref<Probe> oldProbe(a);
  Handle oldHandle = oldObject.handle();
  a->sceneObject().destroy();
  runFrames(scene, 0, 1);
  // The freed slots are handed out again, with a new generation.
  Probe* b = probed("B");
  Ref<SceneObject> newObject(&b->sceneObject());
  // Either the new object or its new probe may receive the old object's slot, so a match on one of
  // them is enough.
  EXPECT_TRUE(b->sceneObject().handle().index == oldHandle.index ||
              b->handle().index == oldHandle.index);
  EXPECT_FALSE(oldObject);
  EXPECT_FALSE(oldProbe);
  EXPECT_TRUE(newObject);
  EXPECT_FALSE(oldObject == newObject);
}

TEST_F(Destruction, DestroyedFromInsideDestructionCallbacksInTheSameFrame) {
  Probe* first = probed("First");
  Probe* second = probed("Second");
  Probe* third = probed("Third");
  SceneObject* thirdObject = &third->sceneObject();
  // Both follow-up requests arrive while the destruction at the end of frame 0 is already running:
  // First's destroy hook dooms Second's object, whose disable hook then dooms the Third component.
  // All of it has to finish in frame 0.
  first->react = [&](std::string_view hook) {
    if (hook == "destroy") second->sceneObject().destroy();
  };
  second->react = [&](std::string_view hook) {
    if (hook == "disable") third->destroy();  // the component only
  };
  first->destroy();
  runFrames(scene, 0, 1);
  EXPECT_EQ(scene.objectCount(), 2u);  // First's object and Third's object remain
  EXPECT_EQ(entriesOf(j, "Second").back(), "Second.destroy@0");
  EXPECT_EQ(entriesOf(j, "Third").back(), "Third.destroy@0");
  EXPECT_TRUE(thirdObject->components().empty());
}

// Destroys its object in its update of frame 1.
struct Self : Component {
  ADV_COMPONENT(Self, "Self")
  void onUpdate() override {
    if (scene().time().frameCount() == 1) sceneObject().destroy();
  }
};

// Destroys its object from a routine, 0.05 s after its first run.
struct Timed : Component {
  ADV_COMPONENT(Timed, "Timed")
  void onStart() override { startRoutine(run()); }
  Routine run() {
    co_await WaitSeconds{0.05f};
    sceneObject().destroy();
    co_await NextFrame{};
    ADD_FAILURE() << "resumed after its object was destroyed";
  }
};

TEST_F(Destruction, DestroyedFromItsOwnUpdateAndFromARoutine) {
  Ref<Self> self(scene.createObject("S")->addComponent<Self>());
  Ref<Timed> timed(scene.createObject("T")->addComponent<Timed>());
  runFrames(scene, 0, 2);
  EXPECT_FALSE(self);
  EXPECT_TRUE(timed);
  runFrames(scene, 2, 3);
  EXPECT_FALSE(timed);
  EXPECT_EQ(scene.routines().count(), 0u);
}

TEST_F(Destruction, WorkAddedToADyingObjectByItsCallbacksGoesWithIt) {
  // A destroy callback that adds a component and a child object to the dying object: they
  // get their own callbacks and go too, leaving nothing behind that points at freed memory.
  Probe* a = probed("A");
  SceneObject& dying = a->sceneObject();
  a->react = [&](std::string_view hook) {
    if (hook != "destroy") return;
    auto* late = dying.addComponent<Probe>(j, "Late");
    late->recordPhysics = false;
    scene.createObject("Orphan", &dying)->addComponent<Probe>(j, "Orphan");
  };
  probed("Survivor");
  dying.destroy();
  runFrames(scene, 0, 3);
  EXPECT_EQ(scene.objectCount(), 1u);
  // Create and enable come at once even on a dying object, but start and update are missing
  // because the frame's phases are already over.
  EXPECT_EQ(entriesOf(j, "Late"),
            (Journal{"Late.create@0", "Late.enable@0", "Late.disable@0", "Late.destroy@0"}));
  EXPECT_EQ(entriesOf(j, "Orphan").back(), "Orphan.destroy@0");
  EXPECT_EQ(entriesOf(j, "Survivor").back(), "Survivor.after@2");
}

TEST_F(Destruction, UnloadingTheSceneDestroysEverythingOnce) {
  // Declared outside the block, because the scene's destructor writes to it.
  Journal unload;
  {
    Scene s;
    auto* root = s.createObject("Root");
    root->addComponent<Probe>(unload, "Root");
    s.createObject("Child", root)->addComponent<Probe>(unload, "Child");
    auto* hidden = s.createObject("Hidden");
    // Deactivated before the probe is added, so Hidden is created but never enabled, and its
    // unloading shows a destroy without a disable.
    hidden->setActive(false);
    hidden->addComponent<Probe>(unload, "Hidden");
    runFrames(s, 0, 1);
    unload.clear();
  }
  // Every disable comes before the first destroy, so a disable hook can still reach the other
  // objects.
  EXPECT_EQ(unload, (Journal{"Root.disable@0", "Child.disable@0", "Root.destroy@0",
                             "Child.destroy@0", "Hidden.destroy@0"}));
}

TEST_F(Destruction, ComponentsThatWereNeverCreatedGetNoDestroyCallback) {
  // A scene whose loading never finished (the loader gave up) is unloaded without calling
  // hooks of components that never received onCreate.
  Journal unload;
  {
    Scene s;
    s.beginLoading();
    // While loading, create is held back until finishLoading, which is deliberately not called
    // here.
    s.createObject("A")->addComponent<Probe>(unload, "A");
  }
  EXPECT_TRUE(unload.empty());
}

}  // namespace
}  // namespace adv
