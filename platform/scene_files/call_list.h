#pragma once
// A list of calls that content binds to a notification (a pointer event on an element, a
// button's click, a value change), written in scene files as
//
//   [{"target": "/Map#MapClicker", "method": "click", "args": []}]
//
// and declared as an ordinary field: `type.field("onClick", &Button::onClickCalls)`.
//
// Everything is resolved when the scene loads: the target is a component reference, or an
// object reference meaning the object's first component whose type has the operation; the
// operation must exist on the target's type and the arguments ("args", optional, default
// none) are converted to its parameter kinds. Any mismatch is a load error naming the call.
//
// A notification that carries a value (a toggle's new state, a slider's new value, a field's
// new text) hands it to each call that gives no arguments to an operation taking exactly
// one: {"target": "/Panel#Volume", "method": "setLevel"}. Such a call on a notification
// without a value logs an error when it runs.
//
// At run time the calls run in order. A call whose target has gone, or that fails, logs one
// error and the others still run; nothing is thrown to the caller.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/result.h"
#include "platform/reflect/type_registry.h"
#include "platform/reflect/value.h"

namespace adv {

class Component;

struct BoundCall {
  Ref<Component> target;
  std::string targetPath;  // the reference as content wrote it, for messages
  std::string method;
  std::vector<Value> args;  // already of the operation's parameter kinds
  bool takesValue = false;  // gets the notification's value as its one argument
};

class CallList {
 public:
  // Reads the content form, an array of Call records (below); `context` is the scene the
  // targets live in. While a scene file loads, arguments are converted from what the file
  // wrote as reading a field of the parameter's kind would; otherwise they must already be
  // of the parameter kinds (ints widen to floats).
  static Result<CallList> fromValue(const Value& value, const BindingContext& context);

  // Adds a call from code, checked as loading checks it.
  Result<void> add(Component& target, std::string method, std::vector<Value> args,
                   const TypeRegistry& types);

  // Runs the calls in order; `owner` names the notification in error lines
  // ("/Canvas/Map#PointerEventBindings.onClick").
  void invoke(std::string_view owner) const;
  // The same for a notification carrying `value`.
  void invoke(std::string_view owner, const Value& value) const;

  bool empty() const { return calls_.empty(); }
  size_t size() const { return calls_.size(); }
  const std::vector<BoundCall>& calls() const { return calls_; }
  void clear() { calls_.clear(); }
  const TypeRegistry* types() const { return types_; }

 private:
  std::vector<BoundCall> calls_;
  const TypeRegistry* types_ = nullptr;
};

// A call list is an ordinary field: an array of records (args, method, target) whose
// targets are component or object references; an object means its first component whose
// type has the operation. Read back, enumeration arguments show as their member names.
template <>
struct ValueCodec<CallList> {
  static FieldType type();
  static Value to(const CallList& list);
  static Result<void> from(const Value& v, CallList& out, const BindingContext& context);
};

}  // namespace adv
