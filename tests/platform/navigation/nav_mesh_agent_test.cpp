// Agents walking a real navigation mesh: planning, following, arriving, stopping.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/log/log.h"
#include "platform/scene/scene_object.h"
#include "tests/platform/navigation/nav_test_world.h"

namespace adv {
namespace {

constexpr float kInfinity = std::numeric_limits<float>::infinity();

// Distance in the ground plane.
float flatDistance(Vector3 a, Vector3 b) {
  return std::hypot(a.x - b.x, a.z - b.z);
}

bool insideHole(Vector3 p, float margin) {
  return p.x > 3 - margin && p.x < 7 + margin && p.z > 3 - margin && p.z < 7 + margin;
}

TEST(NavMeshAgent, PendingUntilTheNextUpdateThenWalksAroundTheHoleToTheDestination) {
  NavWorld world(squareWithHole());
  NavMeshAgent* a = world.agent({5, 0, 1});
  world.step();
  ASSERT_TRUE(a->isOnNavMesh());
  EXPECT_FALSE(a->pathPending());
  EXPECT_EQ(a->remainingDistance(), 0);  // no path yet

  ASSERT_TRUE(a->setDestination({5, 0, 9}));
  EXPECT_TRUE(a->pathPending());
  EXPECT_FALSE(a->hasPath());
  EXPECT_EQ(a->remainingDistance(), kInfinity);

  world.step();
  EXPECT_FALSE(a->pathPending());
  EXPECT_TRUE(a->hasPath());
  float first = a->remainingDistance();
  // The straight line crosses the hole, so the path is longer than the 8 units between.
  EXPECT_GT(first, 8.5f);
  EXPECT_LT(first, 14.0f);

  float last = first;
  bool arrived = false;
  for (int i = 0; i < 1200 && !arrived; ++i) {
    world.step();
    Vector3 p = a->transform().position();
    // The mesh keeps the agent's radius away from the hole (allow a voxel of slack).
    ASSERT_FALSE(insideHole(p, 0.35f)) << "frame " << world.frame << " at " << p.x << ", " << p.z;
    EXPECT_NEAR(p.y, 0, 0.06f);
    if (a->hasPath()) {
      EXPECT_LE(a->remainingDistance(), last + 1e-3f) << "frame " << world.frame;
      last = a->remainingDistance();
    }
    arrived = !a->hasPath() && !a->pathPending();
  }
  ASSERT_TRUE(arrived);
  // With no stopping distance the agent ends on the destination itself, at rest.
  EXPECT_LT(flatDistance(a->transform().position(), {5, 0, 9}), 1e-3f);
  EXPECT_EQ(a->velocity(), Vector3{});
  EXPECT_EQ(a->remainingDistance(), 0);
}

TEST(NavMeshAgent, ArrivesWithinItsStoppingDistanceAndKeepsWhatIsLeftOfThePath) {
  NavWorld world(squareWithHole());
  NavMeshAgent* a = world.agent({1, 0, 1});
  a->stoppingDistance = 1.5f;
  world.step();
  ASSERT_TRUE(a->setDestination({9, 0, 1}));
  ASSERT_GT(world.walk(*a), 0);
  float left = flatDistance(a->transform().position(), {9, 0, 1});
  EXPECT_LE(a->remainingDistance(), 1.5f);
  EXPECT_NEAR(left, a->remainingDistance(), 0.05f);
  EXPECT_GT(left, 1.0f);  // it stopped short, not at the end
  EXPECT_TRUE(a->hasPath());
  EXPECT_EQ(a->velocity(), Vector3{});
  Vector3 stopped = a->transform().position();
  world.step(30);
  EXPECT_EQ(a->transform().position(), stopped);
}

TEST(NavMeshAgent, DestinationOffTheMeshWalksToTheNearestReachablePoint) {
  struct Case {
    const char* what;
    Vector3 destination;
    Vector3 expected;  // where the agent ends (x and z)
  };
  // The mesh is the square with its hole, shrunk by the agent radius 0.5, plus a separate
  // island from x 14 to 20.
  const Case cases[] = {
      {"beyond the top edge", {5, 0, 20}, {5, 0, 9.5f}},
      {"in the hole", {5, 0, 3.8f}, {5, 0, 2.5f}},
      {"far below the ground", {1, -40, 8}, {1, 0, 8}},
      {"on the island that cannot be reached", {15, 0, 5}, {9.5f, 0, 5}},
  };
  Mesh ground = squareWithHole();
  Mesh island = rectangleMesh(14, 0, 20, 10, 0);
  ground.append(island.vertices, island.triangles, Matrix4x4::identity());
  for (const Case& c : cases) {
    NavWorld world(ground);
    NavMeshAgent* a = world.agent({8.5f, 0, 8.5f});
    world.step();
    ASSERT_TRUE(a->setDestination(c.destination)) << c.what;
    ASSERT_GT(world.walk(*a), 0) << c.what;
    Vector3 p = a->transform().position();
    EXPECT_NEAR(p.x, c.expected.x, 0.2f) << c.what;
    EXPECT_NEAR(p.z, c.expected.z, 0.2f) << c.what;
    EXPECT_NEAR(p.y, 0, 0.06f) << c.what;
  }
}

TEST(NavMeshAgent, ADisabledAgentStandsStillAndIsPutBackOnTheMeshWhenEnabled) {
  NavWorld world(squareWithHole());
  NavMeshAgent* a = world.agent({1, 0, 1});
  world.step();
  ASSERT_TRUE(a->setDestination({9, 0, 1}));
  world.step(20);
  ASSERT_TRUE(a->hasPath());

  a->setEnabled(false);
  EXPECT_FALSE(a->isOnNavMesh());
  EXPECT_FALSE(a->hasPath());
  EXPECT_EQ(a->velocity(), Vector3{});
  Vector3 where = a->transform().position();
  world.step(30);
  EXPECT_EQ(a->transform().position(), where);
  {
    ScopedLogCapture log;
    EXPECT_FALSE(a->setDestination({5, 0, 9}));
    ASSERT_EQ(log->entries.size(), 1u);
    EXPECT_EQ(log->entries[0].level, LogLevel::Warning);
  }

  // Moved off the mesh and up while disabled: enabling snaps it to the nearest mesh point.
  a->transform().setPosition({-0.3f, 0.7f, 5});
  a->setEnabled(true);
  EXPECT_TRUE(a->isOnNavMesh());
  Vector3 p = a->transform().position();
  EXPECT_NEAR(p.x, 0.5f, 0.15f);
  EXPECT_NEAR(p.y, 0, 0.06f);
  EXPECT_NEAR(p.z, 5, 0.15f);
  EXPECT_FALSE(a->pathPending());
  EXPECT_EQ(a->remainingDistance(), 0);
}

TEST(NavMeshAgent, RefusesBadDestinationsAndKeepsItsPath) {
  NavWorld world(squareWithHole());
  NavMeshAgent* a = world.agent({1, 0, 1});
  NavMeshAgent* offMesh = world.agent({50, 0, 50}, "Lost");
  world.step();
  ASSERT_TRUE(a->setDestination({9, 0, 1}));
  world.step();
  Vector3 heading = a->destination();

  ScopedLogCapture log;
  const float nan = std::numeric_limits<float>::quiet_NaN();
  EXPECT_FALSE(a->setDestination({nan, 0, 1}));
  EXPECT_FALSE(a->setDestination({kInfinity, 0, 1}));
  EXPECT_EQ(a->destination(), heading);
  EXPECT_TRUE(a->hasPath());
  EXPECT_FALSE(offMesh->isOnNavMesh());
  EXPECT_FALSE(offMesh->setDestination({5, 0, 1}));
  EXPECT_EQ(offMesh->remainingDistance(), kInfinity);
  EXPECT_EQ(log->entries.size(), 3u);
}

TEST(NavMeshAgent, WarpResetAndStop) {
  NavWorld world(squareWithHole());
  NavMeshAgent* a = world.agent({1, 0, 1});
  world.step();
  ASSERT_TRUE(a->setDestination({9, 0, 9}));
  world.step(10);

  EXPECT_FALSE(a->warp({30, 0, 30}));  // nowhere near the mesh: nothing changes
  EXPECT_TRUE(a->hasPath());
  ASSERT_TRUE(a->warp({2, 0.5f, 8}));
  EXPECT_FALSE(a->hasPath());
  Vector3 p = a->transform().position();
  EXPECT_NEAR(p.x, 2, 1e-3f);
  EXPECT_NEAR(p.z, 8, 1e-3f);
  EXPECT_NEAR(p.y, 0, 0.06f);
  world.step(10);
  EXPECT_EQ(a->transform().position(), p);
  EXPECT_EQ(a->destination(), p);  // without a path: its own position

  ASSERT_TRUE(a->setDestination({9, 0, 9}));
  world.step(10);
  a->setIsStopped(true);
  world.step();
  Vector3 held = a->transform().position();
  world.step(20);
  EXPECT_EQ(a->transform().position(), held);
  EXPECT_TRUE(a->hasPath());
  a->setIsStopped(false);
  ASSERT_GT(world.walk(*a), 0);
  EXPECT_LT(flatDistance(a->transform().position(), {9, 0, 9}), 1e-3f);

  ASSERT_TRUE(a->setDestination({1, 0, 9}));
  world.step(10);
  a->resetPath();
  EXPECT_FALSE(a->hasPath());
  EXPECT_EQ(a->velocity(), Vector3{});
  Vector3 reset = a->transform().position();
  world.step(10);
  EXPECT_EQ(a->transform().position(), reset);
}

TEST(NavMeshAgent, MovedByHandItWalksOnFromWhereItWasPut) {
  NavWorld world(squareWithHole());
  NavMeshAgent* a = world.agent({1, 0, 1});
  world.step();
  ASSERT_TRUE(a->setDestination({9, 0, 1}));
  world.step(10);
  a->transform().setPosition({1, 0, 9});
  world.step();
  ASSERT_GT(world.walk(*a), 0);
  EXPECT_LT(flatDistance(a->transform().position(), {9, 0, 1}), 1e-3f);
}

TEST(NavMeshAgent, SameInputsGiveTheSamePositions) {
  auto run = [] {
    NavWorld world(squareWithHole());
    NavMeshAgent* agents[] = {world.agent({1, 0, 1}, "A"), world.agent({9, 0, 9}, "B"),
                              world.agent({1, 0, 9}, "C")};
    world.step();
    agents[0]->setDestination({9, 0, 9});
    agents[1]->setDestination({1, 0, 1});
    agents[2]->setDestination({9, 0, 1});
    std::vector<Vector3> trace;
    for (int i = 0; i < 400; ++i) {
      world.step();
      for (auto* a : agents) trace.push_back(a->transform().position());
    }
    return trace;
  };
  std::vector<Vector3> first = run();
  std::vector<Vector3> second = run();
  ASSERT_EQ(first.size(), second.size());
  for (size_t i = 0; i < first.size(); ++i) ASSERT_EQ(first[i], second[i]) << "sample " << i;
  // They did walk.
  EXPECT_LT(flatDistance(first[first.size() - 3], {9, 0, 9}), 0.5f);
}

TEST(NavMeshAgent, NothingMovesWhileTimeIsStopped) {
  NavWorld world(squareWithHole());
  NavMeshAgent* a = world.agent({1, 0, 1});
  world.step();
  ASSERT_TRUE(a->setDestination({9, 0, 1}));
  world.step(5);
  world.scene.time().setTimeScale(0);
  Vector3 p = a->transform().position();
  world.step(30);
  EXPECT_EQ(a->transform().position(), p);
  world.scene.time().setTimeScale(1);
  ASSERT_GT(world.walk(*a), 0);
}

}  // namespace
}  // namespace adv

namespace adv {
namespace {

// Frames an agent at speed 6 takes from `from` to the destination `to`, and where it ends.
struct Walk {
  int frames;
  Vector3 start, end;
};
Walk timedWalk(Vector3 from, Vector3 to) {
  NavWorld world(rectangleMesh(0, 0, 20, 14, 0));
  NavMeshAgent* a = world.agent(from);
  a->speed = 6;
  world.step();
  Vector3 start = a->transform().position();
  EXPECT_TRUE(a->setDestination(to));
  int frames = world.walk(*a);
  return {frames, start, a->transform().position()};
}

// A destination beyond the walkable edge (a door on the back wall) ends the walk at the
// edge; it takes no longer than a walk of the same length in the open, and does not
// overshoot there either.
TEST(NavMeshAgent, AWalkToTheEdgeTakesAsLongAsOneInTheOpen) {
  const Vector3 doors[] = {{10, 0, 15}, {14, 0, 14.5f}};
  for (Vector3 door : doors) {
    Walk edge = timedWalk({6, 0, 1}, door);
    ASSERT_GT(edge.frames, 0) << "never arrived at x " << door.x;
    EXPECT_GT(edge.end.z, 13) << "ends at the edge";
    float length = flatDistance(edge.start, edge.end);
    Walk open = timedWalk({3, 0, 7}, {3 + length, 0, 7});
    ASSERT_GT(open.frames, 0);
    EXPECT_LE(edge.frames, open.frames * 1.1) << "to x " << door.x;
    EXPECT_GE(edge.frames, open.frames * 0.9) << "to x " << door.x;
  }
}

// Two agents walking at each other along one line steer around each other: they pass
// without pressing into each other and both arrive.
TEST(NavMeshAgent, AgentsStillAvoidEachOther) {
  NavWorld world(rectangleMesh(0, 0, 20, 14, 0));
  NavMeshAgent* a = world.agent({3, 0, 7}, "A");
  NavMeshAgent* b = world.agent({17, 0, 7}, "B");
  world.step();
  ASSERT_TRUE(a->setDestination({17, 0, 7}));
  ASSERT_TRUE(b->setDestination({3, 0, 7}));
  float closest = kInfinity, sideways = 0;
  for (int i = 0; i < 400; ++i) {
    world.step();
    Vector3 pa = a->transform().position(), pb = b->transform().position();
    closest = std::min(closest, flatDistance(pa, pb));
    sideways = std::max(sideways, std::fabs(pa.z - 7));
  }
  EXPECT_GT(sideways, 0.3f) << "they stepped aside";
  EXPECT_GT(closest, 0.8f) << "radii 0.5 each";
  EXPECT_LT(flatDistance(a->transform().position(), {17, 0, 7}), 0.05f);
  EXPECT_LT(flatDistance(b->transform().position(), {3, 0, 7}), 0.05f);
}

}  // namespace
}  // namespace adv
