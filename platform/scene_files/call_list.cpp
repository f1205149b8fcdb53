/*
 * Binds content records to operations of live components, runs them, and turns them back into
 * values. A record passes through callFromValue, which checks its shape, finds the operation and
 * leaves the arguments to bindArgs; add starts from a component already in hand and shares that
 * last step. The list stores a pointer to the type registry beside its calls, because invoke finds
 * each operation again by name when it runs. That registry must therefore outlive the list.
 */
#include "platform/scene_files/call_list.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "platform/binding/binder.h"
#include "platform/binding/reference_path.h"
#include "platform/scene_files/content_context.h"
#include "platform/core/nearest_name.h"
#include "platform/core/wording.h"
#include "platform/log/guard.h"
#include "platform/log/log.h"
#include "platform/scene/scene_object.h"

namespace adv {
namespace {

using nlohmann::json;

// Whether a call given no arguments takes the notification's value: its operation takes
// exactly one.
bool takesValue(const BoundOperation& bound) { return bound.operation->params.size() == 1; }

// Returns the first field of that name as a pointer into the record, so it is valid only while the
// record is; null tells an absent field from one holding none.
const Value* recordField(const ValueRecord& r, std::string_view name) {
  for (auto& [n, v] : r.fields)
    if (n == name) return &v;
  return nullptr;
}

// Binds the call's operation on its target and converts the arguments to its parameter
// kinds; `where` prefixes errors. While a scene file loads (`content` given) an argument is
// read as the file wrote it, as a field of the parameter's kind reads it; otherwise it must
// already be of that kind.
Result<void> bindArgs(BoundCall& call, const BoundOperation& bound, const std::vector<Value>& args,
                      ContentContext* content, const std::string& where) {
  ArgumentReader read = valueArguments(args);
  // The arguments go back to JSON so that the parameter's type decides their reading: the text
  // "/Door" becomes a reference when the parameter is one, and stays text when it is text.
  if (content)
    read = [&](size_t i, const FieldType& type) {
      return content->valueFromJson(valueToJson(args[i]), type);
    };
  auto values = bindArguments(bound, args.size(), read);
  if (!values) return fail(where + values.error());
  // The call is written to only after every argument has converted, so a failure leaves its target
  // and arguments as they were.
  call.target = bound.target;
  call.args = std::move(*values);
  return {};
}

Result<BoundCall> callFromValue(const Value& v, const BindingContext& context,
                                const std::string& where) {
  const ValueRecord* r = v.get<ValueRecord>();
  if (!r)
    return fail(where + "expected a record {target, method, args}, got " +
                std::string(kindName(v.kind())));
  // Unknown keys are refused before the known ones are looked up, so a misspelt "methd" is
  // reported as such and not as a missing method.
  static const std::vector<std::string> kKeys = {"target", "method", "args"};
  for (auto& [key, value] : r->fields)
    if (std::find(kKeys.begin(), kKeys.end(), key) == kKeys.end())
      return fail(where + unknownName("key", key, kKeys));
  const Value* target = recordField(*r, "target");
  const Value* method = recordField(*r, "method");
  const Value* args = recordField(*r, "args");
  BoundCall call;
  if (method) ValueCodec<std::string>::from(*method, call.method);
  if (call.method.empty()) return fail(where + inQuotes("method") + " must be an operation name");
  // Declared outside the conditional because argList may point at it until the end of the
  // function.
  const ValueArray noArgs;
  const ValueArray* argList = args ? args->get<ValueArray>() : &noArgs;
  if (!argList)
    return fail(where + inQuotes("args") + " must be an array, got " +
                std::string(kindName(args->kind())));
  if (!context.types) return fail(where + "no registered types to bind to");
  const TypeRegistry& types = *context.types;
  // A placeholder: both branches that continue overwrite it, and the remaining one returns.
  Result<BoundOperation> bound = fail("");
  if (target && target->kind() == ValueKind::Component && target->asComponent()) {
    Component* c = target->asComponent();
    // The value holds a live reference and not its text, so the path for messages is built again
    // from the component.
    call.targetPath = c->sceneObject().path() + referenceTo(*c);
    bound = bindOperation(*c, types, call.targetPath, call.method);
  } else if (target && target->kind() == ValueKind::Object && target->asObject()) {
    SceneObject* o = target->asObject();
    call.targetPath = o->path();
    bound = bindOperation(*o, types, call.targetPath, call.method);
  } else {
    return fail(where + inQuotes("target") + " must name a component or an object");
  }
  if (!bound) return fail(where + bound.error());
  // An empty "args" is not yet an error for a one-parameter operation: "setLevel" with [] waits
  // for the notification's value, while with [3] it is bound to 3 here. An operation without
  // parameters goes on to bindArgs.
  if (argList->items.empty() && takesValue(*bound)) {
    call.target = bound->target;
    call.takesValue = true;
    return call;
  }
  if (auto b = bindArgs(call, *bound, argList->items, context.content, where); !b)
    return fail(b.error());
  return call;
}

// Built once and kept for the life of the program, since ValueCodec<CallList>::type hands out its
// address.
const RecordInfo& callRecordInfo() {
  static const RecordInfo info = [] {
    auto kind = [](ValueKind k) {
      FieldType t;
      t.kind = k;
      return t;
    };
    FieldType args = kind(ValueKind::Array);
    // The elements have no kind of their own here: each argument's kind comes from the operation
    // the call names.
    args.element = std::make_shared<FieldType>(kind(ValueKind::None));
    RecordInfo r;
    r.name = "Call";
    // In the order state dumps have always written them.
    r.fields = {{"args", args, Value(ValueArray{})},
                {"method", kind(ValueKind::Text), Value(u"")},
                {"target", kind(ValueKind::Component), Value()}};
    return r;
  }();
  return info;
}

}  // namespace

Result<CallList> CallList::fromValue(const Value& value, const BindingContext& context) {
  const ValueArray* items = value.get<ValueArray>();
  if (!items)
    return fail("expected an array of calls [{\"target\", \"method\", \"args\"}], got " +
                std::string(kindName(value.kind())));
  CallList list;
  list.types_ = context.types;
  for (size_t i = 0; i < items->items.size(); ++i) {
    // Calls are numbered from 0 in messages, and the first bad one rejects the whole list.
    auto call = callFromValue(items->items[i], context, "call " + std::to_string(i) + ": ");
    if (!call) return fail(call.error());
    list.calls_.push_back(std::move(*call));
  }
  return list;
}

Result<void> CallList::add(Component& target, std::string method, std::vector<Value> args,
                           const TypeRegistry& types) {
  BoundCall call;
  call.target = &target;
  call.targetPath = target.sceneObject().path() + referenceTo(target);
  call.method = std::move(method);
  auto bound = bindOperation(target, types, call.targetPath, call.method);
  if (!bound) return fail(bound.error());
  // Unlike a loaded call, one added here never waits for the notification's value, as takesValue
  // stays false.
  if (auto r = bindArgs(call, *bound, args, nullptr, ""); !r) return r;
  // Reached only when binding succeeded, so a failed add changes nothing. The registry replaces
  // the earlier one for the whole list, so calls added before will run through it too.
  types_ = &types;
  calls_.push_back(std::move(call));
  return {};
}

void CallList::invoke(std::string_view owner) const {
  // The none value is what makes a call that waits for a value log its error.
  invoke(owner, Value());
}

void CallList::invoke(std::string_view owner, const Value& value) const {
  if (calls_.empty()) return;
  // A call may change or destroy what holds this list: run from a copy.
  const std::vector<BoundCall> calls = calls_;
  // Copied for the same reason as the calls: once the loop starts, no member may be read. `owner`
  // and `value` are not copied and must stay valid until the last call returns.
  const TypeRegistry* types = types_;
  for (size_t i = 0; i < calls.size(); ++i) {
    const BoundCall& call = calls[i];
    auto describe = [&] {
      return fmt::format("{}: call {} ({}.{})", owner, i, call.targetPath, call.method);
    };
    // Looked up when the call's turn comes, because an earlier call of this run may have destroyed
    // the target.
    Component* c = call.target.get();
    if (!c) {
      engineLog().error(describe() + ": the target no longer exists");
      continue;
    }
    if (call.takesValue && value.isNone()) {
      engineLog().error(describe() +
                        ": the operation takes one argument and this notification carries no value");
      continue;
    }
    // A failed result is logged inside the callback; `describe` goes along so that the guard can
    // name the call too.
    guardCallback(
        [&] {
          auto r = call.takesValue ? types->call(*c, call.method, std::span<const Value>(&value, 1))
                                   : types->call(*c, call.method, call.args);
          if (!r) engineLog().error(describe() + ": " + r.error());
        },
        describe);
  }
}

FieldType ValueCodec<CallList>::type() {
  FieldType record;
  record.kind = ValueKind::Record;
  record.record = &callRecordInfo();
  FieldType list;
  list.kind = ValueKind::Array;
  list.element = std::make_shared<FieldType>(record);
  return list;
}

Value ValueCodec<CallList>::to(const CallList& list) {
  ValueArray out;
  for (auto& call : list.calls()) {
    // Stays null when the target is gone or no registry is set; the arguments are then written as
    // they are held.
    const OperationInfo* op = nullptr;
    if (Component* c = call.target.get(); c && list.types())
      if (const TypeInfo* t = list.types()->typeOf(*c)) op = t->operation(call.method);
    // A call waiting for the notification's value holds no arguments, so it is written with an
    // empty array and is recognised as waiting again when read back.
    ValueArray args;
    for (size_t i = 0; i < call.args.size(); ++i) {
      const FieldType* type = op && i < op->params.size() ? &op->params[i].type : nullptr;
      const std::string* member = nullptr;
      // With an enumeration that names 2 "Open", an argument of 2 is written as "Open"; a number
      // without a name stays a number.
      if (int n; type && type->enumInfo && call.args[i].asInt(n))
        member = type->enumInfo->nameOf(n);
      args.items.push_back(member ? Value::text(*member) : call.args[i]);
    }
    ValueRecord r;
    // Keep these fields in the order callRecordInfo declares them.
    r.fields.emplace_back("args", Value(std::move(args)));
    r.fields.emplace_back("method", Value::text(call.method));
    r.fields.emplace_back("target", Value(call.target));
    out.items.push_back(Value(std::move(r)));
  }
  return Value(std::move(out));
}

Result<void> ValueCodec<CallList>::from(const Value& v, CallList& out,
                                        const BindingContext& context) {
  auto list = CallList::fromValue(v, context);
  if (!list) return fail(list.error());
  // Replaced only on success, so a failed read keeps the previous list.
  out = std::move(*list);
  return {};
}

}  // namespace adv
