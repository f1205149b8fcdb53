#include "platform/sprites/mesh_renderer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/geometry/local_shape.h"
#include "platform/reflect/type_registry.h"
#include "platform/scene/scene_object.h"

namespace adv {

namespace {

// The object's shape in local space: of its shapes (a mesh filter's, a collider's), the one
// of the lowest rank that has points; within a rank, the first.
std::vector<Vector3> localPoints(const Component& c) {
  std::vector<const LocalShape*> shapes;
  for (auto& other : c.sceneObject().components())
    if (auto* shape = dynamic_cast<const LocalShape*>(other.get())) shapes.push_back(shape);
  std::stable_sort(shapes.begin(), shapes.end(), [](const LocalShape* a, const LocalShape* b) {
    return a->localShapeRank() < b->localShapeRank();
  });
  for (const LocalShape* shape : shapes)
    if (auto points = shape->localShapePoints(); !points.empty()) return points;
  return {};
}

}  // namespace

Bounds MeshRenderer::bounds() const {
  const Transform& t = transform();
  Matrix4x4 m = t.localToWorldMatrix();
  bool any = false;
  Bounds b(t.position(), Vector3::zero());
  for (Vector3 p : localPoints(*this)) {
    if (!isFinite(p)) continue;
    Vector3 w = m.multiplyPoint3x4(p);
    if (any)
      b.encapsulate(w);
    else
      b = Bounds(w, Vector3::zero()), any = true;
  }
  return b;
}

void MeshRenderer::reflect(TypeBuilder<MeshRenderer>& type) {
  type.summary("Draws its object's mesh: the MeshFilter's, else the collider's shape.")
      .base<Renderer>();
}

}  // namespace adv
