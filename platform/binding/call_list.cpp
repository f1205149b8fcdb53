/*
 * Keeps lists of operation calls that are checked when they are added and can be run later. Calls
 * come from JSON through load or from code through add; both fill a BoundCall and pass it to
 * bindCall, which checks method and arguments against the type registry. invoke runs the calls in
 * order and logs failures instead of returning them. toJson and callListValue turn a list back
 * into data with the fields target, method and args, the same three that callListFieldType
 * describes.
 */
#include "platform/binding/call_list.h"

#include <exception>

#include <nlohmann/json.hpp>

#include "platform/content/content_context.h"
#include "platform/content/json_text.h"
#include "platform/content/reference_path.h"
#include "platform/log/log.h"
#include "platform/scene/scene_object.h"

namespace adv {
namespace {

using nlohmann::json;

std::string inQuotes(std::string_view s) {
  return "\"" + std::string(s) + "\"";
}

// Checks the method and converts the arguments; `where` prefixes errors.
Result<void> bindCall(BoundCall& call, const json& args, const TypeRegistry& types,
                      ContentContext* context, const std::vector<Value>* given,
                      const std::string& where) {
  Component* c = call.target.get();
  const TypeInfo* type = types.typeOf(*c);
  if (!type)
    return fail(where + call.targetPath + " is of the unregistered type " +
                std::string(c->typeName()));
  const OperationInfo* op = type->operation(call.method);
  if (!op) return fail(where + type->name + " has no operation " + inQuotes(call.method));
  size_t count = given ? given->size() : args.size();
  // The count must match the parameters exactly, which also makes indexing both by `i` valid in
  // the loop below.
  if (count != op->params.size())
    return fail(
        where + type->name + "." + op->name + " takes " + std::to_string(op->params.size()) +
        (op->params.size() == 1 ? " argument" : " arguments") + ", got " + std::to_string(count));
  call.args.clear();
  for (size_t i = 0; i < count; ++i) {
    const ParamInfo& param = op->params[i];
    // With `where` as "call 2: ", an error in the first argument starts "call 2: argument 0 (",
    // followed by the parameter's name.
    std::string at = where + "argument " + std::to_string(i) + " (" + param.name + "): ";
    if (given) {
      // Values from code must already be of the parameter's kind (ints widen to floats).
      Value v = (*given)[i];
      float f;
      // `f` is set only if asFloat succeeds, so the test must come before its use.
      if (param.type.kind == ValueKind::Float && v.asFloat(f)) v = Value(f);
      // None is accepted for component and object parameters, where it means no reference; for
      // other kinds it is a mismatch.
      bool fits = v.kind() == param.type.kind ||
                  (param.type.kind == ValueKind::Component && v.isNone()) ||
                  (param.type.kind == ValueKind::Object && v.isNone());
      if (!fits)
        return fail(at + "expected " + param.type.describe() + ", got " +
                    std::string(kindName(v.kind())));
      call.args.push_back(std::move(v));
    } else {
      auto v = context->valueFromJson(args[i], param.type);
      if (!v) return fail(at + v.error());
      call.args.push_back(std::move(*v));
    }
  }
  return {};
}

// Checks the shape of the JSON first, then finds the component to act on, and leaves the method
// and arguments to bindCall.
Result<BoundCall> loadCall(const json& j, ContentContext& context, const std::string& where) {
  if (!j.is_object())
    return fail(where + "expected an object {\"target\", \"method\", \"args\"}, got " +
                std::string(jsonKindName(j)));
  // Unknown keys are refused so that a misspelt "args" is reported and not taken for a call
  // without arguments.
  for (auto& [key, value] : j.items())
    if (key != "target" && key != "method" && key != "args")
      return fail(where + "unknown key " + inQuotes(key) + " (target, method, args)");
  auto target = j.find("target");
  auto method = j.find("method");
  if (target == j.end() || !target->is_string())
    return fail(where + "\"target\" must be a reference path");
  if (method == j.end() || !method->is_string() || method->get_ref<const std::string&>().empty())
    return fail(where + "\"method\" must be an operation name");
  // A missing "args" means no arguments, the same as an empty array.
  json args = json::array();
  if (auto it = j.find("args"); it != j.end()) {
    if (!it->is_array())
      return fail(where + "\"args\" must be an array, got " + std::string(jsonKindName(*it)));
    args = *it;
  }

  BoundCall call;
  call.targetPath = target->get<std::string>();
  call.method = method->get<std::string>();
  const TypeRegistry& types = context.types();
  // A '#' means the path names the component itself, and bindCall then checks that it has the
  // method. A plain object path picks the object's first component whose registered type has the
  // operation.
  if (call.targetPath.find('#') != std::string::npos) {
    auto c = context.resolveComponent(call.targetPath);
    if (!c) return fail(where + c.error());
    // A resolver can succeed with a null pointer. It has to be caught here, because bindCall
    // dereferences the target.
    if (!*c) return fail(where + call.targetPath + " names no component");
    call.target = *c;
  } else {
    auto o = context.resolveObject(call.targetPath);
    if (!o) return fail(where + o.error());
    if (!*o) return fail(where + call.targetPath + " names no object");
    for (auto& c : (*o)->components())
      if (const TypeInfo* t = types.typeOf(*c); t && t->operation(call.method)) {
        call.target = c.get();
        break;
      }
    if (!call.target)
      return fail(where + call.targetPath + " has no component with an operation " +
                  inQuotes(call.method));
  }
  if (auto r = bindCall(call, args, types, &context, nullptr, where); !r) return fail(r.error());
  return call;
}

// Built once on first use and kept for the life of the program, so the pointer to it that
// callListFieldType stores stays valid.
const RecordInfo& callRecordInfo() {
  static const RecordInfo info = [] {
    auto kind = [](ValueKind k) {
      FieldType t;
      t.kind = k;
      return t;
    };
    FieldType args = kind(ValueKind::Array);
    // Argument types depend on the operation called, so the elements get the kind None instead of
    // one particular type.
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

// The first bad call makes the whole load fail, with its zero-based index in the message, so no
// partly filled list is returned.
Result<CallList> CallList::load(const json& j, ContentContext& context) {
  if (!j.is_array())
    return fail("expected an array of calls [{\"target\", \"method\", \"args\"}], got " +
                std::string(jsonKindName(j)));
  CallList list;
  // Only a pointer is kept: the registry must outlive the list, since invoke and toJson use it.
  list.types_ = &context.types();
  for (size_t i = 0; i < j.size(); ++i) {
    auto call = loadCall(j[i], context, "call " + std::to_string(i) + ": ");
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
  // Binding comes before the members are touched, so a failed add leaves the list as it was. The
  // empty JSON array is only a filler, as the arguments come from `args`.
  if (auto r = bindCall(call, json::array(), types, nullptr, &args, ""); !r) return r;
  // One registry serves the whole list, so calls added earlier are also looked up in the one given
  // last.
  types_ = &types;
  calls_.push_back(std::move(call));
  return {};
}

// `owner` is only a view and is used in messages after calls have run, so its text must stay alive
// until the end, even if a call destroys what holds the list.
void CallList::invoke(std::string_view owner) const {
  if (calls_.empty()) return;
  // A call may change or destroy what holds this list: run from a copy.
  const std::vector<BoundCall> calls = calls_;
  // Copied to a local for the same reason: after the first call `this` may be gone, and no member
  // may be read in the loop.
  const TypeRegistry* types = types_;
  for (size_t i = 0; i < calls.size(); ++i) {
    const BoundCall& call = calls[i];
    auto report = [&](std::string_view what) {
      engineLog().errorf("{}: call {} ({}.{}): {}", owner, i, call.targetPath, call.method, what);
    };
    // Looked up just before each call, because an earlier call in the same run may have destroyed
    // this target.
    Component* c = call.target.get();
    if (!c) {
      report("the target no longer exists");
      continue;
    }
    // Errors and exceptions are both logged and stop here, so one failing call does not keep the
    // later ones from running.
    try {
      auto r = types->call(*c, call.method, call.args);
      if (!r) report(r.error());
    } catch (const std::exception& e) {
      report(std::string("failed: ") + e.what());
    } catch (...) {
      report("failed with an unknown error");
    }
  }
}

json CallList::toJson() const {
  json out = json::array();
  for (auto& call : calls_) {
    json args = json::array();
    // The parameter types guide how the arguments are written. If the target is gone or its
    // operation is not found, `op` stays null and the arguments are written without a type.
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

// The type is an array whose elements are Call records. The record information is shared by
// pointer, not copied.
FieldType callListFieldType() {
  FieldType record;
  record.kind = ValueKind::Record;
  record.record = &callRecordInfo();
  FieldType list;
  list.kind = ValueKind::Array;
  list.element = std::make_shared<FieldType>(record);
  return list;
}

Value callListValue(const CallList& list) {
  ValueArray out;
  for (auto& call : list.calls()) {
    ValueRecord r;
    // Field names and their order must stay in step with callRecordInfo, which describes these
    // records.
    r.fields.emplace_back("target", Value(call.target));
    r.fields.emplace_back("method", Value::text(call.method));
    r.fields.emplace_back("args", Value(ValueArray{call.args}));
    out.items.push_back(Value(std::move(r)));
  }
  return Value(std::move(out));
}

}  // namespace adv
