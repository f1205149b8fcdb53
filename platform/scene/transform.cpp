#include "platform/scene/transform.h"

#include "platform/scene/scene_object.h"

namespace adv {

Transform* Transform::parent() const {
  SceneObject* p = owner_->parent();
  return p ? &p->transform() : nullptr;
}

Vector3 Transform::position() const {
  Transform* p = parent();
  return p ? p->transformPoint(localPosition_) : localPosition_;
}

void Transform::setPosition(Vector3 world) {
  Transform* p = parent();
  localPosition_ = p ? p->inverseTransformPoint(world) : world;
}

Quaternion Transform::rotation() const {
  Transform* p = parent();
  return p ? (p->rotation() * localRotation_).normalized() : localRotation_;
}

void Transform::setRotation(Quaternion world) {
  Transform* p = parent();
  localRotation_ = (p ? p->rotation().inverse() * world : world).normalized();
}

Vector3 Transform::lossyScale() const {
  Transform* p = parent();
  return p ? Vector3::scale(p->lossyScale(), localScale_) : localScale_;
}

Matrix4x4 Transform::localToWorldMatrix() const {
  Matrix4x4 local = Matrix4x4::trs(localPosition_, localRotation_, localScale_);
  Transform* p = parent();
  return p ? p->localToWorldMatrix() * local : local;
}

}  // namespace adv
