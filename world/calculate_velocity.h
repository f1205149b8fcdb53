#pragma once
// Measures its object's velocity from how far it moved over the last frame, in world units
// per second. A frame of no duration (game time paused) keeps the last measurement, so the
// read-out never becomes infinite or not a number.
#include "platform/math/vector.h"
#include "platform/scene/component.h"

namespace adv {

template <class T>
class TypeBuilder;

class CalculateVelocity : public Component {
  ADV_COMPONENT(CalculateVelocity, "CalculateVelocity")
 public:
  Vector3 velocity;

  void onStart() override;
  void onUpdate() override;
  static void reflect(TypeBuilder<CalculateVelocity>& type);

 private:
  Vector3 previous_;
};

}  // namespace adv
