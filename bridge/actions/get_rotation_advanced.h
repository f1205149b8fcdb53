#pragma once
// GetRotationAdvanced: reads the target's rotation as a quaternion, as the quaternion's x, y
// and z components and as Euler angles in degrees, in world space or relative to the parent.
// Once on entering, or on every update of the chosen kind with `everyFrame`. Without a target
// nothing is written.
#include "platform/fsm/repeating_action.h"

namespace adv {

enum class RotationSpace { World = 0, Self = 1 };

template <>
struct EnumTraits<RotationSpace> {
  static const EnumInfo& info() {
    static const EnumInfo i = enumInfo<RotationSpace>(
        "RotationSpace", {{"World", RotationSpace::World}, {"Self", RotationSpace::Self}});
    return i;
  }
};

class GetRotationAdvanced : public RepeatingAction {
  ADV_ACTION(GetRotationAdvanced, "GetRotationAdvanced")
 public:
  FsmTarget target;
  FsmQuaternion quaternion;
  FsmFloat qXAngle;
  FsmFloat qYAngle;
  FsmFloat qZAngle;
  FsmVector3 vector;
  FsmFloat xAngle;
  FsmFloat yAngle;
  FsmFloat zAngle;
  RotationSpace space = RotationSpace::World;

  static void reflect(TypeBuilder<GetRotationAdvanced>& type);
  void onRun() override;
};

}  // namespace adv
