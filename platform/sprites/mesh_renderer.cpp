#include "platform/sprites/mesh_renderer.h"

#include <cmath>
#include <vector>

#include "platform/physics/box_collider.h"
#include "platform/physics/mesh_collider.h"
#include "platform/reflect/type_registry.h"
#include "platform/scene/scene_object.h"
#include "platform/sprites/mesh_filter.h"

namespace adv {

namespace {

// The object's mesh in local space: the MeshFilter's, else the colliders' shapes.
std::vector<Vector3> localPoints(const Component& c) {
  if (auto* filter = c.getComponent<MeshFilter>(); filter && !filter->mesh.vertices.empty())
    return filter->mesh.vertices;
  if (auto* collider = c.getComponent<MeshCollider>()) {
    std::vector<Vector3> vertices;
    std::vector<int> triangles;
    collider->effectiveMesh(vertices, triangles);
    if (!vertices.empty()) return vertices;
  }
  std::vector<Vector3> corners;
  if (auto* box = c.getComponent<BoxCollider>()) {
    Vector3 h = box->size * 0.5f;
    for (int i = 0; i < 8; ++i)
      corners.push_back(box->center +
                        Vector3{i & 1 ? h.x : -h.x, i & 2 ? h.y : -h.y, i & 4 ? h.z : -h.z});
  }
  return corners;
}

bool finite(Vector3 v) {
  return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

}  // namespace

Bounds MeshRenderer::bounds() const {
  const Transform& t = transform();
  Matrix4x4 m = t.localToWorldMatrix();
  bool any = false;
  Bounds b(t.position(), Vector3::zero());
  for (Vector3 p : localPoints(*this)) {
    if (!finite(p)) continue;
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
