/*
 * Runs scenes frame by frame and compares the journal written by their probes with the exact
 * callbacks expected. Each entry is stamped with the scene's frame count, so a change made between
 * two runFrames calls carries the number of the last frame run. Each journal is declared before
 * its scene and so is destroyed after the scene whose probes point to it. The last test counts
 * physics steps per frame instead of comparing entries.
 */
#include <gtest/gtest.h>

#include "platform/scene/scene.h"
#include "tests/platform/scene/probe.h"

namespace adv {
namespace {

using testkit::entriesOf;
using testkit::Journal;
using testkit::Probe;
using testkit::runFrames;

TEST(Lifecycle, CallbacksOfOneComponentFromCreationToDestruction) {
  Journal j;
  Scene scene;
  auto* p = scene.createObject("A")->addComponent<Probe>(j, "A");
  p->recordPhysics = false;
  runFrames(scene, 0, 3);
  p->setEnabled(false);  // between frames 2 and 3
  runFrames(scene, 3, 1);
  p->setEnabled(true);
  runFrames(scene, 4, 1);
  // Destruction is deferred: the call comes after frame 4, yet the probe still gets its update and
  // after-update in frame 5, and only then disable and destroy.
  p->sceneObject().destroy();
  runFrames(scene, 5, 1);
  EXPECT_EQ(j, (Journal{"A.create@-1", "A.enable@-1", "A.start@0", "A.update@0", "A.after@0",
                        "A.update@1", "A.after@1", "A.update@2", "A.after@2", "A.disable@2",
                        "A.enable@3", "A.update@4", "A.after@4", "A.update@5", "A.after@5",
                        "A.disable@5", "A.destroy@5"}));
}

TEST(Lifecycle, EachPhaseVisitsEveryComponentInOrderBeforeTheNext) {
  Journal j;
  Scene scene;
  scene.createObject("A")->addComponent<Probe>(j, "A");
  scene.createObject("B")->addComponent<Probe>(j, "B");
  runFrames(scene, 0, 2, 0.02);  // frame 1 has exactly one physics step
  // Both starts come before the first update, and in frame 1 the physics step comes ahead of the
  // updates.
  EXPECT_EQ(
      j, (Journal{"A.create@-1", "A.enable@-1", "B.create@-1", "B.enable@-1", "A.start@0",
                  "B.start@0", "A.update@0", "B.update@0", "A.after@0", "B.after@0", "A.physics@1",
                  "B.physics@1", "A.update@1", "B.update@1", "A.after@1", "B.after@1"}));
}

TEST(Lifecycle, InactiveObjectDoesNotStartUntilActivated) {
  Journal j;
  Scene scene;
  auto* parent = scene.createObject("Parent");
  // Switched off before the child exists, so the child's probe is created when added but not
  // enabled.
  parent->setActive(false);
  auto* child = scene.createObject("Child", parent);
  child->addComponent<Probe>(j, "C")->recordPhysics = false;
  EXPECT_TRUE(child->activeSelf());
  EXPECT_FALSE(child->activeInHierarchy());
  runFrames(scene, 0, 2);
  EXPECT_EQ(j, Journal{"C.create@-1"});

  parent->setActive(true);  // between frames 1 and 2
  runFrames(scene, 2, 1);
  parent->setActive(false);
  runFrames(scene, 3, 1);
  EXPECT_EQ(j, (Journal{"C.create@-1", "C.enable@1", "C.start@2", "C.update@2", "C.after@2",
                        "C.disable@2"}));
}

TEST(Lifecycle, DisabledComponentNeverStartsAndReenablingDoesNotStartTwice) {
  Journal j;
  Scene scene;
  auto* p = scene.createObject("A")->addComponent<Probe>(j, "A");
  p->recordPhysics = false;
  p->setEnabled(false);
  runFrames(scene, 0, 2);
  EXPECT_FALSE(p->started());
  p->setEnabled(true);
  runFrames(scene, 2, 1);
  // Both calls are recorded at once under frame 2, but frame 3 goes straight to the update because
  // the probe has already started.
  p->setEnabled(false);
  p->setEnabled(true);
  runFrames(scene, 3, 1);
  EXPECT_EQ(entriesOf(j, "A"), (Journal{"A.create@-1", "A.enable@-1", "A.disable@-1", "A.enable@1",
                                        "A.start@2", "A.update@2", "A.after@2", "A.disable@2",
                                        "A.enable@2", "A.update@3", "A.after@3"}));
}

TEST(Lifecycle, ComponentDisabledDuringItsUpdateGetsNoAfterUpdate) {
  Journal j;
  Scene scene;
  auto* p = scene.createObject("A")->addComponent<Probe>(j, "A");
  p->recordPhysics = false;
  // Runs inside the update hook, after its entry is written, so the disable lands in the middle of
  // frame 1 and that frame's after-update is skipped.
  p->react = [&](std::string_view hook) {
    if (hook == "update" && scene.time().frameCount() == 1) p->setEnabled(false);
  };
  runFrames(scene, 0, 3);
  EXPECT_EQ(j, (Journal{"A.create@-1", "A.enable@-1", "A.start@0", "A.update@0", "A.after@0",
                        "A.update@1", "A.disable@1"}));
}

TEST(Lifecycle, ComponentAddedDuringAFrameStartsOnTheNextFrame) {
  // Added during an update, and during a start: created and enabled at once, first run and
  // first update on the next frame.
  for (std::string_view addIn : {"update", "start"}) {
    Journal j;
    Scene scene;
    auto* host = scene.createObject("Host");
    auto* a = host->addComponent<Probe>(j, "A");
    a->recordPhysics = false;
    a->react = [&](std::string_view hook) {
      // Without the frame check, A's update on frame 1 would add a second B.
      if (hook == addIn && scene.time().frameCount() == 0) {
        auto* b = host->addComponent<Probe>(j, "B");
        b->recordPhysics = false;
      }
    };
    runFrames(scene, 0, 2);
    EXPECT_EQ(entriesOf(j, "B"),
              (Journal{"B.create@0", "B.enable@0", "B.start@1", "B.update@1", "B.after@1"}))
        << "added during " << addIn;
  }
}

TEST(Lifecycle, ComponentsAddedWhileLoadingAreCreatedWhenLoadingFinishes) {
  Journal j;
  Scene scene;
  scene.beginLoading();
  auto* a = scene.createObject("A");
  a->addComponent<Probe>(j, "A1");
  auto* b = scene.createObject("B");
  // A component on an inactive object is still created when loading finishes, but gets no enable.
  b->setActive(false);
  b->addComponent<Probe>(j, "B1");
  // Added after B1 although it belongs to A: creation follows the order of adding, not object by
  // object.
  a->addComponent<Probe>(j, "A2");
  EXPECT_TRUE(j.empty());
  scene.finishLoading();
  EXPECT_EQ(
      j, (Journal{"A1.create@-1", "A1.enable@-1", "B1.create@-1", "A2.create@-1", "A2.enable@-1"}));
}

// Clears `ok` when a physics step sees anything but the fixed delta.
struct StepCheck : Component {
  ADV_COMPONENT(StepCheck, "StepCheck")
  bool* ok = nullptr;
  // Writes only on a mismatch, so one bad step leaves the flag false for good. `ok` must point at
  // a flag before the first frame runs.
  void onPhysicsStep() override {
    const Time& t = scene().time();
    if (!t.inPhysicsStep() || t.deltaTime() != Time::kFixedDeltaTime) *ok = false;
  }
};

// Fixed steps of 0.02 s of scaled time catch up with the scene's scaled clock, which
// advances from frame 1 on.
TEST(Lifecycle, PhysicsStepsPerFrameFollowScaledTime) {
  struct Case {
    double frameTime;
    float timeScale;
    std::vector<int> stepsPerFrame;
  };
  // A frame runs the whole steps its clock holds, less those already run. With 0.1 s frames at
  // scale 0.5 the clock reads 0.05, 0.10, 0.15 and 0.20 s on frames 1 to 4, which hold 2, 5, 7 and
  // 10 steps, so the frames run 2, 3, 2 and 3.
  const Case cases[] = {
      {1.0 / 60, 1.0f, {0, 0, 1, 1, 1, 1, 1, 0, 1}},  // none or one a frame
      {1.0 / 30, 1.0f, {0, 1, 2, 2, 1, 2, 2}},        // one or two
      {0.1, 1.0f, {0, 5, 5, 5}},                      // several
      {0.02, 1.0f, {0, 1, 1, 1}},
      {1.0 / 60, 2.0f, {0, 1, 2, 2, 1}},
      {0.1, 0.5f, {0, 2, 3, 2, 3}},
      {1.0 / 60, 0.0f, {0, 0, 0, 0}},  // paused: none
  };
  for (const Case& c : cases) {
    Journal j;
    Scene scene;
    ASSERT_TRUE(scene.time().setTimeScale(c.timeScale));
    auto* p = scene.createObject("A")->addComponent<Probe>(j, "A");
    p->recordPhysics = false;
    std::vector<int> steps;
    bool fixedDelta = true;
    p->react = [&](std::string_view hook) {
      // After-update comes last in a frame, so the counter holds all of that frame's steps; it is
      // zeroed here for the next one.
      if (hook == "after") steps.push_back(std::exchange(p->physicsSteps, 0));
    };
    p->sceneObject().addComponent<StepCheck>()->ok = &fixedDelta;
    runFrames(scene, 0, static_cast<int>(c.stepsPerFrame.size()), c.frameTime);
    EXPECT_EQ(steps, c.stepsPerFrame) << "frame time " << c.frameTime << ", scale " << c.timeScale;
    EXPECT_TRUE(fixedDelta);
    EXPECT_FALSE(scene.time().inPhysicsStep());
  }
}

}  // namespace
}  // namespace adv
