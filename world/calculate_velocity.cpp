/*
 * Takes velocity from the difference between successive positions, the earlier one carried over in
 * `previous_`.
 */
#include "world/calculate_velocity.h"

#include "platform/reflect/type_registry.h"
#include "platform/scene/scene.h"

namespace adv {

void CalculateVelocity::reflect(TypeBuilder<CalculateVelocity>& type) {
  type.summary("Measures its object's velocity over the last frame.")
      .field("velocity", &CalculateVelocity::velocity);
}

void CalculateVelocity::onStart() {
  previous_ = transform().position();
}

void CalculateVelocity::onUpdate() {
  const Vector3 now = transform().position();
  const float dt = scene().time().deltaTime();
  if (dt > 0) velocity = (now - previous_) / dt;
  // Also stored when dt is 0, so movement during a pause is left out of the next velocity.
  previous_ = now;
}

}  // namespace adv
