#include "platform/physics2d/rigidbody2d.h"

#include <box2d/box2d.h>

#include <cmath>

#include "platform/log/log.h"
#include "platform/physics2d/physics2d_world.h"
#include "platform/scene/scene_object.h"

namespace adv {

namespace {
bool finite(Vector2 v) {
  return std::isfinite(v.x) && std::isfinite(v.y);
}
}  // namespace

Vector2 Rigidbody2D::velocity() const {
  if (!body_) return velocity_;
  b2Vec2 v = body_->GetLinearVelocity();
  return {v.x, v.y};
}

void Rigidbody2D::setVelocity(Vector2 v) {
  if (!finite(v)) {
    engineLog().warningf("Rigidbody2D on {}: velocity must be finite", sceneObject().path());
    return;
  }
  velocity_ = v;
  if (body_) {
    body_->SetLinearVelocity({v.x, v.y});
    body_->SetAwake(true);
  }
}

void Rigidbody2D::addForce(Vector2 force) {
  if (!finite(force)) {
    engineLog().warningf("Rigidbody2D on {}: force must be finite", sceneObject().path());
    return;
  }
  force_ += force;
}

void Rigidbody2D::onEnable() {
  scene().service<Physics2DWorld>().add(*this);
}

void Rigidbody2D::onDisable() {
  if (auto* world = scene().findService<Physics2DWorld>()) world->remove(*this);
}

}  // namespace adv
