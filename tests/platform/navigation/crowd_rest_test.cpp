// Agents that have stood long enough for the crowd to leave out its steps: whatever comes
// next (a destination, a move by hand, a changed speed, another agent walking up) plays
// out exactly as for agents that stood only a moment.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "tests/platform/navigation/nav_test_world.h"

namespace adv {
namespace {

// The positions of both agents over the frames after `act`, having stood `rest` frames.
std::vector<Vector3> afterRest(int rest,
                               const std::function<void(NavMeshAgent&, NavMeshAgent&)>& act) {
  NavWorld world(squareWithHole());
  NavMeshAgent* a = world.agent({1, 0, 1}, "A");
  NavMeshAgent* b = world.agent({9, 0, 9}, "B");
  world.step(rest);
  act(*a, *b);
  std::vector<Vector3> trace;
  for (int i = 0; i < 600; ++i) {
    world.step();
    trace.push_back(a->transform().position());
    trace.push_back(b->transform().position());
  }
  return trace;
}

TEST(CrowdRest, WhatFollowsALongRestIsWhatFollowsAShortOne) {
  struct Case {
    const char* name;
    std::function<void(NavMeshAgent&, NavMeshAgent&)> act;
  };
  const Case cases[] = {
      {"a destination", [](NavMeshAgent& a, NavMeshAgent&) { a.setDestination({9, 0, 1}); }},
      {"moved by hand, then a destination",
       [](NavMeshAgent& a, NavMeshAgent&) {
         a.transform().setPosition({1, 0, 9});
         a.setDestination({9, 0, 1});
       }},
      {"a slower walk",
       [](NavMeshAgent& a, NavMeshAgent&) {
         a.speed = 1;
         a.setDestination({9, 0, 1});
       }},
      // The other agent walks up to the one standing and past it: it steps aside.
      {"another agent walking up",
       [](NavMeshAgent&, NavMeshAgent& b) { b.setDestination({1.2f, 0, 1.4f}); }}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<Vector3> shortRest = afterRest(5, c.act);
    std::vector<Vector3> longRest = afterRest(400, c.act);
    ASSERT_EQ(shortRest.size(), longRest.size());
    for (size_t i = 0; i < shortRest.size(); ++i)
      ASSERT_EQ(longRest[i], shortRest[i]) << "sample " << i;
    // Something did move.
    size_t last = longRest.size() - 2;
    EXPECT_TRUE(longRest[last] != longRest[0] || longRest[last + 1] != longRest[1]);
  }
}

}  // namespace
}  // namespace adv
