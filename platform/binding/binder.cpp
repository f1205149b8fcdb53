/*
 * Turns reference paths and method names into component pointers with their type information, and
 * call arguments into checked values. A path goes through a ReferenceResolver to a Target, then to
 * an ActingComponent, and bindOperation looks the method up on that component's registered type;
 * bindArguments then converts arguments against the resulting BoundOperation. findObject and
 * findComponent do the search by path in a scene itself. Failures come back as a Result whose
 * message names the path, type or argument concerned, often with a near name as a hint. The
 * results hold plain pointers, so they are usable only while the component and its type
 * information live.
 */
#include "platform/binding/binder.h"

#include "platform/binding/reference_path.h"
#include "platform/core/nearest_name.h"
#include "platform/core/wording.h"
#include "platform/reflect/type_registry.h"
#include "platform/scene/scene.h"

namespace adv {
namespace {

// " (did you mean /Ui/Next?)" for a path no object has, when one is near it.
std::string pathHint(const Scene& scene, std::string_view path) {
  std::string wanted(path);
  // Object paths begin with "/", so "Ui/Next" is compared as "/Ui/Next" and the absent slash does
  // not make it look further from the right path.
  if (wanted.empty() || wanted.front() != '/') wanted.insert(wanted.begin(), '/');
  std::vector<std::string> paths;
  scene.forEachObject([&](SceneObject& o) { paths.push_back(o.path()); });
  return nameHint(wanted, paths);
}

std::vector<std::string> componentTypes(const SceneObject& o) {
  std::vector<std::string> names;
  for (auto& c : o.components()) names.emplace_back(c->typeName());
  return names;
}

}  // namespace

Result<SceneObject*> findObject(Scene& scene, std::string_view path) {
  auto ref = parseReferencePath(path);
  if (!ref) return fail(ref.error());
  if (ref->namesComponent())
    return fail("reference " + inQuotes(path) + " names a component, not an object");
  SceneObject* o = scene.findByPath(ref->object);
  if (!o) return fail("reference " + inQuotes(path) + ": no such object" + pathHint(scene, ref->object));
  return o;
}

Result<Component*> findComponent(Scene& scene, std::string_view path,
                                 const std::function<std::string(const Component&)>& nameOf) {
  auto ref = parseReferencePath(path);
  if (!ref) return fail(ref.error());
  if (!ref->namesComponent())
    return fail("reference " + inQuotes(path) + " names an object; a component is named by " +
                inQuotes(std::string(path) + "#Type"));
  SceneObject* o = scene.findByPath(ref->object);
  if (!o)
    return fail("reference " + inQuotes(path) + ": no object " + std::string(ref->object) +
                pathHint(scene, ref->object));
  for (auto& c : o->components()) {
    if (c->typeName() != ref->componentType) continue;
    // Without ":Name" the first component of the type wins and nameOf is not called. For
    // "/Door#Fsm:State" the loop passes over each Fsm whose name is not "State" and takes the
    // first that matches.
    if (!ref->componentName || nameOf(*c) == *ref->componentName) return c.get();
  }
  std::string what = std::string(ref->componentType);
  if (ref->componentName) what += " named " + inQuotes(*ref->componentName);
  // Similar type names are offered only when no name was asked for; with a name, the type itself
  // may be present and only the name wrong.
  return fail("reference " + inQuotes(path) + ": " + o->path() + " has no " + what +
              (ref->componentName ? "" : nameHint(ref->componentType, componentTypes(*o))));
}

// Sets one member of the Target at most, chosen by whether the path holds a "#"; callers tell the
// two cases apart by which pointer is not null.
Result<Target> resolveTarget(ReferenceResolver& refs, std::string_view path) {
  Target target;
  if (path.find('#') != std::string_view::npos) {
    auto c = refs.resolveComponent(path);
    if (!c) return fail(c.error());
    target.component = *c;
  } else {
    auto o = refs.resolveObject(path);
    if (!o) return fail(o.error());
    target.object = *o;
  }
  return target;
}

Result<ActingComponent> actingComponentOf(SceneObject& object, const TypeRegistry& types,
                                          std::string_view path,
                                          const std::function<bool(const TypeInfo&)>& fits,
                                          std::string_view wanted) {
  // Order on the object decides when several components fit. Components of unregistered types are
  // passed over here, whereas one named outright by its path gives an error in
  // resolveActingComponent.
  for (auto& c : object.components())
    if (const TypeInfo* t = types.typeOf(*c); t && fits(*t)) return ActingComponent{c.get(), t};
  return fail(std::string(path) + " has no component with " + std::string(wanted));
}

Result<ActingComponent> resolveActingComponent(ReferenceResolver& refs, const TypeRegistry& types,
                                               std::string_view path,
                                               const std::function<bool(const TypeInfo&)>& fits,
                                               std::string_view wanted) {
  auto target = resolveTarget(refs, path);
  if (!target) return fail(target.error());
  if (target->object) return actingComponentOf(*target->object, types, path, fits, wanted);
  Component* component = target->component;
  // Reached with null when the resolver succeeded but gave a null pointer; typeOf below needs a
  // real component.
  if (!component) return fail(std::string(path) + " names no component");
  const TypeInfo* type = types.typeOf(*component);
  if (!type)
    return fail(std::string(path) + " is of the unregistered type " +
                std::string(component->typeName()));
  // `fits` is not asked about a component the path names outright. For an operation the type
  // lacks, bindOperation then reports the error itself, with the type's similar operation names.
  return ActingComponent{component, type};
}

Result<BoundOperation> bindOperation(ReferenceResolver& refs, const TypeRegistry& types,
                                     std::string_view path, std::string_view method) {
  auto acting = resolveActingComponent(
      refs, types, path, [&](const TypeInfo& t) { return t.operation(method) != nullptr; },
      "an operation " + inQuotes(method));
  if (!acting) return fail(acting.error());
  // Looks the operation up a second time, so that all three overloads build their result in one
  // place.
  return bindOperation(*acting->component, types, path, method);
}

Result<BoundOperation> bindOperation(SceneObject& object, const TypeRegistry& types,
                                     std::string_view path, std::string_view method) {
  auto acting = actingComponentOf(
      object, types, path, [&](const TypeInfo& t) { return t.operation(method) != nullptr; },
      "an operation " + inQuotes(method));
  if (!acting) return fail(acting.error());
  return bindOperation(*acting->component, types, path, method);
}

Result<BoundOperation> bindOperation(Component& target, const TypeRegistry& types,
                                     std::string_view targetPath, std::string_view method) {
  const TypeInfo* type = types.typeOf(target);
  if (!type)
    return fail(std::string(targetPath) + " is of the unregistered type " +
                std::string(target.typeName()));
  const OperationInfo* op = type->operation(method);
  if (!op)
    return fail(type->name + " has no operation " + inQuotes(method) +
                nameHint(method, type->operationNames()));
  return BoundOperation{&target, type, op};
}

Result<std::vector<Value>> bindArguments(const BoundOperation& bound, size_t count,
                                         const ArgumentReader& read) {
  const OperationInfo& op = *bound.operation;
  if (!op.accepts(count))
    return fail(bound.type->name + "." + op.name + " takes " + op.argumentCountText() + ", got " +
                std::to_string(count));
  std::vector<Value> args;
  args.reserve(count);
  for (size_t i = 0; i < count; ++i) {
    // Indexing relies on accepts() having refused any count above the number of parameters. With a
    // smaller accepted count, the result holds just the arguments given and is shorter than
    // op.params.
    const ParamInfo& param = op.params[i];
    auto v = read(i, param.type);
    if (!v) return fail("argument " + std::to_string(i) + " (" + param.name + "): " + v.error());
    args.push_back(std::move(*v));
  }
  return args;
}

// The reader keeps a reference to `values`, so the vector must outlive it; do not pass a temporary
// and store the reader. The index is not checked either: the count given to bindArguments must not
// exceed values.size().
ArgumentReader valueArguments(const std::vector<Value>& values) {
  return [&values](size_t i, const FieldType& type) -> Result<Value> {
    Value v = values[i];
    float f;
    // Works on the copy, so the caller's value keeps its kind: an int 3 for a float parameter is
    // passed on as 3.0 while `values` still holds the int.
    if (type.kind == ValueKind::Float && v.asFloat(f)) v = Value(f);
    bool fits =
        v.kind() == type.kind ||
        ((type.kind == ValueKind::Component || type.kind == ValueKind::Object) && v.isNone());
    if (!fits)
      return fail("expected " + type.describe() + ", got " + std::string(kindName(v.kind())));
    return v;
  };
}

}  // namespace adv
