/*
 * Derives world placement from local values on demand and caches it. Reads pass through
 * refreshWorld, which rebuilds the matrix only when this transform or an ancestor has changed;
 * rotation, scale and inverse are then filled in when first asked for. Setters convert world
 * values into the parent's space and store only local ones.
 */
#include "platform/scene/transform.h"

#include "platform/scene/scene_object.h"

namespace adv {

Transform* Transform::parent() const {
  SceneObject* p = owner_->parent();
  return p ? &p->transform() : nullptr;
}

namespace {
// Every derivation of world values takes the next stamp (main thread only).
uint64_t lastWorldStamp = 0;
}  // namespace

bool Transform::worldCurrent() const {
  if (worldStamp_ == 0 || localChanged_) return false;
  const Transform* p = parent();
  if (p != worldParent_) return false;
  // A parent derived at stamp 5 and a child at 6 agree; once the parent is derived again at 7, the
  // child is stale.
  return !p || (p->worldCurrent() && p->worldStamp_ < worldStamp_);
}

void Transform::refreshWorld() const {
  const uint64_t hierarchy = SceneObject::hierarchyStamp();
  if (currentAtPlacement_ == placementStamp_ && currentAtHierarchy_ == hierarchy) return;
  if (!worldCurrent()) {
    Matrix4x4 local = Matrix4x4::trs(localPosition_, localRotation_, localScale_);
    const Transform* p = parent();
    // Refreshes the parent first, so the stamp taken below is larger than the parent's.
    world_ = p ? p->localToWorldMatrix() * local : local;
    worldParent_ = p;
    localChanged_ = false;
    // Rotation, scale and inverse belonged to the old placement and must be worked out again.
    derived_ = 0;
    worldStamp_ = ++lastWorldStamp;
  }
  currentAtPlacement_ = placementStamp_;
  currentAtHierarchy_ = hierarchy;
}

Vector3 Transform::position() const {
  Transform* p = parent();
  // Needs only the parent's matrix, so this transform's own is not rebuilt.
  return p ? p->transformPoint(localPosition_) : localPosition_;
}

void Transform::setPosition(Vector3 world) {
  Transform* p = parent();
  localPosition_ = p ? p->inverseTransformPoint(world) : world;
  localChanged();
}

Quaternion Transform::rotation() const {
  refreshWorld();
  if (!(derived_ & kRotation)) {
    Transform* p = parent();
    worldRotation_ = p ? (p->rotation() * localRotation_).normalized() : localRotation_;
    derived_ |= kRotation;
  }
  return worldRotation_;
}

void Transform::setRotation(Quaternion world) {
  Transform* p = parent();
  // World rotation is parent times local, so the parent's inverse goes on the left.
  localRotation_ = (p ? p->rotation().inverse() * world : world).normalized();
  localChanged();
}

Vector3 Transform::lossyScale() const {
  refreshWorld();
  if (!(derived_ & kScale)) {
    Transform* p = parent();
    worldScale_ = p ? Vector3::scale(p->lossyScale(), localScale_) : localScale_;
    derived_ |= kScale;
  }
  return worldScale_;
}

const Matrix4x4& Transform::localToWorldMatrix() const {
  refreshWorld();
  return world_;
}

const Matrix4x4& Transform::worldToLocalMatrix() const {
  refreshWorld();
  if (!(derived_ & kInverse)) {
    inverse_ = world_.inverse();
    derived_ |= kInverse;
  }
  return inverse_;
}

}  // namespace adv
