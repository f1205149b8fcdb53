#pragma once
// The placement of a scene object: local position, rotation and scale relative to its
// parent. World values are derived through the parent chain and kept until a local value
// of the transform or of an ancestor changes, or the object moves to another parent.
// A process-wide stamp counts the changes to local values, so that a caller holding world
// values read from many transforms can tell cheaply that none of them may have moved.
#include <cstdint>

#include "platform/math/math.h"

namespace adv {

class SceneObject;

class Transform {
 public:
  explicit Transform(SceneObject& owner) : owner_(&owner) {}

  SceneObject& sceneObject() const { return *owner_; }
  Transform* parent() const;

  Vector3 localPosition() const { return localPosition_; }
  void setLocalPosition(Vector3 p) {
    localPosition_ = p;
    localChanged();
  }
  Quaternion localRotation() const { return localRotation_; }
  void setLocalRotation(Quaternion q) {
    localRotation_ = q.normalized();
    localChanged();
  }
  Vector3 localScale() const { return localScale_; }
  void setLocalScale(Vector3 s) {
    localScale_ = s;
    localChanged();
  }
  // Euler angles in degrees, applied Z, then X, then Y; read back in [0, 360).
  Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
  void setLocalEulerAngles(Vector3 e) {
    localRotation_ = Quaternion::euler(e);
    localChanged();
  }

  // Counts every change to any transform's local values (main thread only). While it and
  // SceneObject::hierarchyStamp() are unchanged, no world placement has changed.
  static uint64_t placementStamp() { return placementStamp_; }
  // Marks the transform as one whose local values something else is worked out from (an
  // interface element's placement): from now on its changes also count in watchedStamp(),
  // which the many transforms nobody watches leave alone.
  void watch() { watched_ = true; }
  static uint64_t watchedStamp() { return watchedStamp_; }

  Vector3 position() const;
  void setPosition(Vector3 world);
  Quaternion rotation() const;
  void setRotation(Quaternion world);
  Vector3 eulerAngles() const { return rotation().eulerAngles(); }
  void setEulerAngles(Vector3 e) { setRotation(Quaternion::euler(e)); }
  // World scale, ignoring any shear from rotated, non-uniformly scaled parents.
  Vector3 lossyScale() const;

  const Matrix4x4& localToWorldMatrix() const;
  const Matrix4x4& worldToLocalMatrix() const;
  Vector3 transformPoint(Vector3 local) const { return localToWorldMatrix().multiplyPoint3x4(local); }
  Vector3 inverseTransformPoint(Vector3 world) const {
    return worldToLocalMatrix().multiplyPoint3x4(world);
  }
  Vector3 transformDirection(Vector3 d) const { return rotation() * d; }
  Vector3 inverseTransformDirection(Vector3 d) const { return rotation().inverse() * d; }

  Vector3 forward() const { return rotation() * Vector3::forward(); }
  Vector3 right() const { return rotation() * Vector3::right(); }
  Vector3 up() const { return rotation() * Vector3::up(); }
  void translate(Vector3 worldDelta) { setPosition(position() + worldDelta); }
  // Rotates by Euler angles about the object's own axes.
  void rotate(Vector3 eulerDegrees) { setLocalRotation(localRotation_ * Quaternion::euler(eulerDegrees)); }

 private:
  // The world values below were derived from the current local values and parent chain:
  // none of the transform's local values changed since, it has the same parent, and that
  // parent's values are current too and were derived before these.
  bool worldCurrent() const;
  // Brings the world matrix up to date (and forgets the values derived from an older one).
  void refreshWorld() const;
  void localChanged() {
    localChanged_ = true;
    ++placementStamp_;
    if (watched_) ++watchedStamp_;
  }
  static inline uint64_t placementStamp_ = 1;
  static inline uint64_t watchedStamp_ = 1;

  SceneObject* owner_;
  Vector3 localPosition_;
  Quaternion localRotation_;
  Vector3 localScale_ = Vector3::one();

  // World values, computed when first asked for. `worldStamp_` orders the computations
  // (0: none yet); `derived_` says which of the values besides the matrix are held.
  enum Derived : uint8_t { kInverse = 1, kRotation = 2, kScale = 4 };
  mutable bool localChanged_ = true;
  mutable uint8_t derived_ = 0;
  bool watched_ = false;
  mutable uint64_t worldStamp_ = 0;
  mutable const Transform* worldParent_ = nullptr;
  // The placement and hierarchy stamps under which the world values were last found
  // current: while both are unchanged they still are, without a walk up the parents.
  mutable uint64_t currentAtPlacement_ = 0, currentAtHierarchy_ = 0;
  mutable Matrix4x4 world_;
  mutable Quaternion worldRotation_;
  mutable Vector3 worldScale_;
  mutable Matrix4x4 inverse_;
};

}  // namespace adv
