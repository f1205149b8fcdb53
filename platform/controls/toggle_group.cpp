/*
 * Keeps the list of registered toggles and switches them so that one turning on clears the others.
 * Toggles report through registerToggle, unregisterToggle and notifyToggleOn, and the group
 * answers by calling their setters, which can run content handlers that come back into the group.
 * settling_ marks such a pass, and unregisterToggle then skips ensureValidState.
 */
#include "platform/controls/toggle_group.h"

#include <algorithm>

#include "platform/reflect/type_registry.h"
#include "platform/controls/toggle.h"

namespace adv {

void ToggleGroup::reflect(TypeBuilder<ToggleGroup>& type) {
  type.summary("Toggles of which at most one is on; unless allowSwitchOff, one stays on.")
      .field("allowSwitchOff", &ToggleGroup::allowSwitchOff)
      .readOnly("anyTogglesOn", &ToggleGroup::anyTogglesOn)
      .op("setAllTogglesOff", &ToggleGroup::setAllTogglesOff)
      .op("ensureValidState", &ToggleGroup::ensureValidState);
}

void ToggleGroup::registerToggle(Toggle& toggle) {
  std::erase_if(toggles_, [](const Ref<Toggle>& t) { return !t; });
  // List order decides which toggle ensureValidState turns on; one that left and rejoins goes to
  // the end.
  if (std::find(toggles_.begin(), toggles_.end(), Ref<Toggle>(&toggle)) == toggles_.end())
    toggles_.emplace_back(&toggle);
}

void ToggleGroup::unregisterToggle(Toggle& toggle) {
  Ref<Toggle> gone(&toggle);
  std::erase_if(toggles_, [&](const Ref<Toggle>& t) { return !t || t == gone; });
  if (!settling_ && isActiveAndEnabled()) ensureValidState();
}

std::vector<Toggle*> ToggleGroup::activeToggles() const {
  std::vector<Toggle*> on;
  for (auto& t : toggles_)
    if (t && t->isOn()) on.push_back(t.get());
  return on;
}

bool ToggleGroup::anyTogglesOn() const {
  return std::any_of(toggles_.begin(), toggles_.end(),
                     [](const Ref<Toggle>& t) { return t && t->isOn(); });
}

void ToggleGroup::notifyToggleOn(Toggle& toggle, bool notify) {
  settling_ = true;
  auto others = toggles_;  // turning one off may run content calls
  for (auto& t : others)
    if (t && t.get() != &toggle && t->isOn()) notify ? t->setIsOn(false) : t->setIsOnWithoutNotify(false);
  settling_ = false;
}

bool ToggleGroup::mayTurnOff(const Toggle& toggle) const {
  if (allowSwitchOff) return true;
  // With A on alone, A may not turn off; if B is on too, it may.
  return std::any_of(toggles_.begin(), toggles_.end(), [&](const Ref<Toggle>& t) {
    return t && t.get() != &toggle && t->isOn();
  });
}

void ToggleGroup::setAllTogglesOff() {
  // Without the flag, a handler that disables a toggle midway could get another one turned back
  // on.
  settling_ = true;
  auto all = toggles_;
  for (auto& t : all)
    if (t) t->setIsOn(false);
  settling_ = false;
}

void ToggleGroup::ensureValidState() {
  if (allowSwitchOff || anyTogglesOn()) return;
  for (auto& t : toggles_)
    if (t) return t->setIsOn(true);
}

void ToggleGroup::onEnable() {
  ensureValidState();
}

}  // namespace adv
