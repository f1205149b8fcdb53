#pragma once
// Actions on two-dimensional bodies and navigation agents.
#include "platform/fsm/repeating_action.h"

namespace adv {

// The target's two-dimensional body takes part in physics or not.
class Rigidbody2DSetSimulated : public Action {
  ADV_ACTION(Rigidbody2DSetSimulated, "Rigibody2DSetSimulate")
 public:
  FsmTarget sceneObject;
  FsmBool on;

  static void reflect(TypeBuilder<Rigidbody2DSetSimulated>& type);
  void onEnter() override;
};

enum class ForceMode2D { Force = 0, Impulse = 1 };

template <>
struct EnumTraits<ForceMode2D> {
  static const EnumInfo& info() {
    static const EnumInfo i =
        enumInfo<ForceMode2D>("ForceMode2D", {{"Force", ForceMode2D::Force}, {"Impulse", ForceMode2D::Impulse}});
    return i;
  }
};

// Looks up the target's two-dimensional body on entering and, with everyFrame, on every
// physics step; it applies no force (the parameters are kept for content that sets them).
class AddForce2dPlus : public RepeatingAction {
  ADV_ACTION(AddForce2dPlus, "AddForce2dPlus")
 public:
  AddForce2dPlus() { updateType = FsmUpdateType::PhysicsStep; }
  FsmTarget sceneObject;
  ForceMode2D forceMode = ForceMode2D::Force;
  FsmVector2 atPosition;
  FsmFloat angle;
  FsmFloat power;

  static void reflect(TypeBuilder<AddForce2dPlus>& type);
  void onRun() override;
};

// Writes where the target's navigation agent is heading, whole and by component.
class NavMeshAgentGetDestination : public RepeatingAction {
  ADV_ACTION(NavMeshAgentGetDestination, "NavMeshAgentGetDestination")
 public:
  FsmTarget agent;
  FsmVector3 vector;
  FsmFloat x;
  FsmFloat y;
  FsmFloat z;

  static void reflect(TypeBuilder<NavMeshAgentGetDestination>& type);
  void onRun() override;
};

}  // namespace adv
