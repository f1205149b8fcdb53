/*
 * Defines the standard actions in a type registry, tying each field to the name it is registered
 * under. Fields an action reads are registered as params and those it stores into as outputs. Two
 * templates cover the fields that groups of actions have in common, the variable setters and the
 * actions that work on a component; the other actions are listed field by field.
 */
#include "platform/fsm/actions/standard_actions.h"

#include "platform/fsm/action_builder.h"
#include "platform/fsm/actions/event_actions.h"
#include "platform/fsm/actions/event_property_actions.h"
#include "platform/fsm/actions/log_action.h"
#include "platform/fsm/actions/logic_actions.h"
#include "platform/fsm/actions/object_actions.h"
#include "platform/fsm/actions/reflection_actions.h"
#include "platform/fsm/actions/variable_actions.h"
#include "platform/fsm/actions/wait_action.h"

namespace adv::actions {
namespace {

// Works for a type that has variable, value and everyFrame. The setters inherit all three, so
// these member pointers are typed on the base classes and the builder has to accept pointers to
// members of a base of T.
template <class T>
void defineSetter(TypeRegistry& registry) {
  defineAction<T>(registry)
      .output("variable", &T::variable)
      .param("value", &T::value)
      .param("everyFrame", &T::everyFrame);
}

// Registers the two fields that choose the component and hands the builder back, so the caller can
// chain the action's own fields after them.
template <class T>
ActionBuilder<T> defineComponentAction(TypeRegistry& registry) {
  auto b = defineAction<T>(registry);
  b.param("target", &T::target).param("component", &T::component);
  return b;
}

}  // namespace

void registerStandardActions(TypeRegistry& registry) {
  defineAction<SendEvent>(registry)
      .param("event", &SendEvent::event)
      .param("to", &SendEvent::to)
      .param("target", &SendEvent::target)
      .param("includeChildren", &SendEvent::includeChildren)
      .param("fsmName", &SendEvent::fsmName);
  defineAction<NextFrameEvent>(registry).param("event", &NextFrameEvent::event);

  defineSetter<SetBool>(registry);
  defineSetter<SetInt>(registry);
  defineSetter<SetFloat>(registry);
  defineSetter<SetString>(registry);
  defineSetter<SetObject>(registry);
  // The variable is read as well as written, but registered as an output because the action stores
  // its sum there.
  defineAction<IntAdd>(registry)
      .output("variable", &IntAdd::variable)
      .param("add", &IntAdd::add)
      .param("everyFrame", &IntAdd::everyFrame);
  // perSecond is a plain bool, while variable and add are FSM values read through value(); the
  // same builder takes both sorts.
  defineAction<FloatAdd>(registry)
      .output("variable", &FloatAdd::variable)
      .param("add", &FloatAdd::add)
      .param("perSecond", &FloatAdd::perSecond)
      .param("everyFrame", &FloatAdd::everyFrame);

  defineAction<IntCompare>(registry)
      .param("integer1", &IntCompare::integer1)
      .param("integer2", &IntCompare::integer2)
      .param("equal", &IntCompare::equal)
      .param("lessThan", &IntCompare::lessThan)
      .param("greaterThan", &IntCompare::greaterThan)
      .param("everyFrame", &IntCompare::everyFrame);
  defineAction<FloatCompare>(registry)
      .param("float1", &FloatCompare::float1)
      .param("float2", &FloatCompare::float2)
      .param("tolerance", &FloatCompare::tolerance)
      .param("equal", &FloatCompare::equal)
      .param("lessThan", &FloatCompare::lessThan)
      .param("greaterThan", &FloatCompare::greaterThan)
      .param("everyFrame", &FloatCompare::everyFrame);
  defineAction<BoolTest>(registry)
      .param("value", &BoolTest::value)
      .param("isTrue", &BoolTest::isTrue)
      .param("isFalse", &BoolTest::isFalse)
      .param("everyFrame", &BoolTest::everyFrame);
  defineAction<StringCompare>(registry)
      .param("value", &StringCompare::value)
      .param("compareTo", &StringCompare::compareTo)
      .param("equal", &StringCompare::equal)
      .param("notEqual", &StringCompare::notEqual)
      .output("storeResult", &StringCompare::storeResult)
      .param("everyFrame", &StringCompare::everyFrame);

  // The start time is not registered, being progress and not a setting; saveProgress() and
  // restoreProgress() carry it as the seconds waited so far.
  defineAction<Wait>(registry)
      .param("time", &Wait::time)
      .param("finishEvent", &Wait::finishEvent)
      .param("realTime", &Wait::realTime);

  // The target and component fields come from the helper, so only the call's own fields follow
  // here.
  defineComponentAction<CallMethod>(registry)
      .param("method", &CallMethod::method)
      .param("args", &CallMethod::args)
      .output("storeResult", &CallMethod::storeResult)
      .param("everyFrame", &CallMethod::everyFrame);
  defineComponentAction<GetProperty>(registry)
      .param("property", &GetProperty::property)
      .output("storeResult", &GetProperty::storeResult)
      .param("everyFrame", &GetProperty::everyFrame);
  defineComponentAction<SetProperty>(registry)
      .param("property", &SetProperty::property)
      .param("value", &SetProperty::value)
      .param("everyFrame", &SetProperty::everyFrame);

  // The changed object and its former flag are working state of one visit and are therefore left
  // out.
  defineAction<ActivateObject>(registry)
      .param("target", &ActivateObject::target)
      .param("activate", &ActivateObject::activate)
      .param("resetOnExit", &ActivateObject::resetOnExit);

  // Both fields are lists matched by index. Nothing here ties their lengths together; the action
  // deals with a surplus key when it runs.
  defineAction<SetEventProperties>(registry)
      .param("keys", &SetEventProperties::keys)
      .param("values", &SetEventProperties::values);
  // Here values is an output, unlike in the setter above: it lists the variables that receive the
  // entries.
  defineAction<GetEventProperties>(registry)
      .param("keys", &GetEventProperties::keys)
      .output("values", &GetEventProperties::values);

  defineAction<Log>(registry)
      .param("text", &Log::text)
      .param("value", &Log::value)
      .param("level", &Log::level);
}

}  // namespace adv::actions
