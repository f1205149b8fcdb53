// A busy room, of the size a game team builds, run at a 60 fps frame time: 10,000 sprites
// whose ArrangeSort recomputes their order every frame, 1,000 sorting-layer groups ordered
// by one layer arrangement, and 100 navigation agents walking to random destinations over a
// 120 x 120 ground with holes and a slope. The scene comes from a fixed seed. Reported: how
// many times faster than real time a frame runs, and the heap allocations per frame once
// the room has settled (the goal is none); and where the room's memory goes.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sys/resource.h>

#include <memory>
#include <vector>

#include "bench/alloc_counter.h"
#include "platform/core/random.h"
#include "platform/navigation/nav_mesh.h"
#include "platform/navigation/nav_mesh_agent.h"
#include "platform/navigation/navigation_section.h"
#include "platform/scene/scene.h"
#include "platform/sprites/sprite_renderer.h"
#include "world/depth/arrange_sort.h"
#include "world/depth/scene_object_sort_layer_arrangement_sprite.h"
#include "world/depth/sort_layer_marker.h"

namespace adv {
namespace {

constexpr double kFrameTime = 1.0 / 60;
constexpr float kSide = 120;
constexpr int kGroups = 1'000;
constexpr int kSpritesPerGroup = 10;  // 10,000 sprites in all
constexpr int kAgents = 100;          // the first groups walk
constexpr uint64_t kSeed = 20'261'224;

// The ground's height at (x, z): flat on the near half, rising 1 unit in 10 on the far half.
float groundHeight(float x) { return x < kSide / 2 ? 0 : (x - kSide / 2) * 0.1f; }

// 2 x 2 cells, sloping on the far half, with a 6 x 6 hole in every 20 x 20 block.
Mesh slopedGroundWithHoles() {
  Mesh m;
  constexpr int kCells = static_cast<int>(kSide / 2);
  for (int i = 0; i < kCells; ++i)
    for (int j = 0; j < kCells; ++j) {
      if (i % 10 >= 4 && i % 10 < 7 && j % 10 >= 4 && j % 10 < 7) continue;
      float x0 = i * 2.0f, x1 = x0 + 2, z0 = j * 2.0f, z1 = z0 + 2;
      Mesh cell{{{x0, groundHeight(x0), z0},
                 {x0, groundHeight(x0), z1},
                 {x1, groundHeight(x1), z1},
                 {x1, groundHeight(x1), z0}},
                {0, 1, 2, 0, 2, 3}};
      m.append(cell.vertices, cell.triangles, Matrix4x4::identity());
    }
  return m;
}

// A point of the ground outside the holes.
Vector3 groundPoint(Random& random) {
  for (;;) {
    float x = random.range(1.0f, kSide - 1), z = random.range(1.0f, kSide - 1);
    int i = static_cast<int>(x / 2) % 10, j = static_cast<int>(z / 2) % 10;
    if (i >= 3 && i < 8 && j >= 3 && j < 8) continue;
    return {x, groundHeight(x), z};
  }
}

// Heap bytes in use, as the allocator counts them (the object pool's chunks included).
double heapBytes() {
  struct mallinfo2 info = mallinfo2();
  return static_cast<double>(info.uordblks + info.hblkhd);
}

// The process's peak resident size so far.
double peakResidentBytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) * 1024;
}

struct BusyRoom {
  // Without navigation: no mesh, and the groups that would walk stand.
  explicit BusyRoom(bool navigation = true) : random(kSeed) {
    NavMeshSettings settings;
    settings.cellSize = 0.3f;
    settings.cellHeight = 0.1f;
    const double beforeMesh = heapBytes();
    if (navigation && !scene.service<NavMesh>().build(slopedGroundWithHoles(), settings))
      std::abort();
    meshBytes = heapBytes() - beforeMesh;
    scene.createObject("Layers")->addComponent<SceneObjectSortLayerArrangementSprite>();
    for (int g = 0; g < kGroups; ++g) {
      SceneObject* group = scene.createObject("Group");
      group->transform().setPosition(groundPoint(random));
      group->addComponent<SortLayerMarker>();
      // Half the sprites hang one level deeper, under a body that is turned and scaled.
      SceneObject* body = scene.createObject("Body", group);
      body->transform().setLocalPosition({0, 0.5f, 0});
      body->transform().setLocalEulerAngles({0, random.range(0.0f, 360.0f), 0});
      body->transform().setLocalScale({1.5f, 1.5f, 1.5f});
      for (int s = 0; s < kSpritesPerGroup; ++s) {
        SceneObject* sprite = scene.createObject("Sprite", s % 2 ? body : group);
        sprite->setTag("layer");
        sprite->transform().setLocalPosition(
            {random.range(-1.0f, 1.0f), random.range(0.0f, 2.0f), random.range(-1.0f, 1.0f)});
        sprite->addComponent<SpriteRenderer>()->sortingOrder = s;
        sprite->addComponent<ArrangeSort>()->everyFrame = true;
      }
      if (navigation && g < kAgents) {
        auto* agent = group->addComponent<NavMeshAgent>();
        agent->speed = random.range(2.0f, 5.0f);
        agents.push_back(agent);
      }
    }
    builtBytes = heapBytes();
    step();
    for (auto* agent : agents) agent->setDestination(groundPoint(random));
  }

  void step() {
    scene.runFrame(frame, static_cast<double>(frame) * kFrameTime, kFrameTime);
    ++frame;
  }

  // One frame; agents that have arrived (or found no way) head somewhere new, and the
  // remaining distance of one agent in ten is read, as a game's logic reads it for the few
  // it follows.
  void frameOfPlay() {
    step();
    for (size_t i = 0; i < agents.size(); ++i) {
      NavMeshAgent* agent = agents[i];
      if (!agent->pathPending() && !agent->hasPath()) agent->setDestination(groundPoint(random));
      if (i % 10 == 0) benchmark::DoNotOptimize(agent->remainingDistance());
    }
  }

  Random random;
  double meshBytes = 0;
  double builtBytes = 0;  // the heap in use once every object and component is made
  Scene scene;
  std::vector<NavMeshAgent*> agents;
  int64_t frame = 0;
};

void BM_BusyRoomFrame(benchmark::State& state) {
  BusyRoom room;
  for (int i = 0; i < 120; ++i) room.frameOfPlay();  // registered, sorted, agents under way
  uint64_t allocations = 0;
  for (auto _ : state) {
    uint64_t before = allocationCount();
    room.frameOfPlay();
    allocations += allocationCount() - before;
  }
  // kFrameTime of game time per iteration, divided by the real time spent.
  state.counters["x_realtime"] =
      benchmark::Counter(kFrameTime, benchmark::Counter::kIsIterationInvariantRate);
  state.counters["allocs/frame"] =
      benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_BusyRoomFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

// The heap the room holds once settled, per scene object, with navigation (range 1) and
// without; the navigation mesh's share (with the agents' first crowd, which the build makes);
// of the rest, what the objects and components take as made and what running the room adds;
// the growth of the process's peak resident size while the room is built and run (the mesh
// build's scratch memory shows there); and the sizes of the parts of a sprite. Run alone in
// a process to read the first room's figures: freed pool blocks are reused by the next, and
// the peak only grows.
void BM_BusyRoomMemory(benchmark::State& state) {
  const bool navigation = state.range(0) != 0;
  double held = 0, mesh = 0, peak = 0, built = 0;
  size_t objects = 0;
  for (auto _ : state) {
    const double before = heapBytes(), peakBefore = peakResidentBytes();
    BusyRoom room(navigation);
    for (int i = 0; i < 120; ++i) room.frameOfPlay();
    held = heapBytes() - before;
    built = room.builtBytes - before - room.meshBytes;
    peak = peakResidentBytes() - peakBefore;
    mesh = room.meshBytes;
    objects = room.scene.objectCount();
  }
  state.counters["objects"] = static_cast<double>(objects);
  state.counters["KiB/object"] = held / 1024 / static_cast<double>(objects);
  state.counters["mesh_MiB"] = mesh / (1 << 20);
  state.counters["peak_KiB/object"] = peak / 1024 / static_cast<double>(objects);
  state.counters["rest_KiB/object"] = (held - mesh) / 1024 / static_cast<double>(objects);
  // Of the rest: the objects and components as made, and what running adds (the groups'
  // lists, the arrangement's entries, the agents' crowd once it grows).
  state.counters["made_KiB/object"] = built / 1024 / static_cast<double>(objects);
  state.counters["running_KiB/object"] =
      (held - mesh - built) / 1024 / static_cast<double>(objects);
  state.counters["sizeof_SceneObject"] = sizeof(SceneObject);
  state.counters["sizeof_SpriteRenderer"] = sizeof(SpriteRenderer);
  state.counters["sizeof_ArrangeSort"] = sizeof(ArrangeSort);
  state.counters["sizeof_SortLayerMarker"] = sizeof(SortLayerMarker);
  state.counters["sizeof_NavMeshAgent"] = sizeof(NavMeshAgent);
}
BENCHMARK(BM_BusyRoomMemory)->Arg(1)->Arg(0)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace adv
