#pragma once
// Shows what a global variable remembers. Every frame, each object of `shown` is active
// while the global bool `global` is true, and each object of `hidden` while it is false.
// Content keeps what a game carries across scene loads in globals (an item taken, a puzzle
// solved); a scene shows that state through this component, from its first frame on.
//
// A global that the scene does not have, or that is not a bool, gets one warning and reads
// as false.
#include <string>
#include <vector>

#include "game/global_values.h"
#include "platform/scene/component.h"
#include "platform/scene/scene_object.h"

namespace adv {

template <class T>
class TypeBuilder;

class GlobalSwitch : public Component {
  ADV_COMPONENT(GlobalSwitch, "GlobalSwitch")
 public:
  std::string global;
  std::vector<Ref<SceneObject>> shown;
  std::vector<Ref<SceneObject>> hidden;

  void onStart() override { apply(); }
  void onUpdate() override { apply(); }
  static void reflect(TypeBuilder<GlobalSwitch>& type);

 private:
  void apply();
  GlobalReading reading_;
};

}  // namespace adv
