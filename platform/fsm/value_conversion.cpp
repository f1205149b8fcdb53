/*
 * Converts a value to a target type or explains why it cannot. The switch handles the targets that
 * accept other kinds; a case that breaks out of it, like every kind without a case, reaches the
 * same-kind test at the end. Arrays call the function again for each item.
 */
#include "platform/fsm/value_conversion.h"

#include <cmath>
#include <string>

#include "platform/text/utf.h"

namespace adv {
namespace {

Error cannotConvert(const Value& value, const FieldType& to) {
  return fail("cannot convert " + std::string(kindName(value.kind())) + " " + describe(value) +
              " to " + to.describe());
}

}  // namespace

Result<Value> convertValue(const Value& value, const FieldType& to) {
  const ValueKind from = value.kind();
  switch (to.kind) {
    case ValueKind::Float:
      if (const int* i = value.get<int>()) return Value(static_cast<float>(*i));
      break;
    case ValueKind::Int:
      // The range is tested before the cast because casting an out-of-range float to int is
      // undefined in C++. Within range, 2.9 gives 2 and -2.9 gives -2.
      if (const float* f = value.get<float>()) {
        // 2147483648 is the first float past the int range; below -2^31 likewise.
        if (std::isfinite(*f) && *f > -2147483904.0f && *f < 2147483648.0f)
          return Value(static_cast<int>(std::trunc(*f)));
        return cannotConvert(value, to);
      }
      break;
    case ValueKind::Text:
      if (const int* i = value.get<int>()) return Value::text(std::to_string(*i));
      if (const float* f = value.get<float>()) return Value::text(formatFloat(*f));
      break;
    case ValueKind::Object:
      // The value is returned unchanged, so a component held by an object variable still reports
      // the component kind.
      if (from == ValueKind::None || from == ValueKind::Object || from == ValueKind::Component ||
          from == ValueKind::Asset)
        return value;
      return cannotConvert(value, to);
    case ValueKind::Array: {
      const ValueArray* array = value.get<ValueArray>();
      if (!array) return cannotConvert(value, to);
      // Without an element type there is nothing to convert the items to, so the array is taken as
      // it is.
      if (!to.element) return value;
      ValueArray out;
      out.items.reserve(array->items.size());
      // Results go into a new array and the input stays untouched. For an int element type [1,
      // 2.5] becomes [1, 2], while [1, "a"] fails as a whole and names item 1.
      for (size_t i = 0; i < array->items.size(); ++i) {
        auto item = convertValue(array->items[i], *to.element);
        if (!item) return fail("item " + std::to_string(i) + ": " + item.error());
        out.items.push_back(std::move(item.value()));
      }
      return Value(std::move(out));
    }
    default:
      break;
  }
  // An int for an int target or a text for a text target arrives here and passes; a bool for an
  // int target fails.
  if (from == to.kind) return value;
  return cannotConvert(value, to);
}

}  // namespace adv
