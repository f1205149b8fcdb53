/*
 * Spins an object by reading its Euler angles once at start, then advancing y and writing all
 * three back on each update.
 */
#include "world/rotate.h"

#include "platform/reflect/type_registry.h"
#include "platform/scene/scene.h"

namespace adv {

void Rotate::reflect(TypeBuilder<Rotate>& type) {
  type.summary("Turns its object about y at 100 degrees per second.");
}

void Rotate::onStart() {
  angle_ = transform().eulerAngles();
}

void Rotate::onUpdate() {
  // Scaling by frame time keeps the rate independent of frame rate: 0.02 s adds 2 degrees.
  angle_.y += scene().time().deltaTime() * kDegreesPerSecond;
  // Also rewrites x and z with their starting values, undoing changes made elsewhere.
  transform().setEulerAngles(angle_);
}

}  // namespace adv
