#pragma once
// A list of calls that content binds to a notification (a pointer event on an element, a
// button's click, a value change), written in scene files as
//
//   [{"target": "/Map#MapClicker", "method": "click", "args": []}]
//
// Everything is resolved when the scene loads: the target is a component reference, or an
// object reference meaning the object's first component whose type has the operation; the
// operation must exist on the target's type and the arguments ("args", optional, default
// none) are converted to its parameter kinds. Any mismatch is a load error naming the call.
//
// At run time the calls run in order. A call whose target has gone, or that fails, logs one
// error and the others still run; nothing is thrown to the caller.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/core/result.h"
#include "platform/reflect/type_registry.h"
#include "platform/reflect/value.h"

namespace adv {

class Component;
class ContentContext;

struct BoundCall {
  Ref<Component> target;
  std::string targetPath;  // the reference as content wrote it, for messages
  std::string method;
  std::vector<Value> args;  // already of the operation's parameter kinds
};

class CallList {
 public:
  // Reads the JSON form above.
  static Result<CallList> load(const nlohmann::json& json, ContentContext& context);
  // The JSON form, with targets as reference paths (null once gone).
  nlohmann::json toJson() const;

  // Adds a call from code, checked as loading checks it.
  Result<void> add(Component& target, std::string method, std::vector<Value> args,
                   const TypeRegistry& types);

  // Runs the calls in order; `owner` names the notification in error lines
  // ("/Canvas/Map#PointerEventBindings.onClick").
  void invoke(std::string_view owner) const;

  bool empty() const { return calls_.empty(); }
  size_t size() const { return calls_.size(); }
  const std::vector<BoundCall>& calls() const { return calls_; }
  void clear() { calls_.clear(); }

 private:
  std::vector<BoundCall> calls_;
  const TypeRegistry* types_ = nullptr;
};

// The content type of a call list: an array of records (target, method, args).
FieldType callListFieldType();
// A call list as a content value of that type.
Value callListValue(const CallList& list);

// A component field holding a CallList, for TypeBuilder::rawField: loaded from and saved to
// the JSON form; read as a Value it is an array of records; it cannot be set from a Value.
// `access(T&)` gives the component's list.
template <ComponentType T, class Access>
FieldInfo callListField(std::string name, Access access) {
  auto list = [access](const Object& o) -> CallList& {
    return access(const_cast<T&>(static_cast<const T&>(o)));
  };
  FieldInfo f;
  f.name = std::move(name);
  f.type = callListFieldType();
  f.get = [list](const Object& o) { return callListValue(list(o)); };
  f.loadJson = [list](Object& o, const nlohmann::json& j, ContentContext& ctx) -> Result<void> {
    auto loaded = CallList::load(j, ctx);
    if (!loaded) return fail(loaded.error());
    list(o) = std::move(*loaded);
    return {};
  };
  f.saveJson = [list](const Object& o, nlohmann::json& out) { out = list(o).toJson(); };
  return f;
}

}  // namespace adv
