/*
 * Holds a collider's triangle mesh and turns it into a Bullet tree that rays are tested against.
 * Each setter raises a version number, and a shape remembers the version it was built from, so a
 * mismatch tells the world to build a new one. Box or lists, both go through effectiveMesh, which
 * the shape, the local points and other readers of the geometry share. Moving, turning or scaling
 * the object refits the existing shape without rebuilding the tree.
 */
#include "platform/physics/mesh_collider.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include "platform/log/log.h"
#include "platform/physics/internal/collider_shape.h"
#include "platform/reflect/field_checks.h"
#include "platform/reflect/type_registry.h"
#include "platform/scene/scene_object.h"

namespace adv {
namespace {

// The twelve triangles of a box around the origin, wound counter-clockwise seen from
// outside.
void boxMesh(Vector3 size, std::vector<Vector3>& vertices, std::vector<int>& triangles) {
  Vector3 h = size * 0.5f;
  // Callers may pass a used vector, and the fixed indices below count from its first element.
  vertices.clear();
  for (int i = 0; i < 8; ++i)
    vertices.push_back({i & 1 ? h.x : -h.x, i & 2 ? h.y : -h.y, i & 4 ? h.z : -h.z});
  // Corner i has x from bit 0, y from bit 1, z from bit 2.
  triangles = {0, 2, 3, 0, 3, 1,   // -z
               4, 5, 7, 4, 7, 6,   // +z
               0, 4, 6, 0, 6, 2,   // -x
               1, 3, 7, 1, 7, 5,   // +x
               0, 1, 5, 0, 5, 4,   // -y
               2, 6, 7, 2, 7, 3};  // +y
}

// Bullet's objects here point at each other and into the two arrays rather than copying them:
// scaled_ uses tree_, tree_ uses mesh_, and mesh_ reads coordinates_ and indices_. The arrays must
// not be resized after construction, and the members must stay declared in this order so that
// users are destroyed before what they use.
class MeshShape : public ColliderShape {
 public:
  MeshShape(const std::vector<Vector3>& vertices, const std::vector<int>& triangles,
            uint64_t version)
      : version_(version) {
    // Copied number by number because btScalar need not be the float that Vector3 holds, and the
    // stride given below counts in btScalar.
    for (Vector3 v : vertices) {
      coordinates_.push_back(v.x);
      coordinates_.push_back(v.y);
      coordinates_.push_back(v.z);
    }
    indices_ = triangles;
    // Leaves tree_ and scaled_ null: bulletShape then returns nullptr, which keeps the body out of
    // the world, and raycast reports no hit.
    if (indices_.empty()) return;
    mesh_ = std::make_unique<btTriangleIndexVertexArray>(
        static_cast<int>(indices_.size() / 3), indices_.data(), 3 * static_cast<int>(sizeof(int)),
        static_cast<int>(vertices.size()), coordinates_.data(),
        3 * static_cast<int>(sizeof(btScalar)));
    tree_ = std::make_unique<btBvhTriangleMeshShape>(mesh_.get(), true);
    // The wrapper takes the object's scale, so a new scale does not need a new tree.
    scaled_ = std::make_unique<btScaledBvhTriangleMeshShape>(tree_.get(), btVector3(1, 1, 1));
  }

  bool matches(const Collider& c) const override {
    // Comparing versions spares comparing whole vertex lists. It works because a shape is only
    // checked against the collider that made it.
    return static_cast<const MeshCollider&>(c).meshVersion() == version_;
  }

  btCollisionShape* bulletShape() override { return scaled_.get(); }

  btTransform place(const ColliderPose& pose) override {
    rotation_ = toBt(pose.rotation);
    position_ = toBt(pose.position);
    scale_ = toBt(pose.scale);
    if (scaled_) scaled_->setLocalScaling(scale_);
    return btTransform(rotation_, position_);
  }

  // The ray goes into the mesh's local space, where the tree was built; an affine map keeps
  // the ray parameter, so the hit fraction carries back unchanged.
  bool raycast(const btVector3& origin, const btVector3& direction, double maxDistance,
               ShapeHit& hit) const override {
    // A scale of zero on an axis can't be undone by the division below, so a mesh flattened that
    // way is not hit.
    if (!tree_ || scale_.x() == 0 || scale_.y() == 0 || scale_.z() == 0) return false;
    btQuaternion inverse = rotation_.inverse();
    // Undoes position, rotation and scale, in that order. Take scale 2, a ray from x = -10 along
    // +x with a reach of 20, and a face at local x = 1: the local segment runs from -5 to 5, the
    // hit fraction is 0.6, and 0.6 * 20 = 12 is the world distance to x = 2.
    btVector3 from = quatRotate(inverse, origin - position_) / scale_;
    btVector3 step = quatRotate(inverse, direction) / scale_;
    // A hit exactly at the far end lies on the segment's end plane, which the triangle test
    // leaves out: reach a hair further, and count a hit in that hair as at the end.
    double reach = maxDistance * (1 + 1e-12) + 1e-9;
    Nearest nearest(from, from + step * reach);
    tree_->performRaycast(&nearest, nearest.m_from, nearest.m_to);
    if (!nearest.found) return false;
    hit.distance = std::min(nearest.m_hitFraction * reach, maxDistance);
    // Normals map with the inverse transpose of rotation x scale.
    hit.normal = quatRotate(rotation_, nearest.normal / scale_).normalized();
    return true;
  }

 private:
  // Bullet calls reportHit only for a hit closer than the current m_hitFraction and stores the
  // returned value there, so the last report is the nearest. With no flags set, it tests both
  // sides of a triangle and turns the normal towards the start of the ray.
  struct Nearest : btTriangleRaycastCallback {
    Nearest(const btVector3& from, const btVector3& to) : btTriangleRaycastCallback(from, to) {}
    btScalar reportHit(const btVector3& n, btScalar fraction, int, int) override {
      found = true;
      normal = n;
      return fraction;
    }
    bool found = false;
    btVector3 normal{0, 0, 0};
  };

  uint64_t version_;
  std::vector<btScalar> coordinates_;
  std::vector<int> indices_;
  std::unique_ptr<btTriangleIndexVertexArray> mesh_;
  std::unique_ptr<btBvhTriangleMeshShape> tree_;
  std::unique_ptr<btScaledBvhTriangleMeshShape> scaled_;
  btQuaternion rotation_ = btQuaternion::getIdentity();
  btVector3 position_{0, 0, 0};
  btVector3 scale_{1, 1, 1};
};

}  // namespace

// Vertices and triangles are set one after the other, so they may disagree in between; nothing is
// checked here, and makeShape leaves out triangles that don't fit.
void MeshCollider::setVertices(std::vector<Vector3> vertices) {
  vertices_ = std::move(vertices);
  ++version_;
}

void MeshCollider::setTriangles(std::vector<int> triangles) {
  triangles_ = std::move(triangles);
  ++version_;
}

// A zero size switches the box off and brings the lists back into use. A size such as (4, 0, 4) is
// still a box, only flat.
void MeshCollider::setBox(Vector3 size) {
  box_ = size;
  ++version_;
}

void MeshCollider::effectiveMesh(std::vector<Vector3>& vertices,
                                 std::vector<int>& triangles) const {
  if (box_ != Vector3::zero()) {
    boxMesh(box_, vertices, triangles);
  } else {
    vertices = vertices_;
    triangles = triangles_;
  }
}

// Returns the first fault found. The box and list rules are separate: with a box set, the lists
// must be empty and their contents are not looked at.
Result<void> MeshCollider::validate() const {
  if (box_ != Vector3::zero()) {
    if (!isFinite(box_) || box_.x < 0 || box_.y < 0 || box_.z < 0)
      return fail("box size must be finite and not negative");
    if (!vertices_.empty() || !triangles_.empty())
      return fail("give either box or vertices and triangles, not both");
    return {};
  }
  if (triangles_.size() % 3 != 0)
    return fail("triangles holds " + std::to_string(triangles_.size()) +
                " indices, not a multiple of 3");
  for (size_t i = 0; i < vertices_.size(); ++i)
    if (!isFinite(vertices_[i])) return fail("vertex " + std::to_string(i) + " is not finite");
  for (size_t i = 0; i < triangles_.size(); ++i) {
    // With 4 vertices the valid indices are 0 to 3. A bad one at position 7 is reported under
    // triangle 7 / 3 = 2.
    int index = triangles_[i];
    if (index < 0 || static_cast<size_t>(index) >= vertices_.size())
      return fail("triangle " + std::to_string(i / 3) + " uses vertex " + std::to_string(index) +
                  " of " + std::to_string(vertices_.size()));
  }
  return {};
}

std::vector<Vector3> MeshCollider::localShapePoints() const {
  std::vector<Vector3> vertices;
  std::vector<int> triangles;
  effectiveMesh(vertices, triangles);
  return vertices;
}

std::unique_ptr<ColliderShape> MeshCollider::makeShape() const {
  std::vector<Vector3> vertices;
  std::vector<int> triangles;
  effectiveMesh(vertices, triangles);
  // Keep the sound triangles; the load-time check reports faults in content, this catches
  // meshes written at run time.
  std::vector<int> kept;
  // The range tests must come before the read of vertices[index].
  auto usable = [&](int index) {
    return index >= 0 && static_cast<size_t>(index) < vertices.size() && isFinite(vertices[index]);
  };
  // Stops before an incomplete last triangle: of 7 indices, the groups at 0 and 3 are looked at
  // and the seventh is dropped, which the size comparison below then notices. Writing i + 2 also
  // avoids subtracting from an unsigned size, which would wrap for an empty list.
  for (size_t i = 0; i + 2 < triangles.size(); i += 3)
    if (usable(triangles[i]) && usable(triangles[i + 1]) && usable(triangles[i + 2]))
      kept.insert(kept.end(), triangles.begin() + i, triangles.begin() + i + 3);
  if (kept.size() != triangles.size())
    engineLog().errorf("MeshCollider {}: {}; its bad triangles are left out", sceneObject().path(),
                       validate().error());
  return std::make_unique<MeshShape>(vertices, kept, version_);
}

// These are properties rather than plain fields, so that written values pass through the setters
// and raise the version.
void MeshCollider::reflect(TypeBuilder<MeshCollider>& type) {
  type.summary("A triangle-mesh collider: vertices and triangles, or a box shorthand.")
      .base<Collider>()
      .property("box", &MeshCollider::box, &MeshCollider::setBox, checks::finite)
      .property("vertices", &MeshCollider::vertices, &MeshCollider::setVertices, checks::finite)
      .property("triangles", &MeshCollider::triangles, &MeshCollider::setTriangles)
      .validate(&MeshCollider::validate);  // the mesh fields are only valid together
}

}  // namespace adv
