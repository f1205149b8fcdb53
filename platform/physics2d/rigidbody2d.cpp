/*
 * Holds a body's settings and passes velocity and force on to Box2D. Enabling registers the
 * component with the scene's world, which creates the Box2D body at its next step; until then, and
 * after disabling, velocity lives in the component.
 */
#include "platform/physics2d/rigidbody2d.h"

#include <box2d/box2d.h>

#include <cmath>

#include "platform/log/log.h"
#include "platform/physics2d/physics2d_world.h"
#include "platform/reflect/field_checks.h"
#include "platform/reflect/type_registry.h"
#include "platform/scene/scene_object.h"

namespace adv {

namespace {
}  // namespace

Vector2 Rigidbody2D::velocity() const {
  if (!body_) return velocity_;
  b2Vec2 v = body_->GetLinearVelocity();
  return {v.x, v.y};
}

Result<void> Rigidbody2D::setVelocity(Vector2 v) {
  if (!isFinite(v)) return fail("velocity must be finite");
  velocity_ = v;
  if (body_) {
    body_->SetLinearVelocity({v.x, v.y});
    // Box2D itself wakes a body only for a non-zero velocity; this covers zero as well.
    body_->SetAwake(true);
  }
  return {};
}

void Rigidbody2D::addForce(Vector2 force) {
  if (!isFinite(force)) {
    engineLog().warningf("Rigidbody2D on {}: force must be finite", sceneObject().path());
    return;
  }
  // Calls add up until the next step: (1, 0) and (2, 0) push once with (3, 0).
  force_ += force;
}

void Rigidbody2D::onEnable() {
  scene().service<Physics2DWorld>().add(*this);
}

void Rigidbody2D::onDisable() {
  // The world may not exist here, hence the null check.
  if (auto* world = scene().findService<Physics2DWorld>()) world->remove(*this);
}

void Rigidbody2D::reflect(TypeBuilder<Rigidbody2D>& type) {
  type.summary("A body of the 2-D physics world: dynamic, kinematic or static.")
      .field("bodyType", &Rigidbody2D::bodyType)
      .field("simulated", &Rigidbody2D::simulated)
      .field("gravityScale", &Rigidbody2D::gravityScale, checks::finite)
      .field("freezeRotation", &Rigidbody2D::freezeRotation)
      .property("velocity", &Rigidbody2D::velocity, &Rigidbody2D::setVelocity)
      .op("addForce", &Rigidbody2D::addForce, {"force"});
}

}  // namespace adv
