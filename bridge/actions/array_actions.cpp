#include "bridge/actions/array_actions.h"

#include <algorithm>

#include "bridge/actions/array_item_equality.h"
#include "bridge/actions/spd_compare.h"
#include "platform/fsm/value_conversion.h"

namespace adv {

void ArrayAddNoRepeat::reset() {
  array = {};
  value = {};
  addSuccessedEvent = {};
  addFailedEvent = {};
}

void ArrayAddNoRepeat::onEnter() {
  finish();
  ValueArray* items = array.items();
  const FieldType* element = array.elementType();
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

void ArrayArrayMerge::reset() {
  array = {};
  otherArray = {};
  allowRepeat = {};
  failedEvent = {};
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
  for (const Value& item : walked)
    if (repeat || findArrayItem(*into, item) < 0) into->items.push_back(item);
}

void ArrayDeleteItem::reset() {
  array = {};
  value = {};
}

void ArrayDeleteItem::onEnter() {
  finish();
  ValueArray* items = array.items();
  if (!items) return;
  const int at = findArrayItem(*items, value.value());
  if (at >= 0) items->items.erase(items->items.begin() + at);
}

void ArraySortBySpd::reset() {
  array = {};
}

void ArraySortBySpd::onEnter() {
  finish();
  ValueArray* items = array.items();
  if (!items) return;
  std::stable_sort(items->items.begin(), items->items.end(),
                   [](const Value& x, const Value& y) { return SpdCompare::compare(x, y) < 0; });
}

}  // namespace adv
