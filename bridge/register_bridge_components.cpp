/*
 * Describes bridge components to the type registry by hand, giving each a summary, its fields and
 * its callable operations. The pointer proxies list the inherited debug and eventTarget
 * themselves, where their own reflect() uses base<PointerEventProxy>(). Their summaries and field
 * keys repeat those in reflect(), so a change to one has to be made in the other too.
 */
#include "bridge/animate_play_sound.h"
#include "bridge/animation_fsm_event.h"
#include "bridge/animation_fsm_event_plus.h"
#include "bridge/animator_state_fsm_event.h"
#include "bridge/click_fsm_proxy.h"
#include "bridge/click_view_agent.h"
#include "bridge/db_click_fsm_proxy.h"
#include "bridge/register_bridge_types.h"
#include "bridge/ui_mouse_over_fsm_proxy.h"
#include "platform/reflect/type_registry.h"

namespace adv {

void registerBridgeComponentTypes(TypeRegistry& registry) {
  registry.component<ClickFsmProxy>()
      .summary("Sends \"Click\" to its target on every click.")
      .field("debug", &ClickFsmProxy::debug)
      .field("eventTarget", &ClickFsmProxy::eventTarget)
      .field("onClickEvent", &ClickFsmProxy::onClickEvent);
  // lastCilckTime is live state as well as a setting: with 5.0 stored there, a first click at 6.0
  // counts as the second of a pair and fires at once.
  registry.component<DBClickFsmProxy>()
      .summary("Sends \"Double Click\" to its target on two clicks within 1.5 s.")
      .field("debug", &DBClickFsmProxy::debug)
      .field("eventTarget", &DBClickFsmProxy::eventTarget)
      .field("onDoubleClickEvent", &DBClickFsmProxy::onDoubleClickEvent)
      .field("lastCilckTime", &DBClickFsmProxy::lastCilckTime);
  // A targetObject stored in eventTarget is replaced when the component is created; its mode and
  // includeChildren still take effect.
  registry.component<ClickViewAgent>()
      .summary("Sends \"Double Click\" to its own object's state machines on every click.")
      .field("debug", &ClickViewAgent::debug)
      .field("eventTarget", &ClickViewAgent::eventTarget)
      .field("onDoubleClickEvent", &ClickViewAgent::onDoubleClickEvent);
  // The summary quotes the default event names; what is sent is the eventName held in each of
  // these records.
  registry.component<UiMouseOverFsmProxy>()
      .summary("Sends \"Point Enter\", \"Point Exit\" and \"Point Down\" to its target.")
      .field("debug", &UiMouseOverFsmProxy::debug)
      .field("eventTarget", &UiMouseOverFsmProxy::eventTarget)
      .field("onPointEnterEvent", &UiMouseOverFsmProxy::onPointEnterEvent)
      .field("onPointExitEvent", &UiMouseOverFsmProxy::onPointExitEvent)
      .field("onPointDowntEvent", &UiMouseOverFsmProxy::onPointDowntEvent);

  // The list after an operation names its arguments, so sendEventString takes one called event and
  // sendEvent declares none.
  registry.component<AnimationFSMEvent>()
      .summary("Clip events send a named event to one state machine.")
      .field("fsm", &AnimationFSMEvent::fsm)
      .field("FSMEvent", &AnimationFSMEvent::FSMEvent)
      .op("sendEvent", &AnimationFSMEvent::sendEvent)
      .op("sendEventString", &AnimationFSMEvent::sendEventString, {"event"});
  registry.component<AnimationFSMEventPlus>()
      .summary("Clip events send a named event to the running state machines of an object.")
      .field("sceneObjectFSM", &AnimationFSMEventPlus::sceneObjectFSM)
      .field("FSMEvent", &AnimationFSMEventPlus::FSMEvent)
      .op("sendEventString", &AnimationFSMEventPlus::sendEventString, {"event"});
  // No operations are listed, because the animator drives this component through its onStateEnter
  // and onStateExit hooks.
  registry.component<AnimatorStateFSMEvent>()
      .summary("Animator state hook: sends events to a named state machine on enter and exit.")
      .field("FSMName", &AnimatorStateFSMEvent::FSMName)
      .field("EnterEvent", &AnimatorStateFSMEvent::EnterEvent)
      .field("ExitEvent", &AnimatorStateFSMEvent::ExitEvent);
  registry.component<AnimatePlaySound>()
      .summary("Clip events play an audio source from the start.")
      .field("source", &AnimatePlaySound::source)
      .op("play", &AnimatePlaySound::play);
}

}  // namespace adv
