#pragma once
// Called by animation clip events: sendEventString(e) sends `e` to each state machine on
// `sceneObjectFSM` (not its descendants), in their order on the object, that is running at
// that moment; the others are skipped. Without `sceneObjectFSM` it does nothing. `FSMEvent`
// is kept for content; no operation reads it.
#include <string>

#include "platform/scene/component.h"
#include "platform/scene/scene_object.h"

namespace adv {

template <class T>
class TypeBuilder;

class AnimationFSMEventPlus : public Component {
  ADV_COMPONENT(AnimationFSMEventPlus, "AnimationFSMEventPlus")
 public:
  Ref<SceneObject> sceneObjectFSM;
  std::string FSMEvent;

  void sendEventString(const std::string& event);
  static void reflect(TypeBuilder<AnimationFSMEventPlus>& type);
};

}  // namespace adv
