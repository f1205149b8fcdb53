#pragma once
// Actions on array variables. Items are compared with sameArrayItem (array_item_equality.h).
// Each does its work on entering and finishes.
#include "platform/fsm/action.h"

namespace adv {

// Appends `value` unless the array already holds an equal item: addSuccessedEvent when
// added, addFailedEvent when present (or when the value does not fit the element kind, with
// a warning).
class ArrayAddNoRepeat : public Action {
  ADV_ACTION(ArrayAddNoRepeat, "ArrayAddNoRepeat")
 public:
  FsmArray array;
  FsmVar value;
  FsmEvent addSuccessedEvent;
  FsmEvent addFailedEvent;

  static void reflect(TypeBuilder<ArrayAddNoRepeat>& type);
  void onEnter() override;
};

// Appends the items of `otherArray`, in order, to `array`; without `allowRepeat` an item
// equal to one already in `array` is skipped. Arrays of different element kinds (or a
// missing array) change nothing and raise failedEvent.
class ArrayArrayMerge : public Action {
  ADV_ACTION(ArrayArrayMerge, "ArrayArrayMerge")
 public:
  FsmArray array;
  FsmArray otherArray;
  FsmBool allowRepeat;
  FsmEvent failedEvent;

  static void reflect(TypeBuilder<ArrayArrayMerge>& type);
  void onEnter() override;
};

// Removes the first item equal to `value`, if any.
class ArrayDeleteItem : public Action {
  ADV_ACTION(ArrayDeleteItem, "ArrayDeleteItem")
 public:
  FsmArray array;
  FsmVar value;

  static void reflect(TypeBuilder<ArrayDeleteItem>& type);
  void onEnter() override;
};

// Sorts the items (scene objects) by SpdCompare, largest speed first; items of equal speed
// keep their order.
class ArraySortBySpd : public Action {
  ADV_ACTION(ArraySortBySpd, "ArraySortBySpd")
 public:
  FsmArray array;

  static void reflect(TypeBuilder<ArraySortBySpd>& type);
  void onEnter() override;
};

}  // namespace adv
