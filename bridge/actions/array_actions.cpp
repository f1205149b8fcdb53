/*
 * Edits array variables in place for a group of state-machine actions. Each onEnter calls finish()
 * first, so an early return still leaves the action finished, and then changes the list that
 * items() points to. Adding, merging and deleting share findArrayItem as their test for a match,
 * while sorting orders the items through SpdCompare.
 */
#include "bridge/actions/array_actions.h"

#include <algorithm>

#include "bridge/actions/array_item_equality.h"
#include "bridge/actions/spd_compare.h"
#include "platform/fsm/action_builder.h"
#include "platform/fsm/value_conversion.h"

namespace adv {

void ArrayAddNoRepeat::reflect(TypeBuilder<ArrayAddNoRepeat>& type) {
  type.summary(
          "Appends value unless the array holds an equal item; raises addSuccessedEvent or "
          "addFailedEvent.")
      .output("array", &ArrayAddNoRepeat::array)
      .param("value", &ArrayAddNoRepeat::value)
      .param("addSuccessedEvent", &ArrayAddNoRepeat::addSuccessedEvent)
      .param("addFailedEvent", &ArrayAddNoRepeat::addFailedEvent);
}

void ArrayAddNoRepeat::onEnter() {
  finish();
  ValueArray* items = array.items();
  const FieldType* element = array.elementType();
  // A null list or element type ends the action with neither event raised, unlike a failed
  // conversion, which raises addFailedEvent.
  if (!items || !element) return;
  // The item is stored in the array's element kind, so it is compared in that kind too.
  Result<Value> item = convertValue(value.value(), *element);
  if (!item) {
    logWarning("value not added: " + item.error());
    return raiseEvent(addFailedEvent);
  }
  if (findArrayItem(*items, item.value()) >= 0) return raiseEvent(addFailedEvent);
  items->items.push_back(std::move(item.value()));
  raiseEvent(addSuccessedEvent);
}

void ArrayArrayMerge::reflect(TypeBuilder<ArrayArrayMerge>& type) {
  type.summary("Appends the items of otherArray to array, skipping equal ones unless allowRepeat.")
      .output("array", &ArrayArrayMerge::array)
      .param("otherArray", &ArrayArrayMerge::otherArray)
      .param("allowRepeat", &ArrayArrayMerge::allowRepeat)
      .param("failedEvent", &ArrayArrayMerge::failedEvent);
}

void ArrayArrayMerge::onEnter() {
  finish();
  ValueArray* into = array.items();
  const ValueArray* from = otherArray.items();
  const FieldType* intoType = array.elementType();
  const FieldType* fromType = otherArray.elementType();
  if (!into || !from || !intoType || !fromType || intoType->kind != fromType->kind)
    return raiseEvent(failedEvent);
  const bool repeat = allowRepeat.value();
  // A copy: merging an array into itself walks only the items it held at the start.
  const std::vector<Value> walked = from->items;
  // The search runs on the growing target, so repeats inside otherArray are dropped too: merging
  // [2, 2, 1] into [1] gives [1, 2], or [1, 2, 2, 1] with allowRepeat.
  for (const Value& item : walked)
    if (repeat || findArrayItem(*into, item) < 0) into->items.push_back(item);
}

void ArrayDeleteItem::reflect(TypeBuilder<ArrayDeleteItem>& type) {
  type.summary("Removes the first item equal to value.")
      .output("array", &ArrayDeleteItem::array)
      .param("value", &ArrayDeleteItem::value);
}

void ArrayDeleteItem::onEnter() {
  finish();
  ValueArray* items = array.items();
  if (!items) return;
  const int at = findArrayItem(*items, value.value());
  // Later items move down by one and further matches stay: deleting 3 from [3, 5, 3] leaves [5,
  // 3].
  if (at >= 0) items->items.erase(items->items.begin() + at);
}

void ArraySortBySpd::reflect(TypeBuilder<ArraySortBySpd>& type) {
  type.summary("Sorts scene objects by their speed \"spd\", largest first.")
      .readsVariable("spd")
      .readsVariable("property")
      .output("array", &ArraySortBySpd::array);
}

void ArraySortBySpd::onEnter() {
  finish();
  ValueArray* items = array.items();
  if (!items) return;
  // A negative result puts x before y. Testing < 0 rather than <= 0 makes equal items compare
  // false both ways, which std::stable_sort requires of its ordering.
  std::stable_sort(items->items.begin(), items->items.end(),
                   [](const Value& x, const Value& y) { return SpdCompare::compare(x, y) < 0; });
}

}  // namespace adv
