/*
 * Turns descriptions of calls into BoundCalls whose target, operation and arguments were checked
 * beforehand, and runs them later in order. Loading from JSON and add() both go through
 * bindOperation and bindArguments before a call enters the list. Both also set types_, which
 * invoke needs to dispatch by method name. The remaining functions show the list to the outside:
 * toJson as JSON, callListFieldType and callListValue as a reflected array of records.
 */
#include "platform/content/call_list.h"

#include <nlohmann/json.hpp>

#include "platform/binding/binder.h"
#include "platform/binding/reference_path.h"
#include "platform/content/content_context.h"
#include "platform/content/json_text.h"
#include "platform/core/wording.h"
#include "platform/log/guard.h"
#include "platform/log/log.h"
#include "platform/scene/scene_object.h"

namespace adv {
namespace {

using nlohmann::json;

// Checks the JSON's shape before binding, because the later reads rely on strings and an array.
// `where`, such as "call 2: " for the third entry, starts each error.
Result<BoundCall> loadCall(const json& j, ContentContext& context, const std::string& where) {
  if (!j.is_object())
    return fail(where + "expected an object {\"target\", \"method\", \"args\"}, got " +
                std::string(jsonKindName(j)));
  // A misspelt optional key must be reported here: "arg" instead of "args" would otherwise just
  // count as no arguments.
  for (auto& [key, value] : j.items())
    if (key != "target" && key != "method" && key != "args")
      return fail(where + "unknown key " + inQuotes(key) + " (target, method, args)");
  auto target = j.find("target");
  auto method = j.find("method");
  if (target == j.end() || !target->is_string())
    return fail(where + "\"target\" must be a reference path");
  if (method == j.end() || !method->is_string() || method->get_ref<const std::string&>().empty())
    return fail(where + "\"method\" must be an operation name");
  // Left empty when "args" is absent, so the binding below sees a count of 0 and needs no separate
  // case.
  json args = json::array();
  if (auto it = j.find("args"); it != j.end()) {
    if (!it->is_array())
      return fail(where + "\"args\" must be an array, got " + std::string(jsonKindName(*it)));
    args = *it;
  }

  BoundCall call;
  call.targetPath = target->get<std::string>();
  call.method = method->get<std::string>();
  auto bound = bindOperation(context, context.types(), call.targetPath, call.method);
  if (!bound) return fail(where + bound.error());
  call.target = bound->target;
  // Conversion waits until the operation is known, since each argument is read according to the
  // type of the parameter at its index.
  auto values = bindArguments(*bound, args.size(), [&](size_t i, const FieldType& type) {
    return context.valueFromJson(args[i], type);
  });
  if (!values) return fail(where + values.error());
  call.args = std::move(*values);
  return call;
}

// A function-local static, because callListFieldType stores a plain pointer to it: the record must
// stay at one address for as long as field types use it.
const RecordInfo& callRecordInfo() {
  static const RecordInfo info = [] {
    auto kind = [](ValueKind k) {
      FieldType t;
      t.kind = k;
      return t;
    };
    FieldType args = kind(ValueKind::Array);
    // The element kind is None because argument types differ from call to call, depending on the
    // operation.
    args.element = std::make_shared<FieldType>(kind(ValueKind::None));
    RecordInfo r;
    r.name = "Call";
    r.fields = {{"target", kind(ValueKind::Component), Value()},
                {"method", kind(ValueKind::Text), Value(u"")},
                {"args", args, Value(ValueArray{})}};
    return r;
  }();
  return info;
}

}  // namespace

Result<CallList> CallList::load(const json& j, ContentContext& context) {
  if (!j.is_array())
    return fail("expected an array of calls [{\"target\", \"method\", \"args\"}], got " +
                std::string(jsonKindName(j)));
  CallList list;
  list.types_ = &context.types();
  for (size_t i = 0; i < j.size(); ++i) {
    auto call = loadCall(j[i], context, "call " + std::to_string(i) + ": ");
    // One bad call refuses the whole list, so a caller never receives a partly loaded one.
    if (!call) return fail(call.error());
    list.calls_.push_back(std::move(*call));
  }
  return list;
}

// The new call is appended only after both bindings succeed, so a failure leaves the list as it
// was. On success `types` becomes the registry for the whole list, earlier calls included.
Result<void> CallList::add(Component& target, std::string method, std::vector<Value> args,
                           const TypeRegistry& types) {
  BoundCall call;
  call.target = &target;
  call.targetPath = target.sceneObject().path() + referenceTo(target);
  call.method = std::move(method);
  auto bound = bindOperation(target, types, call.targetPath, call.method);
  if (!bound) return fail(bound.error());
  auto values = bindArguments(*bound, args.size(), valueArguments(args));
  if (!values) return fail(values.error());
  call.args = std::move(*values);
  types_ = &types;
  calls_.push_back(std::move(call));
  return {};
}

void CallList::invoke(std::string_view owner) const {
  if (calls_.empty()) return;
  // A call may change or destroy what holds this list: run from a copy.
  const std::vector<BoundCall> calls = calls_;
  // Copied out with the calls, because reading the member inside the loop would touch this object
  // after a call may have destroyed it.
  const TypeRegistry* types = types_;
  for (size_t i = 0; i < calls.size(); ++i) {
    const BoundCall& call = calls[i];
    auto describe = [&] {
      return fmt::format("{}: call {} ({}.{})", owner, i, call.targetPath, call.method);
    };
    // Looked up at each call's own turn, so a target destroyed by an earlier call in the same run
    // is noticed.
    Component* c = call.target.get();
    if (!c) {
      engineLog().error(describe() + ": the target no longer exists");
      continue;
    }
    guardCallback(
        [&] {
          if (auto r = types->call(*c, call.method, call.args); !r)
            engineLog().error(describe() + ": " + r.error());
        },
        describe);
  }
}

json CallList::toJson() const {
  json out = json::array();
  for (auto& call : calls_) {
    json args = json::array();
    // The parameter types guide how arguments are written. With the target gone or the operation
    // not found, op stays null and arguments are written without a type.
    const OperationInfo* op = nullptr;
    if (Component* c = call.target.get(); c && types_)
      if (const TypeInfo* t = types_->typeOf(*c)) op = t->operation(call.method);
    for (size_t i = 0; i < call.args.size(); ++i)
      args.push_back(
          valueToJson(call.args[i], op && i < op->params.size() ? &op->params[i].type : nullptr));
    out.push_back({{"target", valueToJson(Value(call.target))},
                   {"method", call.method},
                   {"args", std::move(args)}});
  }
  return out;
}

FieldType callListFieldType() {
  FieldType record;
  record.kind = ValueKind::Record;
  record.record = &callRecordInfo();
  FieldType list;
  list.kind = ValueKind::Array;
  list.element = std::make_shared<FieldType>(record);
  return list;
}

// Uses the same three field names as callRecordInfo, which describes these records to readers of
// the type.
Value callListValue(const CallList& list) {
  ValueArray out;
  for (auto& call : list.calls()) {
    ValueRecord r;
    r.fields.emplace_back("target", Value(call.target));
    r.fields.emplace_back("method", Value::text(call.method));
    r.fields.emplace_back("args", Value(ValueArray{call.args}));
    out.items.push_back(Value(std::move(r)));
  }
  return Value(std::move(out));
}

}  // namespace adv
