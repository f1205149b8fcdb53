#include "platform/reflect/type_registry.h"

#include <cxxabi.h>

#include <cstdlib>
#include <exception>

#include "platform/log/guard.h"
#include "platform/core/nearest_name.h"
#include "platform/log/log.h"
#include "platform/scene/scene.h"

namespace adv {

namespace detail {
Error wrongKind(const FieldType& expected, const Value& got) {
  return fail("expected " + expected.describe() + ", got " + std::string(kindName(got.kind())));
}
}  // namespace detail

const FieldInfo* TypeInfo::field(std::string_view n) const {
  for (auto& f : fields)
    if (f.name == n) return &f;
  return nullptr;
}

const OperationInfo* TypeInfo::operation(std::string_view n) const {
  for (auto& o : operations)
    if (o.name == n) return &o;
  return nullptr;
}

std::vector<std::string> TypeInfo::fieldNames() const {
  std::vector<std::string> out;
  for (auto& f : fields) out.push_back(f.name);
  return out;
}

std::vector<std::string> TypeInfo::operationNames() const {
  std::vector<std::string> out;
  for (auto& o : operations) out.push_back(o.name);
  return out;
}

// Counts the parameters before the first one with a default. For (a, b = 1, c) the result is 1,
// because counting stops at b.
size_t OperationInfo::required() const {
  size_t n = 0;
  while (n < params.size() && !params[n].defaultValue) ++n;
  return n;
}

std::string OperationInfo::argumentCountText() const {
  size_t low = required(), high = params.size();
  // One parameter without a default gives "1 argument"; the same parameter with a default gives "0
  // to 1 arguments".
  std::string count =
      low == high ? std::to_string(high) : std::to_string(low) + " to " + std::to_string(high);
  return count + (high == 1 && low == high ? " argument" : " arguments");
}

std::string cppTypeName(std::type_index type) {
  int status = 0;
  // The returned buffer is allocated with malloc, so it is copied into a string and then released
  // with free. If demangling fails, the raw name is used, and freeing null does nothing.
  char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
  std::string out = status == 0 && demangled ? demangled : type.name();
  std::free(demangled);
  return out;
}

std::string_view categoryName(TypeCategory c) {
  return c == TypeCategory::Component ? "component" : "action";
}

// Finds the entry for a name or makes it. Registering the same C++ type again under the same
// category returns the held entry, so more can be added to it; a different type or category
// throws, since one name cannot stand for two types.
TypeInfo& TypeRegistry::slot(std::string name, TypeCategory category,
                             const std::type_info& cppType) {
  auto it = types_.find(name);
  if (it == types_.end()) {
    auto info = std::make_unique<TypeInfo>();
    info->name = name;
    info->category = category;
    info->cppType = cppType;
    // The name is moved only after it was copied into the info above. The info sits behind its own
    // pointer, so its address does not depend on where the map keeps the entry.
    it = types_.emplace(std::move(name), std::move(info)).first;
    return *it->second;
  }
  TypeInfo& held = *it->second;
  if (held.cppType != std::type_index(cppType) || held.category != category)
    throw TypeRegistrationError("type name \"" + held.name + "\" is taken by " +
                                std::string(categoryName(held.category)) + " " +
                                cppTypeName(held.cppType) + "; refused for " +
                                std::string(categoryName(category)) + " " + cppTypeName(cppType));
  return held;
}

// Takes the registry from the component's scene and leaves content null, as for a value set
// outside the loading of a scene file.
BindingContext bindingContextOf(Component& c) { return BindingContext{c.scene(), c.scene().types()}; }

namespace {
// The folder a source file is in ("fsm" for ".../platform/fsm/register_fsm_types.cpp").
std::string folderOf(std::string_view file) {
  auto slash = file.find_last_of("/\\");
  std::string_view folder = slash == std::string_view::npos ? "" : file.substr(0, slash);
  auto start = folder.find_last_of("/\\");
  return std::string(start == std::string_view::npos ? folder : folder.substr(start + 1));
}
}  // namespace

void TypeRegistry::stampFamily(std::string_view name, std::string_view file) {
  TypeInfo& info = *types_.find(name)->second;
  if (info.family.empty()) info.family = folderOf(file);
}

void TypeRegistry::addSceneSection(std::string key, SceneSectionLoader load,
                                   SceneSectionDumper dump, const char* file) {
  std::string module = folderOf(file);
  auto refuse = [&](const std::string& holder) {
    throw TypeRegistrationError("scene section \"" + key + "\" is taken by " + holder +
                                "; refused for the " + module + " module");
  };
  auto listed = [&](const auto& keys) {
    return std::find(keys.begin(), keys.end(), key) != keys.end();
  };
  if (listed(kSceneLoaderKeys)) refuse("the scene loader");
  if (listed(kSceneDumpKeys)) refuse("the state dump");
  for (auto& s : sections_)
    if (s.key == key) refuse("the " + s.module + " module");
  sections_.push_back({std::move(key), std::move(load), std::move(dump), std::move(module)});
}

const TypeInfo* TypeRegistry::find(std::string_view name) const {
  auto it = types_.find(name);
  return it == types_.end() ? nullptr : it->second.get();
}

std::vector<const TypeInfo*> TypeRegistry::all() const {
  std::vector<const TypeInfo*> out;
  for (auto& [name, info] : types_) out.push_back(info.get());
  return out;
}

std::vector<std::string> TypeRegistry::names(TypeCategory category) const {
  std::vector<std::string> out;
  for (auto& [name, info] : types_)
    if (info->category == category) out.push_back(name);
  return out;
}

namespace {
// Runs content-facing code (a getter, setter or operation); what it throws becomes an error
// naming the member.
template <class R, class F>
Result<R> guarded(const TypeInfo& type, std::string_view member, F&& run) {
  try {
    // An error that run() returns passes through unchanged; the handler below deals with
    // exceptions.
    return run();
  } catch (...) {
    return fail(failureText(type.name + "." + std::string(member)));
  }
}
}  // namespace

// Returns false without calling read when the type has no create function or makes something that
// does not fit its category. The instance dies on return, so read must copy what it wants to keep.
bool TypeRegistry::withDefaultInstance(const TypeInfo& type,
                                       const std::function<void(const Object&)>& read) const {
  if (!type.create) return false;
  std::unique_ptr<Object> made = type.create();
  if (type.category == TypeCategory::Action) {
    if (type.reset) type.reset(*made);
    read(*made);
    return true;
  }
  // The cast comes before the release, so an object that is not a component is still owned and
  // deleted on the early return.
  auto* component = dynamic_cast<Component*>(made.get());
  if (!component) return false;
  made.release();
  Scene scratch;
  // A component needs an object and a scene around it, and code that asks this scene for its types
  // must find this registry. The scene is local and takes the component with it at the end.
  scratch.setTypes(this);
  SceneObject* object = scratch.createObject(std::string(kDefaultObjectName));
  object->attach(std::unique_ptr<Component>(component));
  read(*component);
  return true;
}

std::vector<std::pair<std::string, Value>> TypeRegistry::defaults(const TypeInfo& type) const {
  std::vector<std::pair<std::string, Value>> out;
  withDefaultInstance(type, [&](const Object& instance) {
    for (auto& f : type.fields) {
      Value v;
      if (f.get) {
        auto r = guarded<Value>(type, f.name, [&]() -> Result<Value> { return f.get(instance); });
        if (r) v = std::move(r.value());  // a getter that fails gives none
      }
      // A field without a getter still gets an entry, with an empty value, so the result lines up
      // with type.fields. If no instance can be made, the list is empty.
      out.emplace_back(f.name, std::move(v));
    }
  });
  return out;
}

Result<Value> TypeRegistry::getField(const Object& target, const TypeInfo& type,
                                     std::string_view field) const {
  const FieldInfo* f = type.field(field);
  // A field that has no getter is reported in the same way as an unknown name.
  if (!f || !f->get)
    return fail(type.name + " has no field " + std::string(field) +
                nameHint(field, type.fieldNames(), "fields"));
  return guarded<Value>(type, field, [&]() -> Result<Value> { return f->get(target); });
}

Result<void> TypeRegistry::setField(Object& target, const TypeInfo& type, std::string_view field,
                                    const Value& value, const BindingContext& context) const {
  const FieldInfo* f = type.field(field);
  if (!f)
    return fail(type.name + " has no field " + std::string(field) +
                nameHint(field, type.fieldNames(), "fields"));
  if (!f->set) return fail(type.name + "." + std::string(field) + " is read-only");
  return guarded<void>(type, field, [&]() -> Result<void> {
    auto r = f->set(target, value, context);
    // An error from the setter gets the type and field put in front, while an exception gets its
    // name from guarded().
    if (!r) return fail(type.name + "." + std::string(field) + ": " + r.error());
    return {};
  });
}

Result<Value> TypeRegistry::call(Object& target, const TypeInfo& type, std::string_view op,
                                 std::span<const Value> args) const {
  const OperationInfo* o = type.operation(op);
  if (!o)
    return fail(type.name + " has no operation " + std::string(op) +
                nameHint(op, type.operationNames()));
  // The arguments are handed on as given; this level does not compare their number with the
  // parameters.
  return guarded<Value>(type, op, [&] { return o->call(target, args); });
}

Result<Value> TypeRegistry::getField(const Component& c, std::string_view field) const {
  const TypeInfo* t = typeOf(c);
  if (!t) return fail("unregistered component type " + std::string(c.typeName()));
  return getField(c, *t, field);
}

Result<void> TypeRegistry::setField(Component& c, std::string_view field,
                                    const Value& value) const {
  const TypeInfo* t = typeOf(c);
  if (!t) return fail("unregistered component type " + std::string(c.typeName()));
  // The context uses this registry, not the one held by the scene, and has no content, so values
  // are bound as outside the loading of a scene file.
  return setField(c, *t, field, value, BindingContext{c.scene(), this});
}

Result<Value> TypeRegistry::call(Component& c, std::string_view op,
                                 std::span<const Value> args) const {
  // The type is looked up from the component itself, so an unregistered one gives an error here
  // before the operation name is considered.
  const TypeInfo* t = typeOf(c);
  if (!t) return fail("unregistered component type " + std::string(c.typeName()));
  return call(c, *t, op, args);
}

}  // namespace adv
