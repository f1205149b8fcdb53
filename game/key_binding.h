#pragma once
// A key bound to calls: in every frame in which `key` (a key name of the steps files,
// "escape") goes down, the calls of `onPress` run, as a button's do. Keys the window
// player keeps for itself never reach it.
#include <string>

#include "platform/scene_files/call_list.h"
#include "platform/scene/component.h"

namespace adv {

template <class T>
class TypeBuilder;

class KeyBinding : public Component {
  ADV_COMPONENT(KeyBinding, "KeyBinding")
 public:
  std::string key = "escape";
  CallList onPress;

  void onUpdate() override;
  static void reflect(TypeBuilder<KeyBinding>& type);
};

}  // namespace adv
