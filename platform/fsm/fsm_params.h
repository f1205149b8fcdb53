#pragma once
// Typed action parameters. A parameter holds a constant, is bound to a state-machine
// variable (own or global), or is none. A bound parameter reads its variable afresh on every
// read and writes through to it. Actions declare parameters as public members and describe
// them, with their defaults, in their reflect() (action_builder.h):
//
//   struct Blink : Action {
//     ADV_ACTION(Blink, "Blink")
//     FsmTarget target;      // the state machine's own object unless given
//     FsmFloat period;       // constant, variable or none
//     FsmEvent done;         // event raised when finished
//     static void reflect(TypeBuilder<Blink>& type);  // ...param("period", &Blink::period, 0.5f)
//   };
//
// Reading a none parameter gives the kind's zero value; test isNone() where "not given"
// matters.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "platform/core/result.h"
#include "platform/fsm/fsm_variable.h"
#include "platform/reflect/value_codec.h"

namespace adv {

enum class VariableScope : uint8_t { Own, Global };

// Where a parameter's value comes from, common to every parameter kind.
class FsmParam {
 public:
  enum class Source : uint8_t { None, Constant, Variable };

  Source source() const { return source_; }
  bool isNone() const { return source_ == Source::None; }
  bool isConstant() const { return source_ == Source::Constant; }
  bool isVariable() const { return source_ == Source::Variable; }
  FsmVariable* variable() const { return variable_; }
  VariableScope scope() const { return scope_; }
  void clear() {
    source_ = Source::None;
    variable_ = nullptr;
  }

 protected:
  // Binds to `v` when its type matches `expected` (an Array without element, or kind None,
  // accepts any array or any variable).
  Result<void> bindChecked(FsmVariable& v, VariableScope scope, const FieldType& expected);
  void setSource(Source s) {
    source_ = s;
    if (s != Source::Variable) variable_ = nullptr;
  }

  FsmVariable* variable_ = nullptr;
  Source source_ = Source::None;
  VariableScope scope_ = VariableScope::Own;
};

// bool, int, float, text, colour, vector2, vector3 and quaternion parameters.
template <class T, ValueKind K>
class FsmValueParam : public FsmParam {
 public:
  using ValueType = T;
  FsmValueParam() = default;
  // Assigning a value (`time = 1.0f`) makes a constant; assigning {} makes none.
  FsmValueParam(T constant) { setConstant(std::move(constant)); }
  FsmValueParam(const char16_t* text) requires std::is_same_v<T, std::u16string> {
    setConstant(text);
  }

  static FieldType fieldType() { return {K}; }

  T value() const {
    if (source_ == Source::Variable) {
      if (const T* p = variable_->value().template get<T>()) return *p;
    } else if (source_ == Source::Constant) {
      return constant_;
    }
    return T{};
  }
  // Writes the bound variable, or replaces the constant; a none parameter ignores it.
  void set(T v) {
    if (source_ == Source::Variable) {
      if (T* held = variable_->storage().template get<T>())
        *held = std::move(v);
      else
        variable_->storage() = Value(std::move(v));
    } else if (source_ == Source::Constant) {
      constant_ = std::move(v);
    }
  }
  void setConstant(T v) {
    constant_ = std::move(v);
    setSource(Source::Constant);
  }
  Result<void> bind(FsmVariable& v, VariableScope scope = VariableScope::Own) {
    return bindChecked(v, scope, fieldType());
  }

  Value toValue() const { return isNone() ? Value() : Value(value()); }
  // A constant from a value of the parameter's kind; none clears the parameter.
  Result<void> assign(const Value& v) {
    if (v.isNone()) return clear(), Result<void>{};
    T t{};
    auto r = ValueCodec<T>::from(v, t);
    if (!r) return r;
    setConstant(std::move(t));
    return {};
  }

 private:
  T constant_{};
};

using FsmBool = FsmValueParam<bool, ValueKind::Bool>;
using FsmInt = FsmValueParam<int, ValueKind::Int>;
using FsmFloat = FsmValueParam<float, ValueKind::Float>;
using FsmString = FsmValueParam<std::u16string, ValueKind::Text>;
using FsmColor = FsmValueParam<Color, ValueKind::Color>;
using FsmVector2 = FsmValueParam<Vector2, ValueKind::Vector2>;
using FsmVector3 = FsmValueParam<Vector3, ValueKind::Vector3>;
using FsmQuaternion = FsmValueParam<Quaternion, ValueKind::Quaternion>;

// An object parameter: holds a scene object, a component, an asset (a sound clip...) or none.
class FsmObject : public FsmParam {
 public:
  FsmObject() = default;
  FsmObject(SceneObject* object) { setConstant(Value(object)); }
  FsmObject(Component* component) { setConstant(Value(component)); }

  static FieldType fieldType() { return {ValueKind::Object}; }

  // The value held: an object, a component, an asset or none (also once it is gone).
  Value raw() const;
  // The object (a component's own object), or nullptr.
  SceneObject* value() const { return raw().asObject(); }
  Component* component() const { return raw().asComponent(); }
  void set(const Value& v);  // keeps objects, components, assets and none; ignores other kinds
  void setConstant(const Value& v) {
    constant_ = v;
    setSource(Source::Constant);
  }
  Result<void> bind(FsmVariable& v, VariableScope scope = VariableScope::Own) {
    return bindChecked(v, scope, fieldType());
  }
  Value toValue() const { return raw(); }
  Result<void> assign(const Value& v);

 private:
  Value constant_;
};

// An array parameter. `elementType` restricts the element kind it binds to (none: any).
class FsmArray : public FsmParam {
 public:
  FsmArray() = default;
  explicit FsmArray(FieldType elementType)
      : required_(std::make_shared<FieldType>(std::move(elementType))) {}

  FieldType expectedType() const {
    FieldType t{ValueKind::Array};
    t.element = required_;
    return t;
  }
  static FieldType fieldType() { return {ValueKind::Array}; }

  // The list (the variable's own, so edits change the variable), or nullptr when none.
  ValueArray* items();
  const ValueArray* items() const;
  // The element type of the list, or nullptr when none or unknown.
  const FieldType* elementType() const;
  Result<void> bind(FsmVariable& v, VariableScope scope = VariableScope::Own) {
    return bindChecked(v, scope, expectedType());
  }
  // A constant list with the given element type.
  void setConstant(ValueArray items, FieldType elementType);
  Value toValue() const;
  Result<void> assign(const Value& v);

 private:
  std::shared_ptr<FieldType> required_;
  Value constant_;
  FieldType constantType_{ValueKind::Array};
};

// A parameter of any kind: a reference to a variable of any kind, or a constant of any kind.
class FsmVar : public FsmParam {
 public:
  FsmVar() = default;
  FsmVar(Value constant) { setConstant(std::move(constant)); }

  // Kind None stands for "any kind" here.
  static FieldType fieldType() { return {ValueKind::None}; }

  Value value() const;
  // The kind the parameter holds: the variable's, the constant's, or None.
  ValueKind kind() const;
  // Writes the variable (converted to its kind) or replaces the constant; ignored when none.
  Result<void> set(const Value& v);
  void setConstant(Value v) {
    constant_ = std::move(v);
    setSource(Source::Constant);
  }
  Result<void> bind(FsmVariable& v, VariableScope scope = VariableScope::Own) {
    return bindChecked(v, scope, fieldType());
  }
  Value toValue() const { return value(); }
  Result<void> assign(const Value& v) {
    if (v.isNone()) return clear(), Result<void>{};
    setConstant(v);
    return {};
  }

 private:
  Value constant_;
};

// An enumeration parameter: a member, or an int variable holding one.
template <RegisteredEnum E>
class FsmEnum : public FsmParam {
 public:
  FsmEnum() = default;
  FsmEnum(E constant) { setConstant(constant); }
  static FieldType fieldType() { return ValueCodec<E>::type(); }

  // A variable holding no member reads as the enumeration's first member.
  E value() const {
    if (source_ == Source::Constant) return constant_;
    const auto& info = EnumTraits<E>::info();
    int i = 0;
    if (source_ == Source::Variable && variable_->value().asInt(i) && info.nameOf(i))
      return static_cast<E>(i);
    return info.members.empty() ? E{} : static_cast<E>(info.members.front().second);
  }
  void setConstant(E v) {
    constant_ = v;
    setSource(Source::Constant);
  }
  Result<void> bind(FsmVariable& v, VariableScope scope = VariableScope::Own) {
    return bindChecked(v, scope, FieldType{ValueKind::Int});
  }
  Value toValue() const { return isNone() ? Value() : Value(static_cast<int>(value())); }
  Result<void> assign(const Value& v) {
    if (v.isNone()) return clear(), Result<void>{};
    E e{};
    auto r = ValueCodec<E>::from(v, e);
    if (!r) return r;
    setConstant(e);
    return {};
  }

 private:
  E constant_{};
};

// An event an action can raise or send: a name, or none (an empty name is none too).
class FsmEvent {
 public:
  FsmEvent() = default;
  FsmEvent(std::string name) : name_(std::move(name)) {}
  FsmEvent(const char* name) : name_(name) {}
  FsmEvent(std::string_view name) : name_(name) {}

  static FieldType fieldType() {
    FieldType t{ValueKind::Text};
    t.role = FieldRole::EventName;
    return t;
  }
  bool isNone() const { return name_.empty(); }
  const std::string& name() const { return name_; }
  Value toValue() const { return isNone() ? Value() : Value::text(name_); }
  Result<void> assign(const Value& v);

 private:
  std::string name_;
};

// The object an action works on: the state machine's own object (the default), or a given
// object or component (a constant or an object variable).
class FsmTarget {
 public:
  FsmTarget() = default;
  FsmTarget(SceneObject* object) : owner_(false), given_(object) {}
  FsmTarget(Component* component) : owner_(false), given_(component) {}
  static FsmTarget owner() { return {}; }

  static FieldType fieldType() { return {ValueKind::Object}; }
  bool isOwner() const { return owner_; }
  // The given object or component; meaningful when !isOwner().
  FsmObject& given() { return given_; }
  const FsmObject& given() const { return given_; }
  void setGiven(FsmObject given) {
    owner_ = false;
    given_ = std::move(given);
  }

  // The target object: `self` for the owner choice, else the given one (nullptr if none).
  SceneObject* resolve(SceneObject& self) const { return owner_ ? &self : given_.value(); }
  // The given component when a component was given, else nullptr.
  Component* givenComponent() const { return owner_ ? nullptr : given_.component(); }

  // "owner" for the owner choice, else the given value.
  Value toValue() const;
  Result<void> assign(const Value& v);

 private:
  bool owner_ = true;
  FsmObject given_;
};

}  // namespace adv
