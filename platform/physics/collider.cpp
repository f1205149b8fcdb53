/*
 * Ties a collider's enabled state to its scene's PhysicsWorld; disabling looks the world up and
 * skips the removal when there is none.
 */
#include "platform/physics/collider.h"

#include "platform/physics/physics_world.h"
#include "platform/reflect/type_registry.h"
#include "platform/scene/scene.h"

namespace adv {

void Collider::onEnable() {
  scene().service<PhysicsWorld>().add(*this);
}

void Collider::onDisable() {
  if (auto* world = scene().findService<PhysicsWorld>()) world->remove(*this);
}

void Collider::reflect(TypeBuilder<Collider>& type) {
  type.field("isTrigger", &Collider::isTrigger);
}

}  // namespace adv
