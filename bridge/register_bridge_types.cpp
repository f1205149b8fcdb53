/*
 * Adds the bridge's components, then its state-machine actions, to the registry it is given. Each
 * concrete class has its own entry, while shared bases such as PointerEventProxy and
 * TweenColorAction have none, since they serve only through the classes derived from them.
 */
#include "bridge/register_bridge_types.h"

#include "bridge/actions/array_actions.h"
#include "bridge/actions/array_get_next_reset.h"
#include "bridge/actions/event_info_actions.h"
#include "bridge/actions/get_event_properties_plus.h"
#include "bridge/actions/get_pointer_event_info.h"
#include "bridge/actions/get_rotation_advanced.h"
#include "bridge/actions/set_fsms_actions.h"
#include "bridge/actions/tween_color_actions.h"
#include "bridge/actions/ui_drag.h"
#include "bridge/actions/value_actions.h"
#include "bridge/animate_play_sound.h"
#include "bridge/animation_fsm_event.h"
#include "bridge/animation_fsm_event_plus.h"
#include "bridge/animator_state_fsm_event.h"
#include "bridge/click_fsm_proxy.h"
#include "bridge/click_view_agent.h"
#include "bridge/double_click_fsm_proxy.h"
#include "bridge/delayed_tint.h"
#include "bridge/ui_drag_event_fsm_proxy.h"
#include "bridge/ui_mouse_over_fsm_proxy.h"
#include "platform/fsm/action_builder.h"
#include "platform/reflect/type_registry.h"

namespace adv {

void registerBridgeTypes(TypeRegistry& registry) {
  registry.add<ClickFsmProxy>();
  // This class is declared with the name string "DBClickFsmProxy", which differs from its C++
  // name, so search for both when tracing its use.
  registry.add<DoubleClickFsmProxy>();
  registry.add<ClickViewAgent>();
  registry.add<UiMouseOverFsmProxy>();
  registry.add<UiDragEventFsmProxy>();
  registry.add<AnimationFSMEvent>();
  registry.add<AnimationFSMEventPlus>();
  registry.add<AnimatorStateFSMEvent>();
  registry.add<AnimatePlaySound>();
  // Likewise declared under another name string, "TestTweenColor".
  registry.add<DelayedTint>();

  registry.add<GetEventPropertiesPlus>();
  registry.add<GetPointerEventInfo>();
  registry.add<UiDrag>();
  registry.add<GetRotationAdvanced>();
  registry.add<ArrayAddNoRepeat>();
  registry.add<ArrayArrayMerge>();
  registry.add<ArrayDeleteItem>();
  registry.add<ArrayGetNextReset>();
  registry.add<ArraySortBySpd>();
  registry.add<ClearEventInfo>();
  registry.add<SetEventArray>();
  // These three inherit one reflect() from the SetFsmsVariable template, so a parameter changed
  // there changes for all of them.
  registry.add<SetFSMSBool>();
  registry.add<SetFSMSFloat>();
  registry.add<SetFSMSSceneObject>();
  registry.add<SendAchievement>();
  registry.add<ColorLerp>();
  registry.add<IntAbs>();
  registry.add<Vector2ToVector3>();
  registry.add<ObjectIsNull>();
  registry.add<TweenColorFrom>();
  registry.add<TweenColorTo>();
  // Deriving from TweenColorTo does not cover this class: it is a type of its own, with its own
  // name string and an override that finishes at once.
  registry.add<TweenColorToAvoid>();
  registry.add<TweenFadeTo>();
}

}  // namespace adv
