#pragma once
// SpdCompare: orders scene objects by the speed "spd" they keep in a state machine, largest
// first. The speed lives in the float variable "spd" of the object's data state machine:
// the first state machine named "data" on the object that the object's "property" state
// machine points to (its object variable "property"), or else that "property" state machine
// itself.
//
// An object without a readable speed (no "property" state machine, no float "spd", or a
// NaN) sorts after every object that has one; two such objects are equal. This keeps the
// ordering a strict weak order, so a sort with it is always well defined.
#include <optional>

#include "platform/reflect/value.h"

namespace adv {

class Fsm;
class SceneObject;

class SpdCompare {
 public:
  // 1 when x comes after y, -1 when before, 0 when neither.
  static int compare(const Value& x, const Value& y);
  // The state machine that holds the object's "spd", or nullptr.
  static Fsm* findPropertyFSM(const SceneObject* object);
  // The object's speed, or nothing when it has none.
  static std::optional<float> speedOf(const SceneObject* object);
};

}  // namespace adv
