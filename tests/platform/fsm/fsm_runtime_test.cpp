// The state machine's own rules: the order of hooks, transitions, FINISHED, events raised
// by actions, disabling, the per-frame transition cap and failing actions.
#include <gtest/gtest.h>

#include "platform/fsm/fsm.h"
#include "platform/log/log.h"
#include "tests/platform/fsm/fsm_test_kit.h"

namespace adv {
namespace {

using testkit::addStep;
using testkit::Journal;
using testkit::runFrames;
using testkit::Step;

class FsmRuntimeTest : public ::testing::Test {
 protected:
  Fsm& makeFsm(std::string name = "State") {
    Fsm* f = scene.createObject(name)->addComponent<Fsm>();
    f->setName(std::move(name));
    return *f;
  }
  Scene scene;
  Journal journal;
};

TEST_F(FsmRuntimeTest, HooksRunInFrameOrderAndTransitionsRunAtOnce) {
  Fsm& fsm = makeFsm();
  FsmState& a = fsm.addState("A");
  FsmState& b = fsm.addState("B");
  a.addTransition("go", b);
  addStep(a, journal, "a1");
  addStep(a, journal, "a2");
  Step& b1 = addStep(b, journal, "b1");
  b1.wantsAfterUpdate = true;

  EXPECT_FALSE(fsm.active());
  runFrames(scene, 0, 0);
  EXPECT_TRUE(fsm.active());
  // b1 asked for after-update calls in its preparation: they are the state machine's, so
  // the actions of every state get them.
  EXPECT_EQ(journal, (Journal{"a1.prepare", "a2.prepare", "b1.prepare", "a1.enter", "a2.enter",
                              "a1.update", "a2.update", "a1.after", "a2.after"}));

  journal.clear();
  fsm.sendEvent("go");
  EXPECT_EQ(fsm.currentStateName(), "B");
  EXPECT_EQ(fsm.lastEvent().name, "go");
  EXPECT_EQ(journal, (Journal{"a1.exit", "a2.exit", "b1.enter"}));

  journal.clear();
  runFrames(scene, 1, 1);
  EXPECT_EQ(journal, (Journal{"b1.update", "b1.after"}));
}

TEST_F(FsmRuntimeTest, PhysicsStepsOnlyWhenRequested) {
  Fsm& fsm = makeFsm();
  FsmState& a = fsm.addState("A");
  Step& asks = addStep(a, journal, "asks");
  asks.wantsPhysicsStep = true;
  runFrames(scene, 0, 6);  // 0.1 s of scaled time: five fixed steps of 0.02 s
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "asks.physics"), 5);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "asks.after"), 0);

  Fsm& other = makeFsm("Other");
  addStep(other.addState("A"), journal, "quiet");
  journal.clear();
  runFrames(scene, 7, 12);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "quiet.physics"), 0);
}

TEST_F(FsmRuntimeTest, FinishedIsRaisedOnceAllActionsHaveFinished) {
  Fsm& fsm = makeFsm();
  FsmState& a = fsm.addState("A");
  FsmState& b = fsm.addState("B");
  FsmState& c = fsm.addState("C");
  a.addTransition("FINISHED", b);
  b.addTransition("FINISHED", c);  // B has no actions: it finishes on entering
  addStep(a, journal, "quick").finishOnEnter = true;
  addStep(a, journal, "slow").finishAfterUpdates = 2;

  runFrames(scene, 0, 0);
  EXPECT_EQ(fsm.currentStateName(), "A");
  EXPECT_EQ(journal, (Journal{"quick.prepare", "slow.prepare", "quick.enter", "slow.enter",
                              "slow.update"}));  // a finished action gets no updates
  journal.clear();
  runFrames(scene, 1, 1);
  EXPECT_EQ(journal, (Journal{"slow.update", "quick.exit", "slow.exit"}));
  EXPECT_EQ(fsm.currentStateName(), "C");
  EXPECT_EQ(fsm.lastEvent().name, "FINISHED");
  EXPECT_EQ(fsm.lastEvent().sender.get(), &fsm);

  // C has no FINISHED transition: it stays, and re-entering A clears the finished flags.
  c.addTransition("again", a);
  journal.clear();
  fsm.sendEvent("again");
  runFrames(scene, 2, 2);
  EXPECT_EQ(journal, (Journal{"quick.enter", "slow.enter", "slow.update"}));
}

TEST_F(FsmRuntimeTest, EventRaisedByAnActionTakesTheCurrentStatesTransition) {
  Fsm& fsm = makeFsm();
  FsmState& a = fsm.addState("A");
  FsmState& b = fsm.addState("B");
  a.addTransition("leave", b);
  addStep(a, journal, "raiser").raiseOnEnter = "leave";
  addStep(a, journal, "skipped");
  addStep(b, journal, "b1");

  runFrames(scene, 0, 0);
  // The transition is taken when the raising hook returns: the later action never enters,
  // so it does not exit either.
  EXPECT_EQ(journal, (Journal{"raiser.prepare", "skipped.prepare", "b1.prepare", "raiser.enter",
                              "raiser.exit", "b1.enter", "b1.update"}));
  EXPECT_EQ(fsm.lastEvent().sender.get(), &fsm);
}

TEST_F(FsmRuntimeTest, StateTransitionsComeBeforeGlobalOnesAndUnknownEventsAreIgnored) {
  Fsm& fsm = makeFsm();
  FsmState& idle = fsm.addState("Idle");
  FsmState& talk = fsm.addState("Talk");
  FsmState& menu = fsm.addState("Menu");
  fsm.setStartState(talk);
  fsm.addGlobalTransition("menu", menu);
  fsm.addGlobalTransition("idle", idle);
  talk.addTransition("menu", idle);
  runFrames(scene, 0, 0);

  fsm.sendEvent("no such event");
  EXPECT_EQ(fsm.currentStateName(), "Talk");
  fsm.sendEvent("menu");
  EXPECT_EQ(fsm.currentStateName(), "Idle");  // Talk's own transition wins
  fsm.sendEvent("menu");
  EXPECT_EQ(fsm.currentStateName(), "Menu");
  fsm.sendEvent("");
  EXPECT_EQ(fsm.currentStateName(), "Menu");
}

TEST_F(FsmRuntimeTest, DisabledStateMachineRunsNothingAndDropsEvents) {
  Fsm& fsm = makeFsm();
  FsmState& a = fsm.addState("A");
  FsmState& b = fsm.addState("B");
  a.addTransition("go", b);
  addStep(a, journal, "a1");
  runFrames(scene, 0, 0);

  fsm.setEnabled(false);
  journal.clear();
  fsm.sendEvent("go");
  runFrames(scene, 1, 2);
  EXPECT_TRUE(journal.empty());
  EXPECT_FALSE(fsm.active());
  EXPECT_EQ(fsm.currentStateName(), "A");

  // Enabled again, it goes on where it was.
  fsm.setEnabled(true);
  EXPECT_TRUE(fsm.active());
  runFrames(scene, 3, 3);
  EXPECT_EQ(journal, (Journal{"a1.update"}));

  // The object's active flag counts the same way.
  fsm.sceneObject().setActive(false);
  fsm.sendEvent("go");
  EXPECT_EQ(fsm.currentStateName(), "A");
}

TEST_F(FsmRuntimeTest, EventsSentBeforeTheStartWaitForTheStartState) {
  Fsm& fsm = makeFsm();
  FsmState& a = fsm.addState("A");
  FsmState& b = fsm.addState("B");
  a.addTransition("go", b);
  addStep(a, journal, "a1");
  addStep(b, journal, "b1");
  fsm.sendEvent("go");
  EXPECT_EQ(fsm.currentState(), nullptr);
  runFrames(scene, 0, 0);
  EXPECT_EQ(journal,
            (Journal{"a1.prepare", "b1.prepare", "a1.enter", "a1.exit", "b1.enter", "b1.update"}));
}

TEST_F(FsmRuntimeTest, AnEventLoopPausesEachFrameAtTheLimitAndIsLoggedOnce) {
  ScopedLogCapture log;
  Fsm& fsm = makeFsm("Looper");
  FsmState& a = fsm.addState("A");
  FsmState& b = fsm.addState("B");
  a.addTransition("ping", b);
  b.addTransition("pong", a);
  Step& pinger = addStep(a, journal, "a");
  Step& ponger = addStep(b, journal, "b");
  pinger.raiseOnEnter = "ping";
  ponger.raiseOnEnter = "pong";
  auto enters = [&] {
    return std::count(journal.begin(), journal.end(), "a.enter") +
           std::count(journal.begin(), journal.end(), "b.enter");
  };

  runFrames(scene, 0, 0);  // returns: the loop pauses at the limit
  EXPECT_EQ(enters(), Fsm::kDefaultMaxTransitionsPerFrame + 1);
  ASSERT_EQ(log->entries.size(), 1u);
  EXPECT_EQ(log->entries[0].level, LogLevel::Warning);
  EXPECT_NE(log->entries[0].text.find("[/Looper#Fsm:Looper]"), std::string::npos);
  EXPECT_NE(log->entries[0].text.find("more than 1000 transitions in one frame"),
            std::string::npos);

  // Each later frame carries on with the pending event, up to the limit again; the pause is
  // not logged again.
  runFrames(scene, 1, 2);
  EXPECT_EQ(enters(), 3 * Fsm::kDefaultMaxTransitionsPerFrame + 1);
  EXPECT_EQ(log->entries.size(), 1u);
}

// A chain longer than the limit is not cut: it pauses and goes on from the same event.
TEST_F(FsmRuntimeTest, AChainLongerThanTheLimitFinishesInLaterFrames) {
  ScopedLogCapture log;
  Fsm& fsm = makeFsm("Chain");
  fsm.maxTransitionsPerFrame = 10;
  std::vector<FsmState*> states;
  for (int i = 0; i <= 25; ++i) states.push_back(&fsm.addState("S" + std::to_string(i)));
  for (int i = 0; i < 25; ++i) {
    states[i]->addTransition("FINISHED", *states[i + 1]);
    addStep(*states[i], journal, "s" + std::to_string(i)).finishOnEnter = true;
  }

  runFrames(scene, 0, 0);
  EXPECT_EQ(fsm.currentStateName(), "S10");
  fsm.sendEvent("elsewhere");  // paused: an event sent now waits too, and changes nothing
  EXPECT_EQ(fsm.currentStateName(), "S10");
  runFrames(scene, 1, 1);
  EXPECT_EQ(fsm.currentStateName(), "S20");
  runFrames(scene, 2, 2);
  EXPECT_EQ(fsm.currentStateName(), "S25");
  for (int i = 0; i < 25; ++i)
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "s" + std::to_string(i) + ".enter"), 1);
  EXPECT_EQ(log->entries.size(), 1u);
}

TEST_F(FsmRuntimeTest, AFailingActionIsLoggedAndCountsAsFinished) {
  ScopedLogCapture log;
  Fsm& fsm = makeFsm("Door");
  FsmState& a = fsm.addState("Open");
  FsmState& b = fsm.addState("Done");
  a.addTransition("FINISHED", b);
  addStep(a, journal, "thrower").react = [](std::string_view hook) {
    if (hook == "enter") throw std::runtime_error("no hinge");
  };
  runFrames(scene, 0, 1);
  EXPECT_EQ(fsm.currentStateName(), "Done");
  ASSERT_EQ(log->entries.size(), 1u);
  EXPECT_EQ(log->entries[0].level, LogLevel::Error);
  EXPECT_EQ(log->entries[0].text, "error: [/Door#Fsm:Door] Open / Step: onEnter failed: no hinge");
}

TEST_F(FsmRuntimeTest, AFinishFromOutsideTheHooksIsNoticedAtOnce) {
  Fsm& fsm = makeFsm();
  FsmState& a = fsm.addState("A");
  FsmState& b = fsm.addState("B");
  a.addTransition("FINISHED", b);
  Step& waiting = addStep(a, journal, "waiting");
  runFrames(scene, 0, 0);
  waiting.finish();  // as a callback of another system would
  EXPECT_EQ(fsm.currentStateName(), "B");
}

}  // namespace
}  // namespace adv
