#pragma once
// A scene with a built navigation mesh and a frame clock, for the navigation tests.
#include <gtest/gtest.h>

#include "platform/navigation/nav_mesh.h"
#include "platform/navigation/nav_mesh_agent.h"
#include "platform/navigation/navigation_section.h"
#include "platform/scene/scene.h"

namespace adv {

// A 10 x 10 square (x and z from 0 to 10) with a 4 x 4 hole in its middle (3 to 7).
inline Mesh squareWithHole() {
  Mesh m;
  auto add = [&](float x0, float z0, float x1, float z1) {
    Mesh r = rectangleMesh(x0, z0, x1, z1, 0);
    m.append(r.vertices, r.triangles, Matrix4x4::identity());
  };
  add(0, 0, 10, 3);
  add(0, 7, 10, 10);
  add(0, 3, 3, 7);
  add(7, 3, 10, 7);
  return m;
}

struct NavWorld {
  static constexpr double kFrame = 1.0 / 60;

  explicit NavWorld(const Mesh& ground, NavMeshSettings settings = {}) {
    auto r = scene.service<NavMesh>().build(ground, settings);
    EXPECT_TRUE(r) << r.error();
  }

  NavMeshAgent* agent(Vector3 at, const char* name = "Agent") {
    SceneObject* o = scene.createObject(name);
    o->transform().setPosition(at);
    return o->addComponent<NavMeshAgent>();
  }

  void step(int frames = 1) {
    for (int i = 0; i < frames; ++i, ++frame) scene.runFrame(frame, frame * kFrame, kFrame);
  }

  // Runs frames until the agent has arrived (path no longer pending, velocity zero after a
  // path was followed); returns the frames it took, or -1 past the limit.
  int walk(NavMeshAgent& a, int limit = 1200) {
    for (int i = 1; i <= limit; ++i) {
      step();
      if (!a.pathPending() && a.remainingDistance() <= a.stoppingDistance &&
          a.velocity() == Vector3{})
        return i;
    }
    return -1;
  }

  NavMesh& mesh() { return scene.service<NavMesh>(); }

  Scene scene;
  int64_t frame = 0;
};

}  // namespace adv
