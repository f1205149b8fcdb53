/*
 * Follows routines from start to end: the phase that resumes them, how an awaited one hands back,
 * and what stops and frees them. Components write journal lines of the form label.event@frame,
 * where -1 means before the first frame, and FrameGuard counts the coroutine frames destroyed.
 * Most tests start routines, call runFrames with the first frame and how many to run, then compare
 * the journal. Successive calls carry the numbering on.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/log/log.h"
#include "platform/loop/routine.h"
#include "platform/scene/scene.h"
#include "tests/platform/scene/probe.h"

namespace adv {
namespace {

using testkit::entriesOf;
using testkit::Journal;
using testkit::Probe;
using testkit::runFrames;

// Counts the routine frames that have been freed, through a local of each routine.
struct FrameGuard {
  int* freed;
  ~FrameGuard() { ++*freed; }
};

// A probe with routines that note their progress in the journal.
struct Scripted : Probe {
  explicit Scripted(Journal& j, std::string label = "R") : Probe(j, std::move(label)) {
    recordPhysics = false;
  }
  int freed = 0;

  Routine phases() {
    note("begin");
    co_await NextFrame{};
    note("next");
    co_await EndOfFrame{};
    note("end");
    co_await NextFrame{};
    note("next again");
  }
  Routine inner(int frames) {
    note("inner");
    for (int i = 0; i < frames; ++i) co_await NextFrame{};
    note("inner done");
  }
  Routine outer(int innerFrames) {
    FrameGuard g{&freed};
    note("outer");
    co_await inner(innerFrames);
    note("outer goes on");
    co_await NextFrame{};
    note("outer done");
  }
  // The name is taken by value so that it is copied into the coroutine frame; a reference to the
  // caller's temporary would dangle once the first wait returned to the caller.
  Routine ticker(std::string name) {
    FrameGuard g{&freed};
    for (;;) {
      note(name);
      co_await NextFrame{};
    }
  }
  Routine failing() {
    co_await NextFrame{};
    throw std::runtime_error("boom");
  }
  Routine failingChild() {
    FrameGuard g{&freed};
    co_await failing();
    note("parent goes on");
  }
};

class Routines : public ::testing::Test {
 protected:
  Routines() { r = scene.createObject("Host")->addComponent<Scripted>(j); }
  // Starts a routine in the component's first run.
  template <class F>
  void startInFirstRun(F make) {
    r->react = [this, make](std::string_view hook) {
      if (hook == "start") r->startRoutine(make());
    };
  }
  // Declared before the scene so that it is destroyed after it: the components write to this
  // journal.
  Journal j;
  Scene scene;
  Scripted* r;
};

TEST_F(Routines, NextFrameAndEndOfFrameResumeInTheirPhases) {
  startInFirstRun([this] { return r->phases(); });
  runFrames(scene, 0, 3);
  // startRoutine runs the body up to its first wait, so begin falls between start and update.
  // NextFrame resumes after update, and EndOfFrame after the "after" entry; a NextFrame awaited
  // that late still resumes in the following frame.
  EXPECT_EQ(j, (Journal{"R.create@-1", "R.enable@-1", "R.start@0", "R.begin@0", "R.update@0",
                        "R.after@0", "R.update@1", "R.next@1", "R.after@1", "R.end@1", "R.update@2",
                        "R.next again@2", "R.after@2"}));
}

TEST_F(Routines, AwaitedRoutineRunsToItsEndThenTheAwaitingOneGoesOnAtOnce) {
  startInFirstRun([this] { return r->outer(2); });
  runFrames(scene, 0, 4);
  Journal notes;
  for (auto& e : j)
    if (e.find("update") == std::string::npos && e.find("after") == std::string::npos)
      notes.push_back(e);
  // inner(2) begins at frame 0 and is resumed at 1 and 2, so outer goes on within frame 2 and its
  // own wait ends at 3.
  EXPECT_EQ(notes, (Journal{"R.create@-1", "R.enable@-1", "R.start@0", "R.outer@0", "R.inner@0",
                            "R.inner done@2", "R.outer goes on@2", "R.outer done@3"}));
  EXPECT_EQ(r->freed, 1);
  EXPECT_EQ(scene.routines().count(), 0u);

  // A child that never waits finishes inside the parent's own step.
  j.clear();
  EXPECT_NE(r->startRoutine(r->outer(0)), 0u);
  EXPECT_EQ(j, (Journal{"R.outer@3", "R.inner@3", "R.inner done@3", "R.outer goes on@3"}));
}

TEST_F(Routines, StopEndsOneStopAllEndsEveryRoutineOfTheComponent) {
  uint64_t a = r->startRoutine(r->ticker("a"));
  r->startRoutine(r->ticker("b"));
  r->startRoutine(r->outer(100));
  // outer(100) and the inner it awaits count as one routine, hence 3 and not 4.
  EXPECT_EQ(scene.routines().countFor(*r), 3u);
  runFrames(scene, 0, 2);
  r->stopRoutine(a);
  EXPECT_EQ(r->freed, 1);
  runFrames(scene, 2, 1);
  r->stopAllRoutines();
  EXPECT_EQ(r->freed, 3);  // the awaiting routine's frame goes with its child's
  runFrames(scene, 3, 2);
  EXPECT_EQ(entriesOf(j, "R.a"), (Journal{"R.a@-1", "R.a@0", "R.a@1"}));
  EXPECT_EQ(entriesOf(j, "R.b"), (Journal{"R.b@-1", "R.b@0", "R.b@1", "R.b@2"}));
  EXPECT_EQ(scene.routines().count(), 0u);
}

TEST_F(Routines, EndWhenTheComponentIsDisabledOrItsObjectDeactivated) {
  int64_t frame = 0;
  for (bool deactivate : {false, true}) {
    j.clear();
    // The first pass begins before frame 0 and expects t at -1, 0 and 1; the second begins after
    // frame 3 and expects 3, 4 and 5.
    std::string begun = std::to_string(frame - 1);
    r->startRoutine(r->ticker("t"));
    runFrames(scene, frame, 2);
    if (deactivate)
      r->sceneObject().setActive(false);
    else
      r->setEnabled(false);
    EXPECT_EQ(scene.routines().countFor(*r), 0u);
    EXPECT_EQ(r->startRoutine(r->ticker("refused")), 0u);  // not running: cannot start
    r->sceneObject().setActive(true);
    r->setEnabled(true);
    runFrames(scene, frame + 2, 2);  // not resumed when running again
    EXPECT_EQ(entriesOf(j, "R.t"), (Journal{"R.t@" + begun, "R.t@" + std::to_string(frame),
                                            "R.t@" + std::to_string(frame + 1)}));
    EXPECT_TRUE(entriesOf(j, "R.refused").empty());
    frame += 4;
  }
  // One guard for each pass: a refused ticker never ran its first line, so it made none.
  EXPECT_EQ(r->freed, 2);
}

TEST_F(Routines, EndWhenTheComponentIsDestroyed) {
  Ref<Scripted> ref(r);
  int freed = 0;
  // Counts in a local instead of Scripted::freed, which could not be read once the component is
  // gone.
  struct Counter {
    int* n;
    Routine run() {
      FrameGuard g{n};
      for (;;) co_await WaitSeconds{1};
    }
  } counter{&freed};
  r->startRoutine(counter.run());
  runFrames(scene, 0, 1);
  r->destroy();
  EXPECT_EQ(freed, 0);  // still there until the end of the frame
  runFrames(scene, 1, 1);
  EXPECT_EQ(freed, 1);
  EXPECT_FALSE(ref);
  EXPECT_EQ(scene.routines().count(), 0u);
}

TEST_F(Routines, ARoutineStartedOnADyingComponentByADestructionCallbackEnds) {
  // R is disabled first and starts a routine on L, which is still running at that moment.
  auto* late = r->sceneObject().addComponent<Scripted>(j, "L");
  r->react = [&](std::string_view hook) {
    if (hook == "disable") late->startRoutine(late->ticker("t"));
  };
  r->sceneObject().destroy();
  runFrames(scene, 0, 3);
  // The routine's first step runs at once, while frame 0 tears the object down; it is then freed
  // before frame 1 could resume it.
  EXPECT_EQ(entriesOf(j, "L.t"), Journal{"L.t@0"});
  EXPECT_EQ(scene.routines().count(), 0u);
}

TEST_F(Routines, AnExceptionIsLoggedAndEndsOnlyThatRoutine) {
  ScopedLogCapture log;
  r->startRoutine(r->failing());
  r->startRoutine(r->failingChild());
  r->startRoutine(r->ticker("t"));
  runFrames(scene, 0, 3);
  EXPECT_EQ(log->texts(),
            (std::vector<std::string>{"error: Routine failed: boom", "error: Routine failed: boom"}));
  EXPECT_EQ(log->entries[0].level, LogLevel::Error);
  EXPECT_TRUE(entriesOf(j, "R.parent goes on").empty());
  // The guard is failingChild's: the parent ends with its failed child, and the pair logs a single
  // line.
  EXPECT_EQ(r->freed, 1);
  EXPECT_EQ(scene.routines().countFor(*r), 1u);  // the ticker goes on
  EXPECT_EQ(entriesOf(j, "R.t").back(), "R.t@2");
  EXPECT_EQ(entriesOf(j, "R").back(), "R.after@2");
}

// A routine whose cleanup starts and stops routines of its component.
struct Meddler : Component {
  ADV_COMPONENT(Meddler, "Meddler")
  int started = 0;
  struct Cleanup {
    Meddler* m;
    ~Cleanup() {
      // Each routine started here has a Cleanup of its own, so the limit of three is what ends the
      // chain. Starting comes before stopping, so that the stop also meets a routine just added.
      if (m->isActiveAndEnabled() && m->started++ < 3) m->startRoutine(m->idle(true));
      m->stopAllRoutines();
    }
  };
  Routine idle(bool withCleanup) {
    // The guard lives inside this branch, whose loop never exits, so its destructor runs only when
    // the coroutine frame is destroyed.
    if (withCleanup) {
      Cleanup c{this};
      for (;;) co_await NextFrame{};
    }
    for (;;) co_await NextFrame{};
  }
};

TEST_F(Routines, CleanupThatStartsOrStopsRoutinesWhileRoutinesAreFreedIsSafe) {
  auto* m = scene.createObject("M")->addComponent<Meddler>();
  uint64_t first = m->startRoutine(m->idle(true));
  m->startRoutine(m->idle(true));
  m->startRoutine(m->idle(false));
  runFrames(scene, 0, 2);
  m->stopRoutine(first);  // its cleanup starts one more and stops them all
  EXPECT_EQ(scene.routines().countFor(*m), 0u);
  // Running more frames would resume any routine that the nested stops had left behind.
  runFrames(scene, 2, 2);
  m->setEnabled(false);
  EXPECT_EQ(scene.routines().countFor(*m), 0u);
  runFrames(scene, 4, 2);
}

}  // namespace
}  // namespace adv
