/*
 * Treats x and z independently: the clamped target and the camera's current coordinate go through
 * the same one-axis rule, and y is written back as read.
 */
#include "world/camera_follower.h"

#include "platform/reflect/type_registry.h"
#include "platform/scene/scene_object.h"

namespace adv {

void CameraFollower::reflect(TypeBuilder<CameraFollower>& type) {
  type.summary("Follows an object in x and z inside a dead zone and within bounds.")
      .field("player", &CameraFollower::player)
      .field("offSet", &CameraFollower::offSet)
      .field("min", &CameraFollower::min)
      .field("max", &CameraFollower::max)
      .field("xDistance", &CameraFollower::xDistance)
      .field("zDistance", &CameraFollower::zDistance);
}

float followWithinDeadZone(float camera, float target, float halfSize) {
  const float d = target - camera;
  // With camera 0 and halfSize 1, a target of -3 gives d = -3 and moves the camera to -2.
  if (d < -halfSize) return target + halfSize;
  if (d > halfSize) return target - halfSize;
  return camera;
}

void CameraFollower::onUpdate() {
  SceneObject* followed = player.get();
  if (!followed) return;
  const Vector3 p = followed->transform().position();
  float tx = p.x + offSet.x;
  float tz = p.z + offSet.z;
  // Maxima first, then minima: a minimum above its maximum wins.
  if (tx > max.x) tx = max.x;
  if (tz > max.z) tz = max.z;
  if (tx < min.x) tx = min.x;
  if (tz < min.z) tz = min.z;
  Vector3 c = transform().position();
  // The bounds hold the target, not the camera: with max.x 19.4 and xDistance 1, a camera coming
  // from lower x stops at 18.4.
  c.x = followWithinDeadZone(c.x, tx, xDistance);
  c.z = followWithinDeadZone(c.z, tz, zDistance);
  transform().setPosition(c);
}

}  // namespace adv
