#pragma once
// A toggle: a selectable control that is on or off. A click (or a submit while selected)
// flips it while interactable; onValueChanged calls run with the new state on every
// change, from a click or from code. In a group, turning one on turns the group's others
// off, and a group that does not allow switching off keeps its last one on.
#include "platform/controls/selectable.h"
#include "platform/scene_files/call_list.h"

namespace adv {

class ToggleGroup;

class Toggle : public Selectable, public PointerClickHandler, public SubmitHandler {
  ADV_COMPONENT(Toggle, "Toggle")
 public:
  CallList onValueChanged;  // each call gets the new state (bool)

  bool isOn() const { return isOn_; }
  // Sets the state and notifies; the group settles the others.
  void setIsOn(bool on);
  // Sets the state without running onValueChanged (the group still settles).
  void setIsOnWithoutNotify(bool on);
  ToggleGroup* group() const { return group_.get(); }
  void setGroup(ToggleGroup* group);

  void onCreate() override;
  void onEnable() override;
  void onDisable() override;
  void onPointerClick(PointerEventData& event) override;
  void onSubmitted(SelectionEventData& event) override;

  static void reflect(TypeBuilder<Toggle>& type);

 private:
  void set(bool on, bool notify);
  void flip();

  bool isOn_ = true;
  bool created_ = false;  // content setting isOn while loading notifies no one
  Ref<ToggleGroup> group_;
};

}  // namespace adv
