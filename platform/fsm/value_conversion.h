#pragma once
// Conversion of a value to the kind of a state-machine variable, used wherever a value of
// unknown kind is stored into a typed variable (event-properties entries, operation results,
// component fields). The rules:
//   - a value of the target kind is taken as it is;
//   - int -> float widens; float -> int truncates toward zero, and fails for NaN, infinities
//     and values outside the int range;
//   - int and float -> text give the decimal form (a float in its shortest round-trip form);
//   - object variables take an object, a component or none;
//   - array variables take an array whose every item converts to the element kind;
//   - nothing else converts (text is never parsed as a number, none fills no other kind,
//     bools, vectors, colours and quaternions convert only to their own kind).
#include "platform/core/result.h"
#include "platform/reflect/field_type.h"

namespace adv {

Result<Value> convertValue(const Value& value, const FieldType& to);

}  // namespace adv
