#pragma once
// Builds a navigation mesh from world-space ground triangles: the triangles are sampled on a
// voxel grid, what an agent can stand on is kept (shrunk by its radius from every edge), and
// the walkable area is traced into convex polygons.
#include <memory>

#include "platform/core/result.h"
#include "platform/geometry/mesh.h"
#include "platform/navigation/nav_mesh_settings.h"

class dtNavMesh;

namespace adv {

struct NavMeshDeleter {
  void operator()(dtNavMesh* mesh) const;
};
using NavMeshData = std::unique_ptr<dtNavMesh, NavMeshDeleter>;

// Fails, saying why, for bad settings, bad or empty geometry, a ground too large for the
// cell size, or a ground that leaves no walkable area.
Result<NavMeshData> buildNavMeshData(const Mesh& ground, const NavMeshSettings& settings);

}  // namespace adv
