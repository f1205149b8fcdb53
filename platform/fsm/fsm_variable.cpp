/*
 * Declares typed variables and looks them up by name, letting a value in only after it has been
 * converted to the variable's type. The three declare overloads meet in the one that takes a type
 * and an initial value, which makes the checks and is the only one that adds to the list. Later
 * writes through set repeat the conversion against the type fixed at declaration.
 */
#include "platform/fsm/fsm_variable.h"

#include "platform/core/wording.h"
#include "platform/fsm/value_conversion.h"

namespace adv {

FsmVariable::FsmVariable(std::string name, FieldType type, Value value)
    : name_(std::move(name)), type_(std::move(type)), value_(std::move(value)) {}

Result<void> FsmVariable::set(const Value& value) {
  auto converted = convertValue(value, type_);
  if (!converted) return fail(converted.error());
  value_ = std::move(converted.value());
  return {};
}

bool isVariableKind(ValueKind kind) {
  switch (kind) {
    case ValueKind::Bool:
    case ValueKind::Int:
    case ValueKind::Float:
    case ValueKind::Text:
    case ValueKind::Color:
    case ValueKind::Vector2:
    case ValueKind::Vector3:
    case ValueKind::Quaternion:
    case ValueKind::Object:
    case ValueKind::Array:
      return true;
    default:
      return false;
  }
}

// Covers more kinds than isVariableKind accepts, such as Vector4 and Rect, because the typed
// declare asks for a zero before the kind has been checked.
Value zeroValue(ValueKind kind) {
  switch (kind) {
    case ValueKind::Bool:
      return Value(false);
    case ValueKind::Int:
      return Value(0);
    case ValueKind::Float:
      return Value(0.0f);
    case ValueKind::Text:
      return Value(std::u16string());
    case ValueKind::Color:
      return Value(Color::clear());
    case ValueKind::Vector2:
      return Value(Vector2{});
    case ValueKind::Vector3:
      return Value(Vector3{});
    case ValueKind::Vector4:
      return Value(Vector4{});
    case ValueKind::Quaternion:
      return Value(Quaternion::identity());
    case ValueKind::Rect:
      return Value(Rect{});
    case ValueKind::Array:
      return Value(ValueArray{});
    case ValueKind::Record:
      return Value(ValueRecord{});
    // Object ends here and gets none.
    default:
      return Value();
  }
}

Result<FsmVariable*> FsmVariables::declare(std::string name, const FieldType& type) {
  return declare(std::move(name), type, zeroValue(type.kind));
}

Result<FsmVariable*> FsmVariables::declare(std::string name, const FieldType& type,
                                           const Value& initial) {
  if (name.empty()) return fail("a variable needs a name");
  if (find(name)) return fail("variable " + inQuotes(name) + " is declared twice");
  if (!isVariableKind(type.kind))
    return fail("variable " + inQuotes(name) + ": " + type.describe() + " is not a variable kind");
  // The element type is a pointer that may be null, so it is tested before its kind is read.
  if (type.kind == ValueKind::Array && (!type.element || !isVariableKind(type.element->kind) ||
                                        type.element->kind == ValueKind::Array))
    return fail("variable " + inQuotes(name) + ": an array needs an element kind other than array");
  // Converting before the push_back means a failed declaration leaves the set as it was.
  auto converted = convertValue(initial, type);
  if (!converted) return fail("variable " + inQuotes(name) + ": " + converted.error());
  // Each variable has its own heap allocation, so pointers handed out earlier stay valid when the
  // vector grows.
  variables_.push_back(
      std::make_unique<FsmVariable>(std::move(name), type, std::move(converted.value())));
  return variables_.back().get();
}

Result<FsmVariable*> FsmVariables::declare(std::string name, const Value& initial) {
  // An array's kind alone doesn't tell its element type, and none doesn't tell which kind is
  // meant. Value(0.0f), by contrast, is enough to declare a Float.
  if (initial.kind() == ValueKind::Array || initial.isNone())
    return fail("variable " + inQuotes(name) + ": give the type of an array or none value");
  return declare(std::move(name), FieldType{initial.kind()}, initial);
}

std::vector<std::string> FsmVariables::names() const {
  std::vector<std::string> out;
  out.reserve(variables_.size());
  for (auto& v : variables_) out.push_back(v->name());
  return out;
}

// A linear scan with exact, case-sensitive matching. Each declare runs it too, so declaring 100
// different names costs 0 + 1 + ... + 99 = 4950 comparisons.
FsmVariable* FsmVariables::find(std::string_view name) const {
  for (auto& v : variables_)
    if (v->name() == name) return v.get();
  return nullptr;
}

}  // namespace adv
