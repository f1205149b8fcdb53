#pragma once
// How a navigation mesh is built from the ground: the agent it is made for (its radius keeps
// it that far from edges; it fits under `agentHeight`, steps up `agentClimb` and walks
// slopes up to `agentSlope` degrees) and the cell size of the voxel grid the ground is
// sampled on (finer cells follow the ground more closely and cost more to build).
#include <string>

namespace adv {

struct NavMeshSettings {
  float agentRadius = 0.5f;
  float agentHeight = 2.0f;
  float agentClimb = 0.4f;
  float agentSlope = 45.0f;
  float cellSize = 0.1f;
  float cellHeight = 0.05f;

  // "" for usable settings, else what is wrong with them.
  std::string problem() const;
};

}  // namespace adv
