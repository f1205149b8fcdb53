#pragma once
// InputNavigator: a navigation key (Tab by default) moves the selection to the selectable
// below the selected one, and a text-input field there starts typing at once.
//
// Every frame: `_keyDown` is cleared; if one of NavigationKeys (key codes, tested in order)
// went down this frame, it is set, and the selection moves once:
//   - to the selected object's selectable's neighbour below: a text-input field there is
//     clicked first (with a fresh pointer event), which starts typing in it;
//   - when there is none, to the event system's first selected object. The same holds when
//     nothing is selected or the selected object has no selectable: there is nothing to ask
//     for a neighbour, so the key starts over from the first selected object.
// Shift makes no difference (there is no backward move).
#include <vector>

#include "platform/scene/component.h"

namespace adv {

class EventSystem;
template <class T>
class TypeBuilder;

class InputNavigator : public Component {
  ADV_COMPONENT(InputNavigator, "InputNavigator")
 public:
  static constexpr int kTab = 9;

  std::vector<int> NavigationKeys{kTab};
  bool _keyDown = false;

  void onStart() override;
  void onUpdate() override;

  static void reflect(TypeBuilder<InputNavigator>& type);

 private:
  void moveSelection();
  EventSystem* system_ = nullptr;
};

}  // namespace adv
