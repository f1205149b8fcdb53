#include "bridge/actions/get_rotation_advanced.h"

#include "platform/scene/scene_object.h"

namespace adv {

void GetRotationAdvanced::reset() {
  RepeatingAction::reset();
  target = {};
  quaternion = {};
  qXAngle = {};
  qYAngle = {};
  qZAngle = {};
  vector = {};
  xAngle = {};
  yAngle = {};
  zAngle = {};
  space = RotationSpace::World;
}

void GetRotationAdvanced::onRun() {
  SceneObject* object = resolve(target);
  if (!object) return;
  const Transform& t = object->transform();
  Quaternion q;
  Vector3 e;
  if (space == RotationSpace::Self) {
    e = t.localEulerAngles();
    q = Quaternion::euler(e);
  } else {
    q = t.rotation();
    e = t.eulerAngles();
  }
  quaternion.set(q);
  qXAngle.set(q.x);
  qYAngle.set(q.y);
  qZAngle.set(q.z);
  vector.set(e);
  xAngle.set(e.x);
  yAngle.set(e.y);
  zAngle.set(e.z);
}

}  // namespace adv
