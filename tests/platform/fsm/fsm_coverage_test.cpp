// State-machine coverage: what a run entered and took is counted, what it never reached is
// listed, a state machine that never ran counts too, and counting allocates nothing once a
// state machine has been seen.
#include <gtest/gtest.h>

#include "bench/alloc_counter.h"
#include "platform/fsm/fsm.h"
#include "platform/fsm/fsm_coverage.h"
#include "tests/platform/fsm/fsm_content_kit.h"
#include "tests/platform/fsm/fsm_test_kit.h"

namespace adv {
namespace {

using testkit::loadScene;
using testkit::runFrames;

// "Closed" -open-> "Open" -close-> "Closed"; "Open" -smash-> "Broken" (never sent);
// "jam" from anywhere leads to "Stuck" (sent once, from "Closed"). The second machine sits
// on an inactive object and never starts.
constexpr std::string_view kDoors = R"({
  "objects": [
    {"name": "Door",
     "components": [
       {"type": "Fsm", "name": "Hinge", "start": "Closed",
        "globalTransitions": {"jam": "Stuck"},
        "states": {
          "Closed": {"transitions": {"open": "Open"}},
          "Open": {"transitions": {"close": "Closed", "smash": "Broken"}},
          "Broken": {},
          "Stuck": {"transitions": {"open": "Open"}}}}]},
    {"name": "Attic", "active": false,
     "children": [{"name": "Hatch", "components": [
       {"type": "Fsm", "name": "Latch", "start": "Shut",
        "states": {"Shut": {"transitions": {"lift": "Up"}}, "Up": {}}}]}]}
  ]
})";

TEST(FsmCoverage, CountsWhatRanAndListsWhatNeverDid) {
  FsmCoverage coverage;
  {
    FsmCoverageScope counting(coverage);
    auto loaded = loadScene(kDoors);
    ASSERT_TRUE(loaded) << loaded.error();
    Scene& scene = **loaded;
    Fsm* hinge = scene.find("Door")->getComponent<Fsm>();
    runFrames(scene, 0, 0);
    for (const char* e : {"open", "close", "open", "close", "jam", "open", "unknown"})
      hinge->sendEvent(e);
    EXPECT_EQ(hinge->currentStateName(), "Open");
  }  // the scene unloads inside the scope: the inactive machine is recorded then

  EXPECT_EQ(coverage.summary(), "states 3/6, transitions 4/6");
  auto report = coverage.report();
  ASSERT_EQ(report["stateMachines"].size(), 2u);
  // Listed by object path.
  const auto& hinge = report["stateMachines"][1];
  EXPECT_EQ(hinge["object"], "/Door");
  EXPECT_EQ(hinge["name"], "Hinge");
  EXPECT_EQ(hinge["entered"].dump(), R"({"Broken":0,"Closed":3,"Open":3,"Stuck":1})");
  EXPECT_EQ(hinge["unreachedStates"].dump(), R"(["Broken"])");
  EXPECT_EQ(hinge["untakenTransitions"].dump(),
            R"([{"from":"Open","event":"smash","to":"Broken"}])");
  // The state's own transition and the global one are told apart.
  std::string taken = hinge["taken"].dump();
  EXPECT_NE(taken.find(R"({"from":"Closed","event":"open","to":"Open","taken":2})"),
            std::string::npos)
      << taken;
  EXPECT_NE(taken.find(R"({"from":"Stuck","event":"open","to":"Open","taken":1})"),
            std::string::npos);
  EXPECT_NE(taken.find(R"({"from":null,"event":"jam","to":"Stuck","taken":1})"), std::string::npos);

  const auto& latch = report["stateMachines"][0];
  EXPECT_EQ(latch["object"], "/Attic/Hatch");
  EXPECT_EQ(latch["states"].dump(), R"({"reached":0,"total":2})");
  EXPECT_EQ(latch["untakenTransitions"].size(), 1u);
}

TEST(FsmCoverage, ASceneLoadedTwiceSharesOneRecordAndCountingAllocatesNothing) {
  FsmCoverage coverage;
  FsmCoverageScope counting(coverage);
  for (int load = 0; load < 2; ++load) {
    auto loaded = loadScene(kDoors);
    ASSERT_TRUE(loaded) << loaded.error();
    Scene& scene = **loaded;
    Fsm* hinge = scene.find("Door")->getComponent<Fsm>();
    runFrames(scene, 0, 0);
    hinge->sendEvent("open");
    uint64_t before = allocationCount();
    for (int i = 0; i < 100; ++i) {
      hinge->sendEvent("close");
      hinge->sendEvent("open");
    }
    EXPECT_EQ(allocationCount() - before, 0u);
  }
  auto report = coverage.report();
  ASSERT_EQ(report["stateMachines"].size(), 2u);
  EXPECT_EQ(report["stateMachines"][1]["entered"]["Open"], 202);
}

TEST(FsmCoverage, ReportsOfSeveralRunsAddUpAndABadOneAddsNothing) {
  FsmCoverage run;
  {
    FsmCoverageScope counting(run);
    auto loaded = loadScene(kDoors);
    ASSERT_TRUE(loaded) << loaded.error();
    runFrames(**loaded, 0, 0);
    (*loaded)->find("Door")->getComponent<Fsm>()->sendEvent("jam");
  }
  FsmCoverage suite;
  ASSERT_TRUE(suite.merge(run.report()));
  ASSERT_TRUE(suite.merge(run.report()));
  EXPECT_EQ(suite.summary(), run.summary());
  auto report = suite.report();
  EXPECT_EQ(report["stateMachines"][1]["entered"]["Stuck"], 2);
  EXPECT_EQ(report["stateMachines"][1]["taken"].back().dump(),
            R"({"from":null,"event":"jam","to":"Stuck","taken":2})");

  for (
      const char* bad :
      {R"([])", R"({"stateMachines": {}})",
       R"({"stateMachines": [{"object": "/A", "name": "F", "entered": {"S": -1}, "taken": []}]})",
       R"({"stateMachines": [{"object": "/A", "name": "F", "entered": {}, "taken": [{"event": "e"}]}]})"}) {
    SCOPED_TRACE(bad);
    FsmCoverage before = suite;
    EXPECT_FALSE(suite.merge(nlohmann::json::parse(bad)));
    EXPECT_EQ(suite.report(), before.report());
  }
}

}  // namespace
}  // namespace adv
