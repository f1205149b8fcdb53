// Cost of the navigation mesh: one frame of agent updates (planning, steering around each
// other, moving their transforms) for crowds of 10, 100 and 1,000 walking agents, reported per
// agent; and one path query across a ground with obstacles.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "platform/navigation/nav_mesh.h"
#include "platform/navigation/nav_mesh_agent.h"
#include "platform/navigation/navigation_section.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_object.h"

namespace adv {
namespace {

constexpr float kSide = 60;

// A 60 x 60 ground of 2 x 2 cells with nine 6 x 6 square holes.
Mesh groundWithPillars() {
  Mesh m;
  for (int i = 0; i < 30; ++i)
    for (int j = 0; j < 30; ++j) {
      bool hole = i % 10 >= 3 && i % 10 < 6 && j % 10 >= 3 && j % 10 < 6;
      if (hole) continue;
      Mesh cell = rectangleMesh(i * 2.0f, j * 2.0f, i * 2.0f + 2, j * 2.0f + 2, 0);
      m.append(cell.vertices, cell.triangles, Matrix4x4::identity());
    }
  return m;
}

NavMeshSettings benchSettings() {
  NavMeshSettings s;
  s.cellSize = 0.2f;
  s.cellHeight = 0.1f;
  return s;
}

// Agents on a grid, each walking to the point opposite it; an agent that arrives turns back.
struct Crowd {
  explicit Crowd(int count) {
    if (!scene.service<NavMesh>().build(groundWithPillars(), benchSettings())) std::abort();
    int perRow = 1;
    while (perRow * perRow < count) ++perRow;
    float spacing = (kSide - 4) / perRow;
    for (int i = 0; i < count; ++i) {
      SceneObject* o = scene.createObject("Agent");
      Vector3 at{2 + spacing * (i % perRow + 0.5f), 0, 2 + spacing * (i / perRow + 0.5f)};
      o->transform().setPosition(at);
      auto* a = o->addComponent<NavMeshAgent>();
      a->updateRotation = false;
      agents.push_back(a);
      homes.push_back(at);
    }
    step();
    for (size_t i = 0; i < agents.size(); ++i) aim(i);
  }

  void aim(size_t i) {
    Vector3 from = agents[i]->transform().position();
    Vector3 home = homes[i];
    Vector3 away{kSide - home.x, 0, kSide - home.z};
    agents[i]->setDestination(Vector3::distance(from, home) < 1 ? away : home);
  }

  void step() {
    scene.runFrame(frame, frame / 60.0, 1 / 60.0);
    ++frame;
  }

  void frameOfWalking() {
    step();
    for (size_t i = 0; i < agents.size(); ++i)
      if (!agents[i]->pathPending() && !agents[i]->hasPath()) aim(i);
  }

  Scene scene;
  std::vector<NavMeshAgent*> agents;
  std::vector<Vector3> homes;
  int64_t frame = 0;
};

void BM_AgentUpdate(benchmark::State& state) {
  Crowd crowd(static_cast<int>(state.range(0)));
  for (int i = 0; i < 30; ++i) crowd.frameOfWalking();  // paths planned, agents under way
  for (auto _ : state) crowd.frameOfWalking();
  state.SetItemsProcessed(state.iterations() * state.range(0));
  state.counters["per_agent"] =
      benchmark::Counter(static_cast<double>(state.iterations() * state.range(0)),
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_AgentUpdate)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

void BM_PathQuery(benchmark::State& state) {
  Scene scene;
  NavMesh& mesh = scene.service<NavMesh>();
  if (!mesh.build(groundWithPillars(), benchSettings())) std::abort();
  NavPath path;
  for (auto _ : state) {
    bool found = mesh.calculatePath({1, 0, 1}, {59, 0, 59}, path);
    benchmark::DoNotOptimize(found);
    benchmark::DoNotOptimize(path.corners.data());
  }
  state.counters["corners"] = static_cast<double>(path.corners.size());
}
BENCHMARK(BM_PathQuery)->Unit(benchmark::kMicrosecond);

void BM_BuildNavMesh(benchmark::State& state) {
  Mesh ground = groundWithPillars();
  for (auto _ : state) {
    Scene scene;
    benchmark::DoNotOptimize(scene.service<NavMesh>().build(ground, benchSettings()).ok());
  }
}
BENCHMARK(BM_BuildNavMesh)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace adv
