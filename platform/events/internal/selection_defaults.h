#pragma once
// Content's settings of the scene's event system selection: what the keys select when
// nothing is selected (and what InputNavigator falls back to), and whether arrow keys,
// "return" and "escape" reach the selected control. Written into the event system when
// the component is enabled.
#include "platform/scene/component.h"

namespace adv {

template <class T>
class TypeBuilder;

class SelectionDefaults : public Component {
  ADV_COMPONENT(SelectionDefaults, "SelectionDefaults")
 public:
  Ref<SceneObject> firstSelected;
  bool sendNavigationEvents = true;

  void onEnable() override;

  static void reflect(TypeBuilder<SelectionDefaults>& type);
};

}  // namespace adv
