#pragma once
// Small conversions and tests on variables.
#include "platform/fsm/action.h"
#include "platform/fsm/repeating_action.h"

namespace adv {

// storeResult := fromColor + (toColor - fromColor) x amount, amount clamped to 0..1 (a NaN
// amount counts as 0). Finishes on entering.
class ColorLerp : public Action {
  ADV_ACTION(ColorLerp, "ColorLerp")
 public:
  FsmColor fromColor;
  FsmColor toColor;
  FsmFloat amount;
  FsmColor storeResult;

  static void reflect(TypeBuilder<ColorLerp>& type);
  void onEnter() override;
};

// intVariable := its absolute value. The most negative int, which has no positive
// counterpart, becomes the largest int.
class IntAbs : public RepeatingAction {
  ADV_ACTION(IntAbs, "IntAbs")
 public:
  FsmInt intVariable;

  static void reflect(TypeBuilder<IntAbs>& type);
  void onRun() override;
};

// vector3 := (vector2.x, vector2.y, zValue); z is 0 without a zValue.
class Vector2ToVector3 : public RepeatingAction {
  ADV_ACTION(Vector2ToVector3, "Vector2toVector3")
 public:
  FsmVector2 vector2;
  FsmVector3 vector3;
  FsmFloat zValue;

  static void reflect(TypeBuilder<Vector2ToVector3>& type);
  void onRun() override;
};

// Raises isNull when the object is missing or has been destroyed, else isNotNull; the
// outcome also goes to storeResult when given.
class ObjectIsNull : public RepeatingAction {
  ADV_ACTION(ObjectIsNull, "ObjectIsNull")
 public:
  FsmObject object;  // content's parameter "Object"
  FsmEvent isNull;
  FsmEvent isNotNull;
  FsmBool storeResult;

  static void reflect(TypeBuilder<ObjectIsNull>& type);
  void onRun() override;
};

// Carries an achievement id for platforms that record achievements; this one records none,
// so the action only finishes.
class SendAchievement : public Action {
  ADV_ACTION(SendAchievement, "SendAchievement")
 public:
  FsmString ID;

  static void reflect(TypeBuilder<SendAchievement>& type);
  void onEnter() override { finish(); }
};

}  // namespace adv
