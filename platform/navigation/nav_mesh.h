#pragma once
// The navigation mesh of a scene and the agents that walk on it.
//
// The mesh is built from the walkable ground (see NavMesh::build and the scene file's
// "navigation" section). Agents register while they are enabled; each frame, before the
// components' updates, the mesh plans the paths asked for since the last frame and moves
// every agent by the frame's scaled delta (nothing moves while the delta is 0). Moves are
// steered along the path corridor and keep agents apart; everything is computed on the main
// thread in a fixed order, so the same inputs give the same positions.
#include <memory>
#include <optional>
#include <vector>

#include "platform/core/result.h"
#include "platform/geometry/mesh.h"
#include "platform/math/math.h"
#include "platform/navigation/nav_mesh_settings.h"
#include "platform/scene/scene.h"

namespace adv {

class NavMeshAgent;

// Corners of a path over the mesh, from its start to its end. `complete` is false when the
// end asked for cannot be reached: the path then ends at the nearest point that can (the
// nearest point of the part of the mesh the start is connected to).
struct NavPath {
  std::vector<Vector3> corners;
  bool complete = false;
  float length() const;
};

class NavMesh : public SceneService {
 public:
  explicit NavMesh(Scene& scene);
  ~NavMesh() override;

  // Builds the mesh from world-space ground triangles and places the registered agents on it
  // again. On an error the mesh that was there stays.
  Result<void> build(const Mesh& ground, const NavMeshSettings& settings);
  bool ready() const;
  const NavMeshSettings& settings() const;
  int polygonCount() const;

  // The nearest point of the mesh within a box of half extents (reach, height, reach)
  // around p, or nothing.
  std::optional<Vector3> samplePosition(Vector3 p, float reach, float height) const;
  // The nearest point of the whole mesh, or nothing without a mesh.
  std::optional<Vector3> nearestPoint(Vector3 p) const;
  // The path between two points: `from` within a unit of the mesh, `to` anywhere (it is
  // taken to the nearest point of the mesh). False when there is no such path.
  bool calculatePath(Vector3 from, Vector3 to, NavPath& path) const;

  void beforeUpdate() override;

  // Agents, while they are enabled.
  void add(NavMeshAgent& agent);
  void remove(NavMeshAgent& agent);
  // Moves an agent to a point of the mesh near `p` and clears its path; false (nothing
  // changes) when the mesh has no point near.
  bool warp(NavMeshAgent& agent, Vector3 p);
  void resetPath(NavMeshAgent& agent);
  // The remaining distance of a walking agent as the crowd has it now (see NavMeshAgent):
  // worked out when asked for, not after every move.
  float remainingDistanceOf(const NavMeshAgent& agent) const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace adv
