/*
 * Reaches into components by name through the scene's type registry: calling a method, reading a
 * field or writing one. The actions share the same path, first the registry, then findComponent(),
 * then the registry operation, and give up for that run as soon as a step fails. Failures are
 * logged on the action and raise no event.
 */
#include "platform/fsm/internal/actions/reflection_actions.h"

#include "platform/fsm/action_builder.h"
#include <fmt/format.h>

#include "platform/reflect/type_registry.h"
#include "platform/scene/scene.h"
#include "platform/text/utf.h"

namespace adv::actions {
namespace {

const TypeRegistry* registryOf(const Action& action) {
  const TypeRegistry* types = action.scene().types();
  if (!types) action.logError("the scene has no type registry");
  return types;
}

}  // namespace

void ComponentAction::reflect(TypeBuilder<ComponentAction>& type) {
  type.param("target", &ComponentAction::target).param("component", &ComponentAction::component, u"");
}

// Two ways lead to the component. If the target already names one, it is taken when the type name
// is empty or matches; otherwise the target's object is searched for the type name. So a target
// naming one component can still lead to another on its object, given that one's type name.
Component* ComponentAction::findComponent() {
  const std::string type = u8(component.value());
  if (Component* c = target.givenComponent(); c && (type.empty() || c->typeName() == type))
    return c;
  SceneObject* o = resolve(target);
  if (!o) {
    logError("no target object");
    return nullptr;
  }
  // An object alone does not say which of its components is meant, so an empty type name is an
  // error here.
  if (type.empty()) {
    logError(fmt::format("name the component of {} in \"component\"", o->path()));
    return nullptr;
  }
  Component* c = o->getComponentByTypeName(type);
  if (!c) logError(fmt::format("{} has no {}", o->path(), type));
  return c;
}

void CallMethod::reflect(TypeBuilder<CallMethod>& type) {
  type.summary(
          "Calls an operation of a component by name; the result goes to storeResult.")
      .base<ComponentAction>()
      .param("method", &CallMethod::method, u"")
      .param("args", &CallMethod::args)
      .output("storeResult", &CallMethod::storeResult)
      .base<RepeatingAction>();
}

void CallMethod::onRun() {
  const TypeRegistry* types = registryOf(*this);
  Component* c = types ? findComponent() : nullptr;
  if (!c) return;
  std::vector<Value> values;
  values.reserve(args.size());
  // Arguments are read anew on each run, so a repeating call follows its variables.
  for (auto& a : args) values.push_back(a.value());
  auto result = types->call(*c, u8(method.value()), values);
  if (!result) return logError(result.error());
  // Leaving storeResult unset is allowed: the call has been made and its result is dropped.
  if (storeResult.isNone()) return;
  if (auto stored = storeResult.set(result.value()); !stored)
    logWarning("result not stored: " + stored.error());
}

void GetProperty::reflect(TypeBuilder<GetProperty>& type) {
  type.summary(
          "Reads a field of a component by name into storeResult.")
      .base<ComponentAction>()
      .param("property", &GetProperty::property, u"")
      .output("storeResult", &GetProperty::storeResult)
      .base<RepeatingAction>();
}

void GetProperty::onRun() {
  const TypeRegistry* types = registryOf(*this);
  Component* c = types ? findComponent() : nullptr;
  if (!c) return;
  auto value = types->getField(*c, u8(property.value()));
  if (!value) return logError(value.error());
  // The read has worked by this point, so a variable that refuses the value earns a warning, not
  // an error.
  if (auto stored = storeResult.set(value.value()); !stored)
    logWarning("value not stored: " + stored.error());
}

void SetProperty::reflect(TypeBuilder<SetProperty>& type) {
  type.summary(
          "Writes a field of a component by name.")
      .base<ComponentAction>()
      .param("property", &SetProperty::property, u"")
      .param("value", &SetProperty::value)
      .base<RepeatingAction>();
}

void SetProperty::onRun() {
  const TypeRegistry* types = registryOf(*this);
  Component* c = types ? findComponent() : nullptr;
  if (!c) return;
  if (auto r = types->setField(*c, u8(property.value()), value.value()); !r) logError(r.error());
}

}  // namespace adv::actions
