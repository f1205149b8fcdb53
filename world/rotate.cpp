#include "world/rotate.h"

#include "platform/scene/scene.h"

namespace adv {

void Rotate::onStart() {
  angle_ = transform().eulerAngles();
}

void Rotate::onUpdate() {
  angle_.y += scene().time().deltaTime() * kDegreesPerSecond;
  transform().setEulerAngles(angle_);
}

}  // namespace adv
