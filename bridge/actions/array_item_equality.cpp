#include "bridge/actions/array_item_equality.h"

namespace adv {
namespace {

bool isNumber(const Value& v) {
  return v.kind() == ValueKind::Int || v.kind() == ValueKind::Float;
}

}  // namespace

bool sameArrayItem(const Value& a, const Value& b) {
  if (isNumber(a) && isNumber(b)) {
    int i = 0, j = 0;
    if (a.asInt(i) && b.asInt(j)) return i == j;
    float x = 0, y = 0;
    a.asFloat(x);
    b.asFloat(y);
    return x == y;
  }
  // Object and component references compare by the live object they name.
  return a == b;
}

int findArrayItem(const ValueArray& array, const Value& value) {
  for (size_t i = 0; i < array.items.size(); ++i)
    if (sameArrayItem(array.items[i], value)) return static_cast<int>(i);
  return -1;
}

}  // namespace adv
