/*
 * Holds one on/off state and settles it with an optional group. Clicks and submits go through
 * flip, which checks that the change is allowed, while code calls setIsOn directly; both end in
 * set, where isOn_ changes. The group calls back into the setters to turn other toggles off.
 * Enabling, disabling or changing the group registers or unregisters the toggle.
 */
#include "platform/controls/toggle.h"

#include <nlohmann/json.hpp>

#include "platform/reflect/type_registry.h"
#include "platform/scene/scene_object.h"
#include "platform/events/pointer_event_data.h"
#include "platform/controls/toggle_group.h"

namespace adv {

void Toggle::reflect(TypeBuilder<Toggle>& type) {
  type.base<Selectable>()
      .summary("A toggle: on or off, flipped by a click; onValueChanged gets the new state.")
      .property<bool>(
          "isOn", [](const Toggle& t) { return t.isOn(); },
          [](Toggle& t, bool on) { t.setIsOn(on); })
      .property<Ref<ToggleGroup>>(
          "group", [](const Toggle& t) { return Ref<ToggleGroup>(t.group()); },
          [](Toggle& t, Ref<ToggleGroup> g) { t.setGroup(g.get()); })
      .field("onValueChanged", &Toggle::onValueChanged)
      .role(FieldRole::ValueNotification)
      .op("setIsOnWithoutNotify", &Toggle::setIsOnWithoutNotify, {"on"});
}

void Toggle::onCreate() {
  created_ = true;
}

void Toggle::setIsOn(bool on) {
  set(on, created_);
}

void Toggle::setIsOnWithoutNotify(bool on) {
  set(on, false);
}

void Toggle::set(bool on, bool notify) {
  if (on == isOn_) return;
  // Stored before the group is told, so the group already counts this toggle as on while it turns
  // the others off. Their handlers run before this one's.
  isOn_ = on;
  // A toggle that is not live yet settles with its group when it is enabled.
  if (ToggleGroup* g = group_.get(); g && on && isActiveAndEnabled()) g->notifyToggleOn(*this, notify);
  if (notify) onValueChanged.invoke(sceneObject().path() + "#Toggle.onValueChanged", Value(on));
}

void Toggle::setGroup(ToggleGroup* group) {
  if (group_.get() == group) return;
  // Leaving while on can make the old group turn on its first remaining toggle.
  if (ToggleGroup* old = group_.get(); old && isActiveAndEnabled()) old->unregisterToggle(*this);
  group_ = group;
  if (group && isActiveAndEnabled()) {
    group->registerToggle(*this);
    if (isOn_) group->notifyToggleOn(*this, created_);
  }
}

void Toggle::onEnable() {
  Selectable::onEnable();
  if (ToggleGroup* g = group_.get()) {
    g->registerToggle(*this);
    // isOn_ survives disabling: if A was on, left, and the group turned B on, enabling A again
    // turns B off.
    if (isOn_)
      g->notifyToggleOn(*this, true);
    else if (g->isActiveAndEnabled())
      g->ensureValidState();
  }
}

void Toggle::onDisable() {
  Selectable::onDisable();
  if (ToggleGroup* g = group_.get()) g->unregisterToggle(*this);
}

void Toggle::flip() {
  if (!isInteractable()) return;
  // Player input asks the group first; setIsOn(false) from code is not held back.
  if (ToggleGroup* g = group_.get(); g && isOn_ && !g->mayTurnOff(*this)) return;
  setIsOn(!isOn_);
}

void Toggle::onPointerClick(PointerEventData& event) {
  if (event.button == PointerButton::Left) flip();
}

void Toggle::onSubmitted(SelectionEventData&) {
  flip();
}

}  // namespace adv
