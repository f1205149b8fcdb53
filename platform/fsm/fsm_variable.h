#pragma once
// State-machine variables: a name, a fixed kind and a current value. A state machine owns its
// own variables; the scene's global variables are shared by all of its state machines
// (FsmGlobals). Variables are Objects so that a Ref to one reads as none once it is gone.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/result.h"
#include "platform/reflect/field_type.h"
#include "platform/scene/object.h"

namespace adv {

class FsmVariable final : public Object {
 public:
  // `value` must already be of the type's kind (FsmVariables::declare checks it).
  FsmVariable(std::string name, FieldType type, Value value);

  const std::string& name() const { return name_; }
  const FieldType& type() const { return type_; }
  ValueKind kind() const { return type_.kind; }
  const Value& value() const { return value_; }
  // Stores a value converted to the variable's kind (see value_conversion.h); on failure the
  // variable keeps its value.
  Result<void> set(const Value& value);
  // Direct access for typed parameters, which keep the kind intact.
  Value& storage() { return value_; }

 private:
  std::string name_;
  FieldType type_;
  Value value_;
};

// The kinds a variable can have: bool, int, float, string, color, vector2, vector3,
// quaternion, object, array (with an element kind that is one of the others).
bool isVariableKind(ValueKind kind);

// A set of variables in declaration order, each name once.
class FsmVariables {
 public:
  // Declares a variable of the given type with its kind's zero value (none for objects).
  Result<FsmVariable*> declare(std::string name, const FieldType& type);
  // Declares a variable holding `initial`, converted to the type's kind.
  Result<FsmVariable*> declare(std::string name, const FieldType& type, const Value& initial);
  // Shorthand: the kind is the value's own (not for arrays of no items or none).
  Result<FsmVariable*> declare(std::string name, const Value& initial);

  FsmVariable* find(std::string_view name) const;
  const std::vector<std::unique_ptr<FsmVariable>>& all() const { return variables_; }
  // Their names, in declaration order (for "did you mean" hints).
  std::vector<std::string> names() const;
  size_t size() const { return variables_.size(); }

 private:
  std::vector<std::unique_ptr<FsmVariable>> variables_;
};

// The zero value of a kind: false, 0, 0.0, "", zero vectors, identity rotation, clear
// colour, none, an empty array.
Value zeroValue(ValueKind kind);

}  // namespace adv
