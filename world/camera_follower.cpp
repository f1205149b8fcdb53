/*
 * Moves its object after a followed one, treating x and z separately. Each frame the followed
 * position is offset and clamped, and the dead-zone rule then turns that target into a new camera
 * coordinate. Without a followed object the camera stays where it is.
 */
#include "world/camera_follower.h"

#include "platform/reflect/field_checks.h"
#include "platform/reflect/type_registry.h"
#include "platform/scene/scene_object.h"

namespace adv {

void CameraFollower::reflect(TypeBuilder<CameraFollower>& type) {
  type.summary("Follows an object in x and z inside a dead zone and within bounds.")
      .field("player", &CameraFollower::player)
      .field("offSet", &CameraFollower::offSet, checks::finite)
      .field("min", &CameraFollower::min, checks::finite)
      .field("max", &CameraFollower::max, checks::finite)
      .field("xDistance", &CameraFollower::xDistance, checks::finite)
      .field("zDistance", &CameraFollower::zDistance, checks::finite);
}

float followWithinDeadZone(float camera, float target, float halfSize) {
  const float d = target - camera;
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
  // The bounds limit the target, not the camera: with the default values, a target clamped to x
  // 19.4 draws a camera coming from the left only to 18.4. The whole position is read first so
  // that y is written back unchanged.
  Vector3 c = transform().position();
  c.x = followWithinDeadZone(c.x, tx, xDistance);
  c.z = followWithinDeadZone(c.z, tz, zDistance);
  transform().setPosition(c);
}

}  // namespace adv
