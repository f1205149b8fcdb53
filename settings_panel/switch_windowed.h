#pragma once
// Keeps a windowed-mode toggle on its own object in step with the display: the toggle is on
// when the game runs in a window, off in full screen. An object without a Toggle gets a
// warning when the component is created.
//
//   enabled      sets the toggle to the opposite of the full-screen flag, logs the flag
//                ("True" or "False"), then lets changes through (canChange)
//   disabled     stops letting changes through
//   changeValue  bound to the toggle's onValueChanged: while changes go through, flips the
//                display's full-screen flag (it does not read the toggle) and logs
//                "change value". Bringing the toggle in step on enable notifies too, but
//                comes before canChange is set, so it never flips the display.
#include "platform/controls/toggle.h"
#include "platform/scene/component.h"

namespace adv {

template <class T>
class TypeBuilder;

class SwitchWindowed : public Component {
  ADV_COMPONENT(SwitchWindowed, "SwitchWindowed")
 public:
  Ref<Toggle> toggle;
  bool canChange = false;

  void changeValue();

  static void reflect(TypeBuilder<SwitchWindowed>& type);

 protected:
  void onCreate() override;
  void onEnable() override;
  void onDisable() override;
};

}  // namespace adv
