#pragma once
// Binding what content names to the scene: a reference path to an object or one of its
// components, and a call's arguments to the parameters of an operation. Scene fields, state
// machine values, call lists and the steps of a scripted run all name things through here,
// so they accept the same paths and fail with the same messages.
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/result.h"
#include "platform/reflect/value.h"

namespace adv {

class Component;
class Scene;
class SceneObject;
class TypeRegistry;
struct FieldType;
struct OperationInfo;
struct TypeInfo;

// Answers reference paths ("/Door", "/Door#TypeWriter", "/Door#Fsm:State").
class ReferenceResolver {
 public:
  virtual ~ReferenceResolver() = default;
  virtual Result<SceneObject*> resolveObject(std::string_view path) = 0;
  virtual Result<Component*> resolveComponent(std::string_view path) = 0;
};

// Finds a path among a scene's objects. `nameOf` gives the name that "#Type:Name" matches.
Result<SceneObject*> findObject(Scene& scene, std::string_view path);
Result<Component*> findComponent(Scene& scene, std::string_view path,
                                 const std::function<std::string(const Component&)>& nameOf);

// What a path names: an object ("/Door"), or one of its components ("/Door#Fsm:State").
struct Target {
  SceneObject* object = nullptr;
  Component* component = nullptr;
};
Result<Target> resolveTarget(ReferenceResolver& refs, std::string_view path);

// The component that an operation, a field or an event acts on, with its registered type. A
// component path names it; an object path means the object's first component whose type
// `fits` ("PATH has no component with WANTED" when none does).
struct ActingComponent {
  Component* component = nullptr;
  const TypeInfo* type = nullptr;
};
// The first component of `object` whose type `fits`.
Result<ActingComponent> actingComponentOf(SceneObject& object, const TypeRegistry& types,
                                          std::string_view path,
                                          const std::function<bool(const TypeInfo&)>& fits,
                                          std::string_view wanted);
Result<ActingComponent> resolveActingComponent(ReferenceResolver& refs, const TypeRegistry& types,
                                               std::string_view path,
                                               const std::function<bool(const TypeInfo&)>& fits,
                                               std::string_view wanted);

// A call's target and its operation named `method`.
struct BoundOperation {
  Component* target = nullptr;
  const TypeInfo* type = nullptr;
  const OperationInfo* operation = nullptr;
};
Result<BoundOperation> bindOperation(ReferenceResolver& refs, const TypeRegistry& types,
                                     std::string_view path, std::string_view method);
// The operation `method` of the object's first component whose type has it.
Result<BoundOperation> bindOperation(SceneObject& object, const TypeRegistry& types,
                                     std::string_view path, std::string_view method);
// The operation `method` of a component's registered type.
Result<BoundOperation> bindOperation(Component& target, const TypeRegistry& types,
                                     std::string_view targetPath, std::string_view method);

// Converts `count` arguments to the operation's parameters; `read(i, type)` converts the
// i-th. Errors: "Type.method takes N arguments, got M", "argument i (name): why".
using ArgumentReader = std::function<Result<Value>(size_t index, const FieldType& type)>;
Result<std::vector<Value>> bindArguments(const BoundOperation& bound, size_t count,
                                         const ArgumentReader& read);
// The reader of arguments given as values (from code): each must already be of its
// parameter's kind; ints widen to floats, and none stands for any reference.
ArgumentReader valueArguments(const std::vector<Value>& values);

}  // namespace adv
