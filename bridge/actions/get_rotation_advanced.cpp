/*
 * Reads one transform on each run and hands the same rotation out in several forms, as a whole
 * quaternion, as a vector of Euler angles and as their single parts.
 */
#include "bridge/actions/get_rotation_advanced.h"

#include "platform/fsm/action_builder.h"
#include "platform/scene/scene_object.h"

namespace adv {

// everyFrame and updateType come first here, so RepeatingAction's are not taken as a base.
void GetRotationAdvanced::reflect(TypeBuilder<GetRotationAdvanced>& type) {
  type.summary(
          "Reads the target's rotation as a quaternion, its parts and Euler angles, in world or "
          "parent space.")
      .param("everyFrame", &GetRotationAdvanced::everyFrame)
      .param("updateType", &GetRotationAdvanced::updateType)
      .param("target", &GetRotationAdvanced::target)
      .output("quaternion", &GetRotationAdvanced::quaternion)
      .output("qXAngle", &GetRotationAdvanced::qXAngle)
      .output("qYAngle", &GetRotationAdvanced::qYAngle)
      .output("qZAngle", &GetRotationAdvanced::qZAngle)
      .output("vector", &GetRotationAdvanced::vector)
      .output("xAngle", &GetRotationAdvanced::xAngle)
      .output("yAngle", &GetRotationAdvanced::yAngle)
      .output("zAngle", &GetRotationAdvanced::zAngle)
      .param("space", &GetRotationAdvanced::space, RotationSpace::World);
}

void GetRotationAdvanced::onRun() {
  SceneObject* object = resolve(target);
  // Without an object the outputs keep the values of the last successful run.
  if (!object) return;
  const Transform& t = object->transform();
  Quaternion q;
  Vector3 e;
  if (space == RotationSpace::Self) {
    e = t.localEulerAngles();
    // The parent-relative quaternion is built from the Euler angles just read, so both outputs
    // describe the same rotation.
    q = Quaternion::euler(e);
  } else {
    q = t.rotation();
    e = t.eulerAngles();
  }
  quaternion.set(q);
  // These are raw quaternion components, not degrees: a turn of 90 degrees about y gives a qYAngle
  // of about 0.707, while yAngle is 90.
  qXAngle.set(q.x);
  qYAngle.set(q.y);
  qZAngle.set(q.z);
  vector.set(e);
  xAngle.set(e.x);
  yAngle.set(e.y);
  zAngle.set(e.z);
}

}  // namespace adv
