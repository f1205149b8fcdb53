#pragma once
// Equality of array items for the array actions: numbers by value (an int and a float of the
// same number are equal), texts, colours and vectors by value, scene objects and components
// by identity (two references to objects that are gone are equal: both read as none).
#include "platform/reflect/value.h"

namespace adv {

bool sameArrayItem(const Value& a, const Value& b);
// The index of the first item equal to `value`, or -1.
int findArrayItem(const ValueArray& array, const Value& value);

}  // namespace adv
