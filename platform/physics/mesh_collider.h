#pragma once
// A triangle-mesh collider (the walkable ground, props of any shape). The mesh is given in
// the object's local space, either as vertices and triangles (three vertex indices each)
// or as a box shorthand: `box` = the size of an axis-aligned box around the local origin,
// made of twelve outward-facing triangles. A non-zero `box` replaces the vertex lists.
//
// Rays hit a mesh from both sides of its triangles, so hand-written content does not depend
// on the winding of its triangles. A mesh is never "solid": a ray that starts inside a
// closed mesh hits its inner side.
//
// Content: {"type": "MeshCollider", "vertices": [[x, y, z], ...], "triangles": [i, j, k, ...]}
//      or  {"type": "MeshCollider", "box": [w, h, d]}
// Loading fails for a triangle list whose length is not a multiple of 3, an index outside
// the vertex list, a non-finite vertex, a negative or non-finite box size, or a box given
// together with vertex lists. A mesh made invalid later (a field written at run time) has
// its bad triangles skipped, with an error in the log.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/result.h"
#include "platform/geometry/local_shape.h"
#include "platform/math/math.h"
#include "platform/physics/collider.h"

namespace adv {

class MeshCollider : public Collider, public LocalShape {
  ADV_COMPONENT(MeshCollider, "MeshCollider")
 public:
  const std::vector<Vector3>& vertices() const { return vertices_; }
  const std::vector<int>& triangles() const { return triangles_; }
  Vector3 box() const { return box_; }
  void setVertices(std::vector<Vector3> vertices);
  void setTriangles(std::vector<int> triangles);
  void setBox(Vector3 size);
  // Counts every change of the mesh fields.
  uint64_t meshVersion() const { return version_; }

  // The mesh as it is used: the box's triangles when `box` is set, else the lists.
  void effectiveMesh(std::vector<Vector3>& vertices, std::vector<int>& triangles) const;
  // Checks the fields as the loader does; the error names the fault.
  Result<void> validate() const;

  std::unique_ptr<ColliderShape> makeShape() const override;
  Rank localShapeRank() const override { return Rank::ColliderMesh; }
  std::vector<Vector3> localShapePoints() const override;
  static void reflect(TypeBuilder<MeshCollider>& type);

 private:
  std::vector<Vector3> vertices_;
  std::vector<int> triangles_;
  Vector3 box_;
  uint64_t version_ = 0;
};

}  // namespace adv
