/*
 * Holds the checks and conversions behind action parameters. The source decides where a read or
 * write goes: to the bound variable, to the parameter's own constant, or nowhere. The assign
 * methods take a generic Value and replace what was there with a constant or none, while the set
 * methods keep the source and write through it. A bound parameter keeps a plain pointer, so the
 * variable must outlive the binding.
 */
#include "platform/fsm/fsm_params.h"

#include "platform/core/wording.h"
#include "platform/fsm/value_conversion.h"
#include "platform/text/utf.h"

namespace adv {

// Nothing changes until both checks pass, so a failed bind leaves the earlier source in place.
// Elements are compared by kind: an expected array of Int refuses an array of Float, and also an
// array with no element type.
Result<void> FsmParam::bindChecked(FsmVariable& v, VariableScope scope, const FieldType& expected) {
  const bool anyKind = expected.kind == ValueKind::None;
  if (!anyKind && v.kind() != expected.kind)
    return fail("variable " + inQuotes(v.name()) + " is " + v.type().describe() + ", expected " +
                expected.describe());
  if (expected.kind == ValueKind::Array && expected.element &&
      (!v.type().element || v.type().element->kind != expected.element->kind))
    return fail("variable " + inQuotes(v.name()) + " is " + v.type().describe() + ", expected " +
                expected.describe());
  variable_ = &v;
  source_ = Source::Variable;
  scope_ = scope;
  return {};
}

// One arm of the conditional is a temporary, so `v` refers to a copy that lives until the function
// returns.
Value FsmObject::raw() const {
  const Value& v = source_ == Source::Variable   ? variable_->value()
                   : source_ == Source::Constant ? constant_
                                                 : Value();
  // A reference to an object that is gone reads as none.
  if (v.kind() == ValueKind::Object && !v.asObject()) return Value();
  if (v.kind() == ValueKind::Component && !v.asComponent()) return Value();
  if (v.kind() == ValueKind::Asset && !v.asAsset()) return Value();
  return v;
}

// Other kinds are dropped silently, where assign reports them. Writing none empties the variable
// or constant but keeps the source.
void FsmObject::set(const Value& v) {
  const ValueKind k = v.kind();
  if (k != ValueKind::None && k != ValueKind::Object && k != ValueKind::Component &&
      k != ValueKind::Asset) return;
  if (source_ == Source::Variable)
    variable_->storage() = v;
  else if (source_ == Source::Constant)
    constant_ = v;
}

// Drops any binding. Assigning none stores a constant that holds none, so raw() is empty while
// isNone() is false.
Result<void> FsmObject::assign(const Value& v) {
  const ValueKind k = v.kind();
  if (k != ValueKind::None && k != ValueKind::Object && k != ValueKind::Component &&
      k != ValueKind::Asset)
    return fail("expected object, got " + std::string(kindName(k)));
  setConstant(v);
  return {};
}

ValueArray* FsmArray::items() {
  if (source_ == Source::Variable) return variable_->storage().get<ValueArray>();
  if (source_ == Source::Constant) return constant_.get<ValueArray>();
  return nullptr;
}

// Shares the choice of source with the other overload, which itself modifies nothing.
const ValueArray* FsmArray::items() const {
  return const_cast<FsmArray*>(this)->items();
}

const FieldType* FsmArray::elementType() const {
  if (source_ == Source::Variable) return variable_->type().element.get();
  if (source_ == Source::Constant) return constantType_.element.get();
  return nullptr;
}

void FsmArray::setConstant(ValueArray items, FieldType elementType) {
  constant_ = Value(std::move(items));
  constantType_ = FieldType{ValueKind::Array};
  constantType_.element = std::make_shared<FieldType>(std::move(elementType));
  setSource(Source::Constant);
}

Value FsmArray::toValue() const {
  const ValueArray* a = items();
  return a ? Value(*a) : Value();
}

Result<void> FsmArray::assign(const Value& v) {
  if (v.isNone()) return clear(), Result<void>{};
  const ValueArray* a = v.get<ValueArray>();
  if (!a) return fail("expected array, got " + std::string(kindName(v.kind())));
  FieldType element = required_ ? *required_ : FieldType{};
  // Without a required type the first item decides: a list starting with an Int is converted as an
  // array of Int. An empty list leaves the element kind None.
  if (!required_ && !a->items.empty()) element = FieldType{a->items.front().kind()};
  auto converted = convertValue(v, [&] {
    FieldType t{ValueKind::Array};
    t.element = std::make_shared<FieldType>(element);
    return t;
  }());
  // Returning before setConstant keeps the old list or binding when conversion fails.
  if (!converted) return fail(converted.error());
  setConstant(std::move(*converted.value().get<ValueArray>()), element);
  return {};
}

Value FsmVar::value() const {
  if (source_ == Source::Variable) return variable_->value();
  if (source_ == Source::Constant) return constant_;
  return Value();
}

ValueKind FsmVar::kind() const {
  if (source_ == Source::Variable) return variable_->kind();
  if (source_ == Source::Constant) return constant_.kind();
  return ValueKind::None;
}

// A bound variable does its own conversion and may refuse the value; a constant takes any value,
// so kind() can change.
Result<void> FsmVar::set(const Value& v) {
  if (source_ == Source::Variable) return variable_->set(v);
  if (source_ == Source::Constant) constant_ = v;
  return {};
}

// Text values are UTF-16 and names are kept as UTF-8. Empty text leaves the event none.
Result<void> FsmEvent::assign(const Value& v) {
  if (v.isNone()) return name_.clear(), Result<void>{};
  const std::u16string* t = v.get<std::u16string>();
  if (!t) return fail("expected an event name, got " + std::string(kindName(v.kind())));
  name_ = utf16ToUtf8(*t);
  return {};
}

Value FsmTarget::toValue() const {
  return owner_ ? Value::text("owner") : given_.raw();
}

// Reads back what toValue writes. Only the exact text "owner" selects the machine's own object;
// other text fails in FsmObject::assign.
Result<void> FsmTarget::assign(const Value& v) {
  if (const std::u16string* t = v.get<std::u16string>(); t && *t == u"owner") {
    *this = owner();
    return {};
  }
  // Filled separately so that a refused value leaves the current target untouched.
  FsmObject given;
  auto r = given.assign(v);
  if (!r) return r;
  setGiven(std::move(given));
  return {};
}

}  // namespace adv
