/*
 * Drives a bare Scene by hand to check in which frame each step of a routine resumes, and that a
 * destroyed object's component stays reachable until the next frame has run.
 */
#include <gtest/gtest.h>

#include "platform/log/log.h"
#include "platform/loop/routine.h"
#include "platform/scene/scene.h"

using namespace adv;

namespace {
struct Blinker : Component {
  ADV_COMPONENT(Blinker)
  std::vector<std::string>* out = nullptr;
  void onStart() override { startRoutine(run()); }
  Routine run() {
    out->push_back("begin " + std::to_string(scene().time().frameCount()));
    co_await WaitSeconds{0.05f};
    out->push_back("after " + std::to_string(scene().time().frameCount()));
    co_await NextFrame{};
    out->push_back("next " + std::to_string(scene().time().frameCount()));
  }
};
}  // namespace

TEST(Smoke, RoutineRuns) {
  std::vector<std::string> out;
  {
    Scene scene;
    auto* o = scene.createObject("A");
    auto* b = o->addComponent<Blinker>();
    // Must be set before the first frame, since the routine started there writes through the
    // pointer.
    b->out = &out;
    for (int f = 0; f < 10; ++f) scene.runFrame(f, f / 60.0, 1 / 60.0);
    Ref<Blinker> r(b);
    o->destroy();
    EXPECT_TRUE(r);
    scene.runFrame(10, 10 / 60.0, 1 / 60.0);
    EXPECT_FALSE(r);
  }
  // The wait begins in frame 0 and 0.05 s is three frames of 1/60 s, hence frame 3.
  EXPECT_EQ(out, (std::vector<std::string>{"begin 0", "after 3", "next 4"}));
}
