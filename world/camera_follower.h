#pragma once
// Moves its object (the camera) after a followed object in the ground plane: the target is
// the followed position plus `offSet`, clamped to [`min`, `max`] in x and z; the camera
// stays still while the target lies within the dead zone of half-size `xDistance` by
// `zDistance` around it (edges included), and otherwise moves just far enough to put the
// target on the zone's edge. The camera's height never changes.
#include "platform/math/vector.h"
#include "platform/scene/component.h"

namespace adv {

template <class T>
class TypeBuilder;

class CameraFollower : public Component {
  ADV_COMPONENT(CameraFollower, "CameraFollower")
 public:
  Ref<SceneObject> player;
  Vector3 offSet;
  Vector3 min{-19.4f, 0, -10.5f};
  Vector3 max{19.4f, 0, 10.5f};
  float xDistance = 1.0f;
  float zDistance = 0.8f;

  void onUpdate() override;
  static void reflect(TypeBuilder<CameraFollower>& type);
};

// The camera coordinate along one axis after the dead-zone rule for `target`.
float followWithinDeadZone(float camera, float target, float halfSize);

}  // namespace adv
