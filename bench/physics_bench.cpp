// Cost of one ray cast into a world of 1,000 colliders (boxes, spheres and mesh boxes spread
// over a 40 x 40 floor), and of the per-frame sync that keeps them in step with their
// objects when nothing or one object moved.
#include <benchmark/benchmark.h>

#include <random>

#include "platform/physics/box_collider.h"
#include "platform/physics/mesh_collider.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/sphere_collider.h"
#include "platform/scene/scene.h"

namespace adv {
namespace {

constexpr int kColliders = 1000;

// The same scatter every run: a ground mesh and props of every kind on it.
void populate(Scene& scene) {
  std::mt19937 random(7);
  std::uniform_real_distribution<float> across(-20, 20);
  std::uniform_real_distribution<float> size(0.2f, 1.5f);
  auto* ground = scene.createObject("Ground")->addComponent<MeshCollider>();
  ground->setBox({40, 0.1f, 40});
  for (int i = 1; i < kColliders; ++i) {
    SceneObject* o = scene.createObject("Prop");
    o->transform().setLocalPosition({across(random), size(random), across(random)});
    o->transform().setLocalEulerAngles({0, across(random) * 9, 0});
    switch (i % 3) {
      case 0:
        o->addComponent<BoxCollider>()->size = {size(random), size(random), size(random)};
        break;
      case 1:
        o->addComponent<SphereCollider>()->radius = size(random) * 0.5f;
        break;
      default:
        o->addComponent<MeshCollider>()->setBox({size(random), size(random), size(random)});
        break;
    }
  }
  scene.service<PhysicsWorld>().syncTransforms();
}

// A click: a ray from a camera above the floor, slanting down, varying over a small set.
void BM_RaycastAmong1000(benchmark::State& state) {
  Scene scene;
  populate(scene);
  auto& world = scene.service<PhysicsWorld>();
  std::mt19937 random(11);
  std::uniform_real_distribution<float> across(-15, 15);
  std::vector<Ray> rays;
  for (int i = 0; i < 64; ++i)
    rays.emplace_back(Vector3{across(random), 30, -30}, Vector3{across(random) / 30, -1, 1});
  size_t i = 0, hits = 0;
  for (auto _ : state) {
    auto hit = world.raycast(rays[i++ % rays.size()], 100);
    hits += hit.has_value();
    benchmark::DoNotOptimize(hit);
  }
  state.counters["hitRate"] = static_cast<double>(hits) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_RaycastAmong1000);

void BM_RaycastAllAmong1000(benchmark::State& state) {
  Scene scene;
  populate(scene);
  auto& world = scene.service<PhysicsWorld>();
  const Ray ray({-20, 0.5f, 0}, {1, 0, 0.02f});  // skims the floor through the props
  for (auto _ : state) benchmark::DoNotOptimize(world.raycastAll(ray));
}
BENCHMARK(BM_RaycastAllAmong1000);

void BM_SyncAmong1000(benchmark::State& state) {
  Scene scene;
  populate(scene);
  auto& world = scene.service<PhysicsWorld>();
  SceneObject* mover = scene.find("Prop");
  const bool oneMoves = state.range(0) != 0;
  float x = 0;
  for (auto _ : state) {
    if (oneMoves) mover->transform().setLocalPosition({x += 0.01f, 0.5f, 0});
    world.syncTransforms();
  }
}
BENCHMARK(BM_SyncAmong1000)->Arg(0)->Arg(1)->ArgNames({"oneMoves"});

}  // namespace
}  // namespace adv
