#include "platform/physics2d/collider2d.h"

#include "platform/physics2d/physics2d_world.h"
#include "platform/physics2d/rigidbody2d.h"
#include "platform/scene/scene.h"

namespace adv {

Rigidbody2D* Collider2D::attachedRigidbody() const {
  auto* rb = getComponent<Rigidbody2D>();
  return rb && rb->isActiveAndEnabled() ? rb : nullptr;
}

void Collider2D::onEnable() {
  scene().service<Physics2DWorld>().add(*this);
}

void Collider2D::onDisable() {
  if (auto* world = scene().findService<Physics2DWorld>()) world->remove(*this);
}

}  // namespace adv
