#pragma once
// Object actions: find an object by tag and part of its name, swap two object variables,
// branch on whether an object is active.
#include "platform/fsm/repeating_action.h"

namespace adv {

// store := an active object with tag `withTag` whose name contains `objectName` (the first
// listed; any one when `objectName` is empty), or with "Untagged" the active object named
// exactly `objectName`; none when nothing matches.
class FindSceneObjectPlus : public Action {
  ADV_ACTION(FindSceneObjectPlus, "FindSceneObjectPlus")
 public:
  FsmString objectName;
  FsmString withTag;
  FsmObject store;

  static void reflect(TypeBuilder<FindSceneObjectPlus>& type);
  void onEnter() override;
};

// Exchanges the values of two object variables.
class SwapSceneObject : public Action {
  ADV_ACTION(SwapSceneObject, "SwapSceneObject")
 public:
  FsmObject sceneObject;
  FsmObject sceneObject1;

  static void reflect(TypeBuilder<SwapSceneObject>& type);
  void onEnter() override;
};

// Raises isActived or isNotActived after whether sceneObject is active in the hierarchy
// (none or destroyed: not active), and stores the answer in storeResult.
class SceneObjectIsActive : public RepeatingAction {
  ADV_ACTION(SceneObjectIsActive, "SceneObjectIsActived")
 public:
  FsmObject sceneObject;
  FsmEvent isActived;
  FsmEvent isNotActived;
  FsmBool storeResult;

  static void reflect(TypeBuilder<SceneObjectIsActive>& type);
  void onRun() override;
};

}  // namespace adv
