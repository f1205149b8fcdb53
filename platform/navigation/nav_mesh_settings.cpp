/*
 * Checks the settings one by one and returns the first problem found, or an empty string.
 */
#include "platform/navigation/nav_mesh_settings.h"

#include <cmath>

namespace adv {

namespace {
bool number(float v) {
  return std::isfinite(v);
}
}  // namespace

std::string NavMeshSettings::problem() const {
  // Comparisons with NaN are false, so the range test alone would let NaN through.
  if (!number(agentRadius) || agentRadius < 0) return "agentRadius must not be negative";
  if (!number(agentHeight) || agentHeight <= 0) return "agentHeight must be positive";
  if (!number(agentClimb) || agentClimb < 0) return "agentClimb must not be negative";
  if (!number(agentSlope) || agentSlope < 0 || agentSlope >= 90)
    return "agentSlope must be at least 0 and below 90 degrees";
  // Both cell sizes must be known to be positive before the ratios below divide by them.
  if (!number(cellSize) || cellSize <= 0) return "cellSize must be positive";
  if (!number(cellHeight) || cellHeight <= 0) return "cellHeight must be positive";
  // The voxel grid keeps heights and distances in 8 bits.
  if (agentHeight / cellHeight > 250 || agentClimb / cellHeight > 250)
    return "cellHeight is too small for agentHeight and agentClimb (at most 250 cells)";
  // Erosion counts two distance steps per cell, so 120 cells come to 240, which still fits in 8
  // bits.
  if (agentRadius / cellSize > 120)
    return "cellSize is too small for agentRadius (at most 120 cells)";
  return {};
}

}  // namespace adv
