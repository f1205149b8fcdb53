#pragma once
// A group of toggles of which at most one is on. Unless `allowSwitchOff`, one stays on: a
// click on the one that is on leaves it on, and when the group's toggles settle (a toggle
// joins or leaves, the group is enabled) with none on, the first one is turned on.
#include <vector>

#include "platform/scene/component.h"

namespace adv {

class Toggle;
template <class T>
class TypeBuilder;

class ToggleGroup : public Component {
  ADV_COMPONENT(ToggleGroup, "ToggleGroup")
 public:
  bool allowSwitchOff = false;

  bool anyTogglesOn() const;
  // The toggles of the group that are on.
  std::vector<Toggle*> activeToggles() const;
  // Turns every toggle of the group off (notifying each that changes), also when switching
  // off is not allowed.
  void setAllTogglesOff();
  // Turns the first toggle on if none is and switching off is not allowed.
  void ensureValidState();

  // Called by the toggles.
  void registerToggle(Toggle& toggle);
  void unregisterToggle(Toggle& toggle);
  void notifyToggleOn(Toggle& toggle, bool notify);
  // Whether a toggle that is on may be switched off by the player.
  bool mayTurnOff(const Toggle& toggle) const;

  void onEnable() override;

  static void reflect(TypeBuilder<ToggleGroup>& type);

 private:
  std::vector<Ref<Toggle>> toggles_;
  bool settling_ = false;
};

}  // namespace adv
