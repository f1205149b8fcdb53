/*
 * Keeps 2-D colliders in the physics world's list while they are enabled, and describes their
 * fields to the type system with value checks. Enabling only registers a collider; its body and
 * fixture are built during the world's next physicsStep().
 */
#include "platform/physics2d/collider2d.h"

#include "platform/physics2d/physics2d_world.h"
#include "platform/physics2d/rigidbody2d.h"
#include "platform/reflect/field_checks.h"
#include "platform/reflect/type_registry.h"
#include "platform/scene/scene.h"

namespace adv {

Rigidbody2D* Collider2D::attachedRigidbody() const {
  auto* rb = getComponent<Rigidbody2D>();
  // A disabled rigidbody counts as none, so the world then gives the collider a static body of its
  // own.
  return rb && rb->isActiveAndEnabled() ? rb : nullptr;
}

void Collider2D::onEnable() {
  scene().service<Physics2DWorld>().add(*this);
}

void Collider2D::onDisable() {
  // There may be no world to find here, in which case there is nothing to leave.
  if (auto* world = scene().findService<Physics2DWorld>()) world->remove(*this);
}

void Collider2D::reflect(TypeBuilder<Collider2D>& type) {
  type.field("isTrigger", &Collider2D::isTrigger)
      .field("offset", &Collider2D::offset, checks::finite);
}

void BoxCollider2D::reflect(TypeBuilder<BoxCollider2D>& type) {
  type.summary("A box shape of the 2-D physics world, or a trigger area.")
      .field("size", &BoxCollider2D::size, checks::notNegative)
      .base<Collider2D>();
}

void CircleCollider2D::reflect(TypeBuilder<CircleCollider2D>& type) {
  type.summary("A circle shape of the 2-D physics world, or a trigger area.")
      .field("radius", &CircleCollider2D::radius, checks::notNegative)
      .base<Collider2D>();
}

}  // namespace adv
