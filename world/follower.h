#pragma once
// Keeps its object at another object's world position, every frame.
#include "platform/scene/component.h"

namespace adv {

class Follower : public Component {
  ADV_COMPONENT(Follower)
 public:
  Ref<SceneObject> obj;

  void onUpdate() override;
};

}  // namespace adv
