#pragma once
// Turns its object about the vertical axis at 100 degrees per second of game time.
#include "platform/math/vector.h"
#include "platform/scene/component.h"

namespace adv {

template <class T>
class TypeBuilder;

class Rotate : public Component {
  ADV_COMPONENT(Rotate, "Rotate")
 public:
  static constexpr float kDegreesPerSecond = 100.0f;

  // The Euler angles it sets; y grows without wrapping.
  Vector3 angles() const { return angle_; }

  void onStart() override;
  void onUpdate() override;
  static void reflect(TypeBuilder<Rotate>& type);

 private:
  Vector3 angle_;
};

}  // namespace adv
