#pragma once
// The "navigation" section of a scene file: the walkable ground and how its navigation mesh
// is built. The mesh is built once every object and field of the scene exists.
//
//   "navigation": {"ground": "/Ground", "agentRadius": 0.5, "agentHeight": 2,
//                  "agentClimb": 0.4, "agentSlope": 45, "cellSize": 0.1, "cellHeight": 0.05}
//
// The ground is exactly one of:
//   "ground": "/Path"   an object: the triangles of its MeshCollider (else of its
//                       MeshFilter) and of those of its descendants, in world space;
//   "vertices": [[x, y, z], ...], "triangles": [i, j, k, ...]   world-space triangles;
//   "box": [minX, minZ, maxX, maxZ]   a flat rectangle at height "y" (default 0).
// The agent and cell settings are optional (defaults in NavMeshSettings).
#include <nlohmann/json_fwd.hpp>

#include "platform/core/result.h"
#include "platform/geometry/mesh.h"

namespace adv {

class ContentContext;
class SceneObject;

Result<void> loadNavigationSection(const nlohmann::json& json, ContentContext& ctx);

// The world-space triangles of a ground object and its descendants, taken from enabled
// MeshColliders (else MeshFilters) of objects active in the hierarchy.
Mesh groundMesh(const SceneObject& ground);
// Two triangles facing up.
Mesh rectangleMesh(float minX, float minZ, float maxX, float maxZ, float y);

}  // namespace adv
