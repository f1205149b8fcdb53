/*
 * Builds lists of operation calls on components, runs them and writes them back as values. Both
 * ways in, fromValue() for content and add() for code, pass through bindCall(), which checks the
 * method and arguments against the registered type, so mistakes surface when a list is built and
 * not when it runs. A call keeps a reference to its target that may become empty, plus the
 * target's path as text for later error messages. The list also keeps a plain pointer to the type
 * registry, which must outlive it.
 */
#include "platform/reflect/call_list.h"

#include <exception>
#include <span>

#include <nlohmann/json.hpp>

#include "platform/content/content_context.h"
#include "platform/content/reference_path.h"
#include "platform/log/log.h"
#include "platform/scene/scene_object.h"

namespace adv {
namespace {

using nlohmann::json;

std::string inQuotes(std::string_view s) {
  return "\"" + std::string(s) + "\"";
}

// Checks the method and converts the arguments to its parameter kinds; `where` prefixes
// errors. While a scene file loads (`content` given) an argument is read as the file wrote
// it, as a field of the parameter's kind reads it; otherwise it must be of that kind.
Result<void> bindCall(BoundCall& call, std::span<const Value> args, const TypeRegistry& types,
                      ContentContext* content, const std::string& where) {
  // The target is used without a null test, so callers must set it to a live component first.
  Component* c = call.target.get();
  const TypeInfo* type = types.typeOf(*c);
  if (!type)
    return fail(where + call.targetPath + " is of the unregistered type " +
                std::string(c->typeName()));
  const OperationInfo* op = type->operation(call.method);
  if (!op) return fail(where + type->name + " has no operation " + inQuotes(call.method));
  // The count must match exactly, as parameter defaults are not filled in here: an operation with
  // two parameters, one of them with a default, still needs two arguments.
  if (args.size() != op->params.size())
    return fail(where + type->name + "." + op->name + " takes " +
                std::to_string(op->params.size()) +
                (op->params.size() == 1 ? " argument" : " arguments") + ", got " +
                std::to_string(args.size()));
  call.args.clear();
  for (size_t i = 0; i < args.size(); ++i) {
    const ParamInfo& param = op->params[i];
    std::string at = where + "argument " + std::to_string(i) + " (" + param.name + "): ";
    if (content) {
      // The value is turned back into JSON because the loader's conversion takes JSON together
      // with the wanted type.
      auto v = content->valueFromJson(valueToJson(args[i]), param.type);
      if (!v) return fail(at + v.error());
      call.args.push_back(std::move(*v));
      continue;
    }
    Value v = args[i];
    float f;
    // Whatever asFloat() can read is stored again as a float, so that it passes the kind test
    // below.
    if (param.type.kind == ValueKind::Float && v.asFloat(f)) v = Value(f);
    // An empty value is accepted for a component or object parameter, where it means no reference.
    bool fits = v.kind() == param.type.kind ||
                (param.type.kind == ValueKind::Component && v.isNone()) ||
                (param.type.kind == ValueKind::Object && v.isNone());
    if (!fits)
      return fail(at + "expected " + param.type.describe() + ", got " +
                  std::string(kindName(v.kind())));
    call.args.push_back(std::move(v));
  }
  return {};
}

// Gives the first field of that name, or null when the record has none, which lets the caller tell
// an absent key from an empty value.
const Value* recordField(const ValueRecord& r, std::string_view name) {
  for (auto& [n, v] : r.fields)
    if (n == name) return &v;
  return nullptr;
}

Result<BoundCall> callFromValue(const Value& v, const BindingContext& context,
                                const std::string& where) {
  const ValueRecord* r = v.get<ValueRecord>();
  if (!r)
    return fail(where + "expected a record {target, method, args}, got " +
                std::string(kindName(v.kind())));
  // Unknown keys are refused first, so a slip such as "arg" is reported and not read as a call
  // without arguments.
  for (auto& [key, value] : r->fields)
    if (key != "target" && key != "method" && key != "args")
      return fail(where + "unknown key " + inQuotes(key) + " (target, method, args)");
  const Value* target = recordField(*r, "target");
  const Value* method = recordField(*r, "method");
  const Value* args = recordField(*r, "args");
  BoundCall call;
  if (method) ValueCodec<std::string>::from(*method, call.method);
  // A record without "method" also ends here, since the name then stays empty.
  if (call.method.empty()) return fail(where + "\"method\" must be an operation name");
  const ValueArray noArgs;
  // An absent "args" means no arguments, while one that is present but not an array gives null and
  // is refused below.
  const ValueArray* argList = args ? args->get<ValueArray>() : &noArgs;
  if (!argList)
    return fail(where + "\"args\" must be an array, got " + std::string(kindName(args->kind())));
  if (!context.types) return fail(where + "no registered types to bind to");
  const TypeRegistry& types = *context.types;
  if (target && target->kind() == ValueKind::Component && target->asComponent()) {
    Component* c = target->asComponent();
    call.target = c;
    // The path is stored as text now because it cannot be asked of the target once that is
    // destroyed.
    call.targetPath = c->sceneObject().path() + referenceTo(*c);
  } else if (target && target->kind() == ValueKind::Object && target->asObject()) {
    SceneObject* o = target->asObject();
    call.targetPath = o->path();
    // For an object, the first component in its list whose type has the operation becomes the
    // target. If the second and third both have "play", the second is called. Components of
    // unregistered types are passed over.
    for (auto& c : o->components())
      if (const TypeInfo* t = types.typeOf(*c); t && t->operation(call.method)) {
        call.target = c.get();
        break;
      }
    if (!call.target)
      return fail(where + call.targetPath + " has no component with an operation " +
                  inQuotes(call.method));
  } else {
    return fail(where + "\"target\" must name a component or an object");
  }
  if (auto b = bindCall(call, argList->items, types, context.content, where); !b)
    return fail(b.error());
  return call;
}

const RecordInfo& callRecordInfo() {
  // A static, because the field type built from it holds a plain pointer to this record and needs
  // it to stay in place.
  static const RecordInfo info = [] {
    auto kind = [](ValueKind k) {
      FieldType t;
      t.kind = k;
      return t;
    };
    FieldType args = kind(ValueKind::Array);
    // Arguments can differ in kind within one call, so the element type names no kind.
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

// One bad call refuses the whole list, with its index in the error: a second record without a
// method gives "call 1: "method" must be an operation name".
Result<CallList> CallList::fromValue(const Value& value, const BindingContext& context) {
  const ValueArray* items = value.get<ValueArray>();
  if (!items)
    return fail("expected an array of calls [{\"target\", \"method\", \"args\"}], got " +
                std::string(kindName(value.kind())));
  CallList list;
  list.types_ = context.types;
  for (size_t i = 0; i < items->items.size(); ++i) {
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
  // Passing no content means the arguments must already have the parameter kinds. A refused call
  // returns before the list is touched.
  if (auto r = bindCall(call, args, types, nullptr, ""); !r) return r;
  // The list holds one registry for all its calls, so the one given last also runs the calls added
  // earlier.
  types_ = &types;
  calls_.push_back(std::move(call));
  return {};
}

void CallList::invoke(std::string_view owner) const {
  // This return also covers a list whose registry is still null. Once there is a call, types_ is
  // set, because both ways of adding one need a registry.
  if (calls_.empty()) return;
  // A call may change or destroy what holds this list: run from a copy.
  const std::vector<BoundCall> calls = calls_;
  // Copied for the same reason as the calls: after the first call this list may be gone, so the
  // loop must not read its members.
  const TypeRegistry* types = types_;
  for (size_t i = 0; i < calls.size(); ++i) {
    const BoundCall& call = calls[i];
    auto report = [&](std::string_view what) {
      engineLog().errorf("{}: call {} ({}.{}): {}", owner, i, call.targetPath, call.method, what);
    };
    // Looked up anew for each call, because an earlier call in the list may have destroyed this
    // target.
    Component* c = call.target.get();
    if (!c) {
      report("the target no longer exists");
      continue;
    }
    try {
      auto r = types->call(*c, call.method, call.args);
      // The value an operation returns is discarded. An error is logged and the loop goes on, so
      // one failed call does not hold back the rest.
      if (!r) report(r.error());
    } catch (const std::exception& e) {
      report(std::string("failed: ") + e.what());
    } catch (...) {
      report("failed with an unknown error");
    }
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
    // Stays null when the target is gone or its type is unknown; the arguments are then written as
    // they are held.
    const OperationInfo* op = nullptr;
    if (Component* c = call.target.get(); c && list.types())
      if (const TypeInfo* t = list.types()->typeOf(*c)) op = t->operation(call.method);
    ValueArray args;
    for (size_t i = 0; i < call.args.size(); ++i) {
      const FieldType* type = op && i < op->params.size() ? &op->params[i].type : nullptr;
      const std::string* member = nullptr;
      // An enum argument is written by member name: with members Left = 0 and Right = 1, a held 1
      // becomes "Right". A number that matches no member stays a number.
      if (int n; type && type->enumInfo && call.args[i].asInt(n))
        member = type->enumInfo->nameOf(n);
      args.items.push_back(member ? Value::text(*member) : call.args[i]);
    }
    ValueRecord r;
    // The fields go in the same order as in callRecordInfo().
    r.fields.emplace_back("args", Value(std::move(args)));
    r.fields.emplace_back("method", Value::text(call.method));
    r.fields.emplace_back("target", Value(call.target));
    out.items.push_back(Value(std::move(r)));
  }
  return Value(std::move(out));
}

// The new list is built apart and moved in at the end, so on an error the field keeps its old
// calls.
Result<void> ValueCodec<CallList>::from(const Value& v, CallList& out,
                                        const BindingContext& context) {
  auto list = CallList::fromValue(v, context);
  if (!list) return fail(list.error());
  out = std::move(*list);
  return {};
}

}  // namespace adv
