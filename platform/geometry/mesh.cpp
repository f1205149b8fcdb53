/*
 * Checks a triangle mesh for broken data and merges other geometry into it. problem() reports only
 * the first fault it finds; append() does no checking of its own.
 */
#include "platform/geometry/mesh.h"

#include <cmath>

namespace adv {

std::string Mesh::problem() const {
  for (size_t i = 0; i < vertices.size(); ++i) {
    const Vector3& v = vertices[i];
    if (!std::isfinite(v.x) || !std::isfinite(v.y) || !std::isfinite(v.z))
      return "vertex " + std::to_string(i) + " is not a finite point";
  }
  if (triangles.size() % 3 != 0) return "triangles must hold index triples";
  // The sign is tested first, since a negative index cast to size_t would become a huge number.
  for (int index : triangles)
    if (index < 0 || static_cast<size_t>(index) >= vertices.size())
      return "triangle index " + std::to_string(index) + " is out of range";
  return {};
}

void Mesh::append(const std::vector<Vector3>& more, const std::vector<int>& moreTriangles,
                  const Matrix4x4& m) {
  // Taken before the new vertices go in, because the added indices count from 0 in their own list.
  // With 4 vertices present, an added triangle 0, 1, 2 becomes 4, 5, 6.
  int base = static_cast<int>(vertices.size());
  for (Vector3 v : more) vertices.push_back(m.multiplyPoint3x4(v));
  for (int index : moreTriangles) triangles.push_back(base + index);
}

}  // namespace adv
