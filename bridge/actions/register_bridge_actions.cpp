// Registers the bridge's state-machine actions by name, with their parameters in order.
#include "bridge/actions/array_actions.h"
#include "bridge/actions/array_get_next_reset.h"
#include "bridge/actions/event_info_actions.h"
#include "bridge/actions/get_event_properties_plus.h"
#include "bridge/actions/get_rotation_advanced.h"
#include "bridge/actions/set_fsms_actions.h"
#include "bridge/actions/value_actions.h"
#include "bridge/register_bridge_types.h"
#include "platform/fsm/action_builder.h"

namespace adv {
namespace {

// One parameter list serves the three SetFSMS actions. target, variableName and setValue are
// inherited from SetFsmsVariable, so &T::target points to a member of that base, and setValue has
// the Param type of T's Kind: FsmBool, FsmFloat or FsmObject.
template <class T>
void defineSetFsms(TypeRegistry& registry) {
  defineAction<T>(registry)
      .param("target", &T::target)
      .param("variableName", &T::variableName)
      .param("setValue", &T::setValue)
      .param("everyFrame", &T::everyFrame);
}

void registerQueryActions(TypeRegistry& registry) {
  defineAction<GetEventPropertiesPlus>(registry)
      .param("keys", &GetEventPropertiesPlus::keys)
      .output("datas", &GetEventPropertiesPlus::datas);
  // The order of these calls is the parameter order. space comes last, after the outputs; moving
  // it up beside target would shift the eight outputs by one place.
  defineAction<GetRotationAdvanced>(registry)
      .param("everyFrame", &GetRotationAdvanced::everyFrame)
      .param("updateType", &GetRotationAdvanced::updateType)
      .param("target", &GetRotationAdvanced::target)
      .output("quaternion", &GetRotationAdvanced::quaternion)
      .output("qXAngle", &GetRotationAdvanced::qXAngle)
      .output("qYAngle", &GetRotationAdvanced::qYAngle)
      .output("qZAngle", &GetRotationAdvanced::qZAngle)
      .output("vector", &GetRotationAdvanced::vector)
      .output("xAngle", &GetRotationAdvanced::xAngle)
      .output("yAngle", &GetRotationAdvanced::yAngle)
      .output("zAngle", &GetRotationAdvanced::zAngle)
      .param("space", &GetRotationAdvanced::space);
}

void registerArrayActions(TypeRegistry& registry) {
  defineAction<ArrayAddNoRepeat>(registry)
      .output("array", &ArrayAddNoRepeat::array)
      .param("value", &ArrayAddNoRepeat::value)
      .param("addSuccessedEvent", &ArrayAddNoRepeat::addSuccessedEvent)
      .param("addFailedEvent", &ArrayAddNoRepeat::addFailedEvent);
  defineAction<ArrayArrayMerge>(registry)
      .output("array", &ArrayArrayMerge::array)
      .param("otherArray", &ArrayArrayMerge::otherArray)
      .param("allowRepeat", &ArrayArrayMerge::allowRepeat)
      .param("failedEvent", &ArrayArrayMerge::failedEvent);
  defineAction<ArrayDeleteItem>(registry)
      .output("array", &ArrayDeleteItem::array)
      .param("value", &ArrayDeleteItem::value);
  // The name "reset" is bound to the member restart. The string is the registered name and the
  // member pointer only tells where the value lives, so the member can be renamed without changing
  // the parameter's name.
  defineAction<ArrayGetNextReset>(registry)
      .param("array", &ArrayGetNextReset::array)
      .param("startIndex", &ArrayGetNextReset::startIndex)
      .param("endIndex", &ArrayGetNextReset::endIndex)
      .param("reset", &ArrayGetNextReset::restart)
      .param("loopEvent", &ArrayGetNextReset::loopEvent)
      .param("finishedEvent", &ArrayGetNextReset::finishedEvent)
      .output("result", &ArrayGetNextReset::result)
      .output("currentIndex", &ArrayGetNextReset::currentIndex);
  defineAction<ArraySortBySpd>(registry).output("array", &ArraySortBySpd::array);
}

void registerEventAndVariableActions(TypeRegistry& registry) {
  // Has no parameters to chain, so the defineAction call alone registers it.
  defineAction<ClearEventInfo>(registry);
  defineAction<SetEventArray>(registry)
      .param("key", &SetEventArray::key)
      .param("value", &SetEventArray::value)
      .param("copyValues", &SetEventArray::copyValues);
  // Each of these calls instantiates the shared list for one action, so a parameter added to
  // defineSetFsms appears in all three.
  defineSetFsms<SetFSMSBool>(registry);
  defineSetFsms<SetFSMSFloat>(registry);
  defineSetFsms<SetFSMSSceneObject>(registry);
  // ID is registered although SendAchievement::onEnter just finishes without reading it.
  defineAction<SendAchievement>(registry).param("ID", &SendAchievement::ID);
}

void registerValueActions(TypeRegistry& registry) {
  defineAction<ColorLerp>(registry)
      .param("fromColor", &ColorLerp::fromColor)
      .param("toColor", &ColorLerp::toColor)
      .param("amount", &ColorLerp::amount)
      .output("storeResult", &ColorLerp::storeResult);
  // IntAbs reads intVariable as well as writing it, though it is listed as an output: -5 becomes 5
  // in the same variable.
  defineAction<IntAbs>(registry)
      .output("intVariable", &IntAbs::intVariable)
      .param("everyFrame", &IntAbs::everyFrame);
  defineAction<Vector2toVector3>(registry)
      .param("vector2", &Vector2toVector3::vector2)
      .output("vector3", &Vector2toVector3::vector3)
      .param("zValue", &Vector2toVector3::zValue)
      .param("everyFrame", &Vector2toVector3::everyFrame);
  // The registered name "Object" has a capital letter while the member is object, so the two
  // spellings must be kept apart.
  defineAction<ObjectIsNull>(registry)
      .param("Object", &ObjectIsNull::object)
      .param("isNull", &ObjectIsNull::isNull)
      .param("isNotNull", &ObjectIsNull::isNotNull)
      .output("storeResult", &ObjectIsNull::storeResult)
      .param("everyFrame", &ObjectIsNull::everyFrame);
}

}  // namespace

// The helpers above have internal linkage, so this function is the way in to them from other
// source files. Its four calls register 2, 5, 6 and 4 action types, 17 in all, each once. An
// action added to one of the helpers needs no change here.
void registerBridgeActionTypes(TypeRegistry& registry) {
  registerQueryActions(registry);
  registerArrayActions(registry);
  registerEventAndVariableActions(registry);
  registerValueActions(registry);
}

}  // namespace adv
