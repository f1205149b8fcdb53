/*
 * Checks that the frame loop survives misbehaving callbacks. A component or service throws, or a
 * callback tries to start a nested frame, while a Probe on another object writes its hooks to a
 * journal. The journal then shows whether the rest of the frame still ran, and the captured log
 * shows that the fault was reported as an error.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/log/log.h"
#include "platform/scene/scene.h"
#include "tests/platform/scene/probe.h"

namespace adv {
namespace {

using testkit::entriesOf;
using testkit::Journal;
using testkit::Probe;
using testkit::runFrames;

// Throws from the hook named in `throwIn` (every frame it is called).
struct Thrower : Component {
  ADV_COMPONENT(Thrower, "Thrower")
  explicit Thrower(std::string hook) : throwIn(std::move(hook)) {}
  std::string throwIn;
  void fail(std::string_view hook) {
    // Each override passes its own hook name, so one instance throws from a single hook, with a
    // text such as "update broke" that the test can look for.
    if (hook == throwIn) throw std::runtime_error(std::string(hook) + " broke");
  }
  void onCreate() override { fail("create"); }
  void onEnable() override { fail("enable"); }
  void onStart() override { fail("start"); }
  void onPhysicsStep() override { fail("physics"); }
  void onUpdate() override { fail("update"); }
  void onAfterUpdate() override { fail("after"); }
  void onDisable() override { fail("disable"); }
  void onDestroy() override { fail("destroy"); }
};

struct ThrowingService : SceneService {
  explicit ThrowingService(Scene&) {}
  void beforeUpdate() override { throw 42; }  // not even a std::exception
};

TEST(FrameLoop, AnExceptionFromAnyCallbackIsLoggedAndTheFrameGoesOn) {
  for (std::string_view hook :
       {"create", "enable", "start", "physics", "update", "after", "disable", "destroy"}) {
    ScopedLogCapture log;
    // Declared before the scene so that it is destroyed after it: probes still alive at unload
    // write here.
    Journal j;
    Scene scene;
    auto* thrower = scene.createObject("T");
    thrower->addComponent<Thrower>(std::string(hook));
    auto* p = scene.createObject("P")->addComponent<Probe>(j, "P");
    p->recordPhysics = false;
    // At 0.05 s a frame is longer than one 0.02 s physics step, so the "physics" case is reached
    // too.
    runFrames(scene, 0, 3, 0.05);
    // Destruction waits for the end of a frame, so the disable and destroy hooks run only in frame
    // 3 below.
    thrower->destroy();
    p->sceneObject().destroy();
    runFrames(scene, 3, 1, 0.05);
    EXPECT_EQ(entriesOf(j, "P").back(), "P.destroy@3") << hook;
    ASSERT_FALSE(log->entries.empty()) << hook;
    EXPECT_EQ(log->entries.front().level, LogLevel::Error) << hook;
    EXPECT_NE(log->entries.front().text.find(std::string(hook) + " broke"), std::string::npos)
        << log->entries.front().text;
    // The entry must also name the object at fault by its path.
    EXPECT_NE(log->entries.front().text.find("/T"), std::string::npos) << log->entries.front().text;
  }
}

TEST(FrameLoop, AnExceptionFromAServiceIsLogged) {
  ScopedLogCapture log;
  Journal j;
  Scene scene;
  scene.service<ThrowingService>();
  scene.createObject("P")->addComponent<Probe>(j, "P")->recordPhysics = false;
  runFrames(scene, 0, 2);
  EXPECT_EQ(entriesOf(j, "P").back(), "P.after@1");
  // One entry for each of the two frames: a repeated failure is logged again.
  EXPECT_EQ(log->entries.size(), 2u);
}

TEST(FrameLoop, RunningAFrameFromInsideAFrameIsRefused) {
  ScopedLogCapture log;
  Journal j;
  Scene scene;
  auto* a = scene.createObject("A")->addComponent<Probe>(j, "A");
  auto* b = scene.createObject("B")->addComponent<Probe>(j, "B");
  a->recordPhysics = b->recordPhysics = false;
  a->react = [&](std::string_view hook) {
    // A comes before B, so B's update@1 in the journal proves that frame 1 went on after the
    // refusal.
    if (hook == "update" && scene.time().frameCount() == 1) scene.runFrame(7, 7.0, 1.0);
  };
  runFrames(scene, 0, 3);
  EXPECT_EQ(entriesOf(j, "B"),
            (Journal{"B.create@-1", "B.enable@-1", "B.start@0", "B.update@0", "B.after@0",
                     "B.update@1", "B.after@1", "B.update@2", "B.after@2"}));
  // Frame 2 starts at 2/60 s; had the nested call taken effect, its 7.0 could have disturbed the
  // clock.
  EXPECT_FLOAT_EQ(scene.time().time(), 2.0f / 60);
  ASSERT_EQ(log->entries.size(), 1u);
  EXPECT_EQ(log->entries[0].level, LogLevel::Error);
}

}  // namespace
}  // namespace adv
